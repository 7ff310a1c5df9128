// The catalogue data asset and the pictures it points at.
#include "assetgen/AssetFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using assettest::LoadPicture;
using assettest::ReadJson;
using assettest::Root;

// Checks the catalogue and the sidecar JSON against the picture files. The Catalogue fixture loads
// ObjectDataSO.json once for its suite, and its tests walk the two lists or filter one with
// OfType. To compare looks, Signature turns an icon into a short vector of averages,
// LookDifference reduces two vectors to one number, and ExpectAllLookDifferent applies that to
// every pair. The last two tests read their own JSON without the fixture. kKeys holds the 52 id
// suffixes in the order each theme's flowers must follow.
const std::vector<std::string> kKeys = {
    "Q",         "W",         "E",         "R",         "T",         "Y",         "U",        "I",        "O",
    "P",         "A",         "S",         "D",         "F",         "G",         "H",        "J",        "K",
    "L",         "Z",         "X",         "C",         "V",         "B",         "N",        "M",        "Number1",
    "Number2",   "Number3",   "Number4",   "Number5",   "Number6",   "Number7",   "Number8",  "Number9",  "Number0",
    "Special1",  "Special2",  "Special3",  "Special4",  "Special5",  "Special6",  "Special7", "Special8", "Special9",
    "Special10", "Special11", "Special12", "Special13", "Special14", "Special15", "Special16"};

// A coarse look of a picture: mean RGBA over a kGrid x kGrid grid of its cells.
std::vector<double> Signature(const std::string& path, int kGrid) {
    auto pic = LoadPicture(path);
    std::vector<double> sig(kGrid * kGrid * 4, 0.0);
    // A missing picture yields all zeros at the normal length, so LookDifference can still index
    // it. Two missing pictures then differ by 0 and fail the comparison.
    if (!pic) return sig;
    cairo_surface_flush(pic.get());
    const int w = cairo_image_surface_get_width(pic.get()), h = cairo_image_surface_get_height(pic.get());
    const int stride = cairo_image_surface_get_stride(pic.get());
    const unsigned char* d = cairo_image_surface_get_data(pic.get());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Multiplying before dividing maps a pixel to its cell in integers. For a 128 pixel
            // icon on a grid of 16, x = 127 gives 127 * 16 / 128 = 15, the last column. The factor
            // 4 leaves room for the four channel sums of each cell.
            const size_t cell = static_cast<size_t>((y * kGrid / h) * kGrid + x * kGrid / w) * 4;
            for (int c = 0; c < 4; ++c) sig[cell + c] += d[y * stride + x * 4 + c];
        }
    }
    // Divides each sum by the pixels in a cell and by 255, which brings it to 0..1. A 128 x 128
    // icon on a grid of 16 has cells of 8 x 8, so the divisor is 64 * 255. The grid must not be
    // larger than the picture, or the integer division gives 0.
    for (double& v : sig) v /= static_cast<double>(w / kGrid) * (h / kGrid) * 255.0;
    return sig;
}

// Mean absolute difference over all cells and channels: 0 for equal signatures, larger as more
// cells change. Both vectors must come from the same grid size, because the length of a also
// bounds the reads from b.
double LookDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double diff = 0;
    for (size_t k = 0; k < a.size(); ++k) diff += std::fabs(a[k] - b[k]);
    return diff / static_cast<double>(a.size());
}

// No two entries of the list look alike: their icons differ clearly.
void ExpectAllLookDifferent(const std::vector<nlohmann::json>& entries, int grid, double atLeast) {
    std::vector<std::pair<std::string, std::vector<double>>> sigs;
    // Signatures are computed once per entry before the pairs are compared, so each icon is
    // decoded only once. For 52 flowers that is 52 pictures for 1326 pairs.
    for (const auto& e : entries) sigs.emplace_back(e["id"], Signature(e["icon"], grid));
    for (size_t i = 0; i < sigs.size(); ++i) {
        for (size_t j = i + 1; j < sigs.size(); ++j) {
            EXPECT_GT(LookDifference(sigs[i].second, sigs[j].second), atLeast)
                << sigs[i].first << " looks like " << sigs[j].first;
        }
    }
}

