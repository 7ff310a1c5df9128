#pragma once
// ApplovinBanner: a place for a MAX banner beside the other MAX components.
// The game shows its bottom banner through AdMob (AdmobBanner), so this
// component has no behaviour.

#include "engine/core/Component.h"

class ApplovinBanner : public vel::Component {};
