/*
 * Paints a flat base colour over a rectangle and prints one of several repeating patterns on it,
 * using cairo paths. The pattern is chosen by a switch, and each case lays out its own grid, rows
 * or random scatter in units multiplied by the finish's scale. Shapes are mostly gathered into one
 * path and filled or stroked together, which keeps translucent ink even where they overlap; cases
 * that change colour or transform between shapes paint as they go. Randomness comes from one
 * generator seeded by the caller, so the order of draws is part of the result.
 */
#include "Paper.h"

#include <cmath>

namespace assetgen {

// Petal centres lie 0.55 r out with radius 0.45 r, so the flower reaches exactly r: for r = 26
// that is 14.3 + 11.7. Neighbouring petals overlap, and filling them as one path stops a
// translucent colour from doubling there. The centre disc goes on last to cover the gap in the
// middle. The current source colour is left changed.
void PrintFlower(cairo_t* cr, double x, double y, double r, Color petal, Color centre) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        Circle(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.45);
    }
    SetColor(cr, petal);
    cairo_fill(cr);
    Circle(cr, x, y, r * 0.28);
    SetColor(cr, centre);
    cairo_fill(cr);
}

namespace {

// Only adds a closed outline to the current path, so a caller can collect many hearts and fill
// them once. With y pointing down, the tip is at y + 0.35 s and the notch at y - 0.25 s; the right
// half mirrors the left.
void HeartPath(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y + s * 0.35);
    cairo_curve_to(cr, x - s * 0.1, y + s * 0.2, x - s * 0.55, y + s * 0.05, x - s * 0.5, y - s * 0.25);
    cairo_curve_to(cr, x - s * 0.45, y - s * 0.5, x - s * 0.1, y - s * 0.5, x, y - s * 0.25);
    cairo_curve_to(cr, x + s * 0.1, y - s * 0.5, x + s * 0.45, y - s * 0.5, x + s * 0.5, y - s * 0.25);
    cairo_curve_to(cr, x + s * 0.55, y + s * 0.05, x + s * 0.1, y + s * 0.2, x, y + s * 0.35);
    cairo_close_path(cr);
}

}  // namespace

