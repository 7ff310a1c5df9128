#pragma once
// GridTabFrame: the one picker panel shared by the wrapper, bow, pot and
// background tabs. Each tab shows it and sets its filter; the panel then
// refills its grid (ItemGroup) from the catalogue.
//
// - SetObjectFilter(type, isShare, theme): stores the filter, clears both
//   lists, queries the catalogue (wrappers: the wrapper list; any other
//   type: that type's entries, of every theme with isShare, else of
//   `theme`), hands the list to the grid (which rebuilds its cells, no
//   border shown) and scrolls the grid back to its top.
// - Cells: backgrounds use the tall 9:16 cell (tallCellSize, tallColumns a
//   row; the first row shows whole, the rest scroll), every other type the square one
//   (squareCellSize, squareColumns a row, scrolling), with equal gaps over
//   the grid's width; SetCellSize sets the grid's cell size directly.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/editor/ItemGroup.h"
#include "game/core/LevelTheme.h"
#include "game/core/ObjectData.h"
#include "game/core/ObjectType.h"
#include "game/core/WrapperData.h"
#include "game/ui/FrameBase.h"

class GridTabFrame : public FrameBase {
  public:
    vel::Ref<ItemGroup> itemGroup;
    vel::Ref<vel::ui::GridLayout> gridLayoutGroup;
    vel::Ref<vel::ui::ScrollView> scrollView;  // may be empty: the grid does not scroll
    ObjectType objectType = ObjectType::Wrapper;
    bool isShare = true;
    LevelTheme levelTheme = LevelTheme::None;
    std::vector<std::shared_ptr<ObjectData>> listObjectData;
    std::vector<std::shared_ptr<WrapperData>> listWrapperData;
    vel::Vec2 squareCellSize{216, 216};
    vel::Vec2 tallCellSize{150, 267};
    int squareColumns = 4;
    int tallColumns = 6;
    float gridWidth = 1064;  // the width the gaps are shared out over before the first layout

    void SetObjectFilter(ObjectType type, bool share, LevelTheme theme);
    void SetCellSize(vel::Vec2 size);

    void GetListObject();
    void UpdateItemGroup();

  private:
    // The scroll view's laid-out width, else gridWidth.
    float GridWidth();
};
