// The continent chooser's pictures show the two flowers their captions name:
// each picture holds a fair share of both flowers' colours (the bluebells
// once shown for "Asters and sunflowers" hold neither purple nor gold).
#include "assetgen/AssetFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// Share of the opaque pixels within `tolerance` of `colour`.
double Share(cairo_surface_t* s, Rgb colour, int tolerance) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    long opaque = 0, near = 0;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            const int a = static_cast<int>(px >> 24);
            if (a < 200) continue;
            ++opaque;
            // Premultiplied: back to the colour itself.
            const int r = static_cast<int>(((px >> 16) & 255) * 255 / a),
                      g = static_cast<int>(((px >> 8) & 255) * 255 / a), b = static_cast<int>((px & 255) * 255 / a);
            if (std::abs(r - colour.r) <= tolerance && std::abs(g - colour.g) <= tolerance &&
                std::abs(b - colour.b) <= tolerance)
                ++near;
        }
    return opaque ? double(near) / double(opaque) : 0;
}

struct ContinentCase {
    const char* picture;
    const char* caption;
    Rgb first, second;  // a colour of each flower the caption names
};
class ContinentPictures : public ::testing::TestWithParam<ContinentCase> {};

TEST_P(ContinentPictures, ShowTheFlowersTheirCaptionsName) {
    const ContinentCase& c = GetParam();
    auto picture = assettest::LoadPicture(c.picture);
    ASSERT_TRUE(picture) << c.picture;
    EXPECT_EQ(cairo_image_surface_get_width(picture.get()), 256);
    EXPECT_EQ(cairo_image_surface_get_height(picture.get()), 256);
    EXPECT_GE(Share(picture.get(), c.first, 48), 0.08) << c.caption << ": the first flower's colour is missing";
    EXPECT_GE(Share(picture.get(), c.second, 48), 0.08) << c.caption << ": the second flower's colour is missing";
}
INSTANTIATE_TEST_SUITE_P(
    Continents, ContinentPictures,
    ::testing::Values(
        ContinentCase{
            "Sprites/Continents/Continent_Africa", "Gerberas and daisies", {0xF4, 0x7A, 0x2E}, {0xC8, 0x5A, 0xA8}},
        ContinentCase{
            "Sprites/Continents/Continent_Asia", "Blossoms and lilies", {0xF6, 0xA9, 0xC4}, {0xF0, 0x8A, 0x5D}},
        ContinentCase{
            "Sprites/Continents/Continent_Europe", "Roses and tulips", {0xD6, 0x32, 0x4A}, {0xF4, 0xC4, 0x30}},
        ContinentCase{"Sprites/Continents/Continent_NorthAmerica",
                      "Asters and sunflowers",
                      {0x8E, 0x6C, 0xCF},
                      {0xF2, 0xB2, 0x33}},
        ContinentCase{
            "Sprites/Continents/Continent_SouthAmerica", "Dahlias and cosmos", {0xC2, 0x36, 0x7A}, {0xF3, 0x9C, 0x34}},
        ContinentCase{
            "Sprites/Continents/Continent_Oceania", "Bells and wattle", {0xD8, 0x43, 0x2E}, {0xF2, 0xC3, 0x1B}}));

}  // namespace