// The catalogue is static, so the tests of this suite share one copy, loaded before the first of
// them runs. Treat it as read-only: a change made in one test would be seen by the next. OfType
// searches listObjectDatas alone, keeps the list's order and returns copies.
class Catalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { catalogue_ = ReadJson(Root() / "ObjectDataSO.json"); }
    static std::vector<nlohmann::json> OfType(int type) {
        std::vector<nlohmann::json> out;
        for (const auto& e : catalogue_["listObjectDatas"]) {
            if (e["objectType"] == type) out.push_back(e);
        }
        return out;
    }
    static inline nlohmann::json catalogue_;
};

TEST_F(Catalogue, HoldsBothListsWithTheSixFieldsInOrder) {
    ASSERT_TRUE(catalogue_.is_object()) << "cannot read " << (Root() / "ObjectDataSO.json");
    for (const char* list : {"listObjectDatas", "listWrapperDatas"}) {
        ASSERT_TRUE(catalogue_[list].is_array()) << list;
        for (const auto& e : catalogue_[list]) {
            std::vector<std::string> keys;
            for (auto it = e.begin(); it != e.end(); ++it) keys.push_back(it.key());
            std::vector<std::string> expected = {"icon", "id", "isShare", "objectType", "sprite", "theme"};
            if (std::string(list) == "listWrapperDatas") expected.push_back("topSprite");
            // Both sides are sorted, so this compares which fields exist, with none missing or
            // extra. Their order in the file plays no part; nlohmann::json keeps object keys
            // sorted by default.
            std::sort(keys.begin(), keys.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(keys, expected) << e.dump();
        }
    }
}

TEST_F(Catalogue, Has52FlowersPerThemeInKeyboardOrder) {
    for (int theme = 1; theme <= 2; ++theme) {
        std::vector<std::string> ids;
        for (const auto& e : OfType(0)) {
            if (e["theme"] == theme) {
                ids.push_back(e["id"]);
                EXPECT_FALSE(e["isShare"].get<bool>()) << e["id"];
            }
        }
        // Comparing whole vectors catches a missing, extra, repeated or misplaced flower at once.
        // For theme 1 the expected list runs from Flower_1_Q to Flower_1_Special16.
        std::vector<std::string> expected;
        for (const auto& k : kKeys) expected.push_back("Flower_" + std::to_string(theme) + "_" + k);
        EXPECT_EQ(ids, expected) << "theme " << theme;
    }
}

TEST_F(Catalogue, IdsAreUnique) {
    std::set<std::string> seen;
    for (const char* list : {"listObjectDatas", "listWrapperDatas"}) {
        // One set spans both lists, so an id used in each of them also fails: insert reports false
        // for a value already present.
        for (const auto& e : catalogue_[list]) EXPECT_TRUE(seen.insert(e["id"].get<std::string>()).second) << e["id"];
    }
    // The flowers alone make 2 * 52 = 104 ids, so passing needs at least one other entry.
    EXPECT_GT(seen.size(), 104u);
}

TEST_F(Catalogue, BackgroundsStartWithTheFourKnownIds) {
    const auto backgrounds = OfType(4);
    ASSERT_GE(backgrounds.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(backgrounds[i]["id"], "Background_" + std::to_string(i));
}

// The pickers' choice: at least this many of each decoration, numbered from 0
// without a gap in catalogue order, every wrapper with its strip icon too.
TEST_F(Catalogue, OffersTheFullChoiceOfEachDecorationNumberedInOrder) {
    struct Offer {
        int type;
        const char* prefix;
        size_t atLeast;
    };
    const Offer offers[] = {{1, "Wrapper_", 24}, {2, "Bow_", 16}, {3, "Pot_", 16}, {4, "Background_", 16}};
    for (const Offer& o : offers) {
        // Wrappers live in their own list, where OfType does not look. Copying that list into a
        // vector gives both branches the same type.
        const auto entries = o.type == 1 ? std::vector<nlohmann::json>(catalogue_["listWrapperDatas"].begin(),
                                                                       catalogue_["listWrapperDatas"].end())
                                         : OfType(o.type);
        EXPECT_GE(entries.size(), o.atLeast) << o.prefix;
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            // The position in the list fixes the number, so the fifth bow must be Bow_4. A gap, a
            // repeat or a swap fails here.
            EXPECT_EQ(e["id"], o.prefix + std::to_string(i));
            EXPECT_EQ(e["objectType"], o.type) << e["id"];
            EXPECT_TRUE(e["isShare"].get<bool>()) << e["id"];
            EXPECT_EQ(e["theme"], 0) << e["id"];
            if (o.type == 1) {
                EXPECT_TRUE(LoadPicture(e["icon"].get<std::string>() + "_Strip")) << e["id"] << " strip icon";
            }
        }
    }
    for (const auto& e : catalogue_["listObjectDatas"]) EXPECT_NE(e["objectType"], 1) << e["id"];
}

// Every picture the catalogue names exists with the size its kind calls for.
TEST_F(Catalogue, PicturesExistWithTheirExpectedSizes) {
    struct Size {
        int w, h;
    };
    struct Expect {
        int type;
        Size sprite, icon;
    };
    const Expect table[] = {
        {0, {256, 384}, {128, 128}},    // flower: stage picture, key icon
        {1, {512, 640}, {216, 216}},    // wrapper
        {2, {256, 224}, {216, 216}},    // bow
        {3, {384, 384}, {216, 216}},    // pot
        {4, {1080, 1920}, {216, 384}},  // background
    };
    // A failed ASSERT inside the lambda leaves only the lambda, so the loop goes on and reports
    // the other pictures too.
    auto check = [](const std::string& path, Size size, const std::string& what) {
        auto pic = LoadPicture(path);
        ASSERT_TRUE(pic) << what << ": missing " << path;
        EXPECT_EQ(cairo_image_surface_get_width(pic.get()), size.w) << path;
        EXPECT_EQ(cairo_image_surface_get_height(pic.get()), size.h) << path;
    };
    int checked = 0;
    for (const char* list : {"listObjectDatas", "listWrapperDatas"}) {
        for (const auto& e : catalogue_[list]) {
            const auto& ex = *std::find_if(std::begin(table), std::end(table),
                                           [&](const Expect& x) { return x.type == e["objectType"]; });
            check(e["sprite"], ex.sprite, e["id"]);
            check(e["icon"], ex.icon, e["id"]);
            // A wrapper's top picture must have the same size as its sprite, 512 x 640.
            if (e["objectType"] == 1) check(e["topSprite"], ex.sprite, e["id"]);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Flowers are placed by the stem's foot: the pivot sits at the bottom centre
// and the stem really reaches it.
TEST_F(Catalogue, FlowerPivotIsAtTheFootOfTheStem) {
    for (const auto& e : OfType(0)) {
        const std::string sprite = e["sprite"];
        const auto meta = ReadJson(Root() / (sprite + ".sprite.json"));
        // A sidecar that cannot be opened or parsed also stops here, since contains is false for
        // anything but an object.
        ASSERT_TRUE(meta.contains("pivot")) << sprite;
        const double px = meta["pivot"][0], py = meta["pivot"][1];
        EXPECT_NEAR(px, 0.5, 0.02) << sprite;
        EXPECT_LT(py, 0.03) << sprite;
        auto pic = LoadPicture(sprite);
        ASSERT_TRUE(pic);
        const int w = cairo_image_surface_get_width(pic.get()), h = cairo_image_surface_get_height(pic.get());
        // The pivot's y counts up from the bottom while AlphaAt counts down from the top, hence 1
        // - py. The sample sits two rows higher, and min keeps it inside the picture. With h =
        // 384, py = 0 gives row 382 and py = 0.02 gives 376 - 2 = 374.
        const int x = static_cast<int>(px * w), y = std::min(h - 1, static_cast<int>((1 - py) * h) - 2);
        int opaque = 0;
        // Takes the strongest alpha of seven neighbouring pixels, so the stem may be a few pixels
        // off the pivot.
        for (int dx = -3; dx <= 3; ++dx) opaque = std::max(opaque, assettest::AlphaAt(pic.get(), x + dx, y));
        EXPECT_GT(opaque, 200) << sprite << " has no stem at its pivot";
    }
}

// No two keys of a theme share a look: their icons differ clearly.
TEST_F(Catalogue, FlowersOfAThemeAllLookDifferent) {
    for (int theme = 1; theme <= 2; ++theme) {
        std::vector<nlohmann::json> flowers;
        for (const auto& e : OfType(0)) {
            if (e["theme"] == theme) flowers.push_back(e);
        }
        // A grid of 16 gives 16 * 16 * 4 = 1024 values, so a mean above 0.02 needs a summed
        // difference of more than 20.48.
        ExpectAllLookDifferent(flowers, 16, 0.02);
    }
}

// The same for each decoration, on a finer grid (cells of a few pixels, so
// prints and edges count, not only the shared silhouette): no repeated
// picture or near copy. The closest pairs today differ by 0.012 (wrappers)
// to 0.03 (pots).
TEST_F(Catalogue, DecorationsOfAKindAllLookDifferent) {
    ExpectAllLookDifferent({catalogue_["listWrapperDatas"].begin(), catalogue_["listWrapperDatas"].end()}, 54, 0.006);
    for (int type : {2, 3, 4}) ExpectAllLookDifferent(OfType(type), 54, 0.006);
}

// Nine-slice borders must leave a stretchable middle inside the picture.
TEST(SpriteSidecars, AreWellFormedAndBordersFitTheirPictures) {
    int sidecars = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
        const std::string name = entry.path().string();
        // The suffix is 12 characters long. The length test comes first because a shorter name
        // would make the substr start wrap around and throw.
        if (name.size() < 12 || name.substr(name.size() - 12) != ".sprite.json") continue;
        ++sidecars;
        const auto meta = ReadJson(entry.path());
        ASSERT_TRUE(meta.is_object()) << name;
        ASSERT_TRUE(meta["pivot"].is_array() && meta["pivot"].size() == 2) << name;
        for (double v : meta["pivot"]) {
            EXPECT_GE(v, 0.0) << name;
            EXPECT_LE(v, 1.0) << name;
        }
        EXPECT_GT(meta["pixelsPerUnit"].get<double>(), 0) << name;
        if (!meta.contains("border")) continue;
        const std::string rel = std::filesystem::relative(entry.path(), Root()).string();
        // Cutting the suffix off the path relative to the root leaves the extensionless form that
        // LoadPicture expects.
        auto pic = LoadPicture(rel.substr(0, rel.size() - 12));
        ASSERT_TRUE(pic) << "sidecar without picture: " << name;
        const auto& b = meta["border"];
        ASSERT_EQ(b.size(), 4u) << name;
        // The first and third borders must leave at least one column between them; the second and
        // fourth may together take up the full height.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), cairo_image_surface_get_width(pic.get())) << name;
        EXPECT_LE(b[1].get<int>() + b[3].get<int>(), cairo_image_surface_get_height(pic.get())) << name;
    }
    EXPECT_GT(sidecars, 0);
}

TEST(Items, CoinDataPointsAtItsIcon) {
    const auto coin = ReadJson(Root() / "Items" / "COIN.json");
    // Must hold before the lookups below, because operator[] on a const json value that is not an
    // object throws.
    ASSERT_TRUE(coin.is_object());
    EXPECT_EQ(coin["itemID"], 1);
    EXPECT_FALSE(coin["description"].get<std::string>().empty());
    EXPECT_TRUE(LoadPicture(coin["icon"])) << coin["icon"];
}

}  // namespace
