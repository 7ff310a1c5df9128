#pragma once
// The generated assets the tests read: the folder TestMain puts in
// VELUMBRA_ASSETS (the build's own unless the environment names another).

#include <cstdlib>
#include <string>

namespace veltest {

inline std::string TestAssets() {
    const char* folder = std::getenv("VELUMBRA_ASSETS");
    return folder ? folder : "";
}

}  // namespace veltest
