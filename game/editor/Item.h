#pragma once
// Item: one cell of a picture grid — a wrapper, bow, pot or background.
//
// - SetObjectData / SetWrapperData load the cell: id, type and stage picture
//   from the entry (for a wrapper also the entry itself), the icon from the
//   entry's icon picture; a background icon fills the cell, any other is
//   inset by 25 units on every side. The advertisement badge and the
//   selection border are hidden: every cell is free.
// - A press (OnClickBtn, bound when the cell is created) places the object
//   through its kind's create call (ObjectKinds: wrapper: its picture, top
//   picture and icon; bow, pot, background: its picture; a flower cell
//   places nothing, nor a wrapper cell without its wrapper entry), tells
//   every listener the cell's id, plays itemClickSound at volume scale 1 and,
//   for a background, records the id as the controller's nameBG. Cells are shown only in the
//   game scene; without a controller a press only tells the listeners and
//   plays the sound.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectData.h"
#include "game/core/ObjectType.h"
#include "game/core/WrapperData.h"

class Item : public vel::Component {
  public:
    vel::Ref<vel::ui::Button> btn;
    vel::Ref<vel::ui::Image> background;
    vel::Ref<vel::ui::Image> border;
    vel::Ref<vel::ui::Image> icon;
    vel::Ref<vel::ui::Image> adsIcon;
    std::shared_ptr<vel::AudioClip> itemClickSound;
    std::string id;
    ObjectType objectType = ObjectType::Flower;
    std::shared_ptr<vel::Sprite> sprite;       // the stage picture
    std::shared_ptr<ObjectData> objectData;    // the cell's catalogue entry
    std::shared_ptr<WrapperData> wrapperData;  // wrapper cells only
    std::vector<std::function<void(const std::string&)>> onItemClickAction;

    const std::string& ID() const { return id; }

    void SetObjectData(const std::shared_ptr<ObjectData>& objectData);
    void SetWrapperData(const std::shared_ptr<WrapperData>& data);
    void SetOnItemClickAction(std::function<void(const std::string&)> action);
    void SetBorderEnable(bool isFocused);
    void SetIconData(std::shared_ptr<vel::Sprite> iconSprite, bool isBackground);
    void SetIconRectTransform(bool isBackground);
    void OnClickBtn();

    void OnCreate() override;

  private:
    void Load(const ObjectData& entry);
};
