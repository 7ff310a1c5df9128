/*
 * Builds a canvas of sample widgets entirely in code. Small helpers make a rect, a tinted panel or
 * a stretched label, and AddDemoWidgets nests them into a column at the bottom left and a list at
 * the bottom right. The panels share one white rounded sprite and differ only in tint and size.
 * The list asks DemoRows for its rows when it needs them, while the button listener and the
 * loading tween act later through Ref handles that they check before use.
 */
#include "app/DemoWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace vel::ui {

namespace {

// A white rounded rectangle with `radius` px corners, sliced at the radius.
std::shared_ptr<Sprite> RoundedSprite(int radius) {
    auto* rs = Engine::Get().Service<RenderSystem>();
    // Without a render service the result is null, and callers pass that null on to each panel as
    // its sprite.
    if (!rs) return nullptr;
    // Two corners plus a 2 pixel middle that slicing can stretch: radius 24 gives a 50 pixel
    // square.
    const int size = radius * 2 + 2;
    vel::Image img = vel::Image::Blank(size, size, 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside the inner square decides the corner's coverage.
            const float cx = std::clamp(float(x) + 0.5f, float(radius), float(size - radius));
            const float cy = std::clamp(float(y) + 0.5f, float(radius), float(size - radius));
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // A ramp one pixel wide around the radius. With radius 24, pixel (0, 0) is about 33.2
            // from its corner's centre and gets 0, while a pixel in the middle of an edge is 23.5
            // away and gets 1.
            const float cover = std::clamp(float(radius) - d + 0.5f, 0.0f, 1.0f);
            uint8_t* p = img.At(x, y);
            // Clear pixels are white too, so filtering at the rounded edge does not blend in a
            // dark fringe.
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(cover * 255));
        }
    auto tex = rs->device().CreateTexture(img, "DemoRounded");
    const float r = float(radius);
    // The border equals the radius on all four sides, so the corners keep their shape when a panel
    // is larger than the picture.
    auto s = Sprite::Create(tex, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100, {r, r, r, r});
    if (s) s->SetName("DemoRounded");
    return s;
}

RectTransform* AddRect(Node* parent, const char* name, Vec2 size) {
    Node* n = Node::Create(name, parent);
    auto* rt = n->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

ui::Image* Panel(Node* parent, const char* name, Vec2 size, Color c, const std::shared_ptr<Sprite>& sprite) {
    auto* img = AddRect(parent, name, size)->node().AddComponent<ui::Image>();
    img->SetSprite(sprite);
    img->SetType(ui::Image::Type::Sliced);
    img->SetColor(c);
    return img;
}

// Fills its parent, so the parent must have a size of its own. Raycasts are turned off so that a
// press on the words reaches the button underneath.
Text* Label(Node* parent, const char* name, const std::string& text, float size, Color c, TextAnchor a) {
    auto* rt = AddRect(parent, name, {0, 0});
    rt->Stretch();
    auto* t = rt->node().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(a);
    t->SetRaycastTarget(false);
    return t;
}

// One row of the demo list: a stripe and its caption.
class DemoRow : public CellView {
  public:
    Ref<ui::Image> stripe;
    Ref<Text> caption;
};

// The demo list's delegate: 1,000 rows of 120 units.
class DemoRows : public Component, public RecyclingListDelegate {
  public:
    std::shared_ptr<Sprite> rounded;
    // The builder runs when a row is made, not here, and reads rounded through this at that
    // moment. So rounded must be set before the list first loads, and the template depends on this
    // component staying alive.
    Template rowTemplate = Template::Make<DemoRow>("Demo/Row", [this](Node* parent) {
        Node* n = Node::Create("DemoRow", parent);
        n->AddComponent<RectTransform>();
        auto* row = n->AddComponent<DemoRow>();
        auto* bg = Panel(n, "Stripe", {0, 0}, Color::White(), rounded);
        auto* rt = bg->node().GetComponent<RectTransform>();
        rt->Stretch();
        // Insets the stripe in its row: 120 units less 8 at the top and bottom leaves 104, with a
        // 16 unit gap between neighbouring stripes.
        rt->SetOffsetMin({12, 8});
        rt->SetOffsetMax({-12, -8});
        row->stripe = bg;
        row->caption = Label(&bg->node(), "Caption", "", 44, {0.2f, 0.16f, 0.25f, 1}, TextAnchor::MiddleCenter);
        return n;
    });

    int GetNumberOfCells(RecyclingList&) override { return 1000; }
    // The starting scroll position in AddDemoWidgets counts in rows of this same height, so change
    // both together.
    float GetCellViewSize(RecyclingList&, int) override { return 120; }
    CellView* GetCellView(RecyclingList& list, int i, int) override {
        // May hand back a row that showed another index before, so both the tint and the caption
        // are set on each call and nothing is assumed about the old content.
        auto* row = list.GetCellView<DemoRow>(rowTemplate);
        if (!row) return nullptr;
        static const Color tints[] = {{0.99f, 0.80f, 0.84f, 1}, {0.84f, 0.92f, 0.99f, 1}, {0.99f, 0.93f, 0.76f, 1}};
        // The index counts from 0 and the caption from 1: index 4 takes tint 1 and reads "Row 5".
        if (auto* s = row->stripe.Get()) s->SetColor(tints[i % 3]);
        if (auto* c = row->caption.Get()) c->SetText("Row " + std::to_string(i + 1));
        return row;
    }
};

// Counts presses into the button's label.
void CountPresses(Button* button, Text* label) {
    Ref<Text> ref(label);
    // Held by shared_ptr so that copies of the listener share one count, and so that the lambda
    // can change it although its captures are const.
    auto count = std::make_shared<int>(0);
    button->onClick.AddListener([ref, count] {
        if (Text* t = ref.Get()) t->SetText("Pressed " + std::to_string(++*count));
    });
}

}  // namespace

