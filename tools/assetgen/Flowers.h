#pragma once
// Flower drawing: a bloom of one of several families, and the stage picture
// (bloom on a stem with leaves). Used by the flower job and by the art that
// borrows blooms (the logo, the home figure, icons).

#include "Canvas.h"

#include <cstdint>

namespace assetgen {

enum class Family {
    Daisy,      // many narrow petals round a florets disc
    Sunflower,  // two rings of pointed petals, big seed disc
    Cosmos,     // eight broad notched petals
    Blossom,    // five heart-shaped petals with stamens
    Poppy,      // four large cupped petals, dark centre
    Lily,       // six pointed, striped, speckled petals
    Aster,      // three layers of fine petals
    Rose,       // spiralling rings of round petals
    Peony,      // dense ruffled layers
    Carnation,  // fringed layers
    Dahlia,     // geometric rings of pointed petals
    Hydrangea,  // a ball of small four-petal florets
    Tulip,      // side view: a cup of pointed petals
    Bell,       // side view: bells hanging from an arching stem
    Lavender,   // side view: a spike of small buds
};

constexpr int kFamilyCount = 15;

struct FlowerDesign {
    Family family = Family::Daisy;
    Color petal;   // main petal colour
    Color tip;     // colour towards the petal tips (or the second tone)
    Color centre;  // disc / stamens
    Color stem;
    Color leaf;
    int petals = 12;     // petals per ring (or florets, bells, buds)
    int layers = 1;      // rings of petals
    double shape = 0.5;  // 0 round .. 1 pointed (family dependent)
    double twist = 0;    // ring rotation, radians
    uint64_t seed = 1;
    bool sideView() const { return family == Family::Tulip || family == Family::Bell || family == Family::Lavender; }
};

// Draws the bloom centred on the origin, fitting a circle of radius `r`.
// Side-view families draw their own short stem pieces (bell arches) upwards
// from about (0, r).
void DrawBloom(cairo_t* cr, const FlowerDesign& design, double r);

// Draws a leaf from the origin along angle `angle` (radians, 0 = right).
void DrawLeaf(cairo_t* cr, Color leaf, double length, double width, double angle);

// Stage picture: 256x384, the stem's foot at the bottom centre.
constexpr int kStageW = 256;
constexpr int kStageH = 384;
constexpr int kIconSize = 128;
void DrawStageFlower(Canvas& canvas, const FlowerDesign& design);
// Draws the bloom centred on (cx, cy) in a circle of radius r, turned by
// `tilt` radians, over a soft drop shadow.
void BloomWithShadow(Canvas& canvas, const FlowerDesign& design, double cx, double cy, double r, double tilt);
void DrawIconFlower(Canvas& canvas, const FlowerDesign& design);

}  // namespace assetgen

namespace assetgen {
// The flower of key `keyIndex` (keyboard order) in theme 1 or 2.
FlowerDesign FlowerFor(int theme, int keyIndex);
}  // namespace assetgen
