#pragma once
// CollectionImg: one cell of the collection popup — a saved picture over a
// picture of the background its bouquet had.
//
// loadimg(id, save): the background name at position `id` of the store's
// background list picks the cell's background: "Background_0" ..
// "Background_5" show lsImg[0..5] (loaded with the cell); a later one of the
// catalogue ("Background_6" ..) its small grid picture, loaded when needed;
// any other name, or no name at that position, leaves the cell's own background
// (the one it was built with: a recycled cell never keeps another's).
//
// CollectionImgRow: one row of the popup's recycling list — its two cells,
// left then right.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CellView.h"

namespace vel::ui {
class Image;
class RawImage;
class RectTransform;
}  // namespace vel::ui
class SaveImage;

class CollectionImg : public vel::Component {
  public:
    vel::Ref<vel::ui::Image> imgBg;   // the background picture
    vel::Ref<vel::ui::RawImage> raw;  // the saved picture
    static constexpr int kBackgrounds = 6;
    std::vector<std::shared_ptr<vel::Sprite>> lsImg;  // "Background_0" .. "Background_5"
    vel::Ref<vel::ui::RectTransform> frame;           // a print border kept `frameMargin` around the picture
    float frameMargin = 14;
    int entry = -1;  // the store position the cell shows (-1: none)

    void loadimg(int id, const SaveImage* save);

    // n for "Background_n" (0 .. 99, no leading zero), else -1.
    static int BackgroundIndex(std::string_view name);

  private:
    std::shared_ptr<vel::Sprite> ownBg_;  // the background the cell was built with
    bool ownBgKnown_ = false;
};

class CollectionImgRow : public vel::ui::CellView {
  public:
    std::vector<vel::Ref<CollectionImg>> cells;  // left, right
};
