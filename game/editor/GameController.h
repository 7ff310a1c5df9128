#pragma once
// GameController: the one owner of the bouquet in the game scene — the typed
// message and the objects on the stage. A scene singleton
// (Singleton<GameController>).
//
// Message: `listTextInput` holds one entry per unit — a key's one-character
// string, " " (space), "\n" (line break) or "" (a wrapper, bow or pot placed
// without a character); the text box shows their concatenation
// (CombineTextInput, run by every operation that changes the list).
//
// Stage objects: `listSpawnedObject` in strip order; object i has id i and
// strip tab i (kept in step with `orderTabGroup`). New objects get the next
// drawing order (`currentOrderLayer`, 5 at creation, only grows) and are
// selected in the gizmo (`objectController`).
//
// The spawn point (`spawnPos`) is where flowers, bows and pots are made:
// under the starting wrapper after start, under the stage root at local
// (0, 2.5, 0) while no wrapper exists, under the newest wrapper at local
// (0, 2, 0) after a wrapper is picked. Flowers, bows and pots are its
// children and move with it.
//
// Touch selection (every frame): on the frame the pointer goes down outside
// the UI (no element on the "UI" layer under it, nothing blocking the
// pointer), the hit boxes on the layer "InteractObj" under it are searched;
// among those tagged "InteractObj" with a picture renderer the one drawn in
// front wins: the later sorting layer first (flowers, then wrappers and pots,
// then bows), then the higher sorting order (the first reported on ties). A
// wrapper ranks by the back-most of its pictures, its flap drawn behind the
// flowers, so inside its box a flower, bow or pot is taken first. The winner
// is selected, starts following the pointer and its strip tab is highlighted.
//
// Replacing a wrapper, bow or pot puts the replacement at the end of the
// object list and its (empty) message entry at the end of the message, so
// the k-th entry that is not a space or line break always belongs to object
// k: deleting a flower removes its own character, and the delete key removes
// the last object together with the last entry.
//
// Undo, redo and the draft: from the end of the first frame until Done, at
// the end of every frame on which no pointer and no Backspace is held, and
// something may have changed (a call of this controller that changes the
// bouquet, a pointer release, a key press since the last capture), the
// bouquet is captured (BouquetEditor::Capture) and, when it changed, recorded
// as one step in `history` — so a tap, a grid pick, a whole gizmo gesture or
// hold-delete run is one step, however many frames it took. On that first frame a stored
// draft (DraftStore) is applied, when there is one (all but its camera mode:
// the live camera starts only when the player asks). A change is written to
// the draft at once when the last draft write is a second old or more, else
// when that second is up; pause, quit and Done write a pending change at once.
// Undo()/Redo() apply the history's step (BouquetEditor::Apply);
// `onHistoryChanged` is told after every recorded step, undo and redo.
//
// Failures: missing pictures fall back to `defaultFlowerSprite`; deletes
// with a bad index or an empty list do nothing; nothing is logged.
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/bouquet/EditHistory.h"
#include "game/core/Singleton.h"
#include "game/editor/ObjectBase.h"

namespace vel::ui {
class Canvas;
class RectTransform;
class Text;
}  // namespace vel::ui
class CameraSupport;
class ObjectController;
class OrderTabGroup;

class GameController : public Singleton<GameController> {
  public:
    using SpritePtr = std::shared_ptr<vel::Sprite>;

    // Scene references (set when the scene is authored).
    vel::Ref<::CameraSupport> cameraSupport;
    vel::Ref<vel::Camera> cameraMain;
    vel::Ref<vel::ui::Canvas> gameplayCanvas;
    vel::Ref<::ObjectController> objectController;
    vel::Ref<vel::Node> textBoxCanvas;
    vel::Ref<::OrderTabGroup> orderTabGroup;  // the strip stores itself here when it starts
    vel::Ref<vel::ui::Text> textBox;
    vel::Ref<vel::Node> holderTrans;
    vel::Ref<vel::Node> spawnPos;
    const vel::Template* objectPrefab = nullptr;
    const vel::Template* wrapperPrefab = nullptr;
    vel::Ref<ObjectBase> currentWrapperObj;  // the scene's starting wrapper at first
    vel::Ref<ObjectBase> currentBowObj;
    vel::Ref<ObjectBase> currentPotObj;
    vel::Ref<vel::Node> currentBackgroundObj;
    SpritePtr defaultBGSprite;
    SpritePtr iconDefaultWrapper;
    SpritePtr defaultFlowerSprite;
    vel::Ref<vel::ui::RectTransform> rectName;
    vel::Ref<vel::ui::RectTransform> recMove;

    // The catalogue ids of the scene's starting wrapper and background.
    static constexpr const char* kStartWrapperId = "Wrapper_0";
    static constexpr const char* kStartBackgroundId = "Background_0";

    // Own state.
    std::vector<vel::Ref<ObjectBase>> listSpawnedObject;
    std::vector<std::string> listTextInput;
    int currentOrderLayer = 5;
    std::string nameBG;

