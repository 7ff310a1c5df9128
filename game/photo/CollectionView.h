#pragma once
// CollectionView: one slot of a collection browser row — a picture, an ad,
// or nothing.
//
// - index: a position in the panel's picture list, -1 for an ad slot, -2 for
//   an empty slot.
// - Show(): an ad slot hides `root` and borrows a native ad view from the
//   panel; an empty slot hides `root`; a picture slot shows `root` when its
//   position is in the list, with the cached picture or one that starts to
//   load. Picture and empty slots give back a view they had borrowed.
// - SetImage(sprite): the picture at the fixed `width`, its height following
//   the picture's proportions. A recycled slot never shows the picture of the
//   position it showed before: until its own arrives it shows an empty frame
//   with the loading mark.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace vel::ui {
class Image;
class RectTransform;
}  // namespace vel::ui
class CollectionFrame;
class UINativeAdView;

class CollectionView : public vel::Component {
  public:
    static constexpr int kAdSlot = -1;
    static constexpr int kEmptySlot = -2;

    vel::Ref<vel::ui::Image> image;
    vel::Ref<vel::Node> root;
    vel::Ref<vel::ui::RectTransform> imageRect;  // the rectangle of `image`
    float width = 480;                           // display width of a picture
    float height = 853;                          // the slot's display height
    int index = kEmptySlot;
    vel::Ref<CollectionFrame> collectionFrame;
    vel::Ref<UINativeAdView> lentNative;  // the ad view this slot holds, if any
    vel::Ref<vel::Node> loading;          // shown while the picture is on its way

    int Index() const { return index; }
    void Show(int Index, CollectionFrame* frame);
    void Show();
    void SetImage(const std::shared_ptr<vel::Sprite>& imaga);
    // While a picture is fetched: no picture of another position, the loading mark.
    void ShowLoading();
    // The fetch ended without a picture: the empty frame, no loading mark.
    void ShowUnreadable();
    // The slot's own rectangle, where a lent ad view goes.
    vel::ui::RectTransform* SlotRect();
};
