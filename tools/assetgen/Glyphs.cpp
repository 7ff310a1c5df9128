/*
 * Draws the small line-art symbols of the user interface with cairo, looked up by name. DrawGlyph
 * finds the drawing function in a table built once, scales the context so that a unit box centred
 * on the origin becomes the wanted size, and lets the function run. Positions and line widths are
 * therefore fractions of the box, with y pointing down. No drawing function sets a colour, so the
 * source set by the caller paints the whole glyph. Some glyphs also erase parts of themselves with
 * the CLEAR operator, which removes whatever the target holds there, so they need a layer of their
 * own if they are to lie over a picture.
 */
#include "Glyphs.h"

#include "Canvas.h"

#include <cmath>
#include <functional>
#include <map>

namespace assetgen {

namespace {

using GlyphFn = std::function<void(cairo_t*, double)>;  // draws in a unit box [-0.5, 0.5]

// Strokes the current path and empties it, so the next shape starts afresh. The width is measured
// in the scale in force at this call: within DrawGlyph at size 100, a width of 0.085 becomes 8.5.
// Width, cap and join stay set afterwards, until DrawGlyph restores the state.
void Stroke(cairo_t* cr, double w) {
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Glyphs multiply this by 0.6 to 1.3, thinner for small details and thicker for plain signs such
// as the tick. Restack also uses it as the margin it clears, so changing it moves more than line
// weight.
constexpr double kLine = 0.085;  // stroke width in units of the box

// Only adds to the path; the caller strokes it. Because it begins with a move, several arrows can
// be collected and stroked together. The two barbs are `head` long and lie 0.7 radians (about 40
// degrees) either side of the shaft. For (0, 0) to (0, -0.36) with head 0.14, they end near (0.09,
// -0.25) and (-0.09, -0.25). If both ends coincide, the angle is 0 and the head points right.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x1 - head * std::cos(a - 0.7), y1 - head * std::sin(a - 0.7));
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1 - head * std::cos(a + 0.7), y1 - head * std::sin(a + 0.7));
}

// The hump is an open line whose two ends sit on the top edge of the body at y = -0.2, so one
// stroke joins them into a single outline. Shared by CameraOn and CameraOff.
void Camera(cairo_t* cr) {
    RoundedRect(cr, -0.4, -0.2, 0.8, 0.55, 0.1);
    cairo_move_to(cr, -0.16, -0.2);
    cairo_line_to(cr, -0.1, -0.3);
    cairo_line_to(cr, 0.1, -0.3);
    cairo_line_to(cr, 0.16, -0.2);
    Stroke(cr, kLine);
    Circle(cr, 0, 0.07, 0.14);
    Stroke(cr, kLine);
}

// The stems stand just inside the right edge of each note head: the left head reaches x = -0.2 +
// 0.11 = -0.09 and its stem is at -0.1, the right one reaches 0.33 with its stem at 0.32. Move a
// head and its stem together.
void Music(cairo_t* cr) {
    Circle(cr, -0.2, 0.25, 0.11);
    Circle(cr, 0.22, 0.17, 0.11);
    cairo_fill(cr);
    cairo_move_to(cr, -0.1, 0.25);
    cairo_line_to(cr, -0.1, -0.3);
    cairo_line_to(cr, 0.32, -0.4);
    cairo_line_to(cr, 0.32, 0.17);
    Stroke(cr, kLine);
}

// Keeps to x <= 0.02, leaving the right half of the box for the sound waves or the cross that the
// callers add.
void Speaker(cairo_t* cr) {
    cairo_move_to(cr, -0.38, -0.12);
    cairo_line_to(cr, -0.2, -0.12);
    cairo_line_to(cr, 0.02, -0.32);
    cairo_line_to(cr, 0.02, 0.32);
    cairo_line_to(cr, -0.2, 0.12);
    cairo_line_to(cr, -0.38, 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The "off" stroke, laid over a finished glyph by CameraOff, TextBoxOff and MusicOff. It has the
// same colour as the glyph and clears no gap round itself.
void Slash(cairo_t* cr) {
    cairo_move_to(cr, -0.38, -0.38);
    cairo_line_to(cr, 0.38, 0.38);
    Stroke(cr, kLine);
}

// A hooked arrow for undo (pointing left) or redo (mirrored): an arc over the
// top whose end carries the head.
void TurnBack(cairo_t* cr, bool redo) {
    // The flip for redo must not outlast this function, hence the save and restore. Both strokes
    // happen inside the pair, so line and head are mirrored alike.
    cairo_save(cr);
    if (redo) cairo_scale(cr, -1, 1);
    cairo_move_to(cr, 0.3, 0.3);
    cairo_line_to(cr, 0.3, 0.02);
    // Runs anticlockwise on screen from (0.3, 0.02), where the upright line ended, to (0.04,
    // -0.24), so it continues that line without a corner. The straight part that follows stays at
    // y = -0.24, the height of the arrow tip.
    cairo_arc_negative(cr, 0.04, 0.02, 0.26, 0, -kPi / 2);
    cairo_line_to(cr, -0.32, -0.24);
    Stroke(cr, kLine);
    cairo_move_to(cr, -0.16, -0.4);
    cairo_line_to(cr, -0.34, -0.24);
    cairo_line_to(cr, -0.16, -0.08);
    Stroke(cr, kLine);
    cairo_restore(cr);
}

// Two overlapping cards and an arrow: to the front, the lower card is drawn
// whole over the upper one and the arrow points up; to the back, the lower
// card is only an outline and the filled one lies behind it, arrow down.
void Restack(cairo_t* cr, bool toFront) {
    // Side and corner radius of both cards.
    const double s = 0.42, r = 0.07;
    if (toFront) {
        RoundedRect(cr, -0.42, -0.36, s, s, r);
        Stroke(cr, kLine);
        RoundedRect(cr, -0.2, -0.1, s, s, r);
        cairo_fill(cr);
    } else {
        RoundedRect(cr, -0.42, -0.36, s, s, r);
        cairo_fill(cr);
        cairo_save(cr);
        // Cuts the lower card's area out of the filled one, with a margin of kLine on each side.
        // The outline drawn next covers half a line width of that margin, so a gap of about 0.04
        // remains between the two cards; without it they would merge, being the same colour.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        RoundedRect(cr, -0.2 - kLine, -0.1 - kLine, s + 2 * kLine, s + 2 * kLine, r);
        cairo_fill(cr);
        cairo_restore(cr);
        RoundedRect(cr, -0.2, -0.1, s, s, r);
        Stroke(cr, kLine);
    }
    // The arrow has to come after the clearing: its barbs reach in to about x = 0.29, while the
    // cleared area extends to 0.305, so the downward head would otherwise be cut.
    if (toFront)
        Arrow(cr, 0.37, 0.3, 0.37, -0.34, 0.13);
    else
        Arrow(cr, 0.37, -0.34, 0.37, 0.3, 0.13);
    Stroke(cr, kLine);
}

// Five petals of radius 0.15 on a circle of radius 0.2 round (0, -0.08), the first pointing up and
// the rest 72 degrees apart. Neighbouring centres are about 0.235 apart, less than two radii, so
// the petals overlap. The winding fill rule keeps those overlaps solid; even-odd would turn them
// into holes.
void FlowerShape(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        Circle(cr, 0.2 * std::cos(a), -0.08 + 0.2 * std::sin(a), 0.15);
    }
    cairo_fill(cr);
}

// Built on the first call and kept for the rest of the run. Each key must be unique, since a map
// keeps just one entry per key, and each should also be listed in GlyphNames. The second parameter
// is the pixel scale passed on by DrawGlyph; the entries leave it unnamed because they draw in box
// units.
const std::map<std::string, GlyphFn>& Table() {
    static const std::map<std::string, GlyphFn> table = {
        {"Home",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.38, -0.02);
             cairo_line_to(cr, 0, -0.36);
             cairo_line_to(cr, 0.38, -0.02);
             Stroke(cr, kLine);
             // The walls start at y = -0.1, just under the roof line, which passes x = 0.27 at
             // about -0.12. The stroke width closes that difference.
             cairo_move_to(cr, -0.27, -0.1);
             cairo_line_to(cr, -0.27, 0.36);
             cairo_line_to(cr, 0.27, 0.36);
             cairo_line_to(cr, 0.27, -0.1);
             Stroke(cr, kLine);
             RoundedRect(cr, -0.08, 0.1, 0.16, 0.26, 0.06);
             cairo_fill(cr);
         }},
        {"Settings",
         [](cairo_t* cr, double) {
             // Eight teeth, each the same upright bar turned by a further 45 degrees. They reach
             // inwards to 0.22, under the ring's outer radius of 0.27, so no gap shows. Each is
             // filled on its own, before the even-odd rule is set, so that this overlap is not cut
             // out.
             for (int i = 0; i < 8; ++i) {
                 cairo_save(cr);
                 cairo_rotate(cr, i * kPi / 4);
                 RoundedRect(cr, -0.075, -0.42, 0.15, 0.2, 0.04);
                 cairo_fill(cr);
                 cairo_restore(cr);
             }
             Circle(cr, 0, 0, 0.27);
             Circle(cr, 0, 0, 0.11);
             // With even-odd, the inner circle becomes a hole in the outer one, whichever way the
             // two are wound.
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_fill(cr);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"Undo", [](cairo_t* cr, double) { TurnBack(cr, false); }},
        {"Redo", [](cairo_t* cr, double) { TurnBack(cr, true); }},
        {"ToFront", [](cairo_t* cr, double) { Restack(cr, true); }},
        {"ToBack", [](cairo_t* cr, double) { Restack(cr, false); }},
        {"CameraOn", [](cairo_t* cr, double) { Camera(cr); }},
        {"CameraOff",
         [](cairo_t* cr, double) {
             Camera(cr);
             Slash(cr);
         }},
        {"SwapCamera",
         [](cairo_t* cr, double) {
             // Angles from pi to 2 pi lie in the upper half because y points down. The lower arc
             // and its arrow are the same figures turned by half a circle, with every coordinate
             // negated. The first half is stroked before the second begins, as cairo_arc would
             // draw a line to its start from any current point.
             cairo_arc(cr, 0, 0, 0.3, kPi * 1.1, kPi * 1.9);
             Stroke(cr, kLine);
             Arrow(cr, 0.2, -0.3, 0.29, -0.12, 0.12);
             Stroke(cr, kLine);
             cairo_new_path(cr);
             cairo_arc(cr, 0, 0, 0.3, kPi * 0.1, kPi * 0.9);
             Stroke(cr, kLine);
             Arrow(cr, -0.2, 0.3, -0.29, 0.12, 0.12);
             Stroke(cr, kLine);
             Circle(cr, 0, 0, 0.1);
             cairo_fill(cr);
         }},
        {"TextBoxOn",
         [](cairo_t* cr, double) {
             RoundedRect(cr, -0.4, -0.3, 0.8, 0.6, 0.12);
             Stroke(cr, kLine);
             cairo_move_to(cr, -0.18, -0.1);
             cairo_line_to(cr, 0.18, -0.1);
             cairo_move_to(cr, 0, -0.1);
             cairo_line_to(cr, 0, 0.16);
             Stroke(cr, kLine);
         }},
        {"TextBoxOff",
         [](cairo_t* cr, double) {
             // Repeats the TextBoxOn drawing in full before the slash, so a change to one has to
             // be made in the other.
             RoundedRect(cr, -0.4, -0.3, 0.8, 0.6, 0.12);
             Stroke(cr, kLine);
             cairo_move_to(cr, -0.18, -0.1);
             cairo_line_to(cr, 0.18, -0.1);
             cairo_move_to(cr, 0, -0.1);
             cairo_line_to(cr, 0, 0.16);
             Stroke(cr, kLine);
             Slash(cr);
         }},
        {"Help",
         [](cairo_t* cr, double) {
             // The hook starts at the left, goes over the top and ends at the lower right, near
             // (0.08, 0.02). The curve picks up from that point and leads down to the middle,
             // above the dot.
             cairo_arc(cr, 0, -0.13, 0.17, kPi * 1.05, kPi * 2.35);
             cairo_curve_to(cr, 0.05, 0.02, 0, 0.04, 0, 0.14);
             Stroke(cr, kLine * 1.1);
             Circle(cr, 0, 0.32, 0.065);
             cairo_fill(cr);
         }},
        {"Done",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.32, 0.02);
             cairo_line_to(cr, -0.08, 0.26);
             cairo_line_to(cr, 0.34, -0.22);
             Stroke(cr, kLine * 1.3);
         }},
        {"Save",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, 0, -0.38);
             cairo_line_to(cr, 0, 0.1);
             cairo_move_to(cr, -0.18, -0.08);
             cairo_line_to(cr, 0, 0.1);
             cairo_line_to(cr, 0.18, -0.08);
             Stroke(cr, kLine);
             cairo_move_to(cr, -0.36, 0.12);
             cairo_line_to(cr, -0.36, 0.34);
             cairo_line_to(cr, 0.36, 0.34);
             cairo_line_to(cr, 0.36, 0.12);
             Stroke(cr, kLine);
         }},
        {"Share",
         [](cairo_t* cr, double) {
             // Three dots joined by two lines, the usual sign for sharing.
             cairo_move_to(cr, 0.2, -0.24);
             cairo_line_to(cr, -0.2, 0);
             cairo_line_to(cr, 0.2, 0.24);
             Stroke(cr, kLine * 0.9);
             Circle(cr, 0.2, -0.24, 0.12);
             cairo_fill(cr);
             Circle(cr, -0.2, 0, 0.12);
             cairo_fill(cr);
             Circle(cr, 0.2, 0.24, 0.12);
             cairo_fill(cr);
         }},
        {"Next",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.12, -0.3);
             cairo_line_to(cr, 0.18, 0);
             cairo_line_to(cr, -0.12, 0.3);
             Stroke(cr, kLine * 1.3);
         }},
        {"Back",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, 0.12, -0.3);
             cairo_line_to(cr, -0.18, 0);
             cairo_line_to(cr, 0.12, 0.3);
             Stroke(cr, kLine * 1.3);
         }},
        {"Close",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.26, -0.26);
             cairo_line_to(cr, 0.26, 0.26);
             cairo_move_to(cr, 0.26, -0.26);
             cairo_line_to(cr, -0.26, 0.26);
             Stroke(cr, kLine * 1.3);
         }},
        {"Collection",
         [](cairo_t* cr, double) {
             RoundedRect(cr, -0.26, -0.38, 0.64, 0.56, 0.08);
             Stroke(cr, kLine * 0.8);
             RoundedRect(cr, -0.4, -0.22, 0.64, 0.58, 0.08);
             // Erases the inside of the front card so that the back card's outline does not show
             // through it. The path is preserved by the fill and is not part of what cairo_save
             // and cairo_restore handle, so the Stroke after the restore still outlines the same
             // card, now with the normal operator.
             cairo_save(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_fill_preserve(cr);
             cairo_restore(cr);
             Stroke(cr, kLine * 0.8);
             cairo_move_to(cr, -0.32, 0.28);
             cairo_line_to(cr, -0.14, 0.06);
             cairo_line_to(cr, 0.0, 0.2);
             cairo_line_to(cr, 0.08, 0.12);
             cairo_line_to(cr, 0.18, 0.28);
             Stroke(cr, kLine * 0.7);
             Circle(cr, 0.08, -0.06, 0.06);
             cairo_fill(cr);
         }},
        {"Play",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.16, -0.3);
             cairo_line_to(cr, 0.3, 0);
             cairo_line_to(cr, -0.16, 0.3);
             cairo_close_path(cr);
             // Keeping the path for a stroke over the fill rounds the triangle's corners and makes
             // it about 0.03 larger all round.
             cairo_fill_preserve(cr);
             Stroke(cr, kLine * 0.8);
         }},
        {"Flower",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, 0, 0.05);
             cairo_curve_to(cr, 0.02, 0.2, -0.02, 0.3, 0, 0.42);
             Stroke(cr, kLine * 0.8);
             cairo_move_to(cr, 0, 0.3);
             cairo_curve_to(cr, 0.12, 0.18, 0.26, 0.2, 0.3, 0.22);
             cairo_curve_to(cr, 0.22, 0.32, 0.1, 0.34, 0, 0.3);
             cairo_fill(cr);
             // The petals go over the top of the stem, and the centre is erased last. The hole
             // ends at y = 0 and the stem starts at 0.05, so with its round cap it stays out of
             // the hole.
             FlowerShape(cr);
             cairo_save(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             Circle(cr, 0, -0.08, 0.08);
             cairo_fill(cr);
             cairo_restore(cr);
         }},
        {"Wrapper",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.36, -0.26);
             cairo_curve_to(cr, -0.12, -0.16, 0.12, -0.16, 0.36, -0.26);
             cairo_line_to(cr, 0.04, 0.4);
             cairo_line_to(cr, -0.04, 0.4);
             cairo_close_path(cr);
             Stroke(cr, kLine * 0.9);
             cairo_move_to(cr, -0.1, -0.18);
             cairo_line_to(cr, 0.0, 0.38);
             Stroke(cr, kLine * 0.6);
         }},
        {"Bow",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, 0, 0);
             cairo_curve_to(cr, -0.15, -0.3, -0.42, -0.22, -0.4, 0.0);
             cairo_curve_to(cr, -0.38, 0.2, -0.15, 0.15, 0, 0);
             cairo_move_to(cr, 0, 0);
             cairo_curve_to(cr, 0.15, -0.3, 0.42, -0.22, 0.4, 0.0);
             cairo_curve_to(cr, 0.38, 0.2, 0.15, 0.15, 0, 0);
             Stroke(cr, kLine * 0.9);
             cairo_move_to(cr, -0.04, 0.04);
             cairo_line_to(cr, -0.18, 0.38);
             cairo_move_to(cr, 0.04, 0.04);
             cairo_line_to(cr, 0.18, 0.38);
             Stroke(cr, kLine * 0.9);
             Circle(cr, 0, 0, 0.08);
             cairo_fill(cr);
         }},
        {"Pot",
         [](cairo_t* cr, double) {
             RoundedRect(cr, -0.36, -0.12, 0.72, 0.14, 0.04);
             Stroke(cr, kLine * 0.9);
             cairo_move_to(cr, -0.28, 0.02);
             cairo_line_to(cr, -0.2, 0.38);
             cairo_line_to(cr, 0.2, 0.38);
             cairo_line_to(cr, 0.28, 0.02);
             Stroke(cr, kLine * 0.9);
             cairo_move_to(cr, 0, -0.14);
             cairo_curve_to(cr, -0.02, -0.26, -0.12, -0.34, -0.22, -0.36);
             cairo_move_to(cr, 0, -0.14);
             cairo_curve_to(cr, 0.04, -0.3, 0.14, -0.36, 0.24, -0.38);
             Stroke(cr, kLine * 0.8);
         }},
        {"Background",
         [](cairo_t* cr, double) {
             RoundedRect(cr, -0.4, -0.32, 0.8, 0.64, 0.1);
             Stroke(cr, kLine * 0.9);
             cairo_move_to(cr, -0.3, 0.24);
             cairo_line_to(cr, -0.1, 0.0);
             cairo_line_to(cr, 0.04, 0.14);
             cairo_line_to(cr, 0.14, 0.04);
             cairo_line_to(cr, 0.3, 0.24);
             Stroke(cr, kLine * 0.8);
             Circle(cr, 0.16, -0.14, 0.07);
             cairo_fill(cr);
         }},
        {"Backspace",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.42, 0);
             cairo_line_to(cr, -0.18, -0.26);
             cairo_line_to(cr, 0.4, -0.26);
             cairo_line_to(cr, 0.4, 0.26);
             cairo_line_to(cr, -0.18, 0.26);
             cairo_close_path(cr);
             Stroke(cr, kLine * 0.9);
             cairo_move_to(cr, -0.02, -0.1);
             cairo_line_to(cr, 0.2, 0.1);
             cairo_move_to(cr, 0.2, -0.1);
             cairo_line_to(cr, -0.02, 0.1);
             Stroke(cr, kLine * 0.9);
         }},
        {"Shift",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, 0, -0.38);
             cairo_line_to(cr, 0.36, 0.02);
             cairo_line_to(cr, 0.15, 0.02);
             cairo_line_to(cr, 0.15, 0.34);
             cairo_line_to(cr, -0.15, 0.34);
             cairo_line_to(cr, -0.15, 0.02);
             cairo_line_to(cr, -0.36, 0.02);
             cairo_close_path(cr);
             Stroke(cr, kLine * 0.9);
         }},
        {"Enter",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, 0.32, -0.32);
             cairo_line_to(cr, 0.32, 0.08);
             cairo_line_to(cr, -0.3, 0.08);
             Stroke(cr, kLine);
             // Retraces the end of the line to add the head; its tip at -0.32 lies slightly beyond
             // the line's own end at -0.3.
             Arrow(cr, 0.0, 0.08, -0.32, 0.08, 0.18);
             Stroke(cr, kLine);
         }},
        {"Music", [](cairo_t* cr, double) { Music(cr); }},
        {"MusicOff",
         [](cairo_t* cr, double) {
             Music(cr);
             Slash(cr);
         }},
        {"Sound",
         [](cairo_t* cr, double) {
             Speaker(cr);
             // Each wave spans 0.9 radians (about 52 degrees) above and below the horizontal. They
             // are stroked one at a time, because a second cairo_arc on the same path would be
             // joined to the first by a straight line.
             cairo_arc(cr, 0.04, 0, 0.18, -0.9, 0.9);
             Stroke(cr, kLine * 0.8);
             cairo_arc(cr, 0.04, 0, 0.33, -0.9, 0.9);
             Stroke(cr, kLine * 0.8);
         }},
        {"SoundOff",
         [](cairo_t* cr, double) {
             Speaker(cr);
             cairo_move_to(cr, 0.14, -0.14);
             cairo_line_to(cr, 0.38, 0.14);
             cairo_move_to(cr, 0.38, -0.14);
             cairo_line_to(cr, 0.14, 0.14);
             Stroke(cr, kLine * 0.8);
         }},
        {"Vibrate",
         [](cairo_t* cr, double) {
             RoundedRect(cr, -0.15, -0.36, 0.3, 0.72, 0.07);
             Stroke(cr, kLine * 0.9);
             // The factor mirrors the zigzag to both sides of the phone. Each pass begins with a
             // move, so the single stroke after the loop draws two separate lines.
             for (double side : {-1.0, 1.0}) {
                 cairo_move_to(cr, side * 0.27, -0.2);
                 cairo_line_to(cr, side * 0.36, -0.1);
                 cairo_line_to(cr, side * 0.27, 0.0);
                 cairo_line_to(cr, side * 0.36, 0.1);
                 cairo_line_to(cr, side * 0.27, 0.2);
             }
             Stroke(cr, kLine * 0.7);
         }},
        {"Hand",
         [](cairo_t* cr, double) {
             // A pointing hand for walk-through hints.
             RoundedRect(cr, -0.07, -0.42, 0.14, 0.46, 0.07);
             cairo_fill(cr);
             RoundedRect(cr, -0.26, -0.06, 0.5, 0.44, 0.14);
             cairo_fill(cr);
             // The two folded fingers overlap the palm and each other. Every part is filled
             // separately, so the overlaps stay solid under either fill rule.
             for (double x : {0.1, 0.2}) {
                 RoundedRect(cr, x - 0.02, -0.14, 0.12, 0.26, 0.06);
                 cairo_fill(cr);
             }
             RoundedRect(cr, -0.34, -0.02, 0.14, 0.26, 0.07);
             cairo_fill(cr);
         }},
        {"Drag",
         [](cairo_t* cr, double) {
             Arrow(cr, 0, 0, 0, -0.36, 0.14);
             Arrow(cr, 0, 0, 0, 0.36, 0.14);
             Arrow(cr, 0, 0, -0.36, 0, 0.14);
             Arrow(cr, 0, 0, 0.36, 0, 0.14);
             Stroke(cr, kLine);
         }},
        {"ScaleRotate",
         [](cairo_t* cr, double) {
             // A turning arc (rotate) round a small diagonal double arrow (scale).
             cairo_arc(cr, 0, 0, 0.38, kPi * 0.2, kPi * 1.75);
             Stroke(cr, kLine);
             // The arc ends at 1.75 pi, near (0.27, -0.27). This arrow runs through that point at
             // 45 degrees, along the arc's direction there, so its head reads as the end of the
             // turn.
             Arrow(cr, 0.18, -0.36, 0.3, -0.24, 0.14);
             Stroke(cr, kLine);
             // Two arrows leaving the middle in opposite directions make one double-headed arrow.
             Arrow(cr, 0.0, 0.0, 0.16, -0.16, 0.1);
             Arrow(cr, 0.0, 0.0, -0.16, 0.16, 0.1);
             Stroke(cr, kLine * 0.8);
         }},
        {"Mirror",
         [](cairo_t* cr, double) {
             // The halves are mirror images about x = 0, the left one filled and the right one
             // outlined, with the gap between them serving as the axis.
             cairo_move_to(cr, -0.06, -0.32);
             cairo_line_to(cr, -0.38, 0.28);
             cairo_line_to(cr, -0.06, 0.28);
             cairo_close_path(cr);
             cairo_fill(cr);
             cairo_move_to(cr, 0.06, -0.32);
             cairo_line_to(cr, 0.38, 0.28);
             cairo_line_to(cr, 0.06, 0.28);
             cairo_close_path(cr);
             Stroke(cr, kLine * 0.7);
         }},
        {"Delete",
         [](cairo_t* cr, double) {
             cairo_move_to(cr, -0.32, -0.22);
             cairo_line_to(cr, 0.32, -0.22);
             Stroke(cr, kLine);
             cairo_move_to(cr, -0.1, -0.22);
             cairo_line_to(cr, -0.08, -0.34);
             cairo_line_to(cr, 0.08, -0.34);
             cairo_line_to(cr, 0.1, -0.22);
             Stroke(cr, kLine * 0.8);
             cairo_move_to(cr, -0.24, -0.14);
             cairo_line_to(cr, -0.18, 0.36);
             cairo_line_to(cr, 0.18, 0.36);
             cairo_line_to(cr, 0.24, -0.14);
             Stroke(cr, kLine);
             cairo_move_to(cr, -0.06, -0.04);
             cairo_line_to(cr, -0.05, 0.24);
             cairo_move_to(cr, 0.06, -0.04);
             cairo_line_to(cr, 0.05, 0.24);
             Stroke(cr, kLine * 0.6);
         }},
    };
    return table;
}

}  // namespace

