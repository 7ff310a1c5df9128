# Sources compiled by themselves in a unity build (see VelumbraTargets.cmake):
# their file-local helpers or `using` declarations clash with another file's
# of the same target. Paths from the top of the tree.
set(VELUMBRA_UNITY_ALONE
  engine/sdk/sim/SimFirebaseAnalytics.cpp
  game/desktop/QuitFrame.cpp
  tests/core/SceneTest.cpp
  tests/world/ImageScalingTest.cpp
  tests/platform/PlatformCamerasTest.cpp
  tests/platform/PlatformGalleryTest.cpp
  tests/game/FrameTransitionTest.cpp
)
