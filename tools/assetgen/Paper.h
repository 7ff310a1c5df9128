#pragma once
// Paper and fabric finishes shared by wrappers, bows and pots: a base colour
// with a printed pattern, painted inside the current clip.

#include "Canvas.h"

namespace assetgen {

enum class Pattern {
    Plain,
    Kraft,
    Dots,
    Lace,
    Stripes,
    Newsprint,
    Gingham,
    Florets,
    Hearts,
    Chevron,
    Stars,
    Sprigs,
    Confetti,
    Argyle,
    Scales,
    Waves,
    Plaid
};

struct Finish {
    Color base;
    Color ink;  // colour of the pattern
    Pattern pattern = Pattern::Plain;
    double scale = 1.0;  // pattern size
};

// Paints the finish over the rectangle (x, y, w, h); call inside a clip.
void PaintFinish(cairo_t* cr, const Finish& f, double x, double y, double w, double h, uint64_t seed);

// A small five-petal print flower (used by patterns and decorations).
void PrintFlower(cairo_t* cr, double x, double y, double r, Color petal, Color centre);

}  // namespace assetgen
