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

// Gives each test a resource folder of its own under the temporary directory and points Resources
// at it. Root and cache are shared by the whole process, so SetUp remembers the old root and
// TearDown puts it back. Tests write their files first and then load them by path, as a loaded
// result stays cached.
class RenderResources : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!f.ok()) GTEST_SKIP() << "no SDL render device";
        root = fs::temp_directory_path() / ("vel_res_" + std::to_string(::getpid()));
        // Made up front because an ofstream, as used by WriteText, does not create missing
        // folders.
        fs::create_directories(root / "Sprites" / "Test");
        previousRoot = Resources::Root();
        Resources::SetRoot(root);
        // Tests reuse paths with other contents: "Sprites/Test/Rose" is 40 x 80 in one and 10 x 6
        // in others. A cached sprite would hide the new file.
        Resources::ClearCache();
    }
    void TearDown() override {
        // Cleared while f is still alive, since f is destroyed only after TearDown. It also keeps
        // sprites of the temporary folder from answering later loads.
        Resources::ClearCache();
        Resources::SetRoot(previousRoot);
        fs::remove_all(root);
    }
    // Takes the resource path without ".png", just as Load does. The ASSERT ends only this helper;
    // the calling test carries on.
    void WritePicture(const std::string& path, int w, int h) {
        ASSERT_TRUE(ImageFile::SavePng(SolidImage(w, h, kRed), root / (path + ".png")));
    }
    // Unlike WritePicture, this takes the full file name with its extension. The stream is closed,
    // and the text written out, before the call returns.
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
    // The size is in units: 40 / 40 = 1 wide and 80 / 40 = 2 high.
    EXPECT_EQ(s->size(), (Vec2{1, 2}));
    EXPECT_EQ(s->texture()->width(), 40);
    // Cached: the same sprite and texture again.
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/Test/Rose"), s);
    // Compares pointers: the sprite and a direct texture load must share one texture, not hold two
    // copies.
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
    // One bad value spoils the whole sidecar. 1e39 is valid JSON but beyond the range of a float,
    // and the border with two 6s needs 12 px of a picture that has 10.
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
        // Called directly with the text, so no file or cached sprite comes between the cases.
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
    // Three failed loads must leave at least three error lines between them.
    EXPECT_GE(log.ring().Count(LogLevel::Error), 3u);
}

TEST_F(RenderResources, LoadedSprite_DrawsWithItsPivot) {
    WritePicture("Sprites/Test/Stem", 20, 40);
    WriteText("Sprites/Test/Stem.sprite.json", R"({"pivot":[0.5,0],"pixelsPerUnit":10})");
    f.AddCamera();
    f.AddSprite("stem", Resources::Load<Sprite>("Sprites/Test/Stem"));
    const Box b = FindColor(f.Frame(), kRed);
    EXPECT_NEAR(b.y1, 150, 1);  // its bottom sits on the node at the centre
    // 40 px at 10 pixels a unit are 4 units, drawn again as 40 px: rows 110 to 150.
    EXPECT_NEAR(b.height(), 40, 1);
}

