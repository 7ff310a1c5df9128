/*
 * Runs the collection popup, from building it to drawing the pictures that arrive. The recycling
 * list asks for rows as they scroll into view; each cell takes its picture from the cache or
 * starts a load. Both an immediate read and a background decode end in Arrived, which updates the
 * cells still showing that entry or removes an unreadable one. Entries are store positions, and
 * the same number identifies a picture in the cache, the cells and the load callbacks. Changes to
 * the list wait until it has finished asking for a row.
 */
#include "game/photo/LoadImage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/UINativeAdView.h"
#include "game/core/Logs.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/SaveImage.h"

namespace {
// Decoded pictures the popup keeps: about forty 288 x 512 cells, four screens of rows.
constexpr size_t kPictureBudget = size_t(24) << 20;
}  // namespace

LoadImage* LoadImage::Setup() {
    // A live popup is returned without running Init again, so its entries and cached pictures stay
    // as they are.
    if (_instance) return _instance.Get();
    const vel::Template* t = vel::Resources::LoadTemplate(kTemplatePath);
    if (!t) {
        Logs::LogError(std::string("LoadImage - Setup - no template ") + kTemplatePath);
        return nullptr;
    }
    LoadImage* box = vel::Instantiate<LoadImage>(*t);
    if (!box) {
        Logs::LogError(std::string("LoadImage - Setup - ") + kTemplatePath + " builds no LoadImage");
        return nullptr;
    }
    _instance = box;
    box->Init();
    return box;
}

