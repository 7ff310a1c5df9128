// One drawing routine per flower family. Every routine draws round the
// origin within radius r; colours come from the FlowerDesign so that one family can
// appear in several palettes.
#include "FlowerParts.h"
#include "Flowers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// The middle keeps the plain petal colour; only the base is darkened and only the tip is taken
// from s.tip. Fields not set here keep the defaults of PetalPaint, and callers often overwrite
// base, tip or vein afterwards.
PetalPaint Paint(const FlowerDesign& s, double baseDark, double tipLight) {
    PetalPaint p;
    p.base = Darken(s.petal, baseDark);
    p.mid = s.petal;
    p.tip = Lighten(s.tip, tipLight);
    return p;
}

// One or two petal rings with the disc drawn last, so that it covers the petal roots near the
// centre.
void Daisy(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.8, 0.5, 0.05};
    const int n = s.petals;
    // Many petals share a fixed total width of 3.6r, while few petals stop at 0.34r. With 12
    // petals each is 0.3r wide; with 10 the cap applies, since 0.36r would be too much.
    const double w = std::min(r * 0.34, r * 3.6 / n);
    if (s.layers > 1) {
        PetalPaint back = Paint(s, 0.3, 0.0);
        back.tip = Darken(s.tip, 0.08);
        // Half a petal step of extra turn shows the back petals in the gaps of the front ring.
        // Both reach offset plus length: 0.1r + 0.9r = r here, and 0.88r for the front ring when
        // there are two.
        Ring(cr, n, r * 0.1, r * 0.9, w, s.twist + kPi / n, shape, back);
    }
    PetalPaint front = Paint(s, 0.18, 0.15);
    front.vein = 0.18;
    Ring(cr, n, r * 0.08, r * (s.layers > 1 ? 0.8 : 0.92), w, s.twist, shape, front);
    FloretDisc(cr, r * 0.27, s.centre, Darken(s.centre, 0.35), Darken(s.centre, 0.45), 70);
}

// Both rings start at 0.3r, under a disc of 0.42r that is drawn after them and hides the roots.
// The back ring reaches 0.98r and the front one 0.92r, so a rim of darker tips shows behind.
void Sunflower(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.6, 1.1};
    const int n = s.petals;
    PetalPaint back = Paint(s, 0.35, 0.0);
    back.tip = Darken(s.tip, 0.1);
    Ring(cr, n, r * 0.3, r * 0.68, r * 0.24, s.twist + kPi / n, shape, back);
    PetalPaint front = Paint(s, 0.15, 0.1);
    front.vein = 0.2;
    Ring(cr, n, r * 0.3, r * 0.62, r * 0.22, s.twist, shape, front);
    // The dots are lighter than the dark rim of the disc, the reverse of the daisy, so that they
    // stand out against it.
    FloretDisc(cr, r * 0.42, s.centre, Darken(s.centre, 0.55), Lighten(Shift(s.centre, 15), 0.2), 150);
}

// Petal width falls as the count rises, so the widths add up to 5r for any count: 8 petals are
// 0.625r wide each. A second layer adds a shorter ring turned by half a step.
void Cosmos(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.85, 0.42, 0.0, 0.05, 4};
    PetalPaint p = Paint(s, 0.4, 0.25);
    p.vein = 0.22;
    Ring(cr, s.petals, r * 0.05, r * 0.95, r * (5.0 / s.petals), s.twist, shape, p);
    if (s.layers > 1) {
        PetalPaint inner = Paint(s, 0.5, 0.0);
        inner.tip = Lighten(s.petal, 0.2);
        Ring(cr, s.petals, r * 0.05, r * 0.5, r * (3.0 / s.petals), s.twist + kPi / s.petals, shape, inner);
    }
    // The stamens come before the disc, which covers their inner ends. Stamens draws lengths
    // between 0.75 and 1 times the radius, here 0.18r to 0.24r, so the tips still stand clear of
    // the 0.15r disc.
    Stamens(cr, 18, r * 0.24, r * 0.012, Darken(s.centre, 0.2), s.centre, s.twist);
    FloretDisc(cr, r * 0.15, s.centre, Darken(s.centre, 0.3), Darken(s.centre, 0.5), 30);
}

