// Pictures loaded by resource path: PNG plus the optional sprite sidecar.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteLoader.h"
#include "render_support.h"

using namespace vel;
using namespace veltest;
namespace fs = std::filesystem;

namespace {

class RenderResources : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!f.ok()) GTEST_SKIP() << "no SDL render device";
        root = fs::temp_directory_path() / ("vel_res_" + std::to_string(::getpid()));
        fs::create_directories(root / "Sprites" / "Test");
        previousRoot = Resources::Root();
        Resources::SetRoot(root);
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Resources::SetRoot(previousRoot);
        fs::remove_all(root);
    }
    void WritePicture(const std::string& path, int w, int h) {
        ASSERT_TRUE(ImageFile::SavePng(SolidImage(w, h, kRed), root / (path + ".png")));
    }
    void WriteText(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }

    RenderFixture f;
    fs::path root, previousRoot;
};

TEST_F(RenderResources, SpriteWithSidecar_TakesPivotPixelsPerUnitAndBorder) {
    WritePicture("Sprites/Test/Rose", 40, 80);
    WriteText("Sprites/Test/Rose.sprite.json", R"({"pivot":[0.5,0],"pixelsPerUnit":40,"border":[1,2,3,4]})");
    auto s = Resources::Load<Sprite>("Sprites/Test/Rose");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "Rose");
    EXPECT_EQ(s->pivot(), (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 40);
    EXPECT_EQ(s->border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(s->size(), (Vec2{1, 2}));
    EXPECT_EQ(s->texture()->width(), 40);
    // Cached: the same sprite and texture again.
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/Test/Rose"), s);
    EXPECT_EQ(Resources::Load<Texture>("Sprites/Test/Rose"), s->texture());
}

TEST_F(RenderResources, SpriteWithoutSidecar_IsCentredAtOneHundredPixelsPerUnit) {
    WritePicture("Sprites/Test/Plain", 50, 20);
    auto s = Resources::Load<Sprite>("Sprites/Test/Plain");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 100);
    EXPECT_EQ(s->border(), SpriteBorder{});
}

TEST_F(RenderResources, DamagedSidecars_FallBackToDefaults) {
    const char* sidecars[] = {
        "{not json",
        R"({"pivot":[0.5]})",
        R"({"pivot":"middle"})",
        R"({"pixelsPerUnit":0})",
        R"({"pixelsPerUnit":"many"})",
        R"({"border":[1,2,3]})",
        R"([1,2,3])",
        // Numbers that parse but cannot be used (found by fuzzing).
        R"({"pivot":[1e39,-1e39]})",
        R"({"pixelsPerUnit":1e39})",
        R"({"border":[8,0,8,-1]})",
        R"({"border":[6,0,6,0]})",
    };
    WritePicture("Sprites/Test/Odd", 10, 10);
    auto tex = Resources::Load<Texture>("Sprites/Test/Odd");
    for (const char* text : sidecars) {
        SCOPED_TRACE(text);
        ScopedLogCapture log;
        auto s = MakeSpriteFromSidecar(tex, text, "Odd");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->pivot(), (Vec2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 100);
        EXPECT_TRUE(log.Contains("Resources: damaged sprite settings for 'Odd', using defaults"));
    }
}

TEST_F(RenderResources, MissingOrDamagedPictures_GiveNullAndALogLine) {
    WriteText("Sprites/Test/Broken.png", "not a png at all");
    ScopedLogCapture log;
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Test/Nothing"));
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Test/Broken"));
    EXPECT_FALSE(Resources::Load<Texture>("Sprites/Test/Broken"));
    EXPECT_GE(log.ring().Count(LogLevel::Error), 3u);
}

TEST_F(RenderResources, LoadedSprite_DrawsWithItsPivot) {
    WritePicture("Sprites/Test/Stem", 20, 40);
    WriteText("Sprites/Test/Stem.sprite.json", R"({"pivot":[0.5,0],"pixelsPerUnit":10})");
    f.AddCamera();
    f.AddSprite("stem", Resources::Load<Sprite>("Sprites/Test/Stem"));
    const Box b = FindColor(f.Frame(), kRed);
    EXPECT_NEAR(b.y1, 150, 1);  // its bottom sits on the node at the centre
    EXPECT_NEAR(b.height(), 40, 1);
}

}  // namespace
