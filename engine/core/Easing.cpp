/*
 * Computes eased progress by handing t to the matching tweeny curve over the range 0 to 1, and
 * turns curve names into Ease values. Evaluate settles the two ends itself and asks the library
 * only for what lies between. EaseFromName relies on its name table having the same order as the
 * Ease enum, so the two must change together.
 */
#include "engine/core/Easing.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <tweeny/easing.h>

namespace vel {

namespace {
// Runs a tweeny curve from 0 to 1, so the result is the eased progress itself: quadraticOutEasing
// at t = 0.5 gives 0.75. The template keyword is needed because run is a member template of the
// dependent type E.
template <class E>
float Run(float t) {
    return E::template run<float>(t, 0.0f, 1.0f);
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Progress outside the range counts as the nearer end: 1.3 becomes 1 and gives exactly 1, for
    // Back and Elastic too.
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run<E::sinusoidalInEasing>(t);
        case Ease::OutSine:
            return Run<E::sinusoidalOutEasing>(t);
        case Ease::InOutSine:
            return Run<E::sinusoidalInOutEasing>(t);
        case Ease::InQuad:
            return Run<E::quadraticInEasing>(t);
        case Ease::OutQuad:
            return Run<E::quadraticOutEasing>(t);
        case Ease::InOutQuad:
            return Run<E::quadraticInOutEasing>(t);
        case Ease::InCubic:
            return Run<E::cubicInEasing>(t);
        case Ease::OutCubic:
            return Run<E::cubicOutEasing>(t);
        case Ease::InOutCubic:
            return Run<E::cubicInOutEasing>(t);
        case Ease::InQuart:
            return Run<E::quarticInEasing>(t);
        case Ease::OutQuart:
            return Run<E::quarticOutEasing>(t);
        case Ease::InOutQuart:
            return Run<E::quarticInOutEasing>(t);
        case Ease::InQuint:
            return Run<E::quinticInEasing>(t);
        case Ease::OutQuint:
            return Run<E::quinticOutEasing>(t);
        case Ease::InOutQuint:
            return Run<E::quinticInOutEasing>(t);
        case Ease::InExpo:
            return Run<E::exponentialInEasing>(t);
        case Ease::OutExpo:
            return Run<E::exponentialOutEasing>(t);
        case Ease::InOutExpo:
            return Run<E::exponentialInOutEasing>(t);
        case Ease::InCirc:
            return Run<E::circularInEasing>(t);
        case Ease::OutCirc:
            return Run<E::circularOutEasing>(t);
        case Ease::InOutCirc:
            return Run<E::circularInOutEasing>(t);
        case Ease::InElastic:
            return Run<E::elasticInEasing>(t);
        case Ease::OutElastic:
            return Run<E::elasticOutEasing>(t);
        case Ease::InOutElastic:
            return Run<E::elasticInOutEasing>(t);
        case Ease::InBack:
            return Run<E::backInEasing>(t);
        case Ease::OutBack:
            return Run<E::backOutEasing>(t);
        case Ease::InOutBack:
            return Run<E::backInOutEasing>(t);
        case Ease::InBounce:
            return Run<E::bounceInEasing>(t);
        case Ease::OutBounce:
            return Run<E::bounceOutEasing>(t);
        case Ease::InOutBounce:
            return Run<E::bounceInOutEasing>(t);
    }
    // Reached only by a value cast to Ease that names no enumerator; it then acts as Linear.
    return t;
}

Ease EaseFromName(const char* name) {
    static const char* const kNames[] = {
        "linear",       "insine",     "outsine",   "inoutsine", "inquad",     "outquad",   "inoutquad",  "incubic",
        "outcubic",     "inoutcubic", "inquart",   "outquart",  "inoutquart", "inquint",   "outquint",   "inoutquint",
        "inexpo",       "outexpo",    "inoutexpo", "incirc",    "outcirc",    "inoutcirc", "inelastic",  "outelastic",
        "inoutelastic", "inback",     "outback",   "inoutback", "inbounce",   "outbounce", "inoutbounce"};
    if (!name) return Ease::Linear;
    std::string lower(name);
    // tolower needs a value that an unsigned char can hold, so the lambda's parameter converts a
    // negative char first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The index is the enum value: "OutQuad" becomes "outquad", found at index 5, which is
    // Ease::OutQuad.
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (lower == kNames[i]) return static_cast<Ease>(i);
    return Ease::Linear;
}

}  // namespace vel
