#pragma once
// CellView: the root component of one cell of a RecyclingList. Game cells
// derive from it (a row of pictures, a page of levels) and fill themselves
// when the list's delegate hands them out.
//
// - dataIndex: the cell of the list it shows now (-1 while recycled).
// - cellIdentifier: the template it was built from; recycled cells are only
//   reused for the same template.

#include <string>

#include "engine/core/Component.h"

namespace vel::ui {

class CellView : public Component {
  public:
    int dataIndex() const { return dataIndex_; }
    const std::string& cellIdentifier() const { return cellIdentifier_; }

  private:
    friend class RecyclingList;
    int dataIndex_ = -1;
    std::string cellIdentifier_;
};

}  // namespace vel::ui