// An atlas 30x20: a red member 10x6 at (2, 3) from the top-left, a blue one
// 12x8 at (16, 10), green everywhere else (what a wrong rect would show).
class RenderAtlas : public RenderResources {
  protected:
    void SetUp() override {
        RenderResources::SetUp();
        // A skip inside the base SetUp returns only from that method. Without this check the code
        // would go on with root still empty and write its files relative to the working directory.
        if (IsSkipped()) return;
        fs::create_directories(root / "Sprites" / "Atlases");
        Image atlas = SolidImage(30, 20, kGreen);
        // Fills a rect counted from the top-left, with the right and bottom ends left out: the red
        // one covers columns 2 to 11 and rows 3 to 8.
        auto fill = [&](int x0, int y0, int w, int h, Rgb c) {
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    uint8_t* p = atlas.At(x, y);
                    p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b);
                }
        };
        fill(2, 3, 10, 6, kRed);
        fill(16, 10, 12, 8, kBlue);
        ASSERT_TRUE(ImageFile::SavePng(atlas, root / "Sprites/Atlases/Test.png"));
        WritePicture("Sprites/Test/Rose", 10, 6);  // their own pictures, as the generator writes them
        WriteText("Sprites/Test/Rose.sprite.json", R"({"pixelsPerUnit":1})");
        // WritePicture paints everything red, while the atlas holds Iris in blue. Blue on screen
        // can therefore come only from the atlas.
        WritePicture("Sprites/Test/Iris", 12, 8);
        WriteText("Sprites/Test/Iris.sprite.json", R"({"pivot":[0.5,0],"pixelsPerUnit":10,"border":[2,1,3,4]})");
    }
    // Left to each test and not done in SetUp, because the tests need different indexes and one
    // needs none.
    void WriteIndex(const std::string& text) { WriteText("Sprites/Atlases/Atlases.json", text); }
    // The rects here count from the top-left, like the pixels filled in SetUp.
    static constexpr const char* kIndex = R"({"padding":0,"atlases":[{"picture":"Sprites/Atlases/Test",
        "width":30,"height":20,"sprites":[{"path":"Sprites/Test/Rose","rect":[2,3,10,6]},
        {"path":"Sprites/Test/Iris","rect":[16,10,12,8]}]}]})";
    // The colour the sprite shows when drawn alone, big, at the screen's centre.
    Rgb Shown(const std::shared_ptr<Sprite>& s) {
        f.AddCamera();
        f.AddSprite("it", s);
        const Image shot = f.Frame();
        // The camera shows 10 px a unit; the sprite's middle lies (0.5 - pivot) of its size above the node.
        const float up = (0.5f - s->pivot().y) * s->size().y * 10;
        // Rows grow downwards, so going up is a subtraction. Iris has its pivot at the bottom and
        // is 0.8 units high: up = 0.5 * 0.8 * 10 = 4, which gives row 146. Rose is centred, so its
        // row is 150.
        return PixelAt(shot, shot.width / 2, int(float(shot.height) / 2 - up));
    }
};

