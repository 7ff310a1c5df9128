#pragma once
// RecyclingListDelegate: what a RecyclingList asks its owner.
//
//   GetNumberOfCells  how many cells the list has (read by Reload)
//   GetCellViewSize   the length of cell i along the list's axis, in canvas
//                     units (read by Reload, for every cell)
//   GetCellView       the view of cell i, when it scrolls into sight: take
//                     one with list.GetCellView(template) (a recycled cell or
//                     a new one), fill it and return it. cellIndex counts the
//                     cells handed out, for callers that alternate styles.

namespace vel::ui {

class RecyclingList;
class CellView;

class RecyclingListDelegate {
  public:
    virtual ~RecyclingListDelegate() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    virtual CellView* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace vel::ui
