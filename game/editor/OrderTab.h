#pragma once
// OrderTab: one small tab of the object strip — the picture of one stage
// object and, for a flower, its character.
//
// - id: the tab's position in the strip, equal to its object's position in
//   the GameController's object list (kept by OrderTabGroup).
// - SetupTab(id, sprite, letter): the id, the icon picture (kept in
//   proportion inside the tab) and the text.
// - OnBtnClick (bound to the button when the tab is created): tells the
//   listeners the id, shows its own border, plays tabClickSound at volume
//   scale 1.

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
#include "engine/ui/Text.h"

class OrderTab : public vel::Component {
  public:
    vel::Ref<vel::ui::Image> icon;
    vel::Ref<vel::ui::Image> borderImg;
    vel::Ref<vel::ui::Text> text;
    vel::Ref<vel::ui::Button> btn;
    std::shared_ptr<vel::AudioClip> tabClickSound;
    int id = 0;
    std::vector<std::function<void(int)>> onClickAction;

    int ID() const { return id; }

    void SetupTab(int tabId, std::shared_ptr<vel::Sprite> sprite, const std::string& letter);
    void SetOnClickAction(std::function<void(int)> action);
    void OnBtnClick();
    void SetupID(int tabId) { id = tabId; }
    void EnableBorder(bool isEnable);
    bool IsBorderShown() const;

    void OnCreate() override;
};
