#pragma once
// Building blocks of blooms: petal outlines, rings of petals, centres.

#include "Canvas.h"

namespace assetgen {

// Outline of a petal lying along -y from the origin (its base).
struct PetalShape {
    double widest = 0.7;  // exponent moving the widest point: < 1 towards the tip
    double blunt = 0.6;   // < 1 rounds the tip, > 1 sharpens it
    double notch = 0;     // depth of a notch at the tip, in petal lengths
    double fringe = 0;    // depth of a zigzag edge near the tip, in petal lengths
    int fringeTeeth = 7;  // teeth across the tip
    double wave = 0;      // soft waviness of the edge, in petal widths
};

void PetalPath(cairo_t* cr, double length, double width, const PetalShape& shape);

// Paint of a petal: base colour at the base, mid, tip; an outline and an
// optional vein.
struct PetalPaint {
    Color base;
    Color mid;
    Color tip;
    double outline = 0.45;  // outline alpha
    double vein = 0.0;      // vein alpha
    bool shadow = true;     // a faint shade behind the petal
};

void Petal(cairo_t* cr, double length, double width, const PetalShape& shape, const PetalPaint& paint);

// `count` petals round the origin, starting `offset` from it.
void Ring(cairo_t* cr, int count, double offset, double length, double width, double rotation, const PetalShape& shape,
          const PetalPaint& paint);

// A disc of florets laid on a golden-angle spiral.
void FloretDisc(cairo_t* cr, double radius, Color inner, Color outer, Color dots, int count);

// Stamens: thin filaments from the centre out to `radius` with round anthers.
void Stamens(cairo_t* cr, int count, double radius, double lineWidth, Color filament, Color anther, double rotation);

// Soft light from the top-left and shade on the bottom-right, only over what
// is already drawn in the current group.
void SphereShade(cairo_t* cr, double r, double light, double shade);

}  // namespace assetgen
