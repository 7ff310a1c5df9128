/*
 * Runs the frame loop and the lifecycle of nodes and components. Step advances the clock, then
 * runs input and UI hooks, the component passes with routines and tweens between them, drawing and
 * end-of-frame hooks and pending scene loads, and last frees what was destroyed. Components arrive
 * through ComponentAttached, which runs their creation hooks at once or holds them until the
 * outermost BuildScope ends. Destruction has two stages: Refs are emptied and hooks run right
 * away, but the objects stay in a graveyard until FreeDestroyed. The engine's component lists hold
 * Refs rather than owners, so a destroyed component is simply skipped.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace vel {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(config_.realTime ? std::unique_ptr<TimeSource>(std::make_unique<RealTimeSource>())
                              : std::unique_ptr<TimeSource>(std::make_unique<FixedTimeSource>())),
      wallClock_(std::make_unique<WallClock>()) {
    assert(!g_engine && "only one Engine may exist at a time");
    g_engine = this;
    if (!config_.assetsDir.empty()) Resources::SetRoot(config_.assetsDir);
    if (config_.backgroundWrites) writer_ = std::make_unique<BackgroundWriter>();
    preferences_.SetWriter(
        [this](const std::filesystem::path& path, std::string bytes, BackgroundWriter::DoneCallback done) {
            return WriteStoredFile(path, std::move(bytes), std::move(done));
        });
    if (!config_.dataDir.empty()) {
        // Read even when the folder cannot be claimed: the game runs on what
        // is there, it only never writes.
        dataFolder_.Open(config_.dataDir);
        preferences_.Open(config_.dataDir);
        if (!dataFolder_.writable()) preferences_.SetReadOnly(dataFolder_.problem());
    }
}

Engine::~Engine() {
    shuttingDown_ = true;
    scenes_.UnloadAll();
    FreeDestroyed();
    tweens_.KillAll(false);
    Resources::ClearCache();
    // Services go in reverse order of registration: later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    // Comes after the services are gone, so a write handed over in their destructors is finished
    // too; g_engine is cleared last, so everything above can still call Get.
    FlushWrites();
    g_engine = nullptr;
}

std::shared_ptr<const WriteTicket> Engine::WriteStoredFile(const std::filesystem::path& path, std::string bytes,
                                                           BackgroundWriter::DoneCallback onDone) {
    if (writer_) return writer_->Write(path, std::move(bytes), std::move(onDone));
    std::error_code error;
    const bool ok = WriteFileAtomic(path, bytes, &error);
    if (onDone) onDone(ok, error);
    return WriteTicket::Settled(ok, error);
}

void Engine::FlushWrites() {
    if (writer_) writer_->Flush();
}

size_t Engine::PendingWrites() const { return writer_ ? writer_->Pending() : 0; }

Engine& Engine::Get() {
    assert(g_engine && "no Engine exists");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.emplace_back(nextHook_, phase, std::move(hook));
    return nextHook_++;
}

void Engine::RemovePhaseHook(int id) {
    std::erase_if(hooks_, [id](const auto& h) { return std::get<0>(h) == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // A copy, so a hook may add or remove hooks while this runs; the change counts from the next
    // RunHooks call on.
    const auto snapshot = hooks_;
    for (const auto& [id, p, fn] : snapshot)
        if (p == phase) fn();
}

template <class Fn>
void Engine::ForEachLiveComponent(Fn&& fn) {
    const auto snapshot = components_;
    for (const auto& ref : snapshot)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) fn(*c);
}

template <class Fn>
void Engine::RunPass(const std::vector<Ref<Component>>& list, Fn&& fn) {
    // By index up to the size at the start: hooks may add components (they
    // wait for the next pass) and the list is only shortened after the frame.
    for (size_t i = 0, n = list.size(); i < n; ++i)
        if (Component* c = list[i].Get(); c && c->IsActiveAndEnabled()) fn(*c);
}

void Engine::Step() {
    inFrame_ = true;
    clock_.Advance();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::UIEvents);
    RunPass(firstFramePending_, [](Component& c) {
        // The later passes test this flag, so a component attached from this pass onwards gets no
        // OnFrame or OnLateFrame until its OnFirstFrame has run in a later frame.
        if (!c.firstFrameDone_) {
            c.firstFrameDone_ = true;
            c.OnFirstFrame();
        }
    });
    RunPass(frameHooked_, [](Component& c) {
        if (c.firstFrameDone_) c.OnFrame();
    });
    routines_.Tick();
    tweens_.Tick(clock_.deltaTime(), clock_.unscaledDeltaTime(), clock_.frameCount());
    RunPass(lateFrameHooked_, [](Component& c) {
        if (c.firstFrameDone_) c.OnLateFrame();
    });
    RunHooks(FramePhase::Draw);
    RunHooks(FramePhase::EndOfFrame);
    scenes_.ProcessPendingLoads();
    inFrame_ = false;
    FreeDestroyed();
    // Entries stay while OnFirstFrame has not run, so a component that is disabled now gets it in
    // the first frame it is enabled and active.
    std::erase_if(firstFramePending_, [](const Ref<Component>& r) {
        const Component* c = r.Get();
        return !c || c->firstFrameDone_;
    });
    // The long lists lose their destroyed entries only after a frame that
    // destroyed something (a dead entry is skipped by every pass anyway).
    if (std::exchange(destroyedSincePrune_, false)) {
        const auto gone = [](const Ref<Component>& r) { return !r; };
        std::erase_if(components_, gone);
        std::erase_if(frameHooked_, gone);
        std::erase_if(lateFrameHooked_, gone);
    }
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each step and once after the last: maxFrames 3 means at most
    // three steps and four tests, and 0 just tests it.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

// --- lifecycle ------------------------------------------------------------

Engine::BuildScope::BuildScope() {
    Engine& e = Get();
    // Only the outermost scope starts a new serial; nested scopes join the same build, and their
    // components wait for the outermost one to end.
    if (e.buildDepth_++ == 0) ++e.buildSerial_;
}

Engine::BuildScope::~BuildScope() {
    Engine& e = Get();
    if (--e.buildDepth_ == 0) e.FinishBuild();
}

void Engine::NodeCreated(Node& n) { n.buildSerial_ = buildDepth_ > 0 ? buildSerial_ : 0; }

void Engine::ComponentAttached(Component& c) {
    components_.emplace_back(&c);
    // Any frame hook queues the component here, even without OnFirstFrame, since the other passes
    // wait for firstFrameDone_, which the pass over this queue sets.
    if (c.frameHooks_) firstFramePending_.emplace_back(&c);
    if (c.frameHooks_ & kFrameHook) frameHooked_.emplace_back(&c);
    if (c.frameHooks_ & kLateFrameHook) lateFrameHooked_.emplace_back(&c);
    if (buildDepth_ > 0) {
        pendingBuild_.emplace_back(&c);
        return;
    }
    CreateAndEnable(c);
}

// May be called repeatedly: created_ lets OnCreate run once, and enabledHooked_ pairs each
// OnEnable with one OnDisable. Under an inactive node nothing runs; a disabled component still
// gets OnCreate.
void Engine::CreateAndEnable(Component& c) {
    if (c.destroyed_ || !c.node_->activeInHierarchy()) return;
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    if (c.enabled_ && !c.enabledHooked_ && !c.destroyed_ && c.node_->activeInHierarchy()) {
        c.enabledHooked_ = true;
        c.OnEnable();
    }
}

void Engine::FinishBuild() {
    // Taken out first because buildDepth_ is already 0: a hook run below may open a new build,
    // which fills pendingBuild_ and raises buildSerial_, hence the copy of the serial too.
    auto pending = std::move(pendingBuild_);
    pendingBuild_.clear();
    const unsigned serial = buildSerial_;
    // Tops of what this build made: the highest ancestors made by the same build.
    std::vector<Ref<Node>> tops;
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c) continue;
        // Climbs while both node and parent belong to this build. For a new chain A, B, C a
        // component on C leads to A; one added to an older node stays at that node.
        Node* top = c->node_;
        while (top->parent_ && top->parent_->buildSerial_ == serial && top->buildSerial_ == serial) top = top->parent_;
        if (std::none_of(tops.begin(), tops.end(), [&](const Ref<Node>& t) { return t.Get() == top; }))
            tops.emplace_back(top);
    }
    std::vector<InstanceId> waiting;
    for (auto& ref : pending) waiting.push_back(ref.Id());
    auto isWaiting = [&](const Component* c) {
        return std::find(waiting.begin(), waiting.end(), c->GetInstanceId()) != waiting.end();
    };
    // Runs hooks parents first: a node's waiting components in order, then its children. Refs are
    // copied because hooks may change the lists, and the parent test skips a child moved
    // elsewhere.
    std::function<void(Node&)> visit = [&](Node& n) {
        std::vector<Ref<Component>> comps;
        for (auto& c : n.components_) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (Component* c = r.Get(); c && isWaiting(c)) CreateAndEnable(*c);
        std::vector<Ref<Node>> kids;
        for (auto& k : n.children_) kids.emplace_back(k.get());
        for (auto& k : kids)
            if (Node* kn = k.Get(); kn && kn->parent_ == &n) visit(*kn);
    };
    for (auto& t : tops)
        if (Node* n = t.Get()) visit(*n);
}

void Engine::ActivateComponents(Node& n) {
    std::vector<Ref<Component>> comps;
    for (auto& c : n.components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        if (buildDepth_ > 0 && std::any_of(pendingBuild_.begin(), pendingBuild_.end(),
                                           [&](const Ref<Component>& p) { return p.Get() == c; }))
            continue;  // its build will run its hooks
        CreateAndEnable(*c);
    }
}

void Engine::DeactivateComponents(Node& n) {
    std::vector<Ref<Component>> comps;
    for (auto& c : n.components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        // Routines stop even if the component itself was disabled; SetEnabled(false) goes through
        // ComponentEnabledChanged instead, which leaves them running.
        routines_.StopAllOf(*c);
        if (c->enabledHooked_) {
            c->enabledHooked_ = false;
            c->OnDisable();
        }
    }
}

void Engine::ComponentEnabledChanged(Component& c) {
    if (c.enabled_) {
        CreateAndEnable(c);
    } else if (c.enabledHooked_) {
        c.enabledHooked_ = false;
        c.OnDisable();
    }
}

void Engine::DestroyNode(Node& n) {
    if (n.destroyed_) return;
    destroyedSincePrune_ = true;
    Node* parent = n.parent_;
    // Holding the owner here keeps n alive while the hooks below run; it then moves to the
    // graveyard.
    std::unique_ptr<Node> owned = n.DetachFromOwner();
    // Refs read empty at once, for the whole subtree.
    std::function<void(Node&)> invalidate = [&](Node& x) {
        x.destroyed_ = true;
        x.Invalidate();
        x.componentCache_.clear();
        for (auto& c : x.components_) {
            c->destroyed_ = true;
            c->Invalidate();
        }
        for (auto& ch : x.children_) invalidate(*ch);
    };
    // Must finish before the first hook runs, so that an OnDisable or OnDestroy destroying another
    // node of this subtree returns early on destroyed_.
    invalidate(n);
    DestroyRecursive(n);
    (void)parent;
    if (owned) graveyardNodes_.push_back(std::move(owned));
}

void Engine::DestroyRecursive(Node& n) {
    // Read before it is cleared, as OnDisable is due only where the node was active.
    const bool wasActive = n.activeInHierarchy_;
    n.activeInHierarchy_ = false;
    Node::StructureChanged();
    for (auto& c : n.components_) {
        routines_.StopAllOf(*c);
        if (wasActive && c->enabledHooked_) {
            c->enabledHooked_ = false;
            c->OnDisable();
        }
        if (c->created_) c->OnDestroy();
    }
    for (auto& ch : n.children_) DestroyRecursive(*ch);
}

void Engine::DestroyComponent(Component& c) {
    if (c.destroyed_) return;
    destroyedSincePrune_ = true;
    Node& n = *c.node_;
    c.destroyed_ = true;
    n.componentCache_.clear();
    Node::StructureChanged();
    c.Invalidate();
    routines_.StopAllOf(c);
    if (c.enabledHooked_) {
        c.enabledHooked_ = false;
        c.OnDisable();
    }
    if (c.created_) c.OnDestroy();
    if (auto* driver = dynamic_cast<PositionDriver*>(&c); driver && n.transform_.driver_ == driver)
        n.transform_.driver_ = nullptr;
    // Looked up after the hooks, which may have changed the list. The object moves to the
    // graveyard because the caller may be one of its own methods.
    for (size_t i = 0; i < n.components_.size(); ++i) {
        if (n.components_[i].get() == &c) {
            graveyardComponents_.push_back(std::move(n.components_[i]));
            n.components_.erase(n.components_.begin() + static_cast<long>(i));
            break;
        }
    }
}

void Engine::FlushDestroyed() {
    // Within a frame a running pass may still be using the objects, so Step frees them at its end.
    if (!inFrame_) FreeDestroyed();
}

void Engine::FreeDestroyed() {
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!graveyardNodes_.empty() || !graveyardComponents_.empty()) {
        // Moved into locals that die at the end of each round; whatever their destructors destroy
        // lands in the emptied members and is picked up by the next round.
        auto nodes = std::move(graveyardNodes_);
        auto comps = std::move(graveyardComponents_);
        graveyardNodes_.clear();
        graveyardComponents_.clear();
    }
    // The pictures only the departed scenes used go with them.
    if (scenes_.FreeUnloadedScenes() && !shuttingDown_) Resources::ReleaseUnusedSceneResources();
}

// --- application events ----------------------------------------------------

void Engine::SendAppPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnAppPause(paused); });
}
void Engine::SendAppFocus(bool focused) {
    focused_ = focused;
    ForEachLiveComponent([focused](Component& c) { c.OnAppFocus(focused); });
}
void Engine::SendAppQuit() {
    ForEachLiveComponent([](Component& c) { c.OnAppQuit(); });
}

// --- traversal --------------------------------------------------------------

namespace {
// Visits a node before its children; with activeOnly, an inactive node cuts off its whole subtree.
void Walk(Node& n, bool activeOnly, const std::function<void(Node&)>& fn) {
    if (activeOnly && !n.activeInHierarchy()) return;
    fn(n);
    for (size_t i = 0; i < n.childCount(); ++i) Walk(*n.child(i), activeOnly, fn);
}
}  // namespace

void Engine::ForEachActiveNode(const std::function<void(Node&)>& fn) const {
    for (Scene* s : scenes_.loadedScenes())
        for (Node* r : s->roots()) Walk(*r, true, fn);
}

void Engine::ForEachNode(const std::function<void(Node&)>& fn) const {
    for (Scene* s : scenes_.loadedScenes())
        for (Node* r : s->roots()) Walk(*r, false, fn);
}

}  // namespace vel