// Petals start at the origin itself. With a second layer the full-size ring becomes the back one,
// and a ring of 0.7r goes over it, turned by half a step.
void Blossom(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.78, 0.42, 0.12};
    PetalPaint p = Paint(s, 0.25, 0.55);
    p.vein = 0.12;
    if (s.layers > 1) {
        PetalPaint back = Paint(s, 0.35, 0.25);
        Ring(cr, s.petals, 0, r * 0.95, r * 0.85, s.twist + kPi / s.petals, shape, back);
        Ring(cr, s.petals, 0, r * 0.7, r * 0.7, s.twist, shape, p);
    } else {
        Ring(cr, s.petals, 0, r * 0.95, r * 0.95, s.twist, shape, p);
    }
    Circle(cr, 0, 0, r * 0.18);
    // The gradient ends at the same 0.18r as the circle and with alpha 0, so the dark throat fades
    // out without a visible edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.18);
    AddStop(g, 0, WithAlpha(Darken(s.petal, 0.35), 0.8));
    AddStop(g, 1, WithAlpha(Darken(s.petal, 0.35), 0));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Stamens(cr, 16, r * 0.34, r * 0.013, Lighten(s.centre, 0.5), s.centre, s.twist);
    Circle(cr, 0, 0, r * 0.07);
    SetColor(cr, Mix(s.centre, Hex(0xB5D96A), 0.5));
    cairo_fill(cr);
}

// Widths of 5.2r and 4.6r shared among the petals make neighbours overlap broadly: with 4 petals
// the back ones are 1.3r wide. The order is back ring, front ring, blotch, stamens, pod, each
// lying over the one before.
void Poppy(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.85, 0.32, 0, 0, 7, 0.03};
    const int n = s.petals;
    PetalPaint back = Paint(s, 0.35, 0.05);
    Ring(cr, n, 0, r * 0.98, r * (5.2 / n), s.twist + kPi / n, shape, back);
    PetalPaint front = Paint(s, 0.2, 0.2);
    front.vein = 0.1;
    Ring(cr, n, 0, r * 0.82, r * (4.6 / n), s.twist, shape, front);
    // Dark blotch, stamen ring and the seed pod.
    Circle(cr, 0, 0, r * 0.3);
    // The gradient runs slightly past the 0.3r circle, so the blotch still has an alpha of about
    // 0.06 at its edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.32);
    AddStop(g, 0, WithAlpha(Darken(s.centre, 0.6), 0.95));
    AddStop(g, 1, WithAlpha(Darken(s.centre, 0.6), 0));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Stamens(cr, 26, r * 0.26, r * 0.01, Darken(s.centre, 0.7), Darken(s.centre, 0.5), 0.1);
    Circle(cr, 0, 0, r * 0.11);
    SetColor(cr, Hex(0x9CC46B));
    cairo_fill(cr);
    cairo_set_line_width(cr, r * 0.015);
    SetColor(cr, Hex(0x4D6B2E, 0.8));
    // The seven spokes are gathered in one path and stroked once. Separate strokes of this
    // translucent colour would build up to a darker spot where they meet.
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * kPi / 7;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * 0.1 * std::cos(a), r * 0.1 * std::sin(a));
    }
    cairo_stroke(cr);
}

