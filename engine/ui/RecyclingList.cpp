/*
 * Shows a long list with about as many cell views as fit the viewport, reusing views that scroll
 * out. Reload asks the delegate for the count and sizes and builds starts_, the offset of each
 * cell from the content's start. RefreshVisible, run on scroll notices, by OnLateFrame and by
 * SetScrollPosition, finds the visible index range, moves other cells from active_ to recycled_
 * and asks the delegate for the missing ones. The delegate can call GetCellView with a template to
 * get a pooled view or a new one.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace vel::ui {

void RecyclingList::OnCreate() {
    ScrollView& sv = scrollView();
    if (!sv.content()) {
        RectTransform* viewport = sv.viewport();
        Node* c = Node::Create("Content", viewport ? &viewport->node() : &node());
        sv.SetContent(c->AddComponent<RectTransform>());
    }
    // The listener holds a Ref, so a notice that comes after the list is gone does nothing.
    Ref<RecyclingList> self(this);
    valueListener_ = sv.onValueChanged.AddListener([self](float) {
        if (RecyclingList* l = self.Get()) l->RefreshVisible();
    });
}

void RecyclingList::OnDestroy() {
    // GetComponent is used because scrollView() would add a missing ScrollView during destruction.
    if (auto* sv = node().GetComponent<ScrollView>()) sv->onValueChanged.RemoveListener(valueListener_);
}

ScrollView& RecyclingList::scrollView() {
    auto* sv = node().GetComponent<ScrollView>();
    if (!sv) sv = node().AddComponent<ScrollView>();
    return *sv;
}

void RecyclingList::SetDelegate(RecyclingListDelegate* delegate) {
    delegate_ = delegate;
    auto* owner = dynamic_cast<Component*>(delegate);
    // Tells a component delegate that has since been destroyed from one that never was a
    // component; the latter must outlive the list or be cleared with SetDelegate(nullptr).
    delegateIsComponent_ = owner != nullptr;
    delegateOwner_ = owner;
}

RecyclingListDelegate* RecyclingList::delegate() const {
    if (delegateIsComponent_ && !delegateOwner_) return nullptr;
    return delegate_;
}

float RecyclingList::CellStart(int i) const {
    if (i < 0 || i >= static_cast<int>(starts_.size())) return 0;
    return starts_[i];
}

void RecyclingList::SizeContent() {
    ScrollView& sv = scrollView();
    RectTransform* content = sv.content();
    if (!content) return;
    float total = paddingStart + paddingEnd;
    for (float s : sizes_) total += s;
    if (!sizes_.empty()) total += spacing * static_cast<float>(sizes_.size() - 1);
    if (sv.axis == Axis::Vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, total});
        // Only the cross axis is reset; the offset along the scroll axis is kept.
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({total, 0});
        content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    }
}

void RecyclingList::Reload() {
    // Runs before the delegate is asked for cells, so the old views are in the pool for reuse.
    RecycleAll();
    sizes_.clear();
    starts_.clear();
    handedOut_ = 0;
    if (RecyclingListDelegate* d = delegate()) {
        int n = d->GetNumberOfCells(*this);
        if (n < 0) {
            Log::Warning("RecyclingList: the delegate gave a negative cell count; showing none");
            n = 0;
        }
        sizes_.reserve(n);
        starts_.reserve(n);
        // With paddingStart 10, spacing 5 and sizes 50 and 30, the starts are 10 and 65.
        float pos = paddingStart;
        for (int i = 0; i < n; ++i) {
            float s = d->GetCellViewSize(*this, i);
            // The negated test also catches NaN; one bad size would spoil every later start and
            // the sorted order that the searches in RefreshVisible need.
            if (!(s >= 0) || !std::isfinite(s)) s = 0;
            starts_.push_back(pos);
            sizes_.push_back(s);
            pos += s + spacing;
        }
    } else {
        Log::Warning("RecyclingList: Reload without a delegate; the list is empty");
    }
    SizeContent();
    ScrollView& sv = scrollView();
    sv.StopMovement();
    sv.SetScrollPosition(0);
    refreshedAt_ = -1e30f;
    RefreshVisible();
}

CellView* RecyclingList::GetCellView(const Template& t) {
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        CellView* v = it->Get();
        if (v && v->cellIdentifier_ == t.name()) {
            recycled_.erase(it);
            // The view keeps the contents of its last use, so the delegate has to fill it again.
            v->node().SetActive(true);
            return v;
        }
    }
    std::erase_if(recycled_, [](const Ref<CellView>& r) { return !r; });
    RectTransform* content = scrollView().content();
    Node* root = Instantiate(t, content ? &content->node() : &node());
    if (!root) return nullptr;
    auto* cell = root->GetComponent<CellView>();
    if (!cell) {
        Log::Warning("RecyclingList: template '" + t.name() + "' has no CellView at its root; adding one");
        cell = root->AddComponent<CellView>();
    }
    if (!root->GetComponent<RectTransform>()) root->AddComponent<RectTransform>();
    cell->cellIdentifier_ = t.name();
    ++created_;
    return cell;
}

// The caller must drop the cell from active_ as well, or the same view would be both shown and
// pooled.
void RecyclingList::Recycle(CellView& cell) {
    cell.dataIndex_ = -1;
    cell.node().SetActive(false);
    recycled_.push_back(&cell);
}

void RecyclingList::RecycleAll() {
    for (auto& [i, ref] : active_)
        if (CellView* c = ref.Get()) Recycle(*c);
    active_.clear();
}

void RecyclingList::PlaceCell(CellView& cell, int i) {
    auto* rt = cell.node().GetComponent<RectTransform>();
    if (!rt) return;
    if (scrollView().axis == Axis::Vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, sizes_[i]});
        // Negative because starts grow downwards while y points up.
        rt->SetAnchoredPosition({0, -starts_[i]});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({sizes_[i], 0});
        rt->SetAnchoredPosition({starts_[i], 0});
    }
}

void RecyclingList::RefreshVisible() {
    if (refreshing_) return;  // a delegate that scrolls from GetCellView
    refreshing_ = true;
    ScrollView& sv = scrollView();
    const float pos = sv.scrollPosition();
    const float view = sv.viewportLength();
    refreshedAt_ = pos;
    // Visible: cells that end after the view's start and start before its end.
    int first = 0, last = -1;
    if (!sizes_.empty() && view > 0) {
        // With starts 0, 55 and 110, sizes of 50, position 52 and a view of 60, the search gives
        // cell 0; it ends at 50, so first becomes 1, and last is 2 as 110 lies before 112.
        auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
        first = std::max(0, static_cast<int>(it - starts_.begin()) - 1);
        if (starts_[first] + sizes_[first] <= pos && first + 1 < numberOfCells()) ++first;
        auto end = std::lower_bound(starts_.begin(), starts_.end(), pos + view);
        last = static_cast<int>(end - starts_.begin()) - 1;
    }
    // Cells are released before new ones are requested, so this same refresh can reuse them. The
    // default range 0 to -1 releases every cell.
    for (auto it = active_.begin(); it != active_.end();) {
        CellView* c = it->second.Get();
        if (!c || it->first < first || it->first > last) {
            if (c) Recycle(*c);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    RecyclingListDelegate* d = delegate();
    for (int i = first; d && i <= last; ++i) {
        if (active_.count(i)) continue;
        CellView* cell = d->GetCellView(*this, i, handedOut_++);
        if (!cell) {
            Log::Warning("RecyclingList: the delegate gave no view for cell " + std::to_string(i));
            // The index stays out of active_, so the next refresh asks for it again.
            continue;
        }
        cell->dataIndex_ = i;
        PlaceCell(*cell, i);
        if (!cell->node().activeSelf()) cell->node().SetActive(true);
        active_[i] = cell;
    }
    refreshing_ = false;
}

void RecyclingList::OnLateFrame() {
    // Moves that bypassed the scroll view's notice (a tween, code) still refresh.
    if (scrollView().scrollPosition() != refreshedAt_) RefreshVisible();
}

float RecyclingList::scrollPosition() { return scrollView().scrollPosition(); }
void RecyclingList::SetScrollPosition(float position) {
    scrollView().SetScrollPosition(position);
    RefreshVisible();
}
float RecyclingList::maxScrollPosition() { return scrollView().maxScrollPosition(); }

float RecyclingList::ScrollPositionOf(int i) {
    if (sizes_.empty()) return 0;
    i = std::clamp(i, 0, numberOfCells() - 1);
    // Cells near the end cannot reach the view's start: a start of 900 with a maximum of 700 gives
    // 700.
    return std::clamp(starts_[i], 0.0f, maxScrollPosition());
}

void RecyclingList::JumpToDataIndex(int i) {
    scrollView().StopMovement();
    SetScrollPosition(ScrollPositionOf(i));
}

std::vector<CellView*> RecyclingList::ActiveCells() const {
    std::vector<CellView*> out;
    for (auto& [i, ref] : active_)
        if (CellView* c = ref.Get()) out.push_back(c);
    return out;
}

CellView* RecyclingList::ActiveCell(int i) const {
    auto it = active_.find(i);
    // Null for a cell out of view, and also for one whose view has been destroyed.
    return it == active_.end() ? nullptr : it->second.Get();
}

}  // namespace vel::ui
