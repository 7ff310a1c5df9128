// Skeletal figures: the logo and the home screen's figure. Each is a set of
// part pictures (written under Spine/NAME/) and a skeleton file
// (Spine/NAME.skel.json) with bones, slots, one skin and the animations
// "appear" and "idle". A part picture is drawn with its pivot on its bone's
// origin. Skeleton space is in pixels with y up and its origin at the centre
// of the figure's width x height box; the root bone sits at the bottom centre.
#include "Flowers.h"
#include "Jobs.h"
#include "Paper.h"
#include "Palette.h"

#include <cmath>
#include <map>
#include <memory>

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

// A bone's setup pose relative to its parent, with the rotation in degrees, counter-clockwise
// because y points up. An empty parent marks a root.
struct BoneDef {
    std::string name, parent;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// One slot with the single picture it shows. The pivot is measured with y down, as cairo draws,
// and is converted when the figure is written.
struct PartDef {
    std::string slot, bone;
    std::unique_ptr<Canvas> picture;
    double pivotX = 0, pivotY = 0;  // pixels from the picture's top-left
};

// Collects bones, parts and animations in memory; nothing reaches the AssetWriter until Write.
// Bones have to be added parent first, because Preview works out their matrices in one pass over
// the list.
class Figure {
  public:
    Figure(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

    void Bone(BoneDef b) { bones_.push_back(std::move(b)); }
    // Parts are drawn in the order they are added (the slot order).
    Canvas& Part(const std::string& slot, const std::string& bone, int w, int h, double pivotX, double pivotY) {
        // The canvas lives on the heap, so the returned reference stays valid when parts_ grows
        // and moves its elements.
        parts_.push_back({slot, bone, std::make_unique<Canvas>(w, h), pivotX, pivotY});
        return *parts_.back().picture;
    }
    Json& Animation(const std::string& name, double duration) {
        // An ordered_json object keeps its members in a vector, so adding another animation can
        // move this one and leave the returned reference dangling. Fill in one animation
        // completely before asking for the next.
        Json& a = animations_[name];
        a["duration"] = duration;
        a["bones"] = Json::object();
        a["slots"] = Json::object();
        a["events"] = Json::array();
        return a;
    }

    void Write(AssetWriter& out) const;

  private:
    void Preview(Canvas& c) const;

    std::string name_;
    int width_, height_;
    std::vector<BoneDef> bones_;
    std::vector<PartDef> parts_;
    Json animations_ = Json::object();
};

// Writes the part pictures first, collecting slots and attachments on the way, then the skeleton
// data that refers to them by path, and last a preview. Slots follow the order of parts_, which is
// the drawing order.
void Figure::Write(AssetWriter& out) const {
    Json j;
    j["name"] = name_;
    j["width"] = width_;
    j["height"] = height_;
    Json bones = Json::array();
    for (const auto& b : bones_) {
        bones.push_back({{"name", b.name},
                         {"parent", b.parent},
                         {"x", b.x},
                         {"y", b.y},
                         {"rotation", b.rotation},
                         {"scaleX", b.scaleX},
                         {"scaleY", b.scaleY}});
    }
    j["bones"] = bones;
    Json slots = Json::array();
    Json attachments = Json::object();
    for (const auto& p : parts_) {
        const std::string path = "Spine/" + name_ + "/" + p.slot;
        // The attachment has the same name as its slot; the skin built below maps that name to the
        // picture's path.
        slots.push_back({{"name", p.slot}, {"bone", p.bone}, {"attachment", p.slot}, {"color", "ffffffff"}});
        attachments[p.slot] = path;
        SpriteMeta meta;
        // Turns pixels from the top left into 0..1 from the bottom left. The logo's left leaf,
        // with pivot 140, 80 in a 150 x 90 picture, gets 140 / 150 = 0.933 and 1 - 80 / 90 =
        // 0.111.
        meta.pivotX = p.pivotX / p.picture->width();
        meta.pivotY = 1.0 - p.pivotY / p.picture->height();
        out.Picture(path, *p.picture, meta, "Skeleton parts");
    }
    j["slots"] = slots;
    // The explicit array keeps the single skin inside a list instead of leaving the library to
    // infer the type from the braces.
    j["skins"] = Json::array({{{"name", "default"}, {"attachments", attachments}}});
    j["animations"] = animations_;
    out.Data("Spine/" + name_, j, ".skel.json");
    Canvas preview(width_, height_);
    Preview(preview);
    out.Preview("Skeletons", name_, "setup pose", preview);
}

// The setup pose assembled, for the contact sheet.
void Figure::Preview(Canvas& c) const {
    cairo_t* cr = c.cr();
    std::map<std::string, cairo_matrix_t> world;
    for (const auto& b : bones_) {
        cairo_matrix_t local;
        // Cairo applies the latest matrix call to a point first, so a point is scaled, then
        // rotated, then moved to the bone's position in its parent.
        cairo_matrix_init_translate(&local, b.x, b.y);
        cairo_matrix_rotate(&local, b.rotation * kPi / 180);
        cairo_matrix_scale(&local, b.scaleX, b.scaleY);
        cairo_matrix_t m = local;
        // The product applies local first and the parent's world matrix second. The parent has to
        // be in the map already; looking up an absent name would insert a zeroed matrix and
        // collapse the bone.
        if (!b.parent.empty()) cairo_matrix_multiply(&m, &local, &world[b.parent]);
        world[b.name] = m;
    }
    for (const auto& p : parts_) {
        cairo_save(cr);
        // Skeleton space (y up, origin at the box centre) to picture space.
        cairo_translate(cr, width_ / 2.0, height_ / 2.0);
        cairo_scale(cr, 1, -1);
        cairo_transform(cr, &world[p.bone]);
        // The second flip cancels the first for the picture itself, which would otherwise appear
        // upside down, while the bone's position and rotation still count in y-up space.
        cairo_scale(cr, 1, -1);
        // Shifts the picture so that its pivot lands on the bone's origin. The logo's title bone
        // is at y = -230 + 110 = -120, so the picture's centre is drawn 230 + 120 = 350 pixels
        // from the top.
        cairo_set_source_surface(cr, p.picture->surface(), -p.pivotX, -p.pivotY);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

// Keyframe helpers; `curve` applies to the segment from this key to the next.
Json Key(double time, const char* curve = nullptr) {
    Json k;
    k["time"] = time;
    // Without a curve the field is left out altogether, as on a timeline's last key, which has no
    // segment after it.
    if (curve) k["curve"] = curve;
    return k;
}
Json Translate(double time, double x, double y, const char* curve = nullptr) {
    Json k = Key(time, curve);
    k["x"] = x;
    k["y"] = y;
    return k;
}
Json Rotate(double time, double angle, const char* curve = nullptr) {
    Json k = Key(time, curve);
    k["angle"] = angle;
    return k;
}
Json Scale(double time, double x, double y, const char* curve = nullptr) {
    Json k = Key(time, curve);
    k["x"] = x;
    k["y"] = y;
    return k;
}
Json Alpha(double time, double value, const char* curve = nullptr) {
    Json k = Key(time, curve);
    k["value"] = value;
    return k;
}

// Draws a four-pointed star with its tips at the middle of each edge. Both control points of a
// side coincide 4 pixels from the centre on each axis, which pulls the sides inward. All positions
// across and down start from half the width, so the canvas should be square.
void Sparkle(Canvas& c, Color color) {
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0;
    cairo_move_to(cr, m, 0);
    cairo_curve_to(cr, m + 4, m - 4, m + 4, m - 4, c.width(), m);
    cairo_curve_to(cr, m + 4, m + 4, m + 4, m + 4, m, c.height());
    cairo_curve_to(cr, m - 4, m + 4, m - 4, m + 4, 0, m);
    cairo_curve_to(cr, m - 4, m - 4, m - 4, m - 4, m, 0);
    SetColor(cr, color);
    cairo_fill(cr);
}

FlowerDesign EmblemSpec() {
    FlowerDesign s = FlowerFor(1, 8);  // a peony
    s.petal = palette::Rose();
    s.tip = Hex(0xFFD3E0);
    return s;
}

void Logo(AssetWriter& out) {
    Figure f("Logo", 760, 460);
    // Half of the 460-pixel height below the centre, which puts the root on the bottom edge of the
    // box.
    f.Bone({"root", "", 0, -230});
    f.Bone({"emblem", "root", 0, 330});
    // The leaves hang from the emblem, so they follow its turning and scaling as well as their own
    // keys.
    f.Bone({"leafL", "emblem", -40, -40, 0});
    f.Bone({"leafR", "emblem", 40, -40, 0});
    f.Bone({"title", "root", 0, 110});
    f.Bone({"sparkleA", "root", 300, 260});
    f.Bone({"sparkleB", "root", -310, 200});
    {
        // The leaves are added before the emblem, so the bloom is painted over their inner ends.
        Canvas& c = f.Part("leafL", "leafL", 150, 90, 140, 80);
        // Repeats the pivot passed to Part, so drawing starts from the bone's origin. The two
        // numbers have to change together or the leaf would swing about the wrong point.
        cairo_translate(c.cr(), 140, 80);
        // This angle and the right leaf's -0.45 mirror each other about the vertical, both
        // pointing upward since y runs down here.
        DrawLeaf(c.cr(), Hex(0x6CC07A), 130, 50, kPi + 0.45);
    }
    {
        Canvas& c = f.Part("leafR", "leafR", 150, 90, 10, 80);
        cairo_translate(c.cr(), 10, 80);
        DrawLeaf(c.cr(), Hex(0x6CC07A), 130, 50, -0.45);
    }
    {
        Canvas& c = f.Part("emblem", "emblem", 220, 220, 110, 110);
        cairo_translate(c.cr(), 110, 110);
        DrawBloom(c.cr(), EmblemSpec(), 100);
    }
    {
        Canvas& c = f.Part("title", "title", 740, 200, 370, 100);
        cairo_t* cr = c.cr();
        cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 132);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, "Velumbra", &ext);
        // Centres the word on the pivot at 370, 100. The y bearing is negative for ink above the
        // baseline: -96 would put the baseline at 148 and the top of the letters at 52, equally
        // far from 100. This suits a word without descenders.
        const double x = 370 - ext.x_advance / 2;
        const double baseline = 100 - ext.y_bearing / 2;
        // Soft shadow, a white outline and a rose-to-plum face.
        SoftShadow(
            c,
            [&](cairo_t* l) {
                // The callback draws on the context it is handed, so it sets the font and size
                // itself to match the face below.
                cairo_select_font_face(l, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(l, 132);
                cairo_move_to(l, x, baseline);
                cairo_text_path(l, "Velumbra");
                cairo_set_line_width(l, 22);
                cairo_stroke(l);
            },
            0, 8, 12, palette::Shadow());
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, "Velumbra");
        // Round joins keep the thick outline from growing spikes at sharp letter corners.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 20);
        SetColor(cr, palette::White());
        // The path is kept for the face, which covers the inner half of the stroke, so about 10 of
        // its 20 pixels show around the letters.
        cairo_stroke_preserve(cr);
        FillVertical(cr, baseline - ext.height, palette::Rose(), baseline, Hex(0x9A4F86));
        // Drops whatever path is left, so it can't join a later drawing on this canvas.
        cairo_new_path(cr);
    }
    Sparkle(f.Part("sparkleA", "sparkleA", 64, 64, 32, 32), palette::Gold());
    Sparkle(f.Part("sparkleB", "sparkleB", 48, 48, 24, 24), Hex(0xFFFFFF));

    Json& appear = f.Animation("appear", 1.2);
    // Values are relative to the setup pose: movement and rotation settle at 0 and scale at 1,
    // though the title's bone itself sits at 0, 110.
    appear["bones"]["root"]["scale"] = {Scale(0, 0.3, 0.3, "outBack"), Scale(0.6, 1, 1)};
    appear["bones"]["emblem"]["rotate"] = {Rotate(0, -120, "outBack"), Rotate(0.7, 0)};
    appear["bones"]["emblem"]["scale"] = {Scale(0, 0, 0, "outBack"), Scale(0.6, 1, 1)};
    // Two equal keys hold a value until its turn comes. The left leaf stays at zero size until
    // 0.45 s and the right one until 0.5 s, so they open one after the other.
    appear["bones"]["leafL"]["scale"] = {Scale(0, 0, 0), Scale(0.45, 0, 0, "outBack"), Scale(0.85, 1, 1)};
    appear["bones"]["leafR"]["scale"] = {Scale(0, 0, 0), Scale(0.5, 0, 0, "outBack"), Scale(0.9, 1, 1)};
    // Starts 40 pixels lower, since y points up, and holds there while the title is still
    // invisible.
    appear["bones"]["title"]["translate"] = {Translate(0, 0, -40), Translate(0.3, 0, -40, "outBack"),
                                             Translate(0.8, 0, 0)};
    appear["slots"]["title"]["alpha"] = {Alpha(0, 0), Alpha(0.3, 0, "outQuad"), Alpha(0.7, 1)};
    for (const char* s : {"sparkleA", "sparkleB"}) {
        // The sparkles stay hidden until 0.6 s, flash to full strength at 0.85 s and are gone
        // again when the animation ends at 1.2 s.
        appear["slots"][s]["alpha"] = {Alpha(0, 0), Alpha(0.6, 0, "outQuad"), Alpha(0.85, 1, "inQuad"), Alpha(1.2, 0)};
        appear["bones"][s]["scale"] = {Scale(0, 0.2, 0.2), Scale(0.6, 0.2, 0.2, "outBack"), Scale(0.9, 1.2, 1.2),
                                       Scale(1.2, 0.6, 0.6)};
    }
    // Timed to the moment when the root and the emblem reach full size.
    appear["events"] = Json::array({{{"time", 0.6}, {"name", "shine"}}});

    // Idle: gentle sway and breathing; every timeline ends where it starts.
    Json& idle = f.Animation("idle", 3.0);
    idle["bones"]["emblem"]["rotate"] = {Rotate(0, 0, "inOutSine"), Rotate(0.75, 6, "inOutSine"),
                                         Rotate(1.5, 0, "inOutSine"), Rotate(2.25, -6, "inOutSine"), Rotate(3.0, 0)};
    idle["bones"]["emblem"]["scale"] = {Scale(0, 1, 1, "inOutSine"), Scale(1.5, 1.05, 1.05, "inOutSine"),
                                        Scale(3.0, 1, 1)};
    // The leaves turn in opposite directions, so both rise together and sink together.
    idle["bones"]["leafL"]["rotate"] = {Rotate(0, 0, "inOutSine"), Rotate(1.5, -8, "inOutSine"), Rotate(3.0, 0)};
    idle["bones"]["leafR"]["rotate"] = {Rotate(0, 0, "inOutSine"), Rotate(1.5, 8, "inOutSine"), Rotate(3.0, 0)};
    idle["bones"]["title"]["translate"] = {Translate(0, 0, 0, "inOutSine"), Translate(1.5, 0, 6, "inOutSine"),
                                           Translate(3.0, 0, 0)};
    // The first sparkle peaks at 1.0 s and rests from 2.0 s; the second rests until 1.5 s and
    // peaks at 2.25 s, so they twinkle in turn.
    idle["bones"]["sparkleA"]["scale"] = {Scale(0, 0.6, 0.6, "inOutSine"), Scale(1.0, 1.2, 1.2, "inOutSine"),
                                          Scale(2.0, 0.6, 0.6), Scale(3.0, 0.6, 0.6)};
    idle["slots"]["sparkleA"]["alpha"] = {Alpha(0, 0.2, "inOutSine"), Alpha(1.0, 1, "inOutSine"), Alpha(2.0, 0.2),
                                          Alpha(3.0, 0.2)};
    idle["bones"]["sparkleB"]["scale"] = {Scale(0, 0.6, 0.6), Scale(1.5, 0.6, 0.6, "inOutSine"),
                                          Scale(2.25, 1.2, 1.2, "inOutSine"), Scale(3.0, 0.6, 0.6)};
    idle["slots"]["sparkleB"]["alpha"] = {Alpha(0, 0.2), Alpha(1.5, 0.2, "inOutSine"), Alpha(2.25, 1, "inOutSine"),
                                          Alpha(3.0, 0.2)};
    f.Write(out);
}

void HomeFigure(AssetWriter& out) {
    Figure f("HomeFigure", 560, 760);
    f.Bone({"root", "", 0, -380});
    f.Bone({"body", "root", 0, 20});
    // The side stems lean 24 degrees outward, left and right, which fans the flowers. The appear
    // animation uses the same angles to undo this lean at its start.
    f.Bone({"stemL", "body", -60, 330, 24});
    f.Bone({"stemC", "body", 0, 350, 0});
    f.Bone({"stemR", "body", 60, 330, -24});
    f.Bone({"armL", "body", -120, 200, 0});
    f.Bone({"armR", "body", 120, 200, 0});
    f.Bone({"eyeL", "body", -44, 200});
    f.Bone({"eyeR", "body", 44, 200});
    {
        // Hangs from the root rather than the body, so the body's breathing does not stretch the
        // shadow.
        Canvas& c = f.Part("shadow", "root", 320, 60, 160, 30);
        cairo_save(c.cr());
        cairo_translate(c.cr(), 160, 30);
        cairo_scale(c.cr(), 150, 22);
        Circle(c.cr(), 0, 0, 1);
        // The scale is undone before filling while the ellipse stays in the path, so the gradient
        // below is measured in plain pixels.
        cairo_restore(c.cr());
        cairo_pattern_t* g = cairo_pattern_create_radial(160, 30, 0, 160, 30, 150);
        AddStop(g, 0, Color{0.35, 0.16, 0.3, 0.35});
        AddStop(g, 1, Color{0.35, 0.16, 0.3, 0});
        cairo_set_source(c.cr(), g);
        cairo_fill(c.cr());
        cairo_pattern_destroy(g);
    }
    // Three flowers on stems, each pivoting at its stem's foot.
    const int keys[] = {3, 7, 0};  // blossom, rose, daisy of the garden set
    const char* stems[] = {"stemL", "stemC", "stemR"};
    for (int i = 0; i < 3; ++i) {
        // Indexing the literal gives one letter, which makes the slots flowerL, flowerC and
        // flowerR. The pivot 100, 322 is where the stem's curve begins.
        Canvas& c = f.Part(std::string("flower") + "LCR"[i], stems[i], 200, 330, 100, 322);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 100, 322);
        cairo_curve_to(cr, 104, 250, 96, 180, 100, 110);
        SetColor(cr, Hex(0x4E9A4A));
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 100, 230);
        // The left flower's leaf points up to the left, the other two up to the right.
        DrawLeaf(cr, Hex(0x5DB35A), 70, 28, i == 0 ? -kPi * 0.8 : -kPi * 0.2);
        cairo_restore(cr);
        // Not restored, because the bloom is the last thing drawn on this canvas.
        cairo_translate(cr, 100, 96);
        FlowerDesign s = FlowerFor(1, keys[i]);
        if (i == 1) s.petal = palette::Rose();
        DrawBloom(cr, s, 88);
    }
    for (int side = 0; side < 2; ++side) {
        const double dir = side == 0 ? -1 : 1;
        // The pivot sits 10 pixels from the inner edge of either picture: 130 of 140 on the left,
        // 10 on the right.
        Canvas& c = f.Part(side == 0 ? "armL" : "armR", side == 0 ? "armL" : "armR", 140, 90, side == 0 ? 130 : 10, 60);
        cairo_translate(c.cr(), side == 0 ? 130 : 10, 60);
        DrawLeaf(c.cr(), Hex(0x6CC07A), 120, 46, dir < 0 ? kPi + 0.35 : -0.35);
    }
    {
        // The body: a kraft cone with a happy face.
        Canvas& c = f.Part("body", "body", 360, 380, 180, 370);
        cairo_t* cr = c.cr();
        // One outline serves both the shadow and the clip, so they can't drift apart. It is
        // symmetric about x = 180, the pivot's column.
        auto path = [](cairo_t* l) {
            cairo_new_path(l);
            cairo_move_to(l, 20, 40);
            cairo_curve_to(l, 120, 70, 240, 70, 340, 40);
            cairo_curve_to(l, 310, 200, 230, 330, 190, 366);
            cairo_curve_to(l, 184, 372, 176, 372, 170, 366);
            cairo_curve_to(l, 130, 330, 50, 200, 20, 40);
            cairo_close_path(l);
        };
        SoftShadow(
            c,
            [&](cairo_t* l) {
                path(l);
                cairo_fill(l);
            },
            0, 6, 10, palette::Shadow());
        cairo_save(cr);
        path(cr);
        // Keeps the pattern and the shading inside the cone; the restore below lifts the clip
        // again for the face and the bow.
        cairo_clip(cr);
        PaintFinish(cr, {Hex(0xF9C9D6), Hex(0xFFFFFF, 0.8), Pattern::Dots, 0.8}, 0, 0, 360, 380, 9);
        cairo_pattern_t* g = cairo_pattern_create_linear(20, 0, 340, 0);
        AddStop(g, 0, Color{0.3, 0.1, 0.2, 0.25});
        // The lightest band lies left of the middle, at 20 + 0.4 * 320 = 148, and both edges are
        // darkened to make the cone look round.
        AddStop(g, 0.4, Color{1, 1, 1, 0.1});
        AddStop(g, 1, Color{0.3, 0.1, 0.2, 0.3});
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        // Blush and smile (eyes are their own parts so they can blink).
        for (double x : {110.0, 250.0}) {
            cairo_save(cr);
            cairo_translate(cr, x, 200);
            cairo_scale(cr, 24, 13);
            Circle(cr, 0, 0, 1);
            // Restoring before the fill leaves the squashed circle in the path. The cheeks sit 70
            // pixels to either side of the centre line.
            cairo_restore(cr);
            SetColor(cr, Hex(0xF27BA0, 0.55));
            cairo_fill(cr);
        }
        // With y down these angles cover the bottom of the circle, from lower right to lower left,
        // which gives a smile.
        cairo_arc(cr, 180, 196, 26, 0.25 * kPi, 0.75 * kPi);
        SetColor(cr, palette::Plum());
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // A bow at the waist.
        cairo_save(cr);
        cairo_translate(cr, 180, 300);
        // The factor d mirrors one loop to the other side; both go into the same path and are
        // filled together.
        for (double d : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, d * 20, -30, d * 56, -24, d * 52, 0);
            cairo_curve_to(cr, d * 50, 20, d * 20, 16, 0, 0);
        }
        SetColor(cr, palette::Mint());
        cairo_fill(cr);
        Circle(cr, 0, 0, 10);
        SetColor(cr, palette::MintDeep());
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (const char* eye : {"eyeL", "eyeR"}) {
        // The pivot is the eye's centre, so squeezing the bone's y scale closes the eye towards
        // its middle.
        Canvas& c = f.Part(eye, eye, 40, 48, 20, 24);
        cairo_save(c.cr());
        cairo_translate(c.cr(), 20, 24);
        cairo_scale(c.cr(), 14, 19);
        Circle(c.cr(), 0, 0, 1);
        cairo_restore(c.cr());
        SetColor(c.cr(), palette::Plum());
        cairo_fill(c.cr());
        // The highlight is on the upper left of both eyes rather than mirrored, as if lit from one
        // side.
        Circle(c.cr(), 15, 16, 5);
        SetColor(c.cr(), palette::White());
        cairo_fill(c.cr());
    }

