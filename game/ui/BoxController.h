#pragma once
// BoxController: the scene's stack of open popup boxes.
//
// - Boxes push themselves when activated (AddNewBackObj) and are popped by
//   Remove() — always the TOP entry, whichever box is closing. After every
//   push and pop the stack is re-layered: walking bottom to top with an index
//   from 0, each popup box's canvas gets sorting order index + 20
//   (BASE_INDEX_LAYER; so 20, 60, 100, ...) and plane distance 5, its
//   OnChangeLayer hears the canvas's sorting-layer id, and the index grows by
//   40; a non-popup box is moved to the end of its parent's children. Either
//   way the box opened last draws over the others.
// - Saved boxes: identity → action that reopens the box. Saving an identity
//   twice keeps the first action. OpenBoxSave() runs every action (entries
//   stay) and tells whether any ran.
// - ProcessBackBtn(): nothing while isLoadingShow or isLockEscape, or while
//   the scene's registry shows a blocking panel (FrameManager::BlockingVisible); else close
//   the top box, else reopen saved boxes, else tell the scene's BaseScene.
//   The back key (Escape; "AC Back", the phone's back button) drives it,
//   on release.
// - After a scene has been loaded: find the BaseScene, empty the stack,
//   reopen saved boxes, and clear isLoadingShow (the back key works from then
//   on).
// - GetBoxAsync: builds a box from a template of the built-in resources on a
//   later frame (or takes the one given) and hands it to the callbacks.
// - Diagnostic keys (only while something shows the log on screen, as told
//   by SetDiagnosticsShown: the debug console while it is open): Space logs
//   the open boxes bottom first; B logs their number as an error.
// Not a Singleton: the class-wide Instance() is the last controller created.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseBox;
class BaseScene;

class BoxController : public vel::Component {
  public:
    static constexpr int BASE_INDEX_LAYER = 20;
    using BoxAction = std::function<void(BaseBox*)>;

    // The last controller created (found in the scenes when none is
    // registered yet); null when there is none.
    static BoxController* Instance();
    // True when a controller is alive. Never logs.
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // The last controller created, or null; never logs.
    static BoxController* IfPresent() { return instance_.Get(); }
    // Whether the log is on screen now, so the diagnostic keys answer; the debug
    // console, which sits above this folder, sets it when made. Unset: never.
    static void SetDiagnosticsShown(std::function<bool()> shown) { diagnosticsShown_ = std::move(shown); }

    vel::Ref<BaseScene> currentScene;         // told about a back action on an empty stack; found on demand
    std::vector<vel::Ref<BaseBox>> boxStack;  // bottom first; back() is the top
    std::vector<std::pair<std::string, std::function<void()>>> lstActionSaveBox;  // insertion order
    bool isLoadingShow = false;                  // set at creation, cleared once a scene has loaded
    bool isLockEscape = false;                   // while true the back action does nothing
    std::function<void()> actionStackEmty;       // when a Remove empties the stack
    std::function<void()> actionOnClosedOneBox;  // kept for the boxes' owners; not called here

    // Number of open boxes.
    int CountLenght() const { return static_cast<int>(boxStack.size()); }

    void AddNewBackObj(BaseBox* box);
    // Pops the top box (nothing on an empty stack); empties → OnStackEmpty.
    void Remove();
    void AddBoxSave(const std::string& idPopup, std::function<void()> actionOpen);
    void RemoveBoxSave(const std::string& idPopup);
    bool OpenBoxSave();
    virtual void ProcessBackBtn();
    virtual void OnPressEscapeStackEmpty();
    void OnStackEmpty();
    bool IsShowingPopup() const;
    bool IsEmptyStackBox() const { return boxStack.empty(); }
    // Starts GetBoxAsyncHandle on this controller.
    void GetBoxAsync(BaseBox* instance, BoxAction OnLoadedFirst, BoxAction OnLoaded, std::string resourcePath);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    vel::Routine GetBoxAsyncHandle(vel::Ref<BaseBox> instance, BoxAction OnLoadedFirst, BoxAction OnLoaded,
                                   std::string resourcePath);
    void OnSceneLoaded();
    void FindScene();
    void Relayer();

    inline static vel::Ref<BoxController> instance_;
    inline static std::function<bool()> diagnosticsShown_;
    int loadedListener_ = 0;
};