// Two rings of three petals make the six-pointed star. The back ring is turned by a sixth of a
// circle, half the spacing of three petals, and is a little longer and wider than the front one.
void Lily(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.6, 0.85 + 0.5 * s.shape};
    PetalPaint back = Paint(s, 0.0, 0.0);
    // The base from Paint is replaced by a pale, greenish mix, so the petals lighten towards the
    // throat instead of darkening.
    back.base = Mix(Lighten(s.tip, 0.5), Hex(0xE4F0B0), 0.3);
    back.tip = Darken(s.petal, 0.08);
    back.vein = 0.35;
    Ring(cr, 3, 0, r * 0.98, r * 0.62, s.twist + kPi / 3, shape, back);
    PetalPaint front = Paint(s, 0.0, 0.15);
    front.base = Mix(Lighten(s.tip, 0.6), Hex(0xE4F0B0), 0.3);
    front.vein = 0.5;
    Ring(cr, 3, 0, r * 0.92, r * 0.56, s.twist, shape, front);
    // Speckles near the throat.
    Rng rng(s.seed);
    // The speckles take their values one after another from a generator seeded by the design, so
    // an added or moved draw changes all the later ones. They lie between 0.15r and 0.45r from the
    // centre.
    for (int i = 0; i < 26; ++i) {
        double a = rng.Uniform(0, 2 * kPi);
        double d = rng.Uniform(0.15, 0.45) * r;
        Circle(cr, d * std::cos(a), d * std::sin(a), r * rng.Uniform(0.008, 0.018));
        SetColor(cr, WithAlpha(Darken(s.petal, 0.5), 0.7));
        cairo_fill(cr);
    }
    Circle(cr, 0, 0, r * 0.12);
    SetColor(cr, WithAlpha(Hex(0xC8E27A), 0.9));
    cairo_fill(cr);
    Stamens(cr, 6, r * 0.62, r * 0.018, Hex(0xE9F1C4), s.centre, s.twist + 0.3);
    // A single call with a count of 1 draws the pistil. The first stamen has the shortest length,
    // 0.75 of the radius, so it ends at 0.375r.
    Stamens(cr, 1, r * 0.5, r * 0.022, Hex(0xD9EBA8), Hex(0xB8D98A), s.twist + 1.1);
}

// Three rings are drawn from the outside in, with lengths of 0.96r, 0.8r and 0.64r. Each is
// brighter than the one below it, which keeps the narrow petals apart.
void Aster(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.7, 0.8};
    const int n = s.petals;
    for (int layer = 0; layer < 3; ++layer) {
        PetalPaint p = Paint(s, 0.3 - layer * 0.08, 0.05 + layer * 0.12);
        if (layer == 0) p.tip = Darken(s.tip, 0.08);
        const double len = r * (0.96 - layer * 0.16);
        // Each layer turns by 0.66 of a half step. The turns are 0, 0.33 and 0.66 of the petal
        // spacing, so no layer lies exactly over another.
        Ring(cr, n, r * 0.08, len, r * 0.13, s.twist + layer * kPi / n * 0.66, shape, p);
    }
    FloretDisc(cr, r * 0.2, s.centre, Darken(s.centre, 0.3), Darken(s.centre, 0.5), 40);
}

// Rings shrink towards the heart and are drawn largest first, so each covers the roots of the one
// before. Petals are slightly wider than long, which closes the gaps between them.
void Rose(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.92, 0.35, 0, 0, 7, 0.02};
    const int rings = 4 + s.layers;
    for (int k = 0; k < rings; ++k) {
        // f runs from 0 to just below 1, so the innermost ring keeps some length. With 5 rings the
        // last f is 0.8 and its length is 0.98r - 0.624r = 0.356r.
        const double f = static_cast<double>(k) / rings;
        const double len = r * (0.98 - 0.78 * f);
        PetalPaint p;
        // Deeper colour towards the heart, light catching the inner petal rims.
        p.base = Darken(s.petal, 0.35 + 0.25 * f);
        p.mid = Darken(s.petal, 0.1 + 0.2 * f);
        // The outermost ring gets almost no lightening. The jump to the next ring, about 0.2 with
        // 5 rings, sets the inner rims off against it.
        p.tip = Lighten(s.tip, k == 0 ? 0.05 : 0.22 - 0.12 * f);
        p.outline = 0.35;
        Ring(cr, s.petals, 0, len, len * 1.05, s.twist + k * 0.75, shape, p);
    }
    // The rolled heart: a spiral of curved edges.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Four growing arcs, each starting 1.9 radians further round and centred a little to the
    // right, read as a spiral. A stroke clears the path, so cairo does not join one arc to the
    // next.
    for (int i = 0; i < 4; ++i) {
        double rr = r * (0.06 + i * 0.045);
        double a0 = s.twist + i * 1.9;
        cairo_arc(cr, rr * 0.25, 0, rr, a0, a0 + 4.2);
        SetColor(cr, WithAlpha(Darken(s.petal, 0.55), 0.55));
        cairo_set_line_width(cr, r * 0.022);
        cairo_stroke(cr);
        // A thinner light line, moved up by 0.01r, lies on the dark one and makes the edge look
        // raised.
        cairo_arc(cr, rr * 0.25, -r * 0.01, rr, a0 + 0.3, a0 + 3.6);
        SetColor(cr, WithAlpha(Lighten(s.tip, 0.4), 0.55));
        cairo_set_line_width(cr, r * 0.01);
        cairo_stroke(cr);
    }
}

