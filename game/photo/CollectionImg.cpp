/*
 * Chooses the background shown behind a saved picture. The store's background name at the
 * picture's position is parsed into a number, which selects a preloaded sprite or, past those, an
 * icon from the resources. Cells are recycled, so the sprite first found on the cell is kept as
 * the fallback.
 */
#include "game/photo/CollectionImg.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/photo/SaveImage.h"

int CollectionImg::BackgroundIndex(std::string_view name) {
    constexpr std::string_view prefix = "Background_";
    if (!name.starts_with(prefix)) return -1;
    const std::string_view number = name.substr(prefix.size());
    // "0" and "12" pass; "07" and "123" give -1, so each index has one spelling.
    if (number.empty() || number.size() > 2 || (number.size() == 2 && number[0] == '0')) return -1;
    int value = 0;
    for (char digit : number) {
        if (digit < '0' || digit > '9') return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

void CollectionImg::loadimg(int id, const SaveImage* save) {
    if (!imgBg) return;
    // Restoring the own sprite first means each early return below leaves the right background.
    if (!ownBgKnown_) {
        ownBg_ = imgBg->sprite();
        ownBgKnown_ = true;
    } else if (imgBg->sprite() != ownBg_) {
        imgBg->SetSprite(ownBg_);
    }
    if (!save || id < 0 || static_cast<size_t>(id) >= save->stringBg.size()) return;
    const int index = BackgroundIndex(save->stringBg[static_cast<size_t>(id)]);
    if (index < 0) return;
    if (static_cast<size_t>(index) < lsImg.size()) {
        imgBg->SetSprite(lsImg[static_cast<size_t>(index)]);
        return;
    }
    // A background past the preloaded ones: its small grid picture, when the catalogue has it.
    const std::string icon = "Sprites/Icons/Backgrounds/Background_" + std::to_string(index);
    if (vel::Resources::Exists(icon, ".png"))
        if (auto sprite = vel::Resources::Load<vel::Sprite>(icon)) imgBg->SetSprite(std::move(sprite));
}
