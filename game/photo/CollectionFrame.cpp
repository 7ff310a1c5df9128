/*
 * Fills the album browser in a chain that each show starts: the two permission routines, the
 * folder listing, the slot sequence, then the list reload. The list pulls rows through
 * GetCellView, and GetImageByView answers a picture slot from the cache or starts IELoadImage,
 * whose result Deliver hands to whichever slots show that position by then. Pictures are
 * identified by their position in lstPathImage, so that list, lstIndexCreate and amoutPage must be
 * rebuilt together before a reload.
 */
#include "game/photo/CollectionFrame.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/platform/FolderListing.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/UINativeAdView.h"
#include "game/core/Logs.h"
#include "game/photo/CollectionGroup.h"
#include "game/photo/CollectionView.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending. The match is case-sensitive, so "a.PNG" does not end in ".png".
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Fetches a picture in the background through the engine's texture loader
// (decoded on a worker thread at `maxSize`, uploaded on a later frame). The
// request lives as long as this routine: a hidden panel drops it. Without a
// loader (no drawing device) the gallery saver decodes it here, one picture a
// frame, so a full album never stalls one frame with many decodes.
vel::Routine PlatformLoad(std::shared_ptr<CollectionPictureLoad> load, std::string path, int maxSize) {
    if (auto* loader = vel::Engine::Get().Service<vel::TextureLoader>()) {
        const std::shared_ptr<vel::TextureLoad> request = loader->Load(path, maxSize);
        // The load holds its request weakly, so only this routine keeps the request alive from
        // here; once the routine is gone, cancelling does nothing.
        load->cancel = [weak = std::weak_ptr<vel::TextureLoad>(request)] {
            if (auto r = weak.lock()) r->Cancel();
        };
        // A named awaiter: g++ 12 mishandles a lambda-holding temporary inside co_await.
        const vel::WaitUntil decoded{[request] { return request->done(); }};
        co_await decoded;
        load->texture = request->texture();
        load->error = request->error();
        load->done = true;
        co_return;
    }
    // Shared by all fallback loads: the one that decodes stamps the frame number, and the others
    // see the same number and wait for a later frame.
    static long long lastDecodeFrame = -1;
    load->cancel = [] {};  // the flag is enough: a cancelled picture is never decoded here
    co_await vel::NextFrame{};
    const vel::WaitWhile busy{[] { return vel::Time::frameCount() == lastDecodeFrame; }};
    co_await busy;
    // Ends without setting done; IELoadImage still wakes, since it also waits on cancelled.
    if (load->cancelled) co_return;
    lastDecodeFrame = vel::Time::frameCount();
    if (auto* platform = vel::platform::Platform::Find())
        load->texture = platform->gallery().LoadTextureAtPath(path, maxSize);
    if (!load->texture) load->error = "cannot read " + path;
    load->done = true;
}

}  // namespace

void CollectionFrame::OnCreate() {
    FrameBase::OnCreate();
    // Runs only when no row height was set beforehand. The list asks for heightCell through
    // GetCellViewSize, so it has to be known before the first reload.
    if (heightCell <= 0 && viewPref) {
        // The row template's own height: build one, unattached to anything shown, and read it.
        vel::Node* probeParent = vel::Node::Create("RowProbe", &node());
        // Switched off before the row is built, so the probe is never drawn.
        probeParent->SetActive(false);
        if (vel::Node* row = vel::Instantiate(*viewPref, probeParent))
            if (auto* rect = row->GetComponent<vel::ui::RectTransform>()) heightCell = rect->sizeDelta().y;
        vel::Destroy(probeParent);
    }
    if (auto* b = btn_Back.Get()) {
        vel::Ref<CollectionFrame> self(this);
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->Hide(nullptr, false);
        });
    }
}

void CollectionFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Nothing is listed yet at this point: the list is filled only when both permission routines
    // have finished.
    StartRoutine(ReadPermission());
}

vel::Routine CollectionFrame::ReadPermission() {
    auto* platform = vel::platform::Platform::Find();
    // Without a platform the chain stops here and OnShowLate is not reached.
    if (!platform) co_return;
    auto& permissions = platform->permissions();
    if (!permissions.HasUserAuthorizedPermission(vel::platform::kReadExternalStorage)) {
        Logs::Log("Requesting ExternalStorageRead permission");
        permissions.RequestUserPermission(vel::platform::kReadExternalStorage);
        while (!permissions.HasUserAuthorizedPermission(vel::platform::kReadExternalStorage)) co_await vel::NextFrame{};
        Logs::Log("ExternalStorageRead ExternalStorageRead granted");
    }
    StartRoutine(WritePermission());
}