// The petals are placed one by one instead of through Ring, because each has its own random turn,
// length and width. Larger rings come first and smaller ones cover them.
void Peony(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.9, 0.35, 0, 0.035, 5, 0.04};
    Rng rng(s.seed);
    const int rings = 5 + s.layers;
    for (int k = 0; k < rings; ++k) {
        const double f = static_cast<double>(k) / rings;
        const double len = r * (0.98 - 0.8 * f);
        // Odd rings have one petal more than even ones, so petals of neighbouring rings do not
        // line up.
        const int n = s.petals + (k % 2);
        for (int i = 0; i < n; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, s.twist + k * 0.9 + 2 * kPi * i / n + rng.Uniform(-0.15, 0.15));
            PetalPaint p;
            p.base = Darken(s.petal, 0.3 + 0.15 * f);
            // Further in, the middle colour moves from the petal colour towards the tip colour:
            // the mix is 0.2 in the outer ring and approaches 0.7 at the heart.
            p.mid = Mix(s.petal, s.tip, 0.2 + 0.5 * f);
            p.tip = Lighten(Mix(s.petal, s.tip, f), 0.35);
            p.outline = 0.3;
            Petal(cr, len * rng.Uniform(0.92, 1.04), len * rng.Uniform(0.85, 1.0), shape, p);
            cairo_restore(cr);
        }
    }
    Circle(cr, 0, 0, r * 0.12);
    // The gradient is a little larger than the circle it fills, which leaves an alpha of about
    // 0.13 at the edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.14);
    AddStop(g, 0, WithAlpha(s.centre, 0.9));
    AddStop(g, 1, WithAlpha(s.centre, 0));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Extra layers add rings within the same outer size, so they pack the flower more densely without
// making it larger. With 5 rings the lengths run from 0.98r down to 0.404r.
void Carnation(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.85, 0.4, 0, 0.09, 6};
    const int rings = 4 + s.layers;
    for (int k = 0; k < rings; ++k) {
        const double f = static_cast<double>(k) / rings;
        const double len = r * (0.98 - 0.72 * f);
        PetalPaint p;
        p.base = Darken(s.petal, 0.35);
        p.mid = s.petal;
        p.tip = s.tip;  // the picotee edge
        p.outline = 0.35;
        Ring(cr, s.petals, 0, len, len * 0.95, s.twist + k * 0.6, shape, p);
    }
    Circle(cr, 0, 0, r * 0.1);
    SetColor(cr, WithAlpha(Darken(s.petal, 0.4), 0.6));
    cairo_fill(cr);
}

// The number of rings is fixed at five; s.layers widens the petals instead. With 2 layers a petal
// is 0.52 times as wide as it is long.
void Dahlia(cairo_t* cr, const FlowerDesign& s, double r) {
    PetalShape shape{0.55, 0.9 + s.shape};
    const int rings = 5;
    for (int k = 0; k < rings; ++k) {
        const double f = static_cast<double>(k) / rings;
        const double len = r * (0.98 - 0.74 * f);
        PetalPaint p;
        p.base = Darken(s.petal, 0.35 + 0.2 * f);
        p.mid = Mix(s.petal, s.tip, 0.3 * f);
        p.tip = Lighten(s.tip, 0.2 + 0.15 * f);
        p.vein = 0.3;
        // Each ring turns by half a petal step from the one before, so its petals fall in the
        // gaps. Every second ring points the same way again.
        Ring(cr, s.petals, r * 0.04, len, len * (0.42 + 0.05 * s.layers), s.twist + k * kPi / s.petals, shape, p);
    }
    Circle(cr, 0, 0, r * 0.1);
    SetColor(cr, Darken(s.centre, 0.1));
    cairo_fill(cr);
}