void LoadImage::Init() {
    if (close) {
        // The listener holds a Ref and tests it at click time, so a click cannot reach a popup
        // that is gone.
        const vel::Ref<LoadImage> self(this);
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    saveImage = SaveImage::Instance();
    for (auto& slot : native)
        if (slot) slot->Show(true);
    SaveImage* store = saveImage.Get();
    const size_t paths = store ? store->stringList.size() : 0;
    Logs::Log("cout: " + std::to_string(paths));
    Logs::Log("cout: " + std::to_string(store ? store->stringBg.size() : 0));
    pictures.budgetBytes = kPictureBudget;
    // Positions are kept, not renumbered: paths "a", "", "c" give entries 0 and 2. An entry
    // therefore still indexes both the path list and the background list.
    entries_.clear();
    for (size_t i = 0; i < paths; ++i)
        if (!store->stringList[i].empty()) entries_.push_back(static_cast<int>(i));
    if (!list || !rowPref) {
        Logs::LogError("LoadImage - Init - the list or its row template is not set");
        return;
    }
    // The delegate has to be in place before Reload, which gets its row count, heights and cells
    // from it.
    list->SetDelegate(this);
    list->Reload();
}

std::string LoadImage::PathOf(int id) const {
    const SaveImage* store = saveImage.Get();
    if (!store || id < 0 || static_cast<size_t>(id) >= store->stringList.size()) return {};
    return store->stringList[static_cast<size_t>(id)];
}

void LoadImage::LoadImagegame(int id) {
    if (savedImagePath.empty()) return;
    const std::string path = savedImagePath;
    // The loader signature carries only a path and a size, so the position reaches Fetch through
    // this field. It must be set before Request, which calls the loader straight away.
    fetching_ = id;
    auto load = pictures.Request(id, path, kMaxPictureSize,
                                 [this](const std::string& file, int size) { return Fetch(file, size); });
    // Only a load that ended inside Request is handled here; one still running reports through the
    // callback made in Fetch. Request returns null when the position is cached, failed or already
    // loading.
    if (load && load->done) Arrived(id, path, load);
}

// Rounds up so an odd last entry gets its own row: 5 entries make 3 rows, the last with one cell
// hidden.
int LoadImage::GetNumberOfCells(vel::ui::RecyclingList&) { return static_cast<int>((entries_.size() + 1) / 2); }

float LoadImage::GetCellViewSize(vel::ui::RecyclingList&, int) { return rowHeight; }

vel::ui::CellView* LoadImage::GetCellView(vel::ui::RecyclingList& l, int dataIndex, int) {
    auto* row = rowPref ? l.GetCellView<CollectionImgRow>(*rowPref) : nullptr;
    if (row) FillRow(*row, dataIndex, true);
    return row;
}

void LoadImage::FillRow(CollectionImgRow& row, int dataIndex, bool cancelHidden) {
    filling_ = true;
    // This row's entries are added to the set below, so its new loads survive the cancel at the
    // end whether or not the list already counts the row as active.
    std::set<int> shown = ShownIds();
    for (size_t k = 0; k < row.cells.size(); ++k) {
        CollectionImg* cell = row.cells[k].Get();
        if (!cell) continue;
        // Row 3 holds entries_[6] and entries_[7]; the values found there are the store positions.
        const size_t at = 2 * static_cast<size_t>(dataIndex) + k;
        if (at < entries_.size() && !relisting_) {
            shown.insert(entries_[at]);
            Fill(*cell, entries_[at]);
        } else {
            cell->entry = -1;
            cell->node().SetActive(false);
        }
    }
    filling_ = false;
    // A fast scroll passes many rows: the pictures left behind stop loading.
    if (cancelHidden && !relisting_) pictures.CancelExcept(shown);
}

void LoadImage::Fill(CollectionImg& cell, int id) {
    // Set before the load starts, because Arrived finds the cells to update by this number.
    cell.entry = id;
    cell.loadimg(id, saveImage.Get());
    if (std::shared_ptr<vel::Sprite> kept = pictures.Find(id)) {
        ShowPicture(&cell.node(), kept->texture());
        cell.node().SetActive(true);
        return;
    }
    // A recycled cell may still hold the picture of its former entry, so it stays hidden until its
    // own is set.
    cell.node().SetActive(false);  // shown when its picture has arrived
    savedImagePath = PathOf(id);
    LoadImagegame(id);
}

std::shared_ptr<CollectionPictureLoad> LoadImage::Fetch(const std::string& path, int maxSize) {
    auto load = std::make_shared<CollectionPictureLoad>();
    if (auto* loader = vel::Engine::Get().Service<vel::TextureLoader>()) {
        const vel::Ref<LoadImage> self(this);
        // The callback holds the load weakly: once the cache and other holders have let go of it,
        // a late result finds nothing and is ignored.
        const std::weak_ptr<CollectionPictureLoad> weak(load);
        const int id = fetching_;
        const std::shared_ptr<vel::TextureLoad> request =
            loader->Load(path, maxSize, [self, weak, id, path](const vel::TextureLoad& done) {
                const std::shared_ptr<CollectionPictureLoad> ended = weak.lock();
                if (!ended) return;
                ended->texture = done.texture();
                ended->error = done.error();
                ended->done = true;
                if (self) self->Arrived(id, path, ended);
            });
        // Also weak, so the cancel function does not keep the engine's request alive; requests_
        // does that until the request is done.
        load->cancel = [w = std::weak_ptr<vel::TextureLoad>(request)] {
            if (auto r = w.lock()) r->Cancel();
        };
        requests_.push_back(request);
        return load;
    }
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    load->texture = platform ? platform->gallery().LoadTextureAtPath(path, maxSize) : nullptr;
    if (!load->texture) load->error = "cannot read " + path;
    load->done = true;
    return load;
}

void LoadImage::Arrived(int id, const std::string& path, const std::shared_ptr<CollectionPictureLoad>& load) {
    std::shared_ptr<vel::Sprite> sprite;
    // The path is looked up again so that Finish can compare the file that was loaded with the one
    // the position names now.
    switch (pictures.Finish(id, path, PathOf(id), load, &sprite)) {
        case PictureCache::Outcome::Stale:
            return;
        case PictureCache::Outcome::Failed:
            Logs::LogWarning("Không thể tải ảnh từ đường dẫn: " + vel::PathForLog(path));
            // Removes by value: id is a store position, not an index into entries_.
            std::erase(entries_, id);
            // An immediate read can fail while the list is inside GetCellView. Reloading there
            // would re-enter the list, so the work is left to OnLateFrame.
            if (filling_)
                relistPending_ = true;
            else
                Relist();
            return;
        case PictureCache::Outcome::Loaded:
            break;
    }
    if (list)
        for (vel::ui::CellView* view : list->ActiveCells())
            if (auto* row = dynamic_cast<CollectionImgRow*>(view))
                for (auto& ref : row->cells)
                    if (CollectionImg* cell = ref.Get(); cell && cell->entry == id) {
                        // Cells are matched by entry when the picture arrives, so one reused for
                        // another entry meanwhile is passed over.
                        ShowPicture(&cell->node(), sprite->texture());
                        cell->node().SetActive(true);
                    }
    Logs::Log("Ảnh đã được tải và hiển thị thành công.");
    pictures.Trim(ShownIds());
}

std::set<int> LoadImage::ShownIds() const {
    std::set<int> shown;
    if (list)
        for (vel::ui::CellView* view : list->ActiveCells())
            if (auto* row = dynamic_cast<CollectionImgRow*>(view))
                for (auto& ref : row->cells)
                    if (CollectionImg* cell = ref.Get(); cell && cell->entry >= 0) shown.insert(cell->entry);
    return shown;
}

void LoadImage::Relist() {
    relistPending_ = false;
    vel::ui::RecyclingList* l = list.Get();
    if (!l) return;
    const float at = l->scrollPosition();
    // Reload shows the top first: its rows stay empty until the list is back where it was.
    relisting_ = true;
    l->Reload();
    // With fewer entries the list may be shorter than before, so the old position is limited to
    // the new maximum.
    l->SetScrollPosition(std::min(at, l->maxScrollPosition()));
    relisting_ = false;
    // Rows were blanked during the reload, so ShownIds does not yet include those still to be
    // filled. Cancelling per row would stop loads that later rows need; it is done once, after the
    // loop.
    for (vel::ui::CellView* view : l->ActiveCells())
        if (auto* row = dynamic_cast<CollectionImgRow*>(view)) FillRow(*row, row->dataIndex(), false);
    pictures.CancelExcept(ShownIds());
}

void LoadImage::ShowPicture(vel::Node* cell, const std::shared_ptr<vel::Texture>& texture) {
    auto* img = cell->GetComponent<CollectionImg>();
    if (auto* picture = cell->GetComponentInChildren<vel::ui::RawImage>(true)) {
        picture->SetTexture(texture);
        picture->SetNativeSize();
        picture->rectTransform().SetAnchoredPosition({0, 0});
        if (img && img->frame) {
            const vel::Vec2 size = picture->rectTransform().sizeDelta();
            // The margin is added on both sides: a 288 x 512 picture with margin 14 gets a 316 x
            // 540 frame.
            img->frame->SetSizeDelta({size.x + 2 * img->frameMargin, size.y + 2 * img->frameMargin});
        }
    }
}

void LoadImage::OnStart() {
    BaseBox::OnStart();
    // Built before its size was known, or an entry left while it was hidden.
    if (relistPending_ || (list && list->ActiveCells().empty() && !entries_.empty())) Relist();
}

void LoadImage::OnLateFrame() {
    if (relistPending_) Relist();
    // Finished handles are dropped here, once a frame, rather than inside their own callbacks.
    std::erase_if(requests_, [](const std::shared_ptr<vel::TextureLoad>& r) { return !r || r->done(); });
}

void LoadImage::showNative() {
    if (uinative) uinative->Show(true);
}

void LoadImage::OnDestroy() {
    pictures.Clear();
    BaseBox::OnDestroy();
    // Clears the shared reference only if it still names this popup, so a newer one stays
    // registered.
    if (_instance.Get() == this) _instance.Reset();
}
