#pragma once
// Easing curves: Evaluate(ease, t) maps progress t in 0..1 to eased progress,
// 0 at t=0 and 1 at t=1 (Back and Elastic overshoot in between).

namespace vel {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// "linear", "outBack", "inOutSine", ... (case-insensitive); unknown names give Linear.
Ease EaseFromName(const char* name);

}  // namespace vel
