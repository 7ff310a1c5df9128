#pragma once
// GameTab: one of the five editor tabs (flower, wrapper, bow, pot,
// background).
//
// - Created unfocused: the button image shows unFocusSprite, and the
//   button's press is bound to OnBtnClick.
// - SetFocus(f): nothing when f equals isFocus; otherwise shows focusSprite
//   or unFocusSprite and, when focusing, tells the focus listeners (which
//   open the tab's panel).
// - OnBtnClick: tells the click listeners (with this tab), then plays
//   tabClickSound at volume scale 1.
// - iconImg (optional): the tab's icon, tinted iconFocusColor while focused
//   and iconUnfocusColor otherwise, so the chosen tab reads at a glance.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class GameTab : public vel::Component {
  public:
    std::shared_ptr<vel::Sprite> focusSprite;
    std::shared_ptr<vel::Sprite> unFocusSprite;
    vel::Ref<vel::ui::Image> buttonImg;
    vel::Ref<vel::ui::Button> btn;
    std::shared_ptr<vel::AudioClip> tabClickSound;
    bool isFocus = false;
    std::vector<std::function<void(GameTab*)>> onTabClickAction;
    std::vector<std::function<void()>> onFocusAction;
    vel::Ref<vel::ui::Image> iconImg;
    vel::Color iconFocusColor = vel::Color::White();
    vel::Color iconUnfocusColor = vel::Color::White();

    void SetOnTabClickAction(std::function<void(GameTab*)> action);
    void SetOnFocusAction(std::function<void()> action);
    void SetFocus(bool focus);
    void OnBtnClick();

    void OnCreate() override;

  private:
    void ShowState();
};