    // Message and flowers. A message holds at most kMaxMessageLength
    // characters (letters, spaces and line breaks); a key past it is left
    // out with a warning in the log.
    static constexpr int kMaxMessageLength = 1000;
    int MessageLength() const;
    bool MessageFull() const { return MessageLength() >= kMaxMessageLength; }
    // `id`: the catalogue id of the picture (kept on the object, so the bouquet
    // can be captured and rebuilt; "" when unknown).
    void AddLetter(const std::string& letter, SpritePtr sprite, const std::string& id = {});
    void AddSpacing();
    void BreakLine();
    void DeleteLastLetter();
    void DeleteLetterByIndex(int index);
    void CombineTextInput();
    void CreateFlowerObject(SpritePtr sprite, const std::string& letter, const std::string& id = {});

    // The one wrapper, bow, pot and background.
    void CreateWrapperObject(SpritePtr sprite, SpritePtr topSprite, SpritePtr icon, const std::string& id = {});
    void CreateBowObject(SpritePtr sprite, const std::string& id = {});
    void CreatePotObject(SpritePtr sprite, const std::string& id = {});
    // The object of a kind a bouquet has at most one of (ObjectKinds: Count::One), made as its row
    // says (template, parent, layer, name), replacing the one there was in its place and scale;
    // `topSprite` for a kind of two pictures. The three calls above are this one.
    void CreateOneOfKind(ObjectType type, SpritePtr sprite, SpritePtr topSprite, SpritePtr icon,
                         const std::string& id = {});
    void CreateBackgroundObject(SpritePtr sprite);

    // The object list.
    void AddNewObject(ObjectBase* objectBase, SpritePtr sprite, const std::string& letter);
    void DeleteObject(int index);
    void UpdateSpawnedObjectIndex();
    void SetFocusObject(int index);

    // Stacking: the selected object (the gizmo's, which the strip highlights)
    // in front of or behind the others on its drawing layer (Bouquet::Restack);
    // the next new object still comes in front. -1 / false / nothing without one.
    int SelectedIndex() const;
    bool CanRestackSelected(Bouquet::Stack to) const;
    void RestackSelected(Bouquet::Stack to);

    void EnableBackgroundObject(bool isEnable);
    void EnableObjectController(bool isEnable);
    // "Done": the text box to `recMove`, the wrapper (and all on it) above it:
    // at x 0 and 1.5 units over the box's bottom edge, then lifted until every
    // picture of the bouquet clears the box's top edge by kMessageClearance.
    // A bouquet that would then leave the camera's view at the top keeps that
    // clearance from the top instead, and the box goes under it (never out of
    // the view's bottom).
    void moveObjectWin();
    static constexpr float kMessageClearance = 0.3f;  // world units between the message and the bouquet
    void setNameBg(const std::string& name) { nameBG = name; }
    void SetOrderTabGroup(::OrderTabGroup* group);
    // Whether the pointer is over a UI element (or something drawn over the game takes it).
    bool IsPointerOverUIObject() const;

    ::CameraSupport* CameraSupport() const;
    vel::Camera* CameraMain() const { return cameraMain.Get(); }
    vel::ui::Canvas* GameplayCanvas() const;
    vel::Node* TextBoxCanvas() const { return textBoxCanvas.Get(); }

    // Undo and redo (see above). No-ops with nothing to undo or redo, or after Done.
    void Undo();
    void Redo();
    bool CanUndo() const { return editing_ && history.CanUndo(); }
    bool CanRedo() const { return editing_ && history.CanRedo(); }
    // Records the bouquet now if it changed (also run at the end of each frame).
    void RecordEdit();
    // Ends editing (Done): the pending draft is written and recording stops.
    void FinishEditing();
    // Whether the history records edits (from the end of the first frame until Done).
    bool IsEditing() const { return editing_; }
    EditHistory history;
    std::vector<std::function<void()>> onHistoryChanged;
    static constexpr float kDraftInterval = 1.0f;  // least seconds between two draft writes

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    // The field holding the object of a kind a bouquet has one of (the wrapper's, bow's, pot's, or
    // one kept per kind for any other).
    vel::Ref<ObjectBase>& CurrentOf(ObjectType type);
    std::map<ObjectType, vel::Ref<ObjectBase>> currentOfOtherKinds_;
    int IndexOf(const ObjectBase* object) const;
    // Moves the message entry of object `objectIndex` to the end of the message.
    void MoveEntryToEnd(int objectIndex);
    void TouchSelection();
    // Moves the message box so its top edge's middle is at `worldTop`.
    void MoveTextBoxTo(vel::Vec2 worldTop);
    void StartHistory();
    void WriteDraft();
    void TellHistoryChanged();
    bool historyStarted_ = false;
    bool editing_ = false;
    bool draftPending_ = false;
    bool maybeChanged_ = false;     // a call of this controller changed the bouquet since the last capture
    double lastDraftWrite_ = -1e9;  // unscaled engine seconds
};