TEST_F(RenderAtlas, AMemberIsARectOfItsAtlasWithItsOwnSidecar) {
    WriteIndex(kIndex);
    auto rose = Resources::Load<Sprite>("Sprites/Test/Rose");
    auto iris = Resources::Load<Sprite>("Sprites/Test/Iris");
    ASSERT_TRUE(rose && iris);
    // One texture for both: they draw as one batch.
    EXPECT_EQ(rose->texture(), iris->texture());
    // The atlas is an ordinary texture resource too, and loading it by path must give the very
    // object the sprites use.
    EXPECT_EQ(rose->texture(), Resources::Load<Texture>("Sprites/Atlases/Test"));
    EXPECT_EQ(rose->name(), "Rose");
    // Rects count from the bottom-left: 20 - 3 - 6 = 11, 20 - 10 - 8 = 2.
    EXPECT_EQ(rose->rect(), (SpriteRect{2, 11, 10, 6}));
    EXPECT_EQ(iris->rect(), (SpriteRect{16, 2, 12, 8}));
    EXPECT_EQ(iris->pivot(), (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(iris->pixelsPerUnit(), 10);
    EXPECT_EQ(iris->border(), (SpriteBorder{2, 1, 3, 4}));
    // Computed from the rect and not from the 30 x 20 texture: 12 / 10 = 1.2 and 8 / 10 = 0.8.
    EXPECT_EQ(iris->size(), (Vec2{1.2f, 0.8f}));
    // A texture load still reads the picture's own file.
    EXPECT_EQ(Resources::Load<Texture>("Sprites/Test/Rose")->width(), 10);
    EXPECT_TRUE(Near(Shown(iris), kBlue)) << ToText(Shown(iris));
}

TEST_F(RenderAtlas, AMemberDrawsItsOwnPixels) {
    WriteIndex(kIndex);
    // Checks the turn from top-left to bottom-left rows. If y = 3 were taken as counted from the
    // bottom, the sprite would cover atlas rows 11 to 16 and show green.
    EXPECT_TRUE(Near(Shown(Resources::Load<Sprite>("Sprites/Test/Rose")), kRed));
}

TEST_F(RenderAtlas, ABadIndexOrAtlasLoadsEachPictureByItself) {
    struct Case {
        const char* why;
        std::string index;
        std::string log;  // the line that says why
    };
    // Shared by the four cases in which the index itself is at fault; the last two have a sound
    // index that does not match the files.
    const std::string damaged =
        "Resources: damaged atlas index 'Sprites/Atlases/Atlases.json'; every picture is loaded by itself";
    // The rect outside the atlas ends at 25 + 10 = 35 of 30 columns. In "atlas of another size"
    // the rect fits the stated width of 32, so the mismatch shows only against the real 30 px
    // picture.
    const Case cases[] = {
        {"not json", "{atlases", damaged},
        {"rect outside the atlas",
         R"({"atlases":[{"picture":"Sprites/Atlases/Test","width":30,"height":20,
             "sprites":[{"path":"Sprites/Test/Rose","rect":[25,3,10,6]}]}]})",
         damaged},
        {"atlas of a negative size",
         R"({"atlases":[{"picture":"Sprites/Atlases/Test","width":-2147483647,"height":20,
             "sprites":[{"path":"Sprites/Test/Rose","rect":[2,3,10,6]}]}]})",
         damaged},
        {"rect of three numbers",
         R"({"atlases":[{"picture":"Sprites/Atlases/Test","width":30,"height":20,
             "sprites":[{"path":"Sprites/Test/Rose","rect":[2,3,10]}]}]})",
         damaged},
        {"atlas of another size",
         R"({"atlases":[{"picture":"Sprites/Atlases/Test","width":32,"height":20,
             "sprites":[{"path":"Sprites/Test/Rose","rect":[2,3,10,6]}]}]})",
         "Resources: the atlas 'Sprites/Atlases/Test' is not the size its index says; 'Sprites/Test/Rose' is loaded "
         "by itself"},
        {"atlas picture missing",
         R"({"atlases":[{"picture":"Sprites/Atlases/Gone","width":30,"height":20,
             "sprites":[{"path":"Sprites/Test/Rose","rect":[2,3,10,6]}]}]})",
         "Resources: no picture 'Sprites/Atlases/Gone' below '" + root.string() + "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Needed before every case: a cached Rose would be returned at once, and the new index
        // would never matter.
        Resources::ClearCache();
        WriteIndex(c.index);
        ScopedLogCapture log;
        auto rose = Resources::Load<Sprite>("Sprites/Test/Rose");
        ASSERT_TRUE(rose);
        // The width tells the source: 10 is Rose's own picture, 30 would be the atlas.
        EXPECT_EQ(rose->texture()->width(), 10);
        EXPECT_EQ(rose->rect(), (SpriteRect{0, 0, 10, 6}));
        EXPECT_FLOAT_EQ(rose->pixelsPerUnit(), 1);  // its sidecar still counts
        EXPECT_TRUE(log.Contains(c.log));
    }
}

TEST_F(RenderAtlas, WithoutAnIndexEveryPictureLoadsByItself) {
    ScopedLogCapture log;
    auto rose = Resources::Load<Sprite>("Sprites/Test/Rose");
    ASSERT_TRUE(rose);
    EXPECT_EQ(rose->texture()->width(), 10);
    // Having no index is a normal setup, so it must not leave a warning or an error in the log.
    EXPECT_EQ(log.ring().Count(LogLevel::Warning) + log.ring().Count(LogLevel::Error), 0u);
}

}  // namespace
