/*
 * Switches one slot between picture, ad and empty, while the panel chooses the picture and lends
 * the ads. Show stores the position and the panel first, because the panel calls back into this
 * object. GetImageByView reads Index() and answers through SetImage, ShowLoading or
 * ShowUnreadable.
 */
#include "game/photo/CollectionView.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/photo/CollectionFrame.h"

void CollectionView::Show(int Index, CollectionFrame* frame) {
    collectionFrame = frame;
    index = Index;
    Show();
}

void CollectionView::Show() {
    CollectionFrame* frame = collectionFrame.Get();
    if (index == kAdSlot) {
        if (auto* r = root.Get()) r->SetActive(false);
        if (frame) frame->SetNative(this);
        return;
    }
    if (frame) frame->TakeNativeBack(this);
    if (index == kEmptySlot || !frame) {
        if (auto* r = root.Get()) r->SetActive(false);
        return;
    }
    const bool shown = frame->GetImageByView(this);
    if (auto* r = root.Get()) r->SetActive(shown);
}

void CollectionView::SetImage(const std::shared_ptr<vel::Sprite>& imaga) {
    if (!imaga) return;
    const float w = imaga->rect().width;
    const float h = imaga->rect().height;
    // A 1080 x 1920 picture at width 480 becomes about 853 high. The test on w prevents a division
    // by zero.
    if (auto* rect = imageRect.Get(); rect && w > 0) rect->SetSizeDelta({width, width / w * h});
    if (auto* i = image.Get()) i->SetSprite(imaga);
    if (auto* mark = loading.Get()) mark->SetActive(false);
}

void CollectionView::ShowUnreadable() {
    if (auto* i = image.Get()) i->SetSprite(nullptr);
    if (auto* rect = imageRect.Get()) rect->SetSizeDelta({width, height});
    if (auto* mark = loading.Get()) mark->SetActive(false);
}

void CollectionView::ShowLoading() {
    // Has to come first: it clears the old picture but also turns the loading mark off.
    ShowUnreadable();
    if (auto* mark = loading.Get()) mark->SetActive(true);
}

vel::ui::RectTransform* CollectionView::SlotRect() { return node().GetComponent<vel::ui::RectTransform>(); }
