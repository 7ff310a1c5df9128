# Sources compiled by themselves when the build compiles sources in batches
# (see velumbra_batched in VelumbraTargets.cmake): their file-local helpers or
# `using` declarations clash with another file's of the same target. Paths
# from the top of the tree.
set(VELUMBRA_BATCH_ALONE
  engine/sdk/sim/SimFirebaseAnalytics.cpp
  game/desktop/QuitFrame.cpp
  tests/core/SceneTest.cpp
  tests/world/ImageScalingTest.cpp
  tests/platform/PlatformCamerasTest.cpp
  tests/platform/PlatformGalleryTest.cpp
  tests/game/FrameTransitionTest.cpp
  tests/game/editor_ui/UndoRedoTest.cpp
)
