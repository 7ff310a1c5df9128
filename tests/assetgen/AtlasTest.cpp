// The generated atlases: every flower, key icon, keyboard picture and item
// icon is in one (and the editor's controls), with exactly its own picture's pixels, apart from the
// others, its edges repeated into the padding (so filtering at its edge never
// reads a neighbour).

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "AssetFolder.h"

using namespace assettest;

namespace {

// Compares the atlas index and atlas pictures with the catalogue and the single pictures on disk.
// The fixture reads the index before each test and builds a map from a member's path to its atlas.
// The first test uses that map to check which atlas a picture belongs to; the second walks the
// index itself, checking rectangles and then pixels through PixelOf. PixelOf does no range check,
// so the bounds and size assertions must come before it.
uint32_t PixelOf(cairo_surface_t* s, int x, int y) {
    uint32_t px;
    std::memcpy(&px, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
    return px;
}

class Atlases : public ::testing::Test {
  protected:
    void SetUp() override {
        index = ReadJson(Root() / "Sprites/Atlases/Atlases.json");
        // ReadJson gives a null value for a file it cannot open, and is_object stops the lookup
        // there. A fatal failure in SetUp makes googletest skip the test body, so the tests can
        // rely on the index.
        ASSERT_TRUE(index.is_object() && index["atlases"].is_array()) << "no atlas index";
        padding = index["padding"].get<int>();
        for (const auto& a : index["atlases"])
            for (const auto& s : a["sprites"]) atlasOf[s["path"].get<std::string>()] = a["picture"].get<std::string>();
    }
    nlohmann::json index;
    int padding = 0;
    std::map<std::string, std::string> atlasOf;
};

TEST_F(Atlases, HoldTheFlowersKeysAndItemsOncePerTheme) {
    const auto catalogue = ReadJson(Root() / "ObjectDataSO.json");
    int flowers = 0;
    std::set<std::string> stageAtlases, iconAtlases;
    for (const auto& o : catalogue["listObjectDatas"]) {
        if (o["objectType"] != 0) continue;
        ++flowers;
        const std::string theme = std::to_string(o["theme"].get<int>());
        // The count checks come before the lookups below because operator[] on a map would add an
        // empty entry for an unknown path.
        ASSERT_TRUE(atlasOf.count(o["sprite"])) << o["sprite"];
        ASSERT_TRUE(atlasOf.count(o["icon"])) << o["icon"];
        // A theme's stage flowers of one keyboard page share one atlas (a bouquet of them draws as
        // one batch), its icons another.
        const std::string id = o["id"];
        // Only the stage picture depends on the page: Flower_1_Number1 belongs in
        // Flowers_Theme1_Signs and Flower_1_Q in Flowers_Theme1_Letters, while both icons belong
        // in Keys_Theme1.
        const bool sign = id.find("_Number") != std::string::npos || id.find("_Special") != std::string::npos;
        EXPECT_EQ(atlasOf[o["sprite"]], "Sprites/Atlases/Flowers_Theme" + theme + (sign ? "_Signs" : "_Letters"));
        EXPECT_EQ(atlasOf[o["icon"]], "Sprites/Atlases/Keys_Theme" + theme);
    }
    EXPECT_EQ(flowers, 104);
    for (const char* p : {"Sprites/UI/Key", "Sprites/UI/Key_Pressed", "Sprites/UI/Key_Function",
                          "Sprites/UI/Keyboard_Background", "Sprites/UI/StripTab_Unfocused", "Sprites/Items/COIN"})
        EXPECT_EQ(atlasOf[p], "Sprites/Atlases/Keyboard") << p;
    for (const char* p : {"Sprites/UI/Button_Round_Pink", "Sprites/UI/Icons/Icon_Home", "Sprites/UI/Gizmo_Frame",
                          "Sprites/UI/Tab_Focused"})
        EXPECT_EQ(atlasOf[p], "Sprites/Atlases/Controls") << p;
    // Pictures drawn on their own stay out (a background would only waste room).
    EXPECT_FALSE(atlasOf.count("Sprites/Backgrounds/Background_0"));
    EXPECT_FALSE(atlasOf.count("Sprites/UI/Panel"));
}

TEST_F(Atlases, MembersKeepTheirPixelsApartWithTheirEdgesRepeated) {
    for (const auto& a : index["atlases"]) {
        const std::string name = a["picture"];
        SCOPED_TRACE(name);
        Picture atlas = LoadPicture(name);
        ASSERT_TRUE(atlas);
        const int aw = cairo_image_surface_get_width(atlas.get()), ah = cairo_image_surface_get_height(atlas.get());
        EXPECT_EQ(aw, a["width"].get<int>());
        EXPECT_EQ(ah, a["height"].get<int>());
        EXPECT_LE(std::max(aw, ah), 4096);
        std::vector<std::array<int, 4>> cells;
        for (const auto& s : a["sprites"]) {
            const std::string path = s["path"];
            SCOPED_TRACE(path);
            const int x = s["rect"][0], y = s["rect"][1], w = s["rect"][2], h = s["rect"][3];
            ASSERT_GE(x - padding, 0);
            ASSERT_GE(y - padding, 0);
            ASSERT_LE(x + w + padding, aw);
            ASSERT_LE(y + h + padding, ah);
            // Cells are left, top, right, bottom with the padding included and the right and
            // bottom edges excluded, so cells may touch. With padding 2, a sprite 10 wide at x = 2
            // ends at 14, and a neighbour at x = 16 starts there without overlap.
            for (const auto& c : cells)
                EXPECT_FALSE(x - padding < c[2] && c[0] < x + w + padding && y - padding < c[3] &&
                             c[1] < y + h + padding)
                    << "overlaps another member";
            cells.push_back({x - padding, y - padding, x + w + padding, y + h + padding});
            Picture own = LoadPicture(path);
            ASSERT_TRUE(own);
            // The rectangle must match the picture's own size, or the loop below would read
            // outside the picture.
            ASSERT_EQ(cairo_image_surface_get_width(own.get()), w);
            ASSERT_EQ(cairo_image_surface_get_height(own.get()), h);
            int wrong = 0;
            for (int py = -padding; py < h + padding; ++py)
                for (int px = -padding; px < w + padding; ++px) {
                    // Clamping gives the padding its expected colour: px = -1 reads column 0, px =
                    // w reads column w - 1, and a padding corner repeats the corner pixel.
                    const uint32_t expected = PixelOf(own.get(), std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1));
                    wrong += PixelOf(atlas.get(), x + px, y + py) != expected;
                }
            EXPECT_EQ(wrong, 0) << "pixels that differ from the picture (or its repeated edge)";
        }
    }
}

}  // namespace