    Json& appear = f.Animation("appear", 1.0);
    appear["bones"]["root"]["translate"] = {Translate(0, 0, -220, "outBack"), Translate(0.55, 0, 0)};
    appear["bones"]["root"]["scale"] = {Scale(0, 0.4, 0.4, "outBack"), Scale(0.55, 1, 1)};
    // Equal to the stems' setup rotations. Starting at the negative cancels the lean, 24 - 24 = 0,
    // so every flower starts upright and then fans out.
    const double spread[] = {24, 0, -24};
    for (int i = 0; i < 3; ++i) {
        // Starts are 0.35, 0.45 and 0.55 s. The last rotation ends at 0.55 + 0.45 = 1.0, exactly
        // the animation's duration, so a longer delay needs a longer animation.
        const double t0 = 0.35 + i * 0.1;
        appear["bones"][stems[i]]["scale"] = {Scale(0, 0, 0), Scale(t0, 0, 0, "outBack"), Scale(t0 + 0.4, 1, 1)};
        appear["bones"][stems[i]]["rotate"] = {Rotate(0, -spread[i]), Rotate(t0, -spread[i], "outBack"),
                                               Rotate(t0 + 0.45, 0)};
    }
    // A clockwise turn raises the left arm and a counter-clockwise one the right, hence the
    // opposite signs.
    appear["bones"]["armL"]["rotate"] = {Rotate(0, 0), Rotate(0.5, -30, "outBack"), Rotate(1.0, 0)};
    appear["bones"]["armR"]["rotate"] = {Rotate(0, 0), Rotate(0.5, 30, "outBack"), Rotate(1.0, 0)};
    appear["slots"]["shadow"]["alpha"] = {Alpha(0, 0, "outQuad"), Alpha(0.5, 1)};
    // Matches the root's last keys at 0.55 s; move them together so the event still marks the
    // landing.
    appear["events"] = Json::array({{{"time", 0.55}, {"name", "land"}}});

