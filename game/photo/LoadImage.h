#pragma once
// LoadImage: the collection popup — every picture recorded in SaveImage, in
// the order of saving, each in a cell (CollectionImg) over its background,
// two cells a row in a recycling list: only the rows in view exist, and
// only their pictures are loaded, so memory and frame time do not grow with
// the number of recorded pictures.
// Built from the template "UI/CollectionFrame", once per scene visit.
//
// - Setup() (static): the live popup, built from the template and filled
//   (Init) on first use; after a scene change it is built again, so pictures
//   saved since appear on the next visit. Show() / Close() are BaseBox's.
// - Init(): `close` closes the box; the store is taken; the native slots in
//   `native` are turned on; "cout: " + the number of paths and of background
//   names are logged; the entries are the recorded paths that are not empty,
//   in order, and the list shows them from the top.
// - A cell coming into view takes its background (CollectionImg::loadimg)
//   and its picture from the picture cache (`pictures`), or stays hidden
//   while the picture, at most 512 pixels a side, is decoded in the
//   background (the engine's TextureLoader; without it the gallery's own
//   loader reads it at once); it shows, at the picture's own pixel size,
//   when it has arrived: "Ảnh đã được tải và hiển thị thành công.". A picture
//   that cannot be read logs "Không thể tải ảnh từ đường dẫn: " + the path
//   once and its entry leaves the list (the rows after it move up; the list
//   keeps its position). Loads of cells scrolled away are cancelled; past
//   the cache's byte budget the pictures farthest from the rows in view are
//   dropped (read again when they come back).
// - LoadImagegame(id): starts the load of the store's position `id` (path in
//   `savedImagePath`) into the cache, if it is not there or on its way.
// - PendingLoads(): pictures still on their way.
// The box is drawn on its own overlay canvas on the "Popup" drawing layer,
// above the home screen.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/RecyclingListDelegate.h"
#include "game/photo/PictureCache.h"
#include "game/ui/BaseBox.h"

namespace vel {
class Texture;
class TextureLoad;
}  // namespace vel
namespace vel::ui {
class Button;
class RecyclingList;
}  // namespace vel::ui
class UINativeAdView;
class SaveImage;
class CollectionImg;
class CollectionImgRow;

class LoadImage : public BaseBox, public vel::ui::RecyclingListDelegate {
  public:
    static constexpr const char* kTemplatePath = "UI/CollectionFrame";
    static constexpr int kMaxPictureSize = 512;

    const vel::Template* rawImage = nullptr;  // one cell (root: CollectionImg)
    const vel::Template* rowPref = nullptr;   // one row of two cells (root: CollectionImgRow)
    vel::Ref<vel::Node> tfSpawm;              // the list's content, where rows are made
    vel::Ref<vel::ui::RecyclingList> list;
    float rowHeight = 747;
    PictureCache pictures;
    vel::Ref<vel::ui::Button> close;
    std::vector<vel::Ref<UINativeAdView>> native;
    vel::Ref<UINativeAdView> uinative;
    vel::Ref<SaveImage> saveImage;
    std::string savedImagePath;

    static LoadImage* Setup();
    void Init();
    void LoadImagegame(int id);
    void showNative();

    // The live popup, if any (no building).
    static LoadImage* Current() { return _instance.Get(); }
    int PendingLoads() const { return pictures.loadsUnderWay(); }
    // The store positions the list shows, in order.
    const std::vector<int>& entries() const { return entries_; }

    // Recycling list delegate: rows of two entries.
    int GetNumberOfCells(vel::ui::RecyclingList& list) override;
    float GetCellViewSize(vel::ui::RecyclingList& list, int dataIndex) override;
    vel::ui::CellView* GetCellView(vel::ui::RecyclingList& list, int dataIndex, int cellIndex) override;

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

  private:
    // Fills a row's two cells; `cancelHidden`: then stops the loads no shown cell names.
    void FillRow(CollectionImgRow& row, int dataIndex, bool cancelHidden);
    void Fill(CollectionImg& cell, int id);
    std::shared_ptr<CollectionPictureLoad> Fetch(const std::string& path, int maxSize);
    void Arrived(int id, const std::string& path, const std::shared_ptr<CollectionPictureLoad>& load);
    void ShowPicture(vel::Node* cell, const std::shared_ptr<vel::Texture>& texture);
    std::string PathOf(int id) const;
    std::set<int> ShownIds() const;
    void Relist();
    std::vector<int> entries_;
    int fetching_ = -1;     // the store position Fetch loads for
    bool filling_ = false;  // inside the list's GetCellView
    bool relistPending_ = false;
    bool relisting_ = false;  // inside Relist: rows are filled once the list is back at its position  // an entry left
                              // while the list was filling
    std::vector<std::shared_ptr<vel::TextureLoad>> requests_;  // the engine's handles of loads under way
    inline static vel::Ref<LoadImage> _instance;
};
