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
            auto* g = dynamic_cast<Graphic*>(n.component(i));
            if (!g || !g->enabled() || !g->IsAlive() || !g->raycastTarget()) continue;
            if (g->HitTest(local)) out.push_back({g, &n, canvas, world});
        }
    }
    for (size_t i = 0; i < n.childCount(); ++i) {
        Node* c = n.child(i);
        if (c->activeInHierarchy()) CastInto(*c, world, blocks, canvas, out);
    }
}

// The nearest enabled component at or above `node` that implements H.
template <class H>
Component* FindHandler(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
        for (size_t i = 0; i < n->componentCount(); ++i) {
            Component* c = n->component(i);
            if (dynamic_cast<H*>(c) && c->IsAlive() && c->IsActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

template <class H, class Fn>
void Send(const Ref<Component>& target, Fn&& fn) {
    if (Component* c = target.Get(); c && c->IsActiveAndEnabled())
        if (auto* h = dynamic_cast<H*>(c)) fn(*h);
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
    downHandler_.Reset();
    clickHandler_.Reset();
    dragHandler_.Reset();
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

    dragHandler_ = FindHandler<DragHandler>(hit.node);
    Send<InitializePotentialDragHandler>(dragHandler_, [&](auto& h) { h.OnInitializePotentialDrag(data_); });
    downHandler_ = FindHandler<PointerDownHandler>(hit.node);
    Send<PointerDownHandler>(downHandler_, [&](auto& h) { h.OnPointerDown(data_); });
    clickHandler_ = FindHandler<PointerClickHandler>(hit.node);
}

void EventSystem::Move(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    if (!data_.dragging && dragHandler_ && (position - data_.pressPosition).Length() >= dragThreshold) {
        data_.dragging = true;
        Send<BeginDragHandler>(dragHandler_, [&](auto& h) { h.OnBeginDrag(data_); });
        // Dragging something else takes the press away from the pressed element.
        if (downHandler_.Get() != dragHandler_.Get()) {
            Send<PointerUpHandler>(downHandler_, [&](auto& h) { h.OnPointerUp(data_); });
            downHandler_.Reset();
        }
        if (clickHandler_.Get() != dragHandler_.Get()) {
            data_.eligibleForClick = false;
            clickHandler_.Reset();
        }
    }
    if (data_.dragging && (data_.delta.x != 0 || data_.delta.y != 0))
        Send<DragHandler>(dragHandler_, [&](auto& h) { h.OnDrag(data_); });
}

void EventSystem::Up(Vec2 position) {
    data_.position = position;
    const RaycastHit hit = Raycast(position);
    data_.currentNode = hit.node;
    Send<PointerUpHandler>(downHandler_, [&](auto& h) { h.OnPointerUp(data_); });
    if (data_.eligibleForClick && clickHandler_ && FindHandler<PointerClickHandler>(hit.node) == clickHandler_.Get())
        Send<PointerClickHandler>(clickHandler_, [&](auto& h) { h.OnPointerClick(data_); });
    if (data_.dragging) Send<EndDragHandler>(dragHandler_, [&](auto& h) { h.OnEndDrag(data_); });
    CancelPress();
}

}  // namespace vel::ui
