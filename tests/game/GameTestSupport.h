#pragma once
// Shared by the game tests: a private temporary folder per test, a fresh
// engine on the fixed clock that saves into it, and small builders.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace gametest {

// A fresh folder under the system's temp dir, removed at the end of the test.
// Its name holds the process id and a count, so runs of the suite at the same
// time (two worktrees, CI beside a developer) and two folders of one test
// never share files.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> made{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("velumbra-game-") + std::to_string(::getpid()) + "-" + std::to_string(++made) +
                           "-" + (info ? info->test_suite_name() : "x") + "-" + (info ? info->name() : "y");
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& p) const { return path_ / p; }

  private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) { return vel::ReadFile(file).value_or("<missing>"); }

inline vel::EngineConfig ConfigWithData(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& assetsDir = {}) {
    vel::EngineConfig c;
    c.dataDir = dataDir;
    c.assetsDir = assetsDir;
    return c;
}

// The generated assets of the build ($VELUMBRA_ASSETS), or empty.
inline std::filesystem::path GeneratedAssets() {
    const char* env = std::getenv("VELUMBRA_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path();
}

// Number of kept log lines with exactly this text.
inline size_t CountLines(vel::ScopedLogCapture& log, const std::string& text) {
    size_t n = 0;
    for (const auto& l : log.ring().Lines())
        if (l.text == text) ++n;
    return n;
}

}  // namespace gametest
