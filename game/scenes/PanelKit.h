#pragma once
// PanelKit: the one kit the screens' templates are authored with (one file
// a screen, under game/scenes/screens/) — UI nodes placed in reference
// pixels, the game's pictures, labels, pill and round buttons, and the common
// panel card (a dim over the screen, a cream card with a rose title ribbon, a
// pop-in show and a shrink-away hide animation).
//
// Layout is written in the coordinates of the screen plans: reference pixels
// of the 1080x1920 portrait screen, origin at the top-left, x right, y down.
// A Box is a node's top-left corner and size there (or inside its parent
// card); PlaceBox puts a node on its box and says which edge or corner of the
// parent it keeps its distance from on a taller or wider screen (Keep::...);
// PlaceBand lays a band across the whole width; Row, RowToRight, SpreadRow
// and Column space items and refuse (throw std::invalid_argument) a layout
// whose items would overlap, or stand closer than the least gap asked for.
//
// The older centre-based form stays for what is centred by nature (a card's
// contents): Place(node, pos, size, anchor) anchors the node at `anchor` of
// its parent (0..1, y up) with its centre `pos` canvas units away from that
// point (y up). Every node takes its parent's layer (UiLayerNode: always
// "UI"). Pictures are "Sprites/UI/{name}" (icons "Sprites/UI/Icons/Icon_{name}");
// a picture that cannot be loaded (no drawing device in a test) leaves the
// image in its plain colour. The colours are the palette's (Palette.h).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/Palette.h"

namespace vel {
class AudioClip;
class Node;
}  // namespace vel
namespace vel::ui {
class Button;
class Image;
class RectTransform;
class SkeletonGraphic;
}  // namespace vel::ui
class FrameBase;
class SpineUIBase;
class UIAnimation;
class UIScale;
class UITransition;

namespace PanelKit {

// The palette (game/ui/Palette.h) reads as the kit's own: PanelKit::kPlum.
using namespace Palette;

// ------------------------------------------------------------ layout

// The reference screen, in reference pixels.
inline constexpr vel::Vec2 kReference{1080, 1920};

// A box in reference pixels: top-left corner (x right, y down) and size.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;

