/*
 * Builds the node trees of the debug console and of its rows, and registers them as templates.
 * BuildConsole() makes a root with the DebugConsole component, hangs the canvas, header, list and
 * detail view under it, and stores the parts in the component's public fields, which
 * DebugConsole::OnCreate() then wires up. The helpers above it share the layer, anchoring and text
 * style. No log text is filled in here, and the canvas and the detail view start switched off.
 */
#include "game/console/ConsoleTemplate.h"

#include <climits>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/console/ConsoleLogFeed.h"
#include "game/console/ConsoleRow.h"
#include "game/console/DebugConsole.h"

namespace {

using vel::Color;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

constexpr Color kButton{0.22f, 0.22f, 0.27f, 1};
constexpr Color kLight{0.92f, 0.92f, 0.92f, 1};

// Copies the parent's layer once, at creation, so a parent needs its own layer before its children
// are made.
Node* UiNode(const char* name, Node* parent) {
    Node* n = Node::Create(name, parent);
    if (parent) n->SetLayer(parent->layer());
    n->AddComponent<ui::RectTransform>();
    return n;
}

// Anchors the node between `anchorMin` and `anchorMax` of its parent, inset by the offsets.
ui::RectTransform* Span(Node* n, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    auto* rt = n->GetComponent<ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    return rt;
}

ui::Text* Label(Node* n, const std::string& text, float size, ui::TextAnchor anchor, Color color = kLight) {
    auto* t = n->AddComponent<ui::Text>();
    t->SetFont(ConsoleTemplate::kFont);
    t->SetFontSize(size);
    t->SetText(text);
    t->SetAlignment(anchor);
    t->SetColor(color);
    // A pointer over a caption then reaches the button or row image beneath it.
    t->SetRaycastTarget(false);
    return t;
}

// A header button from `left` to `right` canvas units of the header's width
// (negative: from its right edge), with a centred caption.
ui::Button* HeaderButton(Node* header, const char* name, float left, float right, const std::string& caption,
                         ui::Text** label = nullptr) {
    Node* n = UiNode(name, header);
    // A left below 0, or a right of 0 or less, counts from the right edge. So 8 to 158 hangs from
    // the left edge, 150 wide, and -270 to -170 from the right edge, 100 wide. In the 84-unit
    // header the insets of 10 leave a height of 64.
    Span(n, {left < 0 ? 1.f : 0.f, 0}, {right <= 0 ? 1.f : 0.f, 1}, {left, 10}, {right, -10});
    n->AddComponent<ui::Image>()->SetColor(kButton);
    auto* button = n->AddComponent<ui::Button>();
    Node* l = UiNode("Label", n);
    l->GetComponent<ui::RectTransform>()->Stretch();
    ui::Text* t = Label(l, caption, 28, ui::TextAnchor::MiddleCenter);
    t->SetWrap(false);
    if (label) *label = t;
    return button;
}

Node* BuildRow(Node* parent) {
    Node* root = UiNode("ConsoleRow", parent);
    root->AddComponent<ui::Image>()->SetColor({1, 1, 1, 0.03f});
    auto* row = root->AddComponent<ConsoleRow>();
    Node* l = UiNode("Label", root);
    // DebugConsole::RowWidth() takes off 24 for these two side insets, and GetCellViewSize() adds
    // kRowPadding twice. Change them together, or the row heights no longer fit the text.
    Span(l, {0, 0}, {1, 1}, {12, DebugConsole::kRowPadding}, {-12, -DebugConsole::kRowPadding});
    row->label = Label(l, "", ConsoleTemplate::kRowFontSize, ui::TextAnchor::UpperLeft);
    return root;
}

// The component sits on the root and not on the canvas node: ApplyState() switches the canvas off
// while closed, and the console must still pull log lines and watch for F12 and taps then.
Node* BuildConsole(Node* parent) {
    Node* root = Node::Create("DebugConsole", parent);
    auto* console = root->AddComponent<DebugConsole>();
    console->rowTemplate = ConsoleTemplate::Row();

    Node* canvasNode = Node::Create("ConsoleCanvas", root);
    canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    // DebugConsole::OnFrame() keeps this layer name last in the order while the console is open,
    // so both places must use the same name.
    canvas->sortingLayerName = "SdkOverlay";
    canvas->sortingOrder = INT_MAX;
    canvasNode->AddComponent<ui::CanvasScaler>();
    canvasNode->AddComponent<ui::RectTransform>();
    console->canvasNode = canvasNode;

    Node* panel = UiNode("Panel", canvasNode);
    console->panel = panel->GetComponent<ui::RectTransform>();
    console->panelBackground = panel->AddComponent<ui::Image>();

    Node* header = UiNode("Header", panel);
    Span(header, {0, 1}, {1, 1}, {0, -84}, {0, 0});
    // Each call given this pointer overwrites it, so the label is stored before the next button is
    // made.
    ui::Text* label = nullptr;
    console->kindButtons[0] = HeaderButton(header, "LogBtn", 8, 158, "Log 0", &label);
    console->kindLabels[0] = label;
    console->kindButtons[1] = HeaderButton(header, "WarningBtn", 166, 356, "Warning 0", &label);
    console->kindLabels[1] = label;
    console->kindButtons[2] = HeaderButton(header, "ErrorBtn", 364, 534, "Error 0", &label);
    console->kindLabels[2] = label;
    console->clearBtn = HeaderButton(header, "ClearBtn", -270, -170, "Clear");
    console->sizeBtn = HeaderButton(header, "SizeBtn", -162, -88, "Max", &label);
    console->sizeLabel = label;
    console->closeBtn = HeaderButton(header, "CloseBtn", -80, -8, "X");

    // Fills the space between the two groups of buttons with a gap of 8 on each side: Error ends
    // at 534 and the field starts at 542; it ends at -278 and Clear starts at -270.
    Node* filter = UiNode("FilterField", header);
    // Starts at the end of the switches; the field's children are made with it.
    Span(filter, {0, 0}, {1, 1}, {542, 10}, {-278, -10});
    filter->AddComponent<ui::Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    auto* field = filter->AddComponent<ui::TextInputField>();
    field->padding = {12, 6};
    field->SetPlaceholder("filter");
    console->filterField = field;

    Node* listNode = UiNode("List", panel);
    Span(listNode, {0, 0}, {1, 1}, {8, 8}, {-8, -92});
    listNode->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0.25f});
    auto* scroll = listNode->AddComponent<ui::ScrollView>();
    scroll->movement = ui::ScrollView::Movement::Clamped;
    console->list = listNode->AddComponent<ui::RecyclingList>();

    // Measures rows in the rows' style; never drawn.
    Node* measureNode = UiNode("RowMeasure", panel);
    measureNode->SetActive(false);
    // Has to keep the font, size and wrapping of the label in BuildRow(), or the measured heights
    // will not match the drawn rows.
    console->measure = Label(measureNode, "", ConsoleTemplate::kRowFontSize, ui::TextAnchor::UpperLeft);

    Node* detail = UiNode("Detail", panel);
    // The same rect as the list with an opaque background, so an open detail view covers the rows.
    Span(detail, {0, 0}, {1, 1}, {8, 8}, {-8, -92});
    detail->AddComponent<ui::Image>()->SetColor({0.1f, 0.1f, 0.13f, 1});
    console->detailRoot = detail;
    Node* detailHeader = UiNode("DetailHeader", detail);
    Span(detailHeader, {0, 1}, {1, 1}, {12, -56}, {-170, -6});
    console->detailHeader = Label(detailHeader, "", 28, ui::TextAnchor::MiddleLeft);
    console->detailHeader->SetWrap(false);
    console->detailBack = HeaderButton(detail, "BackBtn", -160, -8, "Back");
    // HeaderButton() makes a button as tall as its parent, which here is the whole detail view.
    // Moving the lower anchor to the top edge and setting both offsets leaves a button of 152 by
    // 50 in the top right corner.
    console->detailBack->node().GetComponent<ui::RectTransform>()->SetOffsetMin({-160, -56});
    console->detailBack->node().GetComponent<ui::RectTransform>()->SetAnchorMin({1, 1});
    console->detailBack->node().GetComponent<ui::RectTransform>()->SetOffsetMax({-8, -6});
    Node* detailView = UiNode("DetailScroll", detail);
    Span(detailView, {0, 0}, {1, 1}, {0, 0}, {0, -62});
    detailView->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0});
    auto* detailScroll = detailView->AddComponent<ui::ScrollView>();
    detailScroll->movement = ui::ScrollView::Movement::Clamped;
    Node* body = UiNode("Body", detailView);
    auto* bodyRect = body->GetComponent<ui::RectTransform>();
    // Anchors and pivot are at the top, so the body grows downwards when ShowDetail() replaces the
    // height of 100 with that of the text.
    bodyRect->SetAnchors({0, 1}, {1, 1});
    bodyRect->SetPivot({0.5f, 1});
    bodyRect->SetSizeDelta({0, 100});
    detailScroll->SetContent(bodyRect);
    Node* bodyText = UiNode("Text", body);
    Span(bodyText, {0, 0}, {1, 1}, {12, DebugConsole::kRowPadding}, {-12, -DebugConsole::kRowPadding});
    console->detailBody = Label(bodyText, "", ConsoleTemplate::kRowFontSize, ui::TextAnchor::UpperLeft);
    console->detailScroll = detailScroll;
    detail->SetActive(false);

    canvasNode->SetActive(false);
    return root;
}

}  // namespace

void ConsoleTemplate::Register() {
    ConsoleLogFeed::Install();
    vel::Templates::Ensure<ConsoleRow>(kRowPath, BuildRow);
    vel::Templates::Ensure<DebugConsole>(kPath, BuildConsole);
}

const vel::Template* ConsoleTemplate::Console() { return vel::Templates::Ensure<DebugConsole>(kPath, BuildConsole); }

const vel::Template* ConsoleTemplate::Row() { return vel::Templates::Ensure<ConsoleRow>(kRowPath, BuildRow); }
