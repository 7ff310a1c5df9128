/*
 * Draws the building blocks of a bloom into the caller's cairo context, round its current origin
 * and with petals pointing to negative y. Ring turns the context for each petal and calls Petal,
 * which traces its outline with PetalPath once for the shadow and again for the colours. Discs and
 * stamens go over the petals, and the sphere shading comes last because it tints what is already
 * there. Pen width, line cap and source are left changed, so callers set their own before each
 * stroke.
 */
#include "FlowerParts.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void PetalPath(cairo_t* cr, double length, double width, const PetalShape& s) {
    constexpr int kSteps = 64;
    double xs[kSteps + 1];
    double ys[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // The petal is broadest where t to the power of s.widest is 0.5: 0.8 puts that at t =
        // 0.42, 0.6 at 0.31. An s.blunt below 1 fills out the ends. The max keeps a sine rounded
        // below zero from turning into NaN in pow.
        double hw = width / 2 * std::pow(std::max(0.0, std::sin(kPi * std::pow(t, s.widest))), s.blunt);
        if (s.wave > 0) hw *= 1 + s.wave * std::sin(t * kPi * 5);
        xs[i] = hw;
        ys[i] = -length * t;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    // A plain tip needs no carving: up the right side, down the mirrored left side.
    if (s.notch <= 0 && s.fringe <= 0) {
        for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, xs[i], ys[i]);
        for (int i = kSteps; i >= 1; --i) cairo_line_to(cr, -xs[i], ys[i]);
        cairo_close_path(cr);
        return;
    }
    // Carved tip: the outline up to `cut`, then a run across the top from right
    // to left following the natural outline, lowered by the notch and fringe.
    const int cut = static_cast<int>(kSteps * 0.82);
    // The cut falls at step 52 of 64, as 52.48 is truncated.
    for (int i = 1; i <= cut; ++i) cairo_line_to(cr, xs[i], ys[i]);
    const double x0 = xs[cut];
    constexpr int kTip = 48;
    for (int k = 1; k < kTip; ++k) {
        const double u = static_cast<double>(k) / kTip;  // 0 right .. 1 left
        const double x = x0 * (1 - 2 * u);
        const double ax = std::fabs(x);
        double yy = ys[kSteps];
        // Finds the outline step whose half-width spans this x and interpolates its height. If
        // none does, the height of the tip stands.
        for (int i = cut; i < kSteps; ++i) {
            if (xs[i] >= ax && xs[i + 1] <= ax) {
                const double f = (xs[i] - ax) / std::max(1e-9, xs[i] - xs[i + 1]);
                yy = ys[i] + (ys[i + 1] - ys[i]) * f;
                break;
            }
        }
        const double centre = 1 - ax / std::max(1e-9, x0);
        // Positive y points back to the base, so this lowers the tip. The cube keeps the notch
        // narrow: full depth in the middle, an eighth of it halfway out.
        yy += s.notch * length * std::pow(centre, 3);
        if (s.fringe > 0) {
            const double phase = u * s.fringeTeeth;
            // Whole values of phase give 1 and leave the outline alone; halves give 0 and cut in
            // by the full fringe depth.
            const double saw = std::fabs(phase - std::floor(phase) - 0.5) * 2;  // 1 at teeth, 0 between
            yy += s.fringe * length * (1 - saw);
        }
        cairo_line_to(cr, x, yy);
    }
    for (int i = cut; i >= 1; --i) cairo_line_to(cr, -xs[i], ys[i]);
    cairo_close_path(cr);
}

