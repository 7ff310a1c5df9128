// The main() of every test binary: runs headless whoever starts it (ctest, a
// developer, a debugger) — SDL's offscreen video and dummy audio drivers and
// the build's generated assets, unless the environment already says otherwise.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VELUMBRA_ASSETS", VELUMBRA_TEST_ASSETS, 0);
    // Mesa's software rasteriser draws on the calling thread: test pictures are
    // small, ctest already runs binaries in parallel, and the sanitizer's leak
    // check at exit cannot stop rasteriser threads reliably.
    setenv("LP_NUM_THREADS", "0", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
