#pragma once
// RecyclingList: a scroll list of any number of cells of which only those in
// view exist. It sits on the node of a ScrollView and fills that view's
// content; a delegate (RecyclingListDelegate) gives the cell count, each
// cell's size and each cell's view.
//
// - Reload() asks the delegate again and shows the list from its start.
// - Cells that leave the viewport are deactivated and kept; GetCellView
//   hands them out again (same template) before building new ones.
// - Positions are those of the ScrollView: content offset in canvas units,
//   0 = the start. An owner can tween them (TweenScrollPosition, UITweens.h).
// - Cells are laid out along the axis from paddingStart, spacing apart,
//   stretched across the view; their anchors and size are set by the list.
//
//   list->SetDelegate(this);      // this: a Component that implements the delegate
//   list->Reload();
//   CellView* MyPanel::GetCellView(RecyclingList& l, int i, int) {
//       auto* row = l.GetCellView<CollectionRow>(*rowTemplate);
//       row->Fill(i);
//       return row;
//   }

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/CellView.h"
#include "engine/ui/RecyclingListDelegate.h"

namespace vel::ui {

class ScrollView;

class RecyclingList : public Component {
  public:
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    // The delegate; a Component delegate is held by Ref (destroyed: no delegate),
    // any other must outlive the list.
    void SetDelegate(RecyclingListDelegate* delegate);
    RecyclingListDelegate* delegate() const;

    ScrollView& scrollView();

    // Re-reads count and sizes, puts the list at its start and shows the cells in view.
    void Reload();
    // A cell view built from `t` under the content: a recycled one when there is one.
    CellView* GetCellView(const Template& t);
    template <class T>
    T* GetCellView(const Template& t) {
        CellView* v = GetCellView(t);
        return v ? dynamic_cast<T*>(v) : nullptr;
    }

    float scrollPosition();
    void SetScrollPosition(float position);
    float maxScrollPosition();
    // The position that puts the start of cell i at the start of the view (clamped to the list).
    float ScrollPositionOf(int dataIndex);
    void JumpToDataIndex(int dataIndex);

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Start of cell i along the axis, from the start of the content.
    float CellStart(int dataIndex) const;
    // The cells shown now, by data index.
    std::vector<CellView*> ActiveCells() const;
    CellView* ActiveCell(int dataIndex) const;
    // Cells ever built (shown + recycled), to check reuse.
    int createdCellCount() const { return created_; }
    // Lays the visible cells out again for the current position (called on every move).
    void RefreshVisible();

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

  private:
    void Recycle(CellView& cell);
    void RecycleAll();
    void PlaceCell(CellView& cell, int dataIndex);
    void SizeContent();

    RecyclingListDelegate* delegate_ = nullptr;
    Ref<Component> delegateOwner_;
    bool delegateIsComponent_ = false;
    std::vector<float> sizes_;
    std::vector<float> starts_;
    std::map<int, Ref<CellView>> active_;
    std::vector<Ref<CellView>> recycled_;
    int created_ = 0;
    int handedOut_ = 0;
    int valueListener_ = 0;
    float refreshedAt_ = -1e30f;
    bool refreshing_ = false;
};

}  // namespace vel::ui