// Patterns run past the rectangle so that its edges are covered, and nothing here clips them; the
// caller's clip does that. Enter with an empty path, since the rectangle is appended to whatever
// path exists and cairo_save does not set it aside. The scale must be above zero, because pattern
// loops advance by multiples of it and would not end at zero. A new Pattern value needs its own
// case here, or only the base colour is painted.
void PaintFinish(cairo_t* cr, const Finish& f, double x, double y, double w, double h, uint64_t seed) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetColor(cr, f.base);
    cairo_fill(cr);
    Rng rng(seed);
    const double s = f.scale;
    switch (f.pattern) {
        case Pattern::Plain:
            break;
        case Pattern::Kraft: {
            // Fibres: short faint strokes of lighter and darker tone.
            cairo_set_line_width(cr, 1.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // Density follows area and ignores the scale: 512 by 512 gives 1008 fibres.
            const int count = static_cast<int>(w * h / 260);
            for (int i = 0; i < count; ++i) {
                const double px = x + rng.Uniform(0, w), py = y + rng.Uniform(0, h);
                const double a = rng.Uniform(-0.4, 0.4), len = rng.Uniform(4, 14);
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px + len * std::cos(a), py + len * std::sin(a));
                SetColor(cr, rng.Uniform() < 0.5 ? WithAlpha(Lighten(f.base, 0.4), 0.35)
                                                 : WithAlpha(Darken(f.base, 0.3), 0.25));
                // Stroked one at a time because each fibre picks its own tone.
                cairo_stroke(cr);
            }
            break;
        }
        case Pattern::Dots: {
            const double step = 38 * s;
            int row = 0;
            // 0.866 is about half the square root of 3. With odd rows shifted by half a step, each
            // dot is then equally far from its six neighbours: 38 at scale 1, with rows about 33
            // apart.
            for (double yy = y; yy < y + h + step; yy += step * 0.866, ++row) {
                for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step)
                    Circle(cr, xx, yy, 7 * s);
            }
            SetColor(cr, f.ink);
            cairo_fill(cr);
            break;
        }
        case Pattern::Lace: {
            // Fine net of tiny holes with rosettes.
            const double step = 16 * s;
            for (double yy = y; yy < y + h; yy += step) {
                for (double xx = x + (static_cast<int>((yy - y) / step) % 2 ? step / 2 : 0); xx < x + w; xx += step) {
                    Circle(cr, xx, yy, 2.4 * s);
                }
            }
            SetColor(cr, f.ink);
            cairo_fill(cr);
            const double big = 72 * s;
            int row = 0;
            for (double yy = y + big / 2; yy < y + h; yy += big, ++row) {
                for (double xx = x + ((row % 2) ? big / 2 : 0); xx < x + w + big; xx += big) {
                    // Eight rings of radius 5 s on a circle of radius 13 s have centres about 9.95
                    // s apart, so neighbours just touch.
                    for (int k = 0; k < 8; ++k) {
                        const double a = k * kPi / 4;
                        Circle(cr, xx + 13 * s * std::cos(a), yy + 13 * s * std::sin(a), 5 * s);
                    }
                    cairo_set_line_width(cr, 2 * s);
                    SetColor(cr, f.ink);
                    // Stroking also clears the path, so the fill below paints only the middle dot.
                    cairo_stroke(cr);
                    Circle(cr, xx, yy, 4 * s);
                    cairo_fill(cr);
                }
            }
            break;
        }
        case Pattern::Stripes: {
            cairo_save(cr);
            cairo_translate(cr, x + w / 2, y + h / 2);
            cairo_rotate(cr, -0.5);
            const double step = 44 * s;
            // Width plus height exceeds the diagonal, so the turned bars still reach the corners.
            const double ext = w + h;
            for (double xx = -ext; xx < ext; xx += step) cairo_rectangle(cr, xx, -ext, step * 0.4, ext * 2);
            SetColor(cr, f.ink);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case Pattern::Newsprint: {
            // Columns of grey "text" lines with a few headline bars.
            const double col = 110 * s;
            for (double xx = x + 10; xx < x + w; xx += col) {
                for (double yy = y + 12; yy < y + h; yy += 11 * s) {
                    const bool head = rng.Uniform() < 0.06;
                    // About one line in seven is cut short, like the end of a paragraph. Those
                    // lines take an extra random draw, which shifts the draws for the lines after
                    // them.
                    const double len = col - 18 - (rng.Uniform() < 0.15 ? rng.Uniform(10, 50) : 0);
                    cairo_rectangle(cr, xx, yy, len, head ? 7 * s : 3.5 * s);
                    // Moves the loop variable on so that the next line clears the taller bar: 17 s
                    // below a headline instead of 11 s.
                    if (head) yy += 6 * s;
                }
            }
            SetColor(cr, f.ink);
            cairo_fill(cr);
            break;
        }
        case Pattern::Gingham: {
            const double step = 34 * s;
            for (double xx = x; xx < x + w; xx += step * 2) cairo_rectangle(cr, xx, y, step, h);
            SetColor(cr, WithAlpha(f.ink, f.ink.a * 0.5));
            // Each direction is filled separately so that crossings get two coats. Opaque ink
            // gives 0.5 on a single band and 0.75 where two cross; one shared path would flatten
            // that to 0.5.
            cairo_fill(cr);
            for (double yy = y; yy < y + h; yy += step * 2) cairo_rectangle(cr, x, yy, w, step);
            SetColor(cr, WithAlpha(f.ink, f.ink.a * 0.5));
            cairo_fill(cr);
            break;
        }
        case Pattern::Florets: {
            const double step = 58 * s;
            int row = 0;
            for (double yy = y; yy < y + h + step; yy += step * 0.8, ++row) {
                for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step) {
                    // The jitter of up to 6 units is not scaled, unlike the flower and the grid.
                    PrintFlower(cr, xx + rng.Uniform(-6, 6), yy + rng.Uniform(-6, 6), 12 * s, f.ink, Hex(0xFFD66B));
                }
            }
            break;
        }
        case Pattern::Hearts: {
            const double step = 60 * s;
            int row = 0;
            for (double yy = y; yy < y + h + step; yy += step * 0.8, ++row) {
                for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step)
                    HeartPath(cr, xx, yy, 22 * s);
            }
            SetColor(cr, f.ink);
            cairo_fill(cr);
            break;
        }
        case Pattern::Chevron: {
            // Zigzag bands.
            const double step = 46 * s, amp = 16 * s;
            cairo_set_line_width(cr, 11 * s);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            // Starts a step above and to the left so the open line ends fall outside the
            // rectangle. At scale 1 a band runs from x - 46 at yy to x - 14 at yy - 16, then to x
            // + 18 at yy, so one full tooth is 64 wide.
            for (double yy = y - step; yy < y + h + step; yy += step) {
                bool up = true;
                cairo_move_to(cr, x - step, yy);
                for (double xx = x - step; xx < x + w + step; xx += amp * 2, up = !up)
                    cairo_line_to(cr, xx + amp * 2, yy + (up ? -amp : 0));
            }
            SetColor(cr, f.ink);
            cairo_stroke(cr);
            break;
        }
        case Pattern::Stars: {
            SetColor(cr, f.ink);
            const double step = 64 * s;
            int row = 0;
            for (double yy = y; yy < y + h + step; yy += step * 0.8, ++row) {
                for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step) {
                    // Drawn once and kept, because both radii passed to StarPath must come from
                    // the same value to hold the star's proportions.
                    const double r = rng.Uniform(9, 14) * s;
                    StarPath(cr, xx + rng.Uniform(-8, 8), yy + rng.Uniform(-8, 8), r, r * 0.45, 5, rng.Uniform(0, kPi));
                    cairo_fill(cr);
                    Circle(cr, xx + step * 0.35, yy + step * 0.3, 2.6 * s);
                    cairo_fill(cr);
                }
            }
            break;
        }
        case Pattern::Sprigs: {
            // Little leafy sprigs, alternately tilted.
            const double step = 70 * s;
            int row = 0;
            for (double yy = y; yy < y + h + step; yy += step * 0.8, ++row) {
                for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step) {
                    cairo_save(cr);
                    cairo_translate(cr, xx, yy);
                    // Row plus column parity flips the tilt between neighbours along a row. The
                    // column is counted from the origin of the coordinates, not from x.
                    cairo_rotate(cr, ((row + static_cast<int>(xx / step)) % 2 ? 0.6 : -0.6));
                    cairo_move_to(cr, 0, 16 * s);
                    cairo_line_to(cr, 0, -16 * s);
                    cairo_set_line_width(cr, 2.2 * s);
                    SetColor(cr, f.ink);
                    cairo_stroke(cr);
                    for (int k = 0; k < 3; ++k) {
                        const double ly = (10 - k * 10) * s;
                        for (double side : {-1.0, 1.0}) {
                            cairo_save(cr);
                            cairo_translate(cr, 0, ly);
                            cairo_rotate(cr, side * 0.9);
                            cairo_scale(cr, 3.2 * s, 7.5 * s);
                            // The unit circle centred at -1 touches the stem at its lower end, so
                            // the leaf turns about its base. Scaling makes it 6.4 s wide and 15 s
                            // long.
                            Circle(cr, 0, -1, 1);
                            cairo_restore(cr);
                        }
                    }
                    // Fills the six leaves together, after their transforms are undone, in the ink
                    // still set from the stem.
                    cairo_fill(cr);
                    Circle(cr, 0, -19 * s, 4 * s);
                    SetColor(cr, f.ink);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
            }
            break;
        }
        case Pattern::Confetti: {
            // Scattered dashes and dots in the ink and two neighbouring hues.
            const int count = static_cast<int>(w * h / (900 * s * s));
            const Color inks[] = {f.ink, Shift(f.ink, 50), Shift(f.ink, -60)};
            for (int i = 0; i < count; ++i) {
                const double px = x + rng.Uniform(0, w), py = y + rng.Uniform(0, h);
                // The bounds are inclusive and must follow the length of inks.
                SetColor(cr, inks[rng.Int(0, 2)]);
                if (rng.Uniform() < 0.5) {
                    Circle(cr, px, py, rng.Uniform(3, 5.5) * s);
                    cairo_fill(cr);
                } else {
                    // Half a turn is enough, since a dash looks the same when reversed.
                    const double a = rng.Uniform(0, kPi), len = rng.Uniform(8, 14) * s;
                    cairo_move_to(cr, px - len / 2 * std::cos(a), py - len / 2 * std::sin(a));
                    cairo_line_to(cr, px + len / 2 * std::cos(a), py + len / 2 * std::sin(a));
                    cairo_set_line_width(cr, 4 * s);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_stroke(cr);
                }
            }
            break;
        }
        case Pattern::Argyle: {
            const double dw = 56 * s, dh = 84 * s;
            int row = 0;
            for (double yy = y - dh; yy < y + h + dh; yy += dh / 2, ++row) {
                // Skipping odd rows leaves diamond centres a full dh apart. Neighbours then meet
                // at their points, and the base colour shows through as diamonds between them.
                if (row % 2) continue;
                for (double xx = x - dw; xx < x + w + dw; xx += dw) {
                    cairo_move_to(cr, xx, yy - dh / 2);
                    cairo_line_to(cr, xx + dw / 2, yy);
                    cairo_line_to(cr, xx, yy + dh / 2);
                    cairo_line_to(cr, xx - dw / 2, yy);
                    cairo_close_path(cr);
                }
            }
            SetColor(cr, WithAlpha(f.ink, f.ink.a * 0.55));
            cairo_fill(cr);
            // Fine crossing stitch lines.
            cairo_set_line_width(cr, 1.4 * s);
            const double ext = w + h;
            // The lines lean by dw / dh, the same slope as the diamond edges. Starting points run
            // far beyond both sides because a line drifts two thirds of h sideways on its way
            // down.
            for (double t = -ext; t < ext; t += dw) {
                cairo_move_to(cr, x + t, y);
                cairo_line_to(cr, x + t + h * dw / dh, y + h);
                cairo_move_to(cr, x + t, y);
                cairo_line_to(cr, x + t - h * dw / dh, y + h);
            }
            SetColor(cr, WithAlpha(Lighten(f.ink, 0.6), 0.8));
            // Zero dashes means a solid line, whatever dash the caller had set.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_stroke(cr);
            break;
        }
        case Pattern::Scales: {
            // Overlapping half circles like fish scales or roof tiles.
            const double r = 22 * s;
            int row = 0;
            for (double yy = y - r; yy < y + h + r; yy += r * 0.9, ++row) {
                for (double xx = x + ((row % 2) ? r : 0) - 2 * r; xx < x + w + 2 * r; xx += r * 2) {
                    // Without a new sub-path, cairo_arc would draw a straight line from the end of
                    // the previous arc.
                    cairo_new_sub_path(cr);
                    // With y pointing down, 0 to pi is the lower half of the circle. Rows are 0.9
                    // r apart and the radius is 0.92 r, so each row dips slightly into the next.
                    cairo_arc(cr, xx, yy, r * 0.92, 0, kPi);
                }
            }
            SetColor(cr, f.ink);
            cairo_set_line_width(cr, 2.4 * s);
            cairo_stroke(cr);
            break;
        }
        case Pattern::Waves: {
            cairo_set_line_width(cr, 5 * s);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (double yy = y; yy < y + h + 30 * s; yy += 30 * s) {
                for (double xx = x; xx <= x + w; xx += 4) {
                    const double py = yy + std::sin((xx - x) / (18 * s)) * 7 * s;
                    // The exact comparison holds because the loop starts with xx set to x; it
                    // opens a separate line for each wave.
                    if (xx == x)
                        cairo_move_to(cr, xx, py);
                    else
                        cairo_line_to(cr, xx, py);
                }
            }
            SetColor(cr, f.ink);
            cairo_stroke(cr);
            break;
        }
        case Pattern::Plaid: {
            // Tartan: wide soft bands, crossed by thin lines in a second colour.
            const double step = 96 * s;
            for (double xx = x; xx < x + w; xx += step) cairo_rectangle(cr, xx, y, step * 0.36, h);
            for (double yy = y; yy < y + h; yy += step) cairo_rectangle(cr, x, yy, w, step * 0.36);
            // Both directions share one path, so crossings stay as pale as the bands, unlike in
            // Gingham.
            SetColor(cr, WithAlpha(f.ink, f.ink.a * 0.35));
            cairo_fill(cr);
            cairo_set_line_width(cr, 2.5 * s);
            // At 0.62 of a step the thin line falls in the gap after the band, which ends at 0.36.
            for (double xx = x + step * 0.62; xx < x + w; xx += step) {
                cairo_move_to(cr, xx, y);
                cairo_line_to(cr, xx, y + h);
            }
            for (double yy = y + step * 0.62; yy < y + h; yy += step) {
                cairo_move_to(cr, x, yy);
                cairo_line_to(cr, x + w, yy);
            }
            SetColor(cr, WithAlpha(Lighten(f.ink, 0.7), 0.9));
            cairo_stroke(cr);
            break;
        }
    }
    // Gives the caller back its colour, line width, caps, joins and dash.
    cairo_restore(cr);
}

}  // namespace assetgen