vel::Routine CollectionFrame::WritePermission() {
    auto* platform = vel::platform::Platform::Find();
    if (!platform) co_return;
    auto& permissions = platform->permissions();
    if (!permissions.HasUserAuthorizedPermission(vel::platform::kWriteExternalStorage)) {
        Logs::Log("Requesting ExternalStorageWrite permission");
        permissions.RequestUserPermission(vel::platform::kWriteExternalStorage);
        while (!permissions.HasUserAuthorizedPermission(vel::platform::kWriteExternalStorage))
            co_await vel::NextFrame{};
        Logs::Log("ExternalStorageWrite ExternalStorageWrite granted");
    }
    // Reached at once when both permissions are already held, otherwise on the frame the last one
    // is granted.
    OnShowLate();
}

void CollectionFrame::OnShowLate() {
    // Hides the views but leaves them under their slots; SetNative recognises a view that is still
    // in place and shows it again.
    for (auto& ref : lstUINativeView)
        if (UINativeAdView* ad = ref.Get()) {
            ad->Show(false);
            ad->node().SetActive(false);
        }
    // Copied before the listing overwrites it, because the cache needs the old and new paths to
    // tell which positions still name the same file.
    const std::vector<std::string> before = lstPathImage;
    GetListPathImg();
    // The cache is by position: a position whose file changed since the last show is decoded anew.
    pictures.KeepUnchanged(before, lstPathImage);
    GenderIndex();
    // Rounds up to whole rows of two: 5 pictures give 6 slots with the ad and so 3 rows, while 7
    // pictures give 9 slots and 5 rows.
    amoutPage = static_cast<int>((lstIndexCreate.size() + 1) / 2);
    if (auto* empty = emptyState.Get()) empty->SetActive(lstPathImage.empty());
    if (auto* list = myScroller.Get()) {
        list->SetDelegate(this);
        // Comes last because the rows it asks for read the paths, slots and row count set above.
        list->Reload();
    }
}

// Asks Java for the public DCIM folder in three steps: the constant's value, the folder object,
// then its absolute path. Each reply is checked for its type, and any unexpected one gives an
// empty string, which GetListPathImg treats as no folder.
std::string CollectionFrame::GetAndroidExternalStoragePath() {
    auto* platform = vel::platform::Platform::Find();
    if (!platform || !platform->bridge().available()) return {};
    auto& bridge = platform->bridge();
    const vel::platform::JavaValue dcim = bridge.GetStatic("android.os.Environment", "DIRECTORY_DCIM");
    if (!std::holds_alternative<std::string>(dcim)) return {};
    const vel::platform::JavaValue dir =
        bridge.CallStatic("android.os.Environment", "getExternalStoragePublicDirectory", {dcim});
    const auto* folder = std::get_if<std::shared_ptr<vel::platform::JavaObject>>(&dir);
    if (!folder || !*folder) return {};
    const vel::platform::JavaValue path = (*folder)->Call("getAbsolutePath");
    const auto* text = std::get_if<std::string>(&path);
    return text ? *text : std::string();
}

void CollectionFrame::GetListPathImg() {
    // Cleared first, so a failed listing leaves an empty album rather than the previous show's
    // pictures.
    lstPathImage.clear();
    directoryPath.clear();
    if (auto* platform = vel::platform::Platform::Find()) {
        // An available Java bridge selects the Android folder; there is no fall-back to the
        // gallery saver's folder if that lookup fails.
        if (platform->bridge().available()) {
            const std::string external = GetAndroidExternalStoragePath();
            if (!external.empty()) directoryPath = (std::filesystem::path(external) / kAlbum).string();
        } else {
            directoryPath = platform->gallery().AlbumPath(kAlbum).string();
        }
    }
    Logs::Log("Storage: " + vel::PathForLog(directoryPath));
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (directoryPath.empty() || !std::filesystem::is_directory(directoryPath, ec)) {
        Logs::LogError("Directory does not exist: " + directoryPath);
        return;
    }
    const auto files = vel::platform::ListFiles(directoryPath);
    if (!files) {
        Logs::LogError("Directory does not exist: " + directoryPath);
        return;
    }
    Logs::Log("Number of files found: " + std::to_string(files->size()));
    for (const std::string& file : *files) {
        Logs::Log("FilePath: " + vel::PathForLog(file));
        if (EndsWith(file, ".png") || EndsWith(file, ".jpg")) lstPathImage.push_back(file);
    }
    vel::platform::SortNewestFirst(lstPathImage);
}