// Kept by hand alongside Table, in an order of its own, whereas the map sorts by key. Both hold
// the same 38 names at present. A name added only here makes DrawGlyph return false, and one added
// only to the table draws but is not listed.
const std::vector<std::string>& GlyphNames() {
    static const std::vector<std::string> names = {
        "Home",   "Settings", "CameraOn", "CameraOff", "SwapCamera", "TextBoxOn", "TextBoxOff", "Help",
        "Done",   "Save",     "Share",    "Next",      "Back",       "Close",     "Collection", "Play",
        "Flower", "Wrapper",  "Bow",      "Pot",       "Background", "Backspace", "Shift",      "Enter",
        "Music",  "MusicOff", "Sound",    "SoundOff",  "Vibrate",    "Hand",      "Drag",       "ScaleRotate",
        "Mirror", "Delete",   "Undo",     "Redo",      "ToFront",    "ToBack"};
    return names;
}

// Draws the glyph centred on the current origin, so the caller translates first and sets the
// source. An unknown name returns false before the context is touched. Start with an empty path,
// since leftovers would be painted with the first stroke or fill. `size` must not be 0, as cairo
// puts a context into an error state when scaled by zero. Parts are painted one after another, so
// a translucent source shows darker where they overlap.
bool DrawGlyph(cairo_t* cr, const std::string& name, double size) {
    const auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return false;
    // Besides the scale, this pair undoes the line width, cap and join that the glyph sets, so the
    // caller's settings survive.
    cairo_save(cr);
    cairo_scale(cr, size, size);
    it->second(cr, size);
    cairo_restore(cr);
    return true;
}

}  // namespace assetgen
