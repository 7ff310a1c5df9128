#pragma once
// Engine: owns the runtime and steps it one frame at a time.
//
// One frame (Step), in this fixed order:
//   1. clock advances
//   2. Input hooks            (backends feed pointer/keys; app events)
//   3. UIEvents hooks         (the UI event system dispatches pointer events)
//   4. OnFirstFrame           for components enabled since the last frame
//   5. OnFrame                every enabled, active component (creation order)
//   6. routines               resume those whose wait is over
//   7. tweens                 advance
//   8. OnLateFrame
//   9. Draw hooks             (renderers; a headless run may skip raster)
//  10. end of frame           EndOfFrame hooks, pending scene loads, then the
//                             memory of destroyed objects is freed
// Lists that run callbacks are iterated on snapshots, so a callback may create
// or destroy anything.
//
// Exactly one Engine exists at a time; `Engine::Get()` reaches it. Tests build
// one per test and step it frame by frame on the fixed 1/60 s clock.
//
// Services: higher layers attach their subsystems (renderer, input, audio,
// platform seams) by type with SetService<T>; they are destroyed in reverse
// order after every scene has been unloaded.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/BackgroundWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Preferences.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"

namespace vel {

struct EngineConfig {
    std::filesystem::path dataDir;    // empty: preferences stay in memory (see DataFolder)
    std::filesystem::path assetsDir;  // empty: keep Resources' root as it is
    bool realTime = false;            // false: the fixed 1/60 s step
    std::string version = "1.0.0";    // the application's version
    // On: the stored files (preferences, the game's records) are written by a
    // BackgroundWriter thread; off (tests): on the caller's thread, at once.
    bool backgroundWrites = false;
};

// What the game sets about the application (frame rate, background running, ...).
struct AppSettings {
    int targetFrameRate = -1;
    // Off: a window that is not in front stops running frames (see
    // Engine::pausedInBackground); headless and scripted runs always run.
    bool runInBackground = false;
    // Stored for the game's settings; the runtime reports one touch (the
    // primary pointer) either way.
    bool multiTouchEnabled = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 420;  // dots per inch the screen reports (0: unknown)
};

enum class FramePhase { Input, UIEvents, Draw, EndOfFrame };

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    void Step();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Steps until the condition holds or maxFrames pass; true if it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    Clock& clock() { return clock_; }
    TweenManager& tweens() { return tweens_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Preferences& preferences() { return preferences_; }
    // Writes a stored file atomically: on the background writer when there is
    // one (in order, coalescing), else at once. `onDone` runs where the write ran.
    std::shared_ptr<const WriteTicket> WriteStoredFile(const std::filesystem::path& path, std::string bytes,
                                                       BackgroundWriter::DoneCallback onDone = {});
    // Returns once every stored file handed over is written (quit waits on it).
    void FlushWrites();
    // Writes handed over and not finished.
    size_t PendingWrites() const;
    // The claimed data folder; not writable() when another instance holds it.
    const DataFolder& dataFolder() const { return dataFolder_; }
    const WallClock& wallClock() const { return *wallClock_; }
    void SetWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    AppSettings& app() { return app_; }
    const EngineConfig& config() const { return config_; }

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        T& ref = *service;
        auto key = std::type_index(typeid(T));
        services_[key] = std::shared_ptr<void>(std::move(service));
        serviceOrder_.push_back(key);
        return ref;
    }
    template <class T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Application events, sent to every enabled, active component.
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    // The application has the focus (the last SendAppFocus said so; true at start).
    bool hasFocus() const { return focused_; }
    // Not in front and not allowed to run in the background: the program's
    // window loop runs no frames until the focus comes back.
    bool pausedInBackground() const { return !focused_ && !app_.runInBackground; }
    void SendAppQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The first enabled component of class T (a subclass counts) on an active
    // node of the loaded scenes, depth first; null when there is none.
    template <class T>
    T* FindFirst() const {
        T* found = nullptr;
        ForEachActiveNode([&](Node& n) {
            if (found) return;
            for (auto* c : n.GetComponents<T>())
                if (c->enabled()) {
                    found = c;
                    return;
                }
        });
        return found;
    }
    // Depth first over active nodes of every loaded scene (kept scene last).
    void ForEachActiveNode(const std::function<void(Node&)>& fn) const;
    // Depth first over every node of every loaded scene, active or not.
    void ForEachNode(const std::function<void(Node&)>& fn) const;

    // While a build scope is open, new components wait; when the outermost
    // scope closes, OnCreate/OnEnable run for everything it built, depth first.
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Frees the memory of every object destroyed so far, as the end of a
    // frame does. Outside a frame only (tests that watch memory go, tools);
    // called during Step it waits for the frame's end, so it never frees the
    // code that called it.
    void FlushDestroyed();

  private:
    // Lifecycle entry points: nodes and components report to the engine.
    friend class Node;
    friend class Component;
    void ComponentAttached(Component& c);
    void NodeCreated(Node& n);
    void ActivateComponents(Node& n);    // node became active in hierarchy
    void DeactivateComponents(Node& n);  // node left the active hierarchy
    void ComponentEnabledChanged(Component& c);
    void DestroyNode(Node& n);
    void DestroyComponent(Component& c);
    void FreeDestroyed();

    void RunHooks(FramePhase phase);
    void CreateAndEnable(Component& c);
    void FinishBuild();
    void DestroyRecursive(Node& n);
    template <class Fn>
    void ForEachLiveComponent(Fn&& fn);
    // One frame pass over a hook list: the entries there when it starts, live ones only.
    template <class Fn>
    static void RunPass(const std::vector<Ref<Component>>& list, Fn&& fn);

    EngineConfig config_;
    std::unique_ptr<BackgroundWriter> writer_;  // destroyed last: its destructor finishes every write
    Clock clock_;
    std::unique_ptr<WallClock> wallClock_;
    AppSettings app_;
    DataFolder dataFolder_;
    Preferences preferences_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    SceneManager scenes_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;
    std::vector<std::tuple<int, FramePhase, std::function<void()>>> hooks_;
    int nextHook_ = 1;
    std::vector<Ref<Component>> components_;  // creation order, for the application events
    // The frame passes, creation order: components that have any frame hook
    // and have not had their first frame yet; those with OnFrame; those with
    // OnLateFrame. A component without a hook costs the frame nothing.
    std::vector<Ref<Component>> firstFramePending_;
    std::vector<Ref<Component>> frameHooked_;
    std::vector<Ref<Component>> lateFrameHooked_;
    bool destroyedSincePrune_ = false;  // a node or component destroyed since the lists were pruned
    std::vector<std::unique_ptr<Node>> graveyardNodes_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    int buildDepth_ = 0;
    unsigned buildSerial_ = 0;
    std::vector<Ref<Component>> pendingBuild_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
    bool inFrame_ = false;  // inside Step
    bool focused_ = true;
};

// Short forms of the clock for game code.
namespace Time {
inline float time() { return Engine::Get().clock().time(); }
inline float deltaTime() { return Engine::Get().clock().deltaTime(); }
inline float unscaledTime() { return Engine::Get().clock().unscaledTime(); }
inline float unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime(); }
inline double realtimeSinceStartup() { return Engine::Get().clock().realtimeSinceStartup(); }
inline long long frameCount() { return Engine::Get().clock().frameCount(); }
inline float timeScale() { return Engine::Get().clock().timeScale(); }
inline void SetTimeScale(float s) { Engine::Get().clock().SetTimeScale(s); }
}  // namespace Time

}  // namespace vel
