#include "game/photo/CollectionImg.h"

#include "engine/ui/Image.h"
#include "game/photo/SaveImage.h"

int CollectionImg::BackgroundIndex(std::string_view name) {
    constexpr std::string_view prefix = "Background_";
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return -1;
    const char digit = name.back();
    return digit >= '0' && digit < '0' + kBackgrounds ? digit - '0' : -1;
}

void CollectionImg::loadimg(int id, const SaveImage* save) {
    if (!save || id < 0 || static_cast<size_t>(id) >= save->stringBg.size()) return;
    const int index = BackgroundIndex(save->stringBg[static_cast<size_t>(id)]);
    if (index < 0 || static_cast<size_t>(index) >= lsImg.size() || !imgBg) return;
    imgBg->SetSprite(lsImg[static_cast<size_t>(index)]);
}
