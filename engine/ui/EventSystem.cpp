#include "engine/ui/EventSystem.h"

#include "engine/core/PointerBlockers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

namespace {

// Collects hits of one canvas in drawing order.
void CastInto(Node& n, Vec2 world, bool blocks, Canvas* canvas, std::vector<RaycastHit>& out) {
    for (auto* g : n.GetComponents<InputGroup>()) {
        if (!g->enabled()) continue;
        blocks = g->ignoreParentGroups ? g->blocksPointer : blocks && g->blocksPointer;
    }
    const Vec2 local = n.transform().InverseTransformPoint(world);
    if (auto* mask = n.GetComponent<RectMask>(); mask && mask->enabled()) {
        auto* rt = n.GetComponent<RectTransform>();
        if (rt && !rt->rect().Contains(local)) return;
    }
    if (blocks) {
        for (size_t i = 0; i < n.componentCount(); ++i) {
            auto* g = ComponentCast<Graphic>(n.component(i));
            if (!g || !g->enabled() || !g->IsAlive() || !g->raycastTarget()) continue;
            if (g->HitTest(local)) out.push_back({g, &n, canvas, world});
        }
    }
    for (size_t i = 0; i < n.childCount(); ++i) {
        Node* c = n.child(i);
        if (c->activeInHierarchy()) CastInto(*c, world, blocks, canvas, out);
    }
}

// True when `n` has an enabled, live component that implements H.
template <class H>
bool Handles(const Node& n) {
    for (size_t i = 0; i < n.componentCount(); ++i) {
        Component* c = n.component(i);
        if (ComponentCast<H>(c) && c->IsAlive() && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest node at or above `node` with an enabled handler of kind H.
template <class H>
Node* FindHandler(Node* node) {
    for (Node* n = node; n; n = n->parent())
        if (Handles<H>(*n)) return n;
    return nullptr;
}

// Calls `fn` on every enabled handler of kind H on `target`, in component
// order. The handlers are gathered first: one may add, remove or destroy
// components (or the node) while the others wait their turn.
template <class H, class Fn>
void Send(const Ref<Node>& target, Fn&& fn) {
    Node* n = target.Get();
    if (!n) return;
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < n->componentCount(); ++i)
        if (Component* c = n->component(i); ComponentCast<H>(c)) handlers.emplace_back(c);
    for (const auto& ref : handlers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) fn(*ComponentCast<H>(c));
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddPhaseHook(FramePhase::UIEvents, [this] { Update(); });
}

EventSystem::~EventSystem() {
    if (Engine::Exists()) engine_.RemovePhaseHook(hook_);
}

EventSystem& EventSystem::Ensure() {
    Engine& e = Engine::Get();
    if (auto* es = e.Service<EventSystem>()) return *es;
    return e.SetService(std::make_unique<EventSystem>(e));
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastHit> all;
    for (Canvas* canvas : Canvas::InputOrder()) {
        const auto world = canvas->ScreenToWorld(screen);
        if (!world) continue;
        canvas->UpdateLayout();
        std::vector<RaycastHit> hits;
        CastInto(canvas->node(), *world, true, canvas, hits);
        // Drawn last = on top.
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

RaycastHit EventSystem::Raycast(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void EventSystem::Update() {
    for (Canvas* c : Canvas::All()) c->UpdateLayout();
    if (!enabled) return;
    const Input& in = Input::Get();
    // Something drawn over the whole game (a full-screen ad) takes the pointer first.
    if (auto* blockers = engine_.Service<PointerBlockers>();
        blockers && (in.pointerWentDown() || pressed_) && blockers->Blocks(in.pointerPosition())) {
        CancelPress();
        return;
    }
    ProcessPointer(in.pointerWentDown(), in.pointerHeld(), in.pointerWentUp(), in.pointerPosition());
}

void EventSystem::ProcessPointer(bool wentDown, bool held, bool wentUp, Vec2 position) {
    if (wentDown) Down(position);
    if (pressed_ && (held || wentUp)) Move(position);
    if (pressed_ && wentUp) Up(position);
}

void EventSystem::CancelPress() {
    pressed_ = false;
    data_ = {};
    pressTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

void EventSystem::Down(Vec2 position) {
    if (pressed_) Up(data_.position);  // a press without a release: finish the old one first
    CancelPress();
    data_.position = data_.pressPosition = position;
    data_.eligibleForClick = true;
    const RaycastHit hit = Raycast(position);
    data_.pressNode = hit.node;
    data_.currentNode = hit.node;
    pressed_ = true;

    dragTarget_ = FindHandler<DragHandler>(hit.node);
    Send<InitializePotentialDragHandler>(dragTarget_, [&](auto& h) { h.OnInitializePotentialDrag(data_); });
    // The pressed node gets the up: the nearest with a down handler, else the
    // nearest with a click handler (a click-only element still hears its release).
    Node* downNode = FindHandler<PointerDownHandler>(hit.node);
    pressTarget_ = downNode ? downNode : FindHandler<PointerClickHandler>(hit.node);
    Send<PointerDownHandler>(pressTarget_, [&](auto& h) { h.OnPointerDown(data_); });
    clickTarget_ = FindHandler<PointerClickHandler>(hit.node);
}

void EventSystem::Move(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    if (!data_.dragging && dragTarget_ && (position - data_.pressPosition).Length() >= dragThreshold) {
        data_.dragging = true;
        Send<BeginDragHandler>(dragTarget_, [&](auto& h) { h.OnBeginDrag(data_); });
        // Dragging another node takes the press away from the pressed one.
        if (pressTarget_.Get() != dragTarget_.Get()) {
            Send<PointerUpHandler>(pressTarget_, [&](auto& h) { h.OnPointerUp(data_); });
            pressTarget_.Reset();
        }
        if (clickTarget_.Get() != dragTarget_.Get()) {
            data_.eligibleForClick = false;
            clickTarget_.Reset();
        }
    }
    if (data_.dragging && (data_.delta.x != 0 || data_.delta.y != 0))
        Send<DragHandler>(dragTarget_, [&](auto& h) { h.OnDrag(data_); });
}

void EventSystem::Up(Vec2 position) {
    data_.position = position;
    const RaycastHit hit = Raycast(position);
    data_.currentNode = hit.node;
    Send<PointerUpHandler>(pressTarget_, [&](auto& h) { h.OnPointerUp(data_); });
    if (data_.eligibleForClick && clickTarget_ && FindHandler<PointerClickHandler>(hit.node) == clickTarget_.Get())
        Send<PointerClickHandler>(clickTarget_, [&](auto& h) { h.OnPointerClick(data_); });
    if (data_.dragging) Send<EndDragHandler>(dragTarget_, [&](auto& h) { h.OnEndDrag(data_); });
    CancelPress();
}

}  // namespace vel::ui
