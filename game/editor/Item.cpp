/*
 * Fills one picker cell from a catalogue entry and turns a press on it into an object on the
 * stage. Both setters go through Load, which takes the id, kind and pictures that OnClickBtn later
 * relies on. A press first creates the object, then tells the listeners, and last plays the sound
 * and records a background's id. The kind's row in ObjectKinds decides the icon layout, which
 * entry is used and whether anything is placed.
 */
#include "game/editor/Item.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundManager.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/GameController.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/KindCreation.h"
#include "game/editor/OrderTabGroup.h"

namespace {
std::shared_ptr<vel::Sprite> LoadPicture(const std::string& path) { return EditorPicture(path); }
void ShowImage(const vel::Ref<vel::ui::Image>& image, bool on) {
    if (auto* img = image.Get()) img->node().SetActive(on);
}
}  // namespace

void Item::OnCreate() {
    if (!btn) btn = node().GetComponent<vel::ui::Button>();
    if (auto* b = btn.Get()) {
        vel::Ref<Item> self(this);
        b->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnClickBtn();
        });
    }
}

void Item::SetObjectData(const std::shared_ptr<ObjectData>& data) {
    // Drops a wrapper entry from earlier use; OnClickBtn prefers wrapperData and would otherwise
    // place the old wrapper.
    wrapperData.reset();
    objectData = data;
    if (data) Load(*data);
}

void Item::SetWrapperData(const std::shared_ptr<WrapperData>& data) {
    wrapperData = data;
    // The same entry is kept under both pointers, so code reading objectData also works for
    // wrapper cells.
    objectData = data;
    // A null entry clears the pointers but leaves the id, kind and pictures of the last load.
    if (data) Load(*data);
}

void Item::Load(const ObjectData& entry) {
    id = entry.ID();
    objectType = entry.ObjectType();
    sprite = LoadPicture(entry.Sprite());
    SetIconData(LoadPicture(entry.Icon()), ObjectKinds::Of(objectType).cell == ObjectKind::Cell::Tall);
    ShowImage(adsIcon, false);
    // Hides any border left from an earlier selection, as a newly loaded cell starts unselected.
    SetBorderEnable(false);
}

void Item::SetOnItemClickAction(std::function<void(const std::string&)> action) {
    if (action) onItemClickAction.push_back(std::move(action));
}

void Item::SetBorderEnable(bool isFocused) { ShowImage(border, isFocused); }

void Item::SetIconData(std::shared_ptr<vel::Sprite> iconSprite, bool isBackground) {
    if (auto* img = icon.Get()) img->SetSprite(std::move(iconSprite));
    SetIconRectTransform(isBackground);
}

void Item::SetIconRectTransform(bool isBackground) {
    auto* img = icon.Get();
    if (!img) return;
    auto& rect = img->rectTransform();
    const float inset = isBackground ? 0.0f : 25.0f;
    rect.SetAnchors({0, 0}, {1, 1});
    // The inset is added at the lower corner and subtracted at the upper one, so it counts twice
    // per axis: a 216 x 216 cell gives a 166 x 166 icon, while a background icon keeps the full
    // cell.
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

void Item::OnClickBtn() {
    GameController* game = GameController::IfPresent();
    const ObjectKind& kind = ObjectKinds::Of(objectType);
    // A flower cell places nothing (flowers come from the keys); a wrapper cell needs its entry.
    const ObjectData* entry = wrapperData.get();
    // Falls back to the plain entry except for a wrapper kind, where `entry` stays null and the
    // create call is skipped.
    if (!entry && !kind.wrapperList) entry = objectData.get();
    if (game && kind.cell != ObjectKind::Cell::Key && entry) KindCreation::Of(kind.type)(*game, entry, id, "");
    const std::string pressed = id;  // a listener may rebuild the grid
    // Iterates over a copy, so a listener that adds to or clears the cell's list does not disturb
    // the loop.
    const auto listeners = onItemClickAction;
    for (const auto& action : listeners) action(pressed);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(itemClickSound, 1);
    // Only a background names the bouquet's background (a bow or pot pick leaves it).
    if (game && kind.count == ObjectKind::Count::Backdrop) game->nameBG = pressed;
}