std::vector<int> CollectionFrame::SlotSequence(int pictureCount) {
    std::vector<int> slots;
    for (int i = 0; i < pictureCount; ++i) {
        slots.push_back(i);
        // The ad follows positions 2, 5, 8 and so on: 7 pictures give 0 1 2 -1 3 4 5 -1 6, and
        // exactly 3 pictures end with an ad.
        if (i % 3 == 2) slots.push_back(CollectionView::kAdSlot);
    }
    return slots;
}

void CollectionFrame::GenderIndex() { lstIndexCreate = SlotSequence(static_cast<int>(lstPathImage.size())); }

int CollectionFrame::GetIndexFormCreateByIndex(int v) const {
    // An odd number of slots leaves the last row's second half past the end: with 9 slots, row 4
    // asks for slot 9 and gets the empty marker.
    if (v < 0 || v >= static_cast<int>(lstIndexCreate.size())) return CollectionView::kEmptySlot;
    return lstIndexCreate[v];
}

std::string CollectionFrame::GetPathImgByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lstPathImage.size())) return {};
    return lstPathImage[index];
}

// Turns the slot's longer side from canvas units into screen pixels, rounding up: a 300 by 400
// slot at scale 1.5 gives 600. The lower bounds keep the result at 1 or more even for a zero-sized
// slot or scale.
int CollectionFrame::MaxSizeFor(const CollectionView* view) const {
    if (pictureMaxSize > 0) return pictureMaxSize;
    float scale = 1;
    if (auto* canvas = vel::ui::Canvas::RootCanvasOf(node())) scale = std::max(canvas->scaleFactor(), 0.01f);
    const float side = view ? std::max(view->width, view->height) : 1024.f;
    return std::max(1, static_cast<int>(std::ceil(side * scale)));
}

// Tries the kept picture, then a remembered failure, and only then a load, so an unreadable file
// is not retried on every scroll. The result says whether the slot names a picture at all, not
// whether it is ready; ad and empty slots have negative indexes and give false.
bool CollectionFrame::GetImageByView(CollectionView* view) {
    if (!view) return false;
    const int i = view->Index();
    if (std::shared_ptr<vel::Sprite> kept = pictures.Find(i)) {
        view->SetImage(kept);
    } else if (pictures.Failed(i)) {
        view->ShowUnreadable();
    } else if (i >= 0 && i < static_cast<int>(lstPathImage.size()) && !lstPathImage[i].empty()) {
        view->ShowLoading();
        // A slot that comes back while its position is still loading only waits, as Deliver will
        // find it by index.
        if (!pictures.Loading(i)) StartRoutine(IELoadImage(i, MaxSizeFor(view)));
    }
    return i >= 0 && i < static_cast<int>(lstPathImage.size());
}

vel::Routine CollectionFrame::IELoadImage(int index, int maxSize) {
    // Copied because lstPathImage may be rebuilt during the wait. Finish gets this path and the
    // one now at the position, so a picture of a replaced file can be told apart.
    const std::string path = lstPathImage[index];
    const std::shared_ptr<CollectionPictureLoad> load =
        pictures.Request(index, path, maxSize, [this](const std::string& file, int size) {
            // A loader set from outside replaces the default one completely; otherwise the load
            // object is returned at once and PlatformLoad fills it in later.
            if (loadPicture) return loadPicture(file, size);
            auto platformLoad = std::make_shared<CollectionPictureLoad>();
            StartRoutine(PlatformLoad(platformLoad, file, size));
            return platformLoad;
        });
    if (!load) co_return;
    // A named awaiter: g++ 12 mishandles a lambda-holding temporary inside co_await.
    const vel::WaitUntil loaded{[load] { return load->done || load->cancelled; }};
    co_await loaded;
    std::shared_ptr<vel::Sprite> sprite;
    switch (pictures.Finish(index, path, GetPathImgByIndex(index), load, &sprite)) {
        case PictureCache::Outcome::Stale:
            co_return;
        case PictureCache::Outcome::Failed:
            Logs::LogError("Failed to load image: " + vel::PathForLog(load->error.empty() ? path : load->error));
            Deliver(index, nullptr);
            co_return;
        case PictureCache::Outcome::Loaded:
            Deliver(index, sprite);
            // Trimming follows each stored picture, with the positions on screen passed in so that
            // those are spared.
            pictures.Trim(ShownPositions());
            co_return;
    }
}

