# Phone services and SDK seams (gallery, permissions, cameras, ads, remote
# config, analytics, attribution): interfaces, desktop backends, test doubles.
# SDK keys and ad unit ids are build settings, never literals in code. They
# are written into ${CMAKE_BINARY_DIR}/generated/velumbra/SdkKeys.h (included
# only by engine/sdk/SdkKeys.cpp). The ad units default to the networks'
# public test units; the account keys default to empty (the simulated SDKs
# then say that no key is set).
set(VELUMBRA_ADMOB_APP_ID "ca-app-pub-3940256099942544~3347511713" CACHE STRING "AdMob application id")
set(VELUMBRA_ADMOB_BANNER_UNIT "ca-app-pub-3940256099942544/9214589741" CACHE STRING "AdMob collapsible banner unit")
set(VELUMBRA_ADMOB_MREC_UNIT "ca-app-pub-3940256099942544/9214589741" CACHE STRING "AdMob MREC unit")
set(VELUMBRA_ADMOB_INTER_AOA_UNIT "ca-app-pub-3940256099942544/1033173712" CACHE STRING "AdMob start-up interstitial unit")
set(VELUMBRA_ADMOB_INTER_UNIT "ca-app-pub-3940256099942544/1033173712" CACHE STRING "AdMob interstitial unit")
set(VELUMBRA_ADMOB_REWARD_UNIT "ca-app-pub-3940256099942544/5224354917" CACHE STRING "AdMob rewarded unit")
set(VELUMBRA_ADMOB_NATIVE_UNIT "ca-app-pub-3940256099942544/2247696110" CACHE STRING "AdMob native unit")
set(VELUMBRA_ADMOB_OPEN_UNIT "ca-app-pub-3940256099942544/9257395921" CACHE STRING "AdMob app-open unit")
set(VELUMBRA_MAX_SDK_KEY "" CACHE STRING "AppLovin MAX SDK key (secret)")
set(VELUMBRA_MAX_INTER_UNIT "0000000000000001" CACHE STRING "MAX interstitial unit (16 hex digits)")
set(VELUMBRA_MAX_REWARD_UNIT "0000000000000002" CACHE STRING "MAX rewarded unit (16 hex digits)")
set(VELUMBRA_MAX_MREC_UNIT "0000000000000003" CACHE STRING "MAX MREC unit (16 hex digits)")
set(VELUMBRA_APPSFLYER_DEV_KEY "" CACHE STRING "AppsFlyer developer key (secret)")
set(VELUMBRA_APPSFLYER_APP_ID "" CACHE STRING "AppsFlyer app id")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/sdk/SdkKeys.h.in
  ${CMAKE_BINARY_DIR}/generated/velumbra/SdkKeys.h @ONLY)

velumbra_library(vel_platform DIRS platform sdk DEPS vel_world
  PRIVATE_DEPS nlohmann_json::nlohmann_json PkgConfig::SDL2)
# The app version the platform reports (AppInfo::version).
target_compile_definitions(vel_platform PRIVATE VELUMBRA_VERSION="${PROJECT_VERSION}")