Canvas* AddDemoWidgets(Node* canvasParent) {
    Node* root = Node::Create("DemoCanvas", canvasParent);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 10;
    root->AddComponent<CanvasScaler>();
    const auto rounded = RoundedSprite(24);
    const Color ink{0.22f, 0.17f, 0.28f, 1};

    // A column of widgets, bottom-left.
    auto* column = Panel(root, "WidgetColumn", {470, 0}, {1, 1, 1, 0.85f}, rounded);
    auto* colRt = column->node().GetComponent<RectTransform>();
    // Anchors and pivot share the bottom-left corner, so the column stays 30 units from it and
    // grows upwards as its content gets taller.
    colRt->SetAnchors({0, 0}, {0, 0});
    colRt->SetPivot({0, 0});
    colRt->SetAnchoredPosition({30, 30});
    auto* layout = column->node().AddComponent<ColumnLayout>();
    layout->SetPadding({20, 20, 20, 20});
    layout->SetSpacing(16);
    // Children are made with width 0 and take the column's inner width from this: 470 less 20 of
    // padding on each side is 430.
    layout->SetStretchCross(true);
    // The width stays at 470 and the height, given as 0 above, comes from the children.
    layout->SetFitContent(false, true);

    // A plain rect that gives the layout a height of 70 to work with, because the label itself
    // only stretches over its parent.
    auto* title = AddRect(&column->node(), "Title", {0, 70});
    Label(&title->node(), "TitleText", "Velumbra UI", 52, ink, TextAnchor::MiddleCenter)->SetBold(true);

    auto* btnImg = Panel(&column->node(), "DemoButton", {0, 100}, {0.93f, 0.38f, 0.52f, 1}, rounded);
    auto* button = btnImg->node().AddComponent<Button>();
    Text* btnLabel = Label(&btnImg->node(), "Label", "Press me", 44, Color::White(), TextAnchor::MiddleCenter);
    CountPresses(button, btnLabel);

    auto* barBack = Panel(&column->node(), "LoadingBack", {0, 56}, {0.88f, 0.85f, 0.90f, 1}, rounded);
    auto* bar = Panel(&barBack->node(), "LoadingBar", {0, 0}, {0.45f, 0.72f, 0.45f, 1}, rounded);
    bar->node().GetComponent<RectTransform>()->Stretch();
    // Replaces the Sliced type set by Panel, so that the fill amount applies while the corners
    // stay sliced.
    bar->SetType(ui::Image::Type::SlicedFilled);
    bar->SetFillDirection(FillDirection::Right);
    bar->SetFillAmount(0.65f);
    // The tween repeats without end, so its setter holds a Ref instead of the raw pointer and does
    // nothing once the bar is gone.
    Ref<ui::Image> barRef(bar);
    Engine::Get()
        .tweens()
        .To(0.15f, 1.0f, 2.5f, std::function<void(float)>([barRef](float v) {
                if (auto* b = barRef.Get()) b->SetFillAmount(v);
            }))
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, true)
        .SetTarget(bar->node());

    auto* note = AddRect(&column->node(), "Wrapped", {0, 120});
    Label(&note->node(), "WrappedText", "Labels wrap to their width and render again only when they change.", 30, ink,
          TextAnchor::UpperLeft);

    auto* faded = Panel(&column->node(), "FadedGroup", {0, 90}, {0.40f, 0.55f, 0.90f, 1}, rounded);
    auto* group = faded->node().AddComponent<InputGroup>();
    // The caption below quotes this value as 45%, so keep the two in step.
    group->alpha = 0.45f;
    group->interactable = false;
    Label(&faded->node(), "FadedText", "Input group at 45%", 36, Color::White(), TextAnchor::MiddleCenter);

    // A grid of tiles, the last widget of the column.
    auto* gridRt = AddRect(&column->node(), "TileGrid", {0, 0});
    auto* grid = gridRt->node().AddComponent<GridLayout>();
    grid->SetCellSize({120, 110});
    grid->SetSpacing({14, 14});
    // Six tiles in three columns make two rows. They need 3 * 120 + 2 * 14 = 388 units across,
    // which fits the column's 430, and 2 * 110 + 14 = 234 units in height.
    grid->SetConstraint(GridLayout::Constraint::FixedColumnCount, 3);
    grid->SetChildAlignment({0.5f, 1});
    grid->SetFitContent(false, true);
    static const Color tiles[] = {{0.93f, 0.35f, 0.45f, 1}, {0.98f, 0.75f, 0.25f, 1}, {0.55f, 0.45f, 0.90f, 1},
                                  {0.40f, 0.70f, 0.95f, 1}, {0.95f, 0.55f, 0.75f, 1}, {0.45f, 0.78f, 0.55f, 1}};
    for (int i = 0; i < 6; ++i) {
        // The size is left at 0 because the grid gives each tile its cell size.
        auto* tile = Panel(&gridRt->node(), ("Tile_" + std::to_string(i)).c_str(), {0, 0}, tiles[i], rounded);
        tile->node().AddComponent<Button>()->transition = Button::Transition::Scale;
        Label(&tile->node(), "Number", std::to_string(i + 1), 44, Color::White(), TextAnchor::MiddleCenter);
    }

    // A recycling list of 1,000 rows on the right.
    auto* listImg = Panel(root, "DemoList", {470, 860}, {1, 1, 1, 0.85f}, rounded);
    auto* listRt = listImg->node().GetComponent<RectTransform>();
    // The mirror image of the column: anchors and pivot at the bottom right, hence the negative x
    // offset.
    listRt->SetAnchors({1, 0}, {1, 0});
    listRt->SetPivot({1, 0});
    listRt->SetAnchoredPosition({-30, 30});
    auto* viewport = AddRect(&listImg->node(), "Viewport", {0, 0});
    viewport->Stretch();
    // Keeps rows off the panel's rounded top and bottom: 860 less 28 leaves 832 units, a little
    // under seven rows.
    viewport->SetOffsetMin({0, 14});
    viewport->SetOffsetMax({0, -14});
    auto* scroll = listImg->node().AddComponent<ScrollView>();
    scroll->SetViewport(viewport);
    auto* content = AddRect(&viewport->node(), "Content", {0, 0});
    scroll->SetContent(content);
    auto* list = listImg->node().AddComponent<RecyclingList>();
    // Lives on the canvas root, so the delegate the list points to belongs to the same tree as the
    // list.
    auto* rows = root->AddComponent<DemoRows>();
    // Must be set before Reload, as the row builder reads it when rows are made.
    rows->rounded = rounded;
    list->SetDelegate(rows);
    list->Reload();
    // 420 units down, halfway through "Row 4", so the list opens with cut rows that show the
    // viewport clipping.
    list->SetScrollPosition(120 * 3.5f);
    // Everything built so far is UI; rows built later are placed by the list only.
    if (int ui = Layers::IndexOf("UI"); ui >= 0) root->SetLayerRecursively(ui);
    return canvas;
}

}  // namespace vel::ui