std::set<int> CollectionFrame::ShownPositions() const {
    std::set<int> shown;
    if (auto* list = myScroller.Get())
        for (vel::ui::CellView* cell : list->ActiveCells())
            if (auto* row = dynamic_cast<CollectionGroup*>(cell))
                for (auto& ref : row->lstLevelMenuView)
                    if (CollectionView* view = ref.Get(); view && view->Index() >= 0) shown.insert(view->Index());
    return shown;
}

// Adds the slots of the row being shown to those already active. Without them, loads just started
// for that row would count as hidden and be cancelled.
void CollectionFrame::CancelHiddenLoads(const CollectionGroup& beingShown) {
    if (pictures.loadsUnderWay() == 0) return;
    std::set<int> shown = ShownPositions();
    for (auto& ref : beingShown.lstLevelMenuView)
        if (CollectionView* view = ref.Get(); view && view->Index() >= 0) shown.insert(view->Index());
    pictures.CancelExcept(shown);
}

// Looks the slots up by index at delivery time, because rows are recycled and the view that asked
// may show another position by now. If no slot shows it, nothing happens here.
void CollectionFrame::Deliver(int index, const std::shared_ptr<vel::Sprite>& sprite) {
    auto* list = myScroller.Get();
    if (!list) return;
    for (vel::ui::CellView* cell : list->ActiveCells()) {
        auto* row = dynamic_cast<CollectionGroup*>(cell);
        if (!row) continue;
        for (auto& ref : row->lstLevelMenuView)
            if (CollectionView* view = ref.Get(); view && view->Index() == index) {
                if (sprite)
                    view->SetImage(sprite);
                else
                    view->ShowUnreadable();
            }
    }
}

void CollectionFrame::SetNative(CollectionView* collectionView) {
    if (!collectionView || lstUINativeView.empty()) return;
    // The slot may still have its view from before; reusing it leaves indexNative alone, so the
    // rotation does not move on.
    if (UINativeAdView* held = collectionView->lentNative.Get();
        held && held->node().parent() == &collectionView->node()) {
        held->node().SetActive(true);
        held->Show(true);
        return;  // shown again with the view it already holds
    }
    indexNative = std::clamp(indexNative, 0, static_cast<int>(lstUINativeView.size()) - 1);
    UINativeAdView* ad = lstUINativeView[indexNative].Get();
    // Views are lent in rotation: with 2 views, a third ad slot gets view 0 again, moved from the
    // slot that had it. The index advances before the null check, so a missing view does not hold
    // up the next slot.
    indexNative = (indexNative + 1) % static_cast<int>(lstUINativeView.size());
    if (!ad) return;
    ad->node().SetActive(true);
    ad->Show(true);
    ad->node().SetParent(&collectionView->node(), false);
    if (auto* rect = ad->node().GetComponent<vel::ui::RectTransform>()) {
        // Centres the view in its new slot, whatever anchors and offset it had under the previous
        // parent.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    ad->node().transform().SetLocalScale({1, 1, 1});
    vel::ui::RectTransform::MarkLayoutDirty();
    collectionView->lentNative = ad;
}

void CollectionFrame::TakeNativeBack(CollectionView* collectionView) {
    if (!collectionView) return;
    UINativeAdView* ad = collectionView->lentNative.Get();
    // Cleared on both paths. The parent check below decides whether the view is still this slot's
    // to hide, since SetNative moves a view without telling its former slot.
    collectionView->lentNative = nullptr;
    // Lent on to another slot since: that slot holds it now.
    if (!ad || ad->node().parent() != &collectionView->node()) return;
    ad->Show(false);
    ad->node().SetActive(false);
    // Without a pool the hidden view stays under this slot until it is lent again.
    if (auto* pool = nativePool.Get()) ad->node().SetParent(pool, false);
    vel::ui::RectTransform::MarkLayoutDirty();
}

int CollectionFrame::GetNumberOfCells(vel::ui::RecyclingList&) { return amoutPage; }

float CollectionFrame::GetCellViewSize(vel::ui::RecyclingList&, int) { return heightCell; }

vel::ui::CellView* CollectionFrame::GetCellView(vel::ui::RecyclingList& list, int dataIndex, int) {
    if (!viewPref) return nullptr;
    auto* row = list.GetCellView<CollectionGroup>(*viewPref);
    if (row) {
        // Show comes first so that the row's slots carry their new indexes when CancelHiddenLoads
        // reads them; otherwise the recycled row's old positions would be the ones protected.
        row->Show(dataIndex, this);
        // A fast scroll passes many positions: the ones left behind stop loading.
        CancelHiddenLoads(*row);
    }
    return row;
}
