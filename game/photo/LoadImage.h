#pragma once
// LoadImage: the collection popup — every picture recorded in SaveImage, in
// the order of saving, each in a cell (CollectionImg) over its background.
// Built from the template "UI/CollectionFrame", once per scene visit.
//
// - Setup() (static): the live popup, built from the template and filled
//   (Init) on first use; after a scene change it is built again, so pictures
//   saved since appear on the next visit. Show() / Close() are BaseBox's.
// - Init(): `close` closes the box; the store is taken; the native slots in
//   `native` are turned on; "cout: " + the number of paths and of background
//   names are logged; then every path is loaded (LoadImagegame).
// - LoadImagegame(id): the picture at `savedImagePath`, at most 512 pixels a
//   side; an empty path gives no cell; a picture that cannot be read logs
//   "Không thể tải ảnh từ đường dẫn: " + the path and gives no cell;
//   otherwise a cell from `rawImage` is added last under `tfSpawm`, takes its
//   background (CollectionImg::loadimg), and its picture widget shows the
//   picture at its own pixel size; "Ảnh đã được tải và hiển thị thành công.".
//   With the engine's TextureLoader the picture is decoded in the background:
//   the cell is made at once, hidden, in list order, and shows when its
//   picture has arrived (or goes, with the warning, when it cannot be read),
//   so opening a large collection never stalls a frame. Without it the
//   gallery's own loader reads the picture at once.
// - PendingLoads(): pictures still on their way.
// The box is drawn on its own overlay canvas on the "Popup" drawing layer,
// above the home screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/ui/BaseBox.h"

namespace vel {
class Texture;
class TextureLoad;
}  // namespace vel
namespace vel::ui {
class Button;
}
class UINativeAdView;
class SaveImage;

class LoadImage : public BaseBox {
  public:
    static constexpr const char* kTemplatePath = "UI/CollectionFrame";
    static constexpr int kMaxPictureSize = 512;

    const vel::Template* rawImage = nullptr;  // one cell (root: CollectionImg)
    vel::Ref<vel::Node> tfSpawm;              // where cells are made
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
    int PendingLoads() const;

    void OnDestroy() override;

  private:
    vel::Node* MakeCell(int id);
    void ShowPicture(vel::Node* cell, const std::shared_ptr<vel::Texture>& texture);
    std::vector<std::shared_ptr<vel::TextureLoad>> loads_;
    inline static vel::Ref<LoadImage> _instance;
};