// The shadow is a slightly enlarged, faint copy underneath. The path then survives both fills so
// that the outline can use it.
void Petal(cairo_t* cr, double length, double width, const PetalShape& shape, const PetalPaint& paint) {
    if (paint.shadow) {
        cairo_save(cr);
        cairo_translate(cr, 0, -length * 0.02);
        cairo_scale(cr, 1.06, 1.03);
        PetalPath(cr, length, width, shape);
        cairo_set_source_rgba(cr, 0.2, 0.05, 0.1, 0.10);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    PetalPath(cr, length, width, shape);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, -length);
    AddStop(g, 0, paint.base);
    AddStop(g, 0.45, paint.mid);
    AddStop(g, 1, paint.tip);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // A soft sheen down the middle gives the petal some roundness.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(-width / 2, 0, width / 2, 0);
    AddStop(sheen, 0, Color{0.25, 0.05, 0.15, 0.10});
    AddStop(sheen, 0.45, Color{1, 1, 1, 0.12});
    AddStop(sheen, 1, Color{0.25, 0.05, 0.15, 0.10});
    cairo_set_source(cr, sheen);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sheen);
    if (paint.outline > 0) {
        SetColor(cr, WithAlpha(Darken(paint.mid, 0.45), paint.outline));
        cairo_set_line_width(cr, std::clamp(length / 70, 0.6, 1.6));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // Without an outline stroke the path is still there, and the vein's stroke would trace it
        // too.
        cairo_new_path(cr);
    }
    if (paint.vein > 0) {
        cairo_move_to(cr, 0, -length * 0.08);
        cairo_line_to(cr, 0, -length * 0.62);
        SetColor(cr, WithAlpha(Darken(paint.mid, 0.4), paint.vein));
        cairo_set_line_width(cr, std::clamp(length / 55, 0.6, 2.0));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Turning before moving pushes each petal out along its own axis, so the ring reaches offset +
// length. Later petals overlap earlier ones, and a count of 0 draws nothing.
void Ring(cairo_t* cr, int count, double offset, double length, double width, double rotation, const PetalShape& shape,
          const PetalPaint& paint) {
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, rotation + 2 * kPi * i / count);
        cairo_translate(cr, 0, -offset);
        Petal(cr, length, width, shape, paint);
        cairo_restore(cr);
    }
}

void FloretDisc(cairo_t* cr, double radius, Color inner, Color outer, Color dots, int count) {
    // Shadow ring under the disc.
    Circle(cr, 0, radius * 0.06, radius * 1.06);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0.02, 0.25);
    cairo_fill(cr);
    Circle(cr, 0, 0, radius);
    cairo_pattern_t* g = cairo_pattern_create_radial(-radius * 0.25, -radius * 0.3, radius * 0.05, 0, 0, radius);
    AddStop(g, 0, Lighten(inner, 0.25));
    AddStop(g, 0.6, inner);
    AddStop(g, 1, outer);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const double golden = kPi * (3 - std::sqrt(5.0));
    for (int i = 1; i <= count; ++i) {
        // The square root and the golden angle spread the dots evenly out to 0.9 of the radius.
        const double f = std::sqrt(static_cast<double>(i) / count);
        const double rr = radius * 0.9 * f;
        const double a = i * golden;
        // Dots grow towards the rim and shrink as the count rises: the last factor is 1.41 for 30
        // dots and 0.63 for 150.
        const double dot = radius * (0.045 + 0.05 * f) * std::sqrt(60.0 / std::max(30, count));
        Circle(cr, rr * std::cos(a), rr * std::sin(a), dot);
        SetColor(cr, WithAlpha(Mix(Lighten(dots, 0.3), dots, f), 0.85));
        cairo_fill(cr);
    }
}

void Stamens(cairo_t* cr, int count, double radius, double lineWidth, Color filament, Color anther, double rotation) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double a = rotation + 2 * kPi * i / count;
        // The sine of the index varies the lengths between 0.75 and 1 of the radius without a
        // random generator, so the pattern is the same each time.
        const double len = radius * (0.75 + 0.25 * std::fabs(std::sin(i * 2.3)));
        const double x = len * std::cos(a);
        const double y = len * std::sin(a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, x * 0.4, y * 0.4 - len * 0.05, x * 0.8, y * 0.8, x, y);
        SetColor(cr, filament);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
        Circle(cr, x, y, lineWidth * 1.9);
        SetColor(cr, anther);
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(Darken(anther, 0.4), 0.6));
        cairo_set_line_width(cr, lineWidth * 0.4);
        cairo_stroke(cr);
    }
}

void SphereShade(cairo_t* cr, double r, double light, double shade) {
    cairo_save(cr);
    // ATOP colours only where something is already drawn, so the paint below cannot spill into
    // transparent areas.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // The gradient reaches to 1.25r, so the rim of the bloom gets only part of the full shade.
    // Between the stops at 0.5 and 0.8 the colours stay untouched.
    cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.35, -r * 0.4, r * 0.05, 0, 0, r * 1.25);
    AddStop(g, 0, Color{1, 1, 1, light});
    AddStop(g, 0.5, Color{1, 1, 1, 0});
    AddStop(g, 0.8, Color{0.25, 0.05, 0.2, 0});
    AddStop(g, 1, Color{0.25, 0.05, 0.2, shade});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace assetgen
