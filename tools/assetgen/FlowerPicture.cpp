// Stage pictures (bloom, stem, leaves) and key icons (bloom alone).
#include "Flowers.h"

#include <cmath>

namespace assetgen {

// Renders the bloom on its own layer and lays it on the canvas with a soft
// drop shadow, so that blooms stand out from what is behind them.
void BloomWithShadow(Canvas& canvas, const FlowerDesign& design, double cx, double cy, double r, double tilt) {
    Canvas layer(canvas.width(), canvas.height());
    cairo_t* lc = layer.cr();
    cairo_translate(lc, cx, cy);
    cairo_rotate(lc, tilt);
    DrawBloom(lc, design, r);
    Canvas shadow(canvas.width(), canvas.height());
    cairo_set_source_surface(shadow.cr(), layer.surface(), 0, 0);
    cairo_paint(shadow.cr());
    Blur(shadow.surface(), static_cast<int>(r * 0.08) + 2);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0.22, 0.1, 0.16, 0.28);
    cairo_mask_surface(cr, shadow.surface(), 0, r * 0.04);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void DrawStageFlower(Canvas& canvas, const FlowerDesign& design) {
    cairo_t* cr = canvas.cr();
    Rng rng(design.seed * 7 + 3);
    const double footX = kStageW / 2.0;
    const double footY = kStageH - 2.0;
    const double r = design.sideView() ? 96 : 100;
    const double headX = footX + rng.Uniform(-6, 6);
    const double headY = design.sideView() ? 112 : 118;
    const double bend = rng.Uniform(-16, 16);
    // The stem: a gentle S from the foot up into the bloom.
    const double stemTopY = design.sideView() ? headY + r * 0.8 : headY;
    auto stemPath = [&] {
        cairo_move_to(cr, footX, footY);
        cairo_curve_to(cr, footX + bend, footY - 110, headX - bend, stemTopY + 110, headX, stemTopY);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stemPath();
    SetColor(cr, Darken(design.stem, 0.25));
    cairo_set_line_width(cr, 8.5);
    cairo_stroke(cr);
    stemPath();
    SetColor(cr, design.stem);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    stemPath();
    SetColor(cr, WithAlpha(Lighten(design.stem, 0.45), 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // One or two leaves along the stem.
    const int leaves = 1 + static_cast<int>(design.seed % 2);
    for (int i = 0; i < leaves; ++i) {
        const double t = 0.28 + 0.22 * i + rng.Uniform(0, 0.08);
        const double u = 1 - t;
        const double x =
            u * u * u * footX + 3 * u * u * t * (footX + bend) + 3 * u * t * t * (headX - bend) + t * t * t * headX;
        const double y =
            u * u * u * footY + 3 * u * u * t * (footY - 110) + 3 * u * t * t * (stemTopY + 110) + t * t * t * stemTopY;
        const double side = ((i + design.seed) % 2 == 0) ? 1 : -1;
        const double angle = side > 0 ? -kPi / 2 + rng.Uniform(0.7, 1.0) : -kPi / 2 - rng.Uniform(0.7, 1.0);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        DrawLeaf(cr, design.leaf, rng.Uniform(78, 96), rng.Uniform(30, 38), angle);
        cairo_restore(cr);
    }
    // Sepals under a top-view bloom.
    if (!design.sideView()) {
        cairo_save(cr);
        cairo_translate(cr, headX, headY + r * 0.55);
        for (int i = -1; i <= 1; ++i) DrawLeaf(cr, Darken(design.leaf, 0.05), 30, 14, -kPi / 2 + i * 0.8);
        cairo_restore(cr);
    }
    BloomWithShadow(canvas, design, headX, headY, r, 0);
}

void DrawIconFlower(Canvas& canvas, const FlowerDesign& design) {
    const double c = kIconSize / 2.0;
    BloomWithShadow(canvas, design, c, c - 2, design.sideView() ? 56 : 58, 0);
}

}  // namespace assetgen