    // The box of `size` centred on `centre`.
    static constexpr Box Around(vel::Vec2 centre, vel::Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr vel::Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr vel::Vec2 size() const { return {w, h}; }
    // Boxes that only touch do not overlap.
    constexpr bool Overlaps(const Box& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    constexpr bool operator==(const Box&) const = default;
};

// The edge or corner of its parent a node keeps its distance from when the
// parent is larger than the reference (a taller or wider screen). The values
// are the parent's anchor points (0..1, y up, as RectTransform's).
namespace Keep {
inline constexpr vel::Vec2 Centre{0.5f, 0.5f};
inline constexpr vel::Vec2 Top{0.5f, 1}, Bottom{0.5f, 0}, Left{0, 0.5f}, Right{1, 0.5f};
inline constexpr vel::Vec2 TopLeft{0, 1}, TopRight{1, 1}, BottomLeft{0, 0}, BottomRight{1, 0};
}  // namespace Keep

// The least gap SpreadRow allows between two items unless told otherwise.
inline constexpr float kMinGap = 16;

// Places `node` (centre pivot) on `box` of its parent, a parent of `parent`
// units on the reference (the whole reference screen by default), measured
// from the parent's `keep` point.
vel::ui::RectTransform* PlaceBox(vel::Node* node, Box box, vel::Vec2 keep = Keep::Centre,
                                 vel::Vec2 parent = kReference);
// A band across the whole width of its parent, from `top` to `top + height`
// of a parent `parentHeight` high, kept at its distance from the parent's
// bottom edge (Keep::Bottom: a taller screen grows what is above it) or top
// edge (Keep::Top).
vel::ui::RectTransform* PlaceBand(vel::Node* node, float top, float height, vel::Vec2 keep = Keep::Bottom,
                                  float parentHeight = kReference.y);

// Items of `sizes` side by side, centred on the line `centreY`, `gap` apart,
// the first starting at `left`.
std::vector<Box> Row(float left, float centreY, const std::vector<vel::Vec2>& sizes, float gap);
// The same, the last ending at `right`.
std::vector<Box> RowToRight(float right, float centreY, const std::vector<vel::Vec2>& sizes, float gap);
// Items spread over `left`..`right` with equal gaps, the first starting at
// `left` and the last ending at `right`; refused when they would stand less
// than `minGap` apart.
std::vector<Box> SpreadRow(float left, float right, float centreY, const std::vector<vel::Vec2>& sizes,
                           float minGap = kMinGap);
// Items one under the other, centred on `centreX`, `gap` apart, the first's
// top at `top`.
std::vector<Box> Column(float centreX, float top, const std::vector<vel::Vec2>& sizes, float gap);

// ------------------------------------------------------------ nodes and pictures

std::shared_ptr<vel::Sprite> UiSprite(const std::string& name);
std::shared_ptr<vel::Sprite> IconSprite(const std::string& name);
// Any picture asset by its path ("Sprites/Flowers/Theme1/Flower_1_Q").
std::shared_ptr<vel::Sprite> AssetSprite(const std::string& path);

// A UI node under `parent` with a RectTransform (centre-anchored, 100x100),
// on its parent's layer.
vel::Node* UiNode(const std::string& name, vel::Node* parent);
// The same on the layer "UI" whatever the parent's (the editor's panels:
// touches on them never reach the stage).
vel::Node* UiLayerNode(const std::string& name, vel::Node* parent);
vel::ui::RectTransform* Rect(vel::Node* node);
vel::ui::RectTransform* Place(vel::Node* node, vel::Vec2 pos, vel::Vec2 size, vel::Vec2 anchor = {0.5f, 0.5f});
// A child that fills its parent.
vel::Node* FillNode(const std::string& name, vel::Node* parent);
// Makes `node` fill its parent, inset by `inset` on every side.
vel::ui::RectTransform* Fill(vel::Node* node, float inset = 0);

// The canvases cover at least the 1080x1920 reference and a taller or wider
// screen gives them more room (CanvasScaler's Expand). Pin keeps a node
// placed centre-anchored on the reference layout where it is there, but
// measured from `anchor` of its parent: a top row pinned at {0.5, 1} stays as
// far below the top edge on a taller screen, a corner button pinned at {1, 1}
// as far from the top-right corner on a wider one, a bottom row pinned at
// {0.5, 0} above the banner's band. The parent spans the reference there.
vel::ui::RectTransform* Pin(vel::Node* node, vel::Vec2 anchor);
// The size of a full-screen canvas on this screen, in canvas units.
vel::Vec2 ScreenCanvasSize();

// A sound of the game ("Sounds/{name}").
std::shared_ptr<vel::AudioClip> Sound(const std::string& name);

// An image of `sprite` (sliced when the picture has a border) tinted `color`.
vel::ui::Image* AddImage(vel::Node* node, std::shared_ptr<vel::Sprite> sprite, vel::Color color = vel::Color::White());
// An image of a UI picture (sliced when the picture has a border).
vel::ui::Image* AddPicture(vel::Node* node, const std::string& uiName, vel::Color color = vel::Color::White());
vel::ui::Image* AddIcon(vel::Node* node, const std::string& iconName, vel::Color color = vel::Color::White());
// A picture by its asset path, kept in shape and letting the pointer through.
vel::ui::Image* AddAsset(vel::Node* node, const std::string& path, bool preserveAspect = true);
vel::ui::Text* AddLabel(vel::Node* node, const std::string& text, float size, vel::Color color,
                        vel::ui::TextAnchor anchor = vel::ui::TextAnchor::MiddleCenter, bool bold = false);

// One bold line that never wraps (keys, tabs, strip tabs).
vel::ui::Text* AddLineLabel(vel::Node* node, const std::string& text, float size, vel::Color color,
                            vel::ui::TextAnchor anchor);

// A pill button "{name}" with an optional icon at its left and a label.
vel::ui::Button* PillButton(vel::Node* parent, const std::string& name, const std::string& picture, vel::Vec2 pos,
                            vel::Vec2 size, const std::string& text, const std::string& icon = {},
                            vel::Color textColor = vel::Color::White());
// A round button "{name}" with a white icon.
vel::ui::Button* RoundButton(vel::Node* parent, const std::string& name, const std::string& picture, vel::Vec2 pos,
                             float size, const std::string& icon);

// The common panel: under the frame's full-screen root, a dim that takes the
// pointer, a card of `cardSize` centred at `cardPos` with the title ribbon,
// and the frame's show/hide animations on the card (on unscaled time when
// `unscaled`, for panels shown while the game's time stands still).
// Returns the card node.
vel::Node* PanelCard(FrameBase& frame, const std::string& title, vel::Vec2 cardSize, vel::Vec2 cardPos = {},
                     bool unscaled = false);
// The same with the card on `card` of the reference screen.
vel::Node* PanelCardAt(FrameBase& frame, const std::string& title, Box card, bool unscaled = false);

// A root canvas "{name}" of the 1080x1920 reference on the layer "UI", drawn
// on `sortingLayer` at `order`.
vel::Node* OverlayCanvas(const std::string& name, vel::Node* parent, const char* sortingLayer, int order);

// A title ribbon "Header" of `width`, its centre `centreY` below the top edge
// of `parent` (8: the ribbon stands over a card's edge), with its white title.
vel::Node* HeaderRibbon(vel::Node* parent, const std::string& title, float centreY, float width = 760);

// An animated skeleton on `node` (a SkeletonGraphic of the data at `path`,
// played by the SpineUIBase returned in `spine`).
vel::ui::SkeletonGraphic* AddSkeleton(vel::Node* node, const char* path, SpineUIBase** spine);

// A scale pop of `target` from `from` to full size after `delay`, for a show animation.
UIScale* PopIn(vel::Node* host, vel::Node* target, float delay, float duration, float from);
// An animation on `host` made of `transitions`, ready to play.
UIAnimation* MakeAnimation(vel::Node* host, std::vector<UITransition*> transitions);

// The frame's root: a full-screen UI node "{name}" under `parent`.
vel::Node* FrameRoot(const std::string& name, vel::Node* parent);

}  // namespace PanelKit
