#pragma once
// JSON field lists of the ad configuration records. Include only in .cpp
// files (it pulls in the JSON library).

#include "engine/core/Json.h"
#include "game/ads/ConfigAds.h"
#include "game/ads/ConfigAdsVersion.h"

VEL_JSON_RECORD(ConfigAds, Version, InterCappingTime, TimeLoading, TimeRefreshBanner, IDBannerCollap, IDBannerMrec,
                IDInterAOA, IDInter, IDReward, IDNative, IDOpenAds, TurnOnBannerCollap, TurnOnBannerMrec,
                TurnOnInterAOA, TurnOnInter, TurnOnReward, TurnOnNative, TurnOnOpenAds, ShowInterAOAWelcome)
VEL_JSON_RECORD(ConfigAdsVersion, LstConfigAds)