    Json& idle = f.Animation("idle", 2.4);
    // Widening by 3% while flattening by 3% keeps the area nearly the same, 1.03 * 0.97 = 0.9991.
    // Stems, arms and eyes are children of this bone and move along.
    idle["bones"]["body"]["scale"] = {Scale(0, 1, 1, "inOutSine"), Scale(0.6, 1.03, 0.97, "inOutSine"),
                                      Scale(1.2, 1, 1, "inOutSine"), Scale(1.8, 1.03, 0.97, "inOutSine"),
                                      Scale(2.4, 1, 1)};
    // The middle flower swings against its neighbours, and the sizes differ, so the three don't
    // move as one.
    const double sway[] = {6, -4, 5};
    for (int i = 0; i < 3; ++i) {
        idle["bones"][stems[i]]["rotate"] = {Rotate(0, 0, "inOutSine"), Rotate(0.6, sway[i], "inOutSine"),
                                             Rotate(1.2, 0, "inOutSine"), Rotate(1.8, -sway[i], "inOutSine"),
                                             Rotate(2.4, 0)};
    }
    idle["bones"]["armL"]["rotate"] = {Rotate(0, 0, "inOutSine"), Rotate(1.2, -12, "inOutSine"), Rotate(2.4, 0)};
    idle["bones"]["armR"]["rotate"] = {Rotate(0, 0, "inOutSine"), Rotate(1.2, 12, "inOutSine"), Rotate(2.4, 0)};
    for (const char* eye : {"eyeL", "eyeR"}) {
        // A blink takes 0.2 s: the eye closes to a tenth of its height at 2.0 s and is open again
        // at 2.1 s. The key at 2.4 s repeats the first, so the loop joins.
        idle["bones"][eye]["scale"] = {Scale(0, 1, 1), Scale(1.9, 1, 1, "inQuad"), Scale(2.0, 1, 0.1, "outQuad"),
                                       Scale(2.1, 1, 1), Scale(2.4, 1, 1)};
    }
    idle["slots"]["shadow"]["alpha"] = {Alpha(0, 1, "inOutSine"), Alpha(1.2, 0.85, "inOutSine"), Alpha(2.4, 1)};
    f.Write(out);
}

}  // namespace

// Each call builds and writes its own Figure, so the two share no state; their order decides which
// is handed to the writer first.
void GenerateSkeletons(AssetWriter& out) {
    Logo(out);
    HomeFigure(out);
}

}  // namespace assetgen
