/*
 * Turns a click on the star's button into calls to the added callbacks; the picture changes only
 * through Active, never by the tap itself.
 */
#include "game/menus/RateStar.h"

#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void RateStar::OnCreate() {
    if (auto* b = btn.Get()) {
        // The listener keeps a Ref and checks it at click time rather than capturing the raw
        // pointer.
        vel::Ref<RateStar> self(this);
        b->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->OnClick();
        });
    }
}

void RateStar::Add(std::function<void(RateStar*)> callback) {
    if (callback) actionCallback.push_back(std::move(callback));
}

void RateStar::Active(bool on) {
    active = on;
    if (auto* i = image.Get()) i->SetSprite(on ? activeSprite : inActiveSprite);
}

void RateStar::OnClick() {
    const auto callbacks = actionCallback;  // a callback may add another
    for (const auto& callback : callbacks) callback(this);
}
