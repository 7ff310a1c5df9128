// The whole program headless: Application with a script against the Demo
// scene, as `velumbra --headless --scene Demo --script FILE` runs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/DemoScene.h"
#include "engine/automation/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageFile.h"
#include "world/render_support.h"

using namespace vel;
using namespace veltest;
namespace fs = std::filesystem;

namespace {

class AppRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vel_app_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int RunScript(const std::string& text, const std::string& scene = "Demo") {
        std::ofstream(dir / "s.txt") << text;
        AppOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        o.scene = scene;
        o.script = dir / "s.txt";
        o.dataDir = dir / "data";
        Application app(o);
        app.AddSetup([](Engine& e, const AppOptions&) { RegisterDemoScene(e.scenes()); });
        return app.Run();
    }
    fs::path dir;
};

TEST_F(AppRun, DemoScreenshot_ShowsTheBackgroundThePhotoAndItsStage) {
    const fs::path shot = dir / "demo.png";
    ASSERT_EQ(RunScript("frames 10\nscreenshot \"" + shot.string() + "\"\n"), 0);
    auto img = ImageFile::Load(shot);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 540);
    ASSERT_EQ(img->height, 960);
    // Top-left corner of the gradient (clear of the flowers along the top): sky blue; inside the photo: the stage's
    // pale pink (drawn by the stage camera into its target, then shown on screen).
    EXPECT_TRUE(Near(PixelAt(*img, 6, 4), {140, 199, 219}, 14)) << ToText(PixelAt(*img, 6, 4));
    EXPECT_TRUE(Near(PixelAt(*img, 150, 620), {250, 230, 235}, 14)) << ToText(PixelAt(*img, 150, 620));
    // Flowers drawn: plenty of saturated pixels in the photo.
    int colourful = 0;
    for (int y = 200; y < 700; y += 4)
        for (int x = 100; x < 440; x += 4) {
            const Rgb c = PixelAt(*img, x, y);
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90) ++colourful;
        }
    EXPECT_GT(colourful, 200) << "an empty photo has none";
}

TEST_F(AppRun, ExitCodes_TellHowTheRunEnded) {
    EXPECT_EQ(RunScript("frames 2\nquit\n"), 0);
    EXPECT_EQ(RunScript("frames 2\nfly away\n"), 2);        // does not parse: nothing runs
    EXPECT_EQ(RunScript("frames 2\ntapnode Nobody\n"), 1);  // a command fails
    EXPECT_EQ(RunScript("frames 2\n", "NoSuchScene"), 2);
    EXPECT_EQ(RunScript("tapnode Photo\ndump \"" + (dir / "t.json").string() + "\"\n"), 0);
    EXPECT_TRUE(fs::exists(dir / "t.json"));
}

}  // namespace