// Many small four-petalled florets are laid out on a golden-angle spiral, sorted by distance and
// painted with a common light. Here s.petals is the number of florets, not of petals, and must be
// above zero because sizes are divided by it.
void Hydrangea(cairo_t* cr, const FlowerDesign& s, double r) {
    struct Floret {
        double x, y, d, rot, hue, light;
    };
    Rng rng(s.seed);
    std::vector<Floret> florets;
    const double golden = kPi * (3 - std::sqrt(5.0));
    const int n = s.petals;
    for (int i = 0; i < n; ++i) {
        // The square root spreads the florets evenly over the area; a linear distance would crowd
        // them in the middle. With n = 36, f runs from about 0.12 to 0.99.
        const double f = std::sqrt((i + 0.5) / n);
        const double a = i * golden + s.twist;
        // A braced list is evaluated from left to right, so each floret draws its turn, hue and
        // lightness in that order. Changing the order changes the picture for a given seed.
        florets.push_back({r * 0.74 * f * std::cos(a), r * 0.74 * f * std::sin(a), f, rng.Uniform(0, kPi),
                           rng.Uniform(-12, 12), rng.Uniform(-0.08, 0.12)});
    }
    // Outer florets first: the middle of the ball is nearest.
    std::sort(florets.begin(), florets.end(), [](const Floret& a, const Floret& b) { return a.d > b.d; });
    PetalShape shape{0.8, 0.45, 0.06};
    // Floret size follows the count so that the ball stays covered: 36 florets give 0.29r, 144
    // give 0.155r.
    const double size = r * (0.27 * std::sqrt(36.0 / n) + 0.02);
    for (const auto& fl : florets) {
        cairo_save(cr);
        cairo_translate(cr, fl.x, fl.y);
        // Light from the top-left: florets there are lighter.
        const double lit = std::clamp(0.5 - (fl.x + fl.y) / (4 * r), 0.0, 1.0);
        Color c = Shift(s.petal, fl.hue);
        // Up and to the left x + y is negative and lit is above 0.5. At x = y = -0.5r it is 0.75,
        // so the floret is lightened by 0.125 plus its own random part. The darker side does not
        // use that random part.
        c = lit > 0.5 ? Lighten(c, (lit - 0.5) * 0.5 + fl.light) : Darken(c, (0.5 - lit) * 0.4);
        PetalPaint p;
        p.base = Darken(c, 0.15);
        p.mid = c;
        p.tip = Lighten(Mix(c, s.tip, 0.5), 0.2);
        p.outline = 0.3;
        Ring(cr, 4, 0, size, size * 0.95, fl.rot, shape, p);
        Circle(cr, 0, 0, size * 0.12);
        SetColor(cr, s.centre);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A side view built from overlapping petals. s.petals is not the number drawn: up to 4 gives five
// petals, 5 or more adds a sixth, and each one also widens the cup.
void Tulip(cairo_t* cr, const FlowerDesign& s, double r) {
    // A cup from y = 0.75r (base) to the tips near -0.85r.
    const double pointed = s.shape;  // 0 round-topped, 1 lily-flowered points
    // Draws one closed petal from its foot at 0.72r up to its tip and back. At pointed = 0 the
    // upper control points lie 0.7 of the bulge to either side of the tip, at 1 only 0.1, which
    // pulls the sides together into a point.
    auto petal = [&](double baseX, double tipX, double tipY, double bulge, Color base, Color top) {
        cairo_new_path(cr);
        cairo_move_to(cr, baseX, r * 0.72);
        cairo_curve_to(cr, baseX - bulge, r * 0.35, tipX - bulge * (0.7 - pointed * 0.6), tipY + r * 0.35, tipX, tipY);
        cairo_curve_to(cr, tipX + bulge * (0.7 - pointed * 0.6), tipY + r * 0.35, baseX + bulge, r * 0.35,
                       baseX + r * 0.02, r * 0.72);
        cairo_close_path(cr);
        // The gradient ends at the tip of this petal, so short and tall petals alike run through
        // all three colours.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, r * 0.75, 0, tipY);
        AddStop(g, 0, base);
        AddStop(g, 0.55, s.petal);
        AddStop(g, 1, top);
        cairo_set_source(cr, g);
        // The path is kept after the fill because the outline below strokes the same shape.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColor(cr, WithAlpha(Darken(s.petal, 0.45), 0.45));
        cairo_set_line_width(cr, std::max(0.8, r / 80));
        cairo_stroke(cr);
    };
    const Color deep = Darken(s.petal, 0.3);
    const Color tipC = Lighten(s.tip, 0.15);
    const double w = r * (0.5 + 0.04 * s.petals);
    // The order of the calls gives the depth: the outer side petals, the tall middle one behind,
    // then the front pair in lighter colours. The front pair is slightly uneven, so the cup does
    // not look mirrored.
    petal(-r * 0.05, -w * 0.85, -r * 0.72, r * 0.35, Darken(deep, 0.2), Darken(tipC, 0.1));
    petal(r * 0.05, w * 0.85, -r * 0.72, r * 0.35, Darken(deep, 0.2), Darken(tipC, 0.1));
    petal(0, 0, -r * 0.9, r * 0.42, Darken(deep, 0.15), Darken(tipC, 0.05));
    petal(-r * 0.08, -w * 0.45, -r * 0.68, r * 0.55, deep, tipC);
    petal(r * 0.08, w * 0.5, -r * 0.7, r * 0.55, deep, tipC);
    if (s.petals > 4) petal(0, r * 0.05, -r * 0.55, r * 0.45, deep, Lighten(tipC, 0.1));
    // A highlight stroke along the front petals.
    cairo_move_to(cr, -r * 0.2, r * 0.45);
    cairo_curve_to(cr, -r * 0.32, r * 0.1, -r * 0.3, -r * 0.25, -r * 0.22, -r * 0.45);
    SetColor(cr, Color{1, 1, 1, 0.3});
    cairo_set_line_width(cr, r * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The caller moves and turns the context to the hanging point first. The outline runs down the
// left side, along the lobes of the mouth from left to right, and up the right side.
void BellHead(cairo_t* cr, const FlowerDesign& s, double size) {
    // A bell opening downwards, hanging from the origin.
    const int lobes = 5;
    cairo_new_path(cr);
    cairo_move_to(cr, -size * 0.18, 0);
    cairo_curve_to(cr, -size * 0.5, size * 0.1, -size * 0.45, size * 0.7, -size * 0.62, size * 1.0);
    for (int i = 0; i < lobes; ++i) {
        double x0 = -size * 0.62 + size * 1.24 * i / lobes;
        double x1 = -size * 0.62 + size * 1.24 * (i + 1) / lobes;
        // Each lobe starts where the last one ended. Control points at 1.16 make the curve dip to
        // 1.12 times the size in the middle, while its ends stay at 1.0.
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, size * 1.16, x0 + (x1 - x0) * 0.8, size * 1.16, x1, size * 1.0);
    }
    cairo_curve_to(cr, size * 0.45, size * 0.7, size * 0.5, size * 0.1, size * 0.18, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-size * 0.6, 0, size * 0.6, 0);
    AddStop(g, 0, Lighten(s.tip, 0.3));
    AddStop(g, 0.45, s.petal);
    AddStop(g, 1, Darken(s.petal, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, WithAlpha(Darken(s.petal, 0.5), 0.5));
    cairo_set_line_width(cr, std::max(0.7, size / 40));
    cairo_stroke(cr);
    // The clapper.
    cairo_move_to(cr, 0, size * 0.6);
    // The line ends at the lowest point of the lobes, and the ball below it is centred at 1.14, so
    // the clapper shows under the mouth.
    cairo_line_to(cr, 0, size * 1.12);
    SetColor(cr, Lighten(s.centre, 0.2));
    cairo_set_line_width(cr, std::max(1.0, size / 22));
    cairo_stroke(cr);
    Circle(cr, 0, size * 1.14, size * 0.06);
    SetColor(cr, s.centre);
    cairo_fill(cr);
}

void Bell(cairo_t* cr, const FlowerDesign& s, double r) {
    // An arching stem from the bottom, bells hanging along it.
    const double x0 = -r * 0.05, y0 = r * 0.95;
    const double c1x = -r * 0.45, c1y = -r * 0.3;
    const double c2x = -r * 0.1, c2y = -r * 1.25;
    const double x3 = r * 0.7, y3 = -r * 0.75;
    // Evaluates the same cubic curve that is stroked as the stem. Both use the same control
    // points, and the bells leave the stem if only one of them is changed.
    auto at = [&](double t, double& x, double& y) {
        const double u = 1 - t;
        x = u * u * u * x0 + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * x3;
        y = u * u * u * y0 + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * y3;
    };
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x3, y3);
    SetColor(cr, s.stem);
    cairo_set_line_width(cr, r * 0.045);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const int n = s.petals;
    for (int i = 0; i < n; ++i) {
        // The bells are spread from t = 0.22 to 0.98: five bells stand at 0.22, 0.41, 0.6, 0.79
        // and 0.98. The lower bound of 1 avoids a division by zero for a single bell.
        const double t = 0.22 + 0.76 * i / std::max(1, n - 1);
        double x, y;
        at(t, x, y);
        const double size = r * (0.5 - 0.22 * i / std::max(1, n - 1));
        // Even bells hang to the left and odd ones to the right, while their size falls from 0.5r
        // to 0.28r along the stem.
        const double side = (i % 2 == 0) ? -1 : 1;
        // Pedicel.
        const double hx = x + side * size * 0.35, hy = y + size * 0.25;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * size * 0.3, y - size * 0.1, hx, hy - size * 0.2, hx, hy);
        SetColor(cr, s.stem);
        cairo_set_line_width(cr, r * 0.025);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        // The turn swings the mouth outwards, away from the stem: a bell on the left turns
        // clockwise, one on the right the other way.
        cairo_rotate(cr, -side * 0.25);
        if (i == n - 1) {
            // A bud at the tip.
            cairo_scale(cr, 0.6, 0.8);
        }
        BellHead(cr, s, size);
        cairo_restore(cr);
    }
}

void Spike(cairo_t* cr, const FlowerDesign& s, double r);

// Below three layers this is one spike of the given design. From three on, all three spikes use
// the reduced copy: one layer for the slim form and four rows fewer, but at least five.
void Lavender(cairo_t* cr, const FlowerDesign& s, double r) {
    if (s.layers < 3) {
        Spike(cr, s, r);
        return;
    }
    // A branched spray: two shorter side spikes round the main one.
    FlowerDesign side = s;
    side.layers = 1;
    side.petals = std::max(5, s.petals - 4);
    for (double a : {-0.42, 0.42}) {
        cairo_save(cr);
        // Moving to the foot, turning, scaling and moving back keeps the point (0, 0.9r) in place,
        // so the side spikes spring from the foot of the middle one.
        cairo_translate(cr, 0, r * 0.9);
        cairo_rotate(cr, a);
        cairo_scale(cr, 0.72, 0.72);
        cairo_translate(cr, 0, -r * 0.9);
        Spike(cr, side, r);
        cairo_restore(cr);
    }
    Spike(cr, side, r);
}

// Draws the stem and then rows of three buds from the bottom up, so higher rows overlap lower
// ones. It needs at least two rows, since the row position is divided by rows - 1.
void Spike(cairo_t* cr, const FlowerDesign& s, double r) {
    cairo_move_to(cr, 0, r * 0.95);
    cairo_curve_to(cr, r * 0.04, r * 0.3, -r * 0.04, -r * 0.4, 0, -r * 0.98);
    SetColor(cr, s.stem);
    cairo_set_line_width(cr, r * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const int rows = s.petals;
    const bool plump = s.layers > 1;  // grape-hyacinth-like plump spike
    for (int i = 0; i < rows; ++i) {
        const double f = static_cast<double>(i) / (rows - 1);
        // The rows climb from 0.62r to -0.9r, while spread and bud size shrink to give the
        // tapering outline.
        const double y = r * (0.62 - 1.52 * f);
        const double spread = r * (plump ? 0.34 - 0.16 * f : 0.25 - 0.15 * f);
        const double bud = r * (plump ? 0.13 - 0.05 * f : 0.11 - 0.05 * f);
        for (int side = -1; side <= 1; ++side) {
            // The middle bud stays on the axis apart from a shift of 0.02r, which changes side
            // from row to row.
            const double x = side * spread * (side == 0 ? 0 : 1) + ((i % 2) ? r * 0.02 : -r * 0.02);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * 0.5);
            cairo_scale(cr, plump ? 1.0 : 0.75, 1.0);
            Circle(cr, 0, 0, bud);
            // cairo_restore drops the turn and scale but keeps the path. The gradient and pen
            // below therefore work in plain coordinates, and the outline has an even width round
            // the ellipse.
            cairo_restore(cr);
            // Buds get paler towards the top, and the left one of each row is paler still: the mix
            // reaches 0.8 at the top and 0.95 on the left.
            Color c = Mix(Darken(s.petal, 0.2), Lighten(s.tip, 0.25), f * 0.8 + (side == -1 ? 0.15 : 0));
            cairo_pattern_t* g = cairo_pattern_create_radial(x - bud * 0.3, y - bud * 0.4, bud * 0.1, x, y, bud * 1.2);
            AddStop(g, 0, Lighten(c, 0.35));
            AddStop(g, 1, Darken(c, 0.15));
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            SetColor(cr, WithAlpha(Darken(c, 0.5), 0.4));
            cairo_set_line_width(cr, std::max(0.6, r / 120));
            cairo_stroke(cr);
            if (plump) {
                // A pale rim at the mouth of each little bell.
                Circle(cr, x, y + bud * 0.75, bud * 0.25);
                SetColor(cr, WithAlpha(Lighten(s.tip, 0.7), 0.9));
                cairo_fill(cr);
            }
        }
    }
}

}  // namespace

// The bloom is drawn into a transparent group of its own and then painted onto the canvas as a
// whole. Without the group the shading would also tint whatever lies behind the bloom. A family
// with no case in the switch draws nothing.
void DrawBloom(cairo_t* cr, const FlowerDesign& s, double r) {
    cairo_save(cr);
    cairo_push_group(cr);
    switch (s.family) {
        case Family::Daisy:
            Daisy(cr, s, r);
            break;
        case Family::Sunflower:
            Sunflower(cr, s, r);
            break;
        case Family::Cosmos:
            Cosmos(cr, s, r);
            break;
        case Family::Blossom:
            Blossom(cr, s, r);
            break;
        case Family::Poppy:
            Poppy(cr, s, r);
            break;
        case Family::Lily:
            Lily(cr, s, r);
            break;
        case Family::Aster:
            Aster(cr, s, r);
            break;
        case Family::Rose:
            Rose(cr, s, r);
            break;
        case Family::Peony:
            Peony(cr, s, r);
            break;
        case Family::Carnation:
            Carnation(cr, s, r);
            break;
        case Family::Dahlia:
            Dahlia(cr, s, r);
            break;
        case Family::Hydrangea:
            Hydrangea(cr, s, r);
            break;
        case Family::Tulip:
            Tulip(cr, s, r);
            break;
        case Family::Bell:
            Bell(cr, s, r);
            break;
        case Family::Lavender:
            Lavender(cr, s, r);
            break;
    }
    // The shading assumes a round bloom seen from the front, so side views go without it.
    if (!s.sideView()) SphereShade(cr, r, 0.16, 0.22);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The base of the leaf sits at the origin. Petal draws towards negative y, so the added quarter
// turn makes angle 0 point right and -kPi / 2 point straight up.
void DrawLeaf(cairo_t* cr, Color leaf, double length, double width, double angle) {
    cairo_save(cr);
    cairo_rotate(cr, angle + kPi / 2);
    PetalShape shape{0.55, 1.05};
    PetalPaint p;
    p.base = Darken(leaf, 0.2);
    p.mid = leaf;
    p.tip = Lighten(leaf, 0.2);
    p.vein = 0.5;
    p.outline = 0.4;
    p.shadow = false;
    Petal(cr, length, width, shape, p);
    // Side veins.
    cairo_set_line_width(cr, std::max(0.6, length / 90));
    SetColor(cr, WithAlpha(Darken(leaf, 0.35), 0.35));
    for (int i = 1; i <= 3; ++i) {
        // The veins leave the middle at 0.3, 0.45 and 0.6 of the length and rise by another 0.1.
        // All six share one path and one stroke.
        const double y = -length * (0.15 + 0.15 * i);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, side * width * 0.3, y - length * 0.1);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
