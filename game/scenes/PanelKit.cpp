/*
 * Supplies the building blocks that the panels' Build functions put together: nodes, pictures,
 * labels, buttons, placement and show or hide transitions. Layout is worked out in boxes measured
 * from the parent's top left with y down, while RectTransform positions have y up; PlaceBox,
 * PlaceBand and PanelCardAt convert between the two. Row, RowToRight, SpreadRow and Column only
 * compute boxes and throw when items would overlap, so a bad layout fails while it is being built.
 * The placement helpers expect a node that already has a RectTransform, as UiNode and UiLayerNode
 * give it.
 */
#include "game/scenes/PanelKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Easing.h"
#include "engine/core/Node.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/SoundButton.h"
#include "game/core/Constant.h"
#include "game/ui/FrameBase.h"
#include "game/ui/SpineUIBase.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

namespace PanelKit {

using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {
// Pictures need a drawing device; without one (tests) the images keep their colour, quietly.
std::shared_ptr<vel::Sprite> LoadPicture(const std::string& path) {
    // A null result is normal here, so callers must accept an image without a sprite.
    if (!vel::Engine::Exists() || !vel::Engine::Get().Service<vel::RenderSystem>()) return nullptr;
    return vel::Resources::Load<vel::Sprite>(path);
}
}  // namespace

std::shared_ptr<vel::Sprite> UiSprite(const std::string& name) { return LoadPicture("Sprites/UI/" + name); }

std::shared_ptr<vel::Sprite> IconSprite(const std::string& name) {
    return LoadPicture("Sprites/UI/Icons/Icon_" + name);
}

std::shared_ptr<vel::Sprite> AssetSprite(const std::string& path) { return LoadPicture(path); }

// The layer is copied once from the parent; a node without a parent keeps the layer it was created
// with.
Node* UiNode(const std::string& name, Node* parent) {
    Node* n = Node::Create(name, parent);
    if (parent) n->SetLayer(parent->layer());
    n->AddComponent<ui::RectTransform>();
    return n;
}

Node* UiLayerNode(const std::string& name, Node* parent) {
    Node* n = Node::Create(name, parent);
    // Fixed to the UI layer whatever the parent's layer is, unlike UiNode.
    n->SetLayer(Constant::uiLayerIndex);
    n->AddComponent<ui::RectTransform>();
    return n;
}

ui::RectTransform* Rect(Node* node) { return node->GetComponent<ui::RectTransform>(); }

// Both anchors sit on one point, so the size delta is the node's actual size and `pos` runs from
// that point to the node's centre.
ui::RectTransform* Place(Node* node, Vec2 pos, Vec2 size, Vec2 anchor) {
    auto* rt = node->GetComponent<ui::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

// `keep` is the parent point the node stays tied to when the parent's size differs from `parent`.
// For a box at 100, 200 sized 200x100 in a 1080x1920 parent, the centre is 200, 250: keep {0.5, 1}
// gives -340, -250 and keep {0, 0} gives 200, 1670.
ui::RectTransform* PlaceBox(Node* node, Box box, Vec2 keep, Vec2 parent) {
    auto* rt = node->GetComponent<ui::RectTransform>();
    rt->SetAnchors(keep, keep);
    rt->SetPivot({0.5f, 0.5f});
    // The box's centre from the parent's `keep` point, y up.
    const Vec2 c = box.centre();
    rt->SetAnchoredPosition({c.x - keep.x * parent.x, (1 - keep.y) * parent.y - c.y});
    rt->SetSizeDelta(box.size());
    return rt;
}

ui::RectTransform* PlaceBand(Node* node, float top, float height, Vec2 keep, float parentHeight) {
    auto* rt = node->GetComponent<ui::RectTransform>();
    const float edge = keep.y >= 0.5f ? 1.f : 0.f;
    rt->SetAnchors({0, edge}, {1, edge});
    rt->SetPivot({0.5f, edge});
    rt->SetAnchoredPosition({0, edge > 0 ? -top : parentHeight - top - height});
    rt->SetSizeDelta({0, height});
    return rt;
}

namespace {
[[noreturn]] void Refuse(const char* what, float gap) {
    throw std::invalid_argument(std::string("PanelKit - ") + what + " - items " + std::to_string(gap) +
                                " apart: they would overlap or crowd");
}
float TotalWidth(const std::vector<Vec2>& sizes) {
    float w = 0;
    for (const Vec2& s : sizes) w += s.x;
    return w;
}
}  // namespace

// Items share the centre line centreY, so different heights stay aligned. From left 40 with widths
// 100 and 60 and gap 20, the boxes start at 40 and 160.
std::vector<Box> Row(float left, float centreY, const std::vector<Vec2>& sizes, float gap) {
    if (gap < 0) Refuse("Row", gap);
    std::vector<Box> boxes;
    float x = left;
    for (const Vec2& s : sizes) {
        boxes.push_back({x, centreY - s.y / 2, s.x, s.y});
        x += s.x + gap;
    }
    return boxes;
}

std::vector<Box> RowToRight(float right, float centreY, const std::vector<Vec2>& sizes, float gap) {
    if (gap < 0) Refuse("RowToRight", gap);
    // The empty case is handled apart because size() - 1 is unsigned and would wrap round. With
    // right 1000, widths 100 and 60 and gap 20, the width is 180, so the row starts at 820 and
    // ends at 1000.
    const float width = TotalWidth(sizes) + gap * float(sizes.empty() ? 0 : sizes.size() - 1);
    return Row(right - width, centreY, sizes, gap);
}

// The outer items touch both ends and the gap is what remains, shared out evenly: three items 200
// wide between 0 and 1000 get gaps of 200 and start at 0, 400 and 800.
std::vector<Box> SpreadRow(float left, float right, float centreY, const std::vector<Vec2>& sizes, float minGap) {
    if (sizes.size() < 2) {
        // One item: centred between the two ends.
        if (sizes.empty()) return {};
        // A single item has no gap, so minGap plays no part; it only has to fit between the ends.
        if (sizes[0].x > right - left) Refuse("SpreadRow", right - left - sizes[0].x);
        return {Box::Around({(left + right) / 2, centreY}, sizes[0])};
    }
    const float gap = (right - left - TotalWidth(sizes)) / float(sizes.size() - 1);
    // The second test keeps a negative minGap from letting items overlap.
    if (gap < minGap || gap < 0) Refuse("SpreadRow", gap);
    return Row(left, centreY, sizes, gap);
}

// Runs downwards from `top`, with items centred on centreX: heights 50 and 80 from top 100 with
// gap 10 start at 100 and 160.
std::vector<Box> Column(float centreX, float top, const std::vector<Vec2>& sizes, float gap) {
    if (gap < 0) Refuse("Column", gap);
    std::vector<Box> boxes;
    float y = top;
    for (const Vec2& s : sizes) {
        boxes.push_back({centreX - s.x / 2, y, s.x, s.y});
        y += s.y + gap;
    }
    return boxes;
}

// Moves the anchor without moving the node on a parent of the reference size; on another size the
// node then follows the new anchor. From anchor {0.5, 0.5} at 0, 0 to {0.5, 1}, the position
// becomes 0, -960. Only anchorMin is read, so the node must be anchored to a point, not stretched.
ui::RectTransform* Pin(Node* node, Vec2 anchor) {
    constexpr Vec2 kReference{1080, 1920};
    auto* rt = node->GetComponent<ui::RectTransform>();
    const Vec2 at = rt->anchoredPosition();
    const Vec2 from = rt->anchorMin();
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition({at.x - (anchor.x - from.x) * kReference.x, at.y - (anchor.y - from.y) * kReference.y});
    return rt;
}

Vec2 ScreenCanvasSize() {
    const auto& app = vel::Engine::Get().app();
    const Vec2 screen{float(app.screenWidth), float(app.screenHeight)};
    // Without a usable screen size the reference size is returned, which also keeps zero out of
    // the scale factor.
    if (screen.x <= 0 || screen.y <= 0) return {1080, 1920};
    return screen / ui::CanvasScaler::ExpandFactor(screen);
}

Node* FillNode(const std::string& name, Node* parent) {
    Node* n = UiNode(name, parent);
    n->GetComponent<ui::RectTransform>()->Stretch();
    return n;
}

ui::RectTransform* Fill(Node* node, float inset) {
    auto* rt = Rect(node);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    // The same margin on all four sides: the lower left corner moves in by `inset` and the upper
    // right by its negative.
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

std::shared_ptr<vel::AudioClip> Sound(const std::string& name) {
    // Registered here too, so a panel can load its sounds even if no SoundManager has been built.
    vel::AudioClip::RegisterResourceLoader();
    return vel::Resources::Load<vel::AudioClip>("Sounds/" + name);
}

ui::Image* AddImage(Node* node, std::shared_ptr<vel::Sprite> sprite, vel::Color color) {
    auto* image = node->AddComponent<ui::Image>();
    // Worked out before the sprite is moved into the image, since the pointer is empty afterwards.
    // One border above zero is enough to choose slicing, which keeps the corners from stretching.
    const bool sliced = sprite && (sprite->border().left > 0 || sprite->border().right > 0 ||
                                   sprite->border().top > 0 || sprite->border().bottom > 0);
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(ui::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

ui::Image* AddPicture(Node* node, const std::string& uiName, vel::Color color) {
    return AddImage(node, UiSprite(uiName), color);
}

ui::Image* AddIcon(Node* node, const std::string& iconName, vel::Color color) {
    auto* image = AddImage(node, IconSprite(iconName), color);
    image->SetPreserveAspect(true);
    // Icons leave the pointer to what lies behind them, so a press on a button's icon still
    // reaches the button.
    image->SetRaycastTarget(false);
    return image;
}

// Does not go through AddImage, so a sprite with borders is not switched to slicing here.
ui::Image* AddAsset(Node* node, const std::string& path, bool preserveAspect) {
    auto* image = node->AddComponent<ui::Image>();
    image->SetSprite(AssetSprite(path));
    image->SetPreserveAspect(preserveAspect);
    image->SetRaycastTarget(false);
    return image;
}

ui::Text* AddLabel(Node* node, const std::string& text, float size, vel::Color color, ui::TextAnchor anchor,
                   bool bold) {
    auto* t = node->AddComponent<ui::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(anchor);
    t->SetBold(bold);
    t->SetRaycastTarget(false);
    return t;
}

ui::Text* AddLineLabel(Node* node, const std::string& text, float size, vel::Color color, ui::TextAnchor anchor) {
    auto* t = AddLabel(node, text, size, color, anchor, true);
    t->SetWrap(false);
    return t;
}

// Icon and label are placed as one group around the middle. The text width is an estimate from the
// byte count, not a measurement. For size 400x100, the text "Play" and an icon, the icon is 50
// wide and the text is taken as 80, so the icon sits at -48 and the label at 33 with width 310 and
// font size 36. Without an icon both iconSide and gap are 0 and the label is centred.
ui::Button* PillButton(Node* parent, const std::string& name, const std::string& picture, Vec2 pos, Vec2 size,
                       const std::string& text, const std::string& icon, vel::Color textColor) {
    Node* n = UiNode(name, parent);
    Place(n, pos, size);
    AddPicture(n, picture);
    auto* button = n->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::Scale;
    n->AddComponent<SoundButton>();
    const float iconSide = icon.empty() ? 0 : size.y * 0.5f;
    const float gap = icon.empty() ? 0 : 16;
    if (!icon.empty()) {
        Node* i = UiNode("Icon", n);
        const float textWidth = static_cast<float>(text.size()) * size.y * 0.2f;
        Place(i, {-(textWidth + gap) / 2, 2}, {iconSide, iconSide});
        AddIcon(i, icon, textColor);
    }
    Node* label = UiNode("Label", n);
    Place(label, {(iconSide + gap) / 2, 2}, {size.x - iconSide - gap - 24, size.y});
    AddLabel(label, text, std::min(48.f, size.y * 0.36f), textColor, ui::TextAnchor::MiddleCenter, true);
    return button;
}

ui::Button* RoundButton(Node* parent, const std::string& name, const std::string& picture, Vec2 pos, float size,
                        const std::string& icon) {
    Node* n = UiNode(name, parent);
    Place(n, pos, {size, size});
    AddPicture(n, picture);
    auto* button = n->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::Scale;
    n->AddComponent<SoundButton>();
    Node* i = UiNode("Icon", n);
    Place(i, {0, 4}, {size * 0.55f, size * 0.55f});
    AddIcon(i, icon);
    return button;
}

Node* OverlayCanvas(const std::string& name, Node* parent, const char* sortingLayer, int order) {
    Node* n = Node::Create(name, parent);
    // UiNode children inherit this layer, so it is set before the canvas is handed out.
    n->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = n->AddComponent<ui::Canvas>();
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
    n->AddComponent<ui::CanvasScaler>();
    n->AddComponent<ui::RectTransform>();
    return n;
}

Node* FrameRoot(const std::string& name, Node* parent) { return FillNode(name, parent); }

// centreY is the distance from the parent's top edge down to the ribbon's middle. PanelCard passes
// 8, so the ribbon, 112 high, stands 48 above the card and reaches 64 into it.
Node* HeaderRibbon(Node* parent, const std::string& title, float centreY, float width) {
    Node* ribbon = UiNode("Header", parent);
    Place(ribbon, {0, -centreY}, {width, 112}, {0.5f, 1});
    AddPicture(ribbon, "Panel_Header");
    AddLabel(FillNode("Title", ribbon), title, 56, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    return ribbon;
}

// `spine` is written unconditionally and must not be null; it receives the helper component bound
// to the new graphic.
ui::SkeletonGraphic* AddSkeleton(Node* node, const char* path, SpineUIBase** spine) {
    auto* graphic = node->AddComponent<ui::SkeletonGraphic>();
    graphic->SetDataPath(path);
    graphic->SetRaycastTarget(false);
    *spine = node->AddComponent<SpineUIBase>();
    (*spine)->animmation = graphic;
    return graphic;
}

// Host and target may differ, so one node can carry the transitions of several others. OutBack
// overshoots the full size briefly before settling, which gives the pop.
UIScale* PopIn(Node* host, Node* target, float delay, float duration, float from) {
    auto* pop = host->AddComponent<UIScale>();
    pop->target = target;
    pop->from = {from, from, 1};
    pop->to = {1, 1, 1};
    pop->delay = delay;
    pop->duration = duration;
    pop->ease = vel::Ease::OutBack;
    return pop;
}

UIAnimation* MakeAnimation(Node* host, std::vector<UITransition*> transitions) {
    auto* anim = host->AddComponent<UIAnimation>();
    for (UITransition* t : transitions) anim->transitions.emplace_back(t);
    // Runs after the list is filled, so the transitions have to be complete when they are passed
    // in.
    anim->Initialize();
    return anim;
}

// Turns the box's centre into an offset from the middle of the reference screen, y up: a centre at
// 540, 800 becomes 0, 160.
Node* PanelCardAt(FrameBase& frame, const std::string& title, Box card, bool unscaled) {
    const Vec2 c = card.centre();
    return PanelCard(frame, title, card.size(), {c.x - kReference.x / 2, kReference.y / 2 - c.y}, unscaled);
}

// Builds the dimmed backdrop and the card, and returns the card so that the caller's content is
// parented to it and scales along. The transitions sit on the root but target only the card, so
// the backdrop keeps its full size and goes on covering the screen.
Node* PanelCard(FrameBase& frame, const std::string& title, Vec2 cardSize, Vec2 cardPos, bool unscaled) {
    Node* root = &frame.node();
    Node* dim = FillNode("Dim", root);
    AddPicture(dim, "Pixel", kDim);  // takes the pointer: nothing behind the panel reacts

    Node* card = UiNode("Card", root);
    Place(card, cardPos, cardSize);
    AddPicture(card, "Panel_Cream");

    // The ribbon leaves 60 free on each side until it reaches its limit: a card 700 wide gets 580,
    // one 900 wide gets 640.
    if (!title.empty()) HeaderRibbon(card, title, 8, std::min(cardSize.x - 120, 640.f));

    auto* pop = root->AddComponent<UIScale>();
    pop->target = card;
    pop->from = {0.85f, 0.85f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.25f;
    pop->ease = vel::Ease::OutBack;
    pop->unscaled = unscaled;
    auto* show = root->AddComponent<UIAnimation>();
    show->transitions = {vel::Ref<UITransition>(pop)};

    // A second UIScale on the same root, so each animation must name its own transition; looking
    // one up by type could return the wrong one.
    auto* shrink = root->AddComponent<UIScale>();
    shrink->target = card;
    shrink->from = {1, 1, 1};
    shrink->to = {0.6f, 0.6f, 1};
    shrink->duration = 0.15f;
    shrink->ease = vel::Ease::InQuad;
    shrink->unscaled = unscaled;
    auto* hide = root->AddComponent<UIAnimation>();
    hide->transitions = {vel::Ref<UITransition>(shrink)};

    // The frame gets both animations here, so a caller that wants different ones has to assign
    // them after PanelCard returns.
    frame.showAnimation = show;
    frame.hideAnimation = hide;
    return card;
}

}  // namespace PanelKit
