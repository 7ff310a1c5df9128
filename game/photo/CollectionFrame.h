#pragma once
// CollectionFrame: the collection browser — every picture in the game's
// gallery album, as a vertical recycling list of rows of two, with a native
// ad after every third picture. The walk-through's last step pushes it; its
// back button hides it.
//
// Showing: base show, then the storage permissions (read, then write; each
// asked for when missing and waited for, frame by frame, while the panel is
// shown), then OnShowLate lists the folder and reloads the list:
// - The folder: on Android the album "Velumbra" under the public camera
//   pictures folder; elsewhere the album folder the gallery saver writes to.
// - Pictures: the folder's files (not sub-folders) whose names end exactly
//   in ".png" or ".jpg", newest first (modification time, then name).
// - Slots (lstIndexCreate): each picture position, and -1 (an ad) after every
//   position i with i % 3 == 2; row r shows slots 2r and 2r+1, a slot past
//   the end is -2 (empty); rows = ceil(slots / 2).
// Pictures load lazily, when their slot is first shown, decoded at the slot's
// display size (`pictureMaxSize`, from the slot template) in the background,
// and are kept in the picture cache (`pictures`, PictureCache) within its
// byte budget: one decode per position while it is kept. A load still on its way when no shown slot names its position
// any more is cancelled, if its loader can stop it (the position is read again when it comes back); one that cannot be
// stopped only fills the cache when it ends (and any slot that shows that position now). A file that cannot be read
// logs "Failed to load image: ..." and is not tried again until the next show;
// its slot shows an empty frame.
// Native ad views (lstUINativeView) are lent to ad slots in turn; a slot
// reused for a picture or left empty gives its lent view back (hidden).

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RecyclingListDelegate.h"
#include "game/photo/PictureCache.h"
#include "game/ui/FrameBase.h"

namespace vel {
class Template;
}
namespace vel::ui {
class Button;
class RecyclingList;
}  // namespace vel::ui
class CollectionGroup;
class CollectionView;
class UINativeAdView;

class CollectionFrame : public FrameBase, public vel::ui::RecyclingListDelegate {
  public:
    static constexpr const char* kAlbum = "Velumbra";  // the album the result screen saves into

    using PictureLoader = PictureCache::Loader;

    vel::Ref<vel::ui::Button> btn_Back;
    vel::Ref<vel::ui::RecyclingList> myScroller;
    const vel::Template* viewPref = nullptr;  // the row (CollectionGroup) template
    std::vector<vel::Ref<UINativeAdView>> lstUINativeView;
    vel::Ref<vel::Node> nativePool;  // where views given back wait (hidden)
    vel::Ref<vel::Node> emptyState;  // shown when the album holds no picture
    float heightCell = 0;
    int pictureMaxSize = 0;  // decode limit in pixels; 0: the slot's size
    std::vector<std::string> lstPathImage;
    std::vector<int> lstIndexCreate;
    int amoutPage = 0;
    std::string directoryPath;
    // The decoded pictures by position; past its byte budget (RGBA) the
    // pictures farthest from the shown rows are dropped (decoded again if
    // they come back into view). Pictures on screen are always kept.
    PictureCache pictures;
    int indexNative = 0;
    int currentIndex = 0;
    // How pictures are fetched; default: the engine's background texture loader.
    PictureLoader loadPicture;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnShowLate();
    void GetListPathImg();
    void GenderIndex();
    std::string GetAndroidExternalStoragePath();
    int GetIndexFormCreateByIndex(int v) const;
    bool GetImageByView(CollectionView* view);
    void SetNative(CollectionView* collectionView);
    std::string GetPathImgByIndex(int index) const;
    // Gives back the native view lent to this slot, if any (hidden, to the pool).
    void TakeNativeBack(CollectionView* collectionView);

    // The slot sequence for n pictures (positions, -1 for an ad).
    static std::vector<int> SlotSequence(int pictureCount);
    // Decodes started so far (one per position at most between two shows).
    int decodesStarted() const { return pictures.decodesStarted(); }

    // Recycling list delegate.
    int GetNumberOfCells(vel::ui::RecyclingList& list) override;
    float GetCellViewSize(vel::ui::RecyclingList& list, int dataIndex) override;
    vel::ui::CellView* GetCellView(vel::ui::RecyclingList& list, int dataIndex, int cellIndex) override;

    void OnCreate() override;

  private:
    vel::Routine ReadPermission();
    vel::Routine WritePermission();
    vel::Routine IELoadImage(int index, int maxSize);
    void Deliver(int index, const std::shared_ptr<vel::Sprite>& sprite);
    int MaxSizeFor(const CollectionView* view) const;
    // Positions the list's rows show now.
    std::set<int> ShownPositions() const;
    // Cancels the loads of positions no shown slot names (those that can be cancelled);
    // `beingShown` is a row the list has not counted among its shown ones yet.
    void CancelHiddenLoads(const CollectionGroup& beingShown);
};
