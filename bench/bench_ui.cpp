// CPU cost of the UI per frame on a 1080 x 1920 screen of 200 widgets:
// 50 labels, 60 images (simple, sliced, filled), 40 buttons with labels and
// a grid of 50 cells. Measured without a device, so only our work counts:
//   BM_UiLayoutFull        a change at the root re-lays out every element
//   BM_UiDrawPrep          building the device triangles (layout clean)
//   BM_UiFrameFull         both, as on a frame where the layout changed
//   BM_UiRaycast           "everything under the pointer" over the screen

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace vel;
using namespace vel::ui;

namespace {

// A rasterizer that returns a fixed-size block, so the benchmark measures the
// UI's work and not the font engine's (labels render once anyway).
class BlockRasterizer : public TextRasterizer {
  public:
    vel::Image Render(std::string_view utf8, const TextStyle& s) override {
        return vel::Image::Blank(int(utf8.size()) * s.pixelSize / 2 + 1, s.pixelSize, 4);
    }
    int LineHeight(const TextStyle& s) override { return s.pixelSize; }
};

struct Screen {
    std::unique_ptr<Engine> engine;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
    int widgets = 0;

    Screen() {
        TextRasterizer::SetDefault(std::make_unique<BlockRasterizer>());
        engine = std::make_unique<Engine>();
        Node* c = Node::Create("Canvas");
        canvas = c->AddComponent<Canvas>();
        c->AddComponent<CanvasScaler>();
        // A full-screen panel holding two columns and a grid.
        root = Add(c, "Panel", {0, 0});
        root->Stretch();
        root->SetOffsetMin({20, 20});
        root->SetOffsetMax({-20, -20});
        auto* left = Add(&root->node(), "Left", {500, 0});
        left->SetAnchors({0, 0}, {0, 1});
        left->SetPivot({0, 0.5f});
        auto* col = left->node().AddComponent<ColumnLayout>();
        col->SetSpacing(4);
        col->SetStretchCross(true);
        for (int i = 0; i < 50; ++i) {
            auto* t = Add(&left->node(), "Label", {0, 30})->node().AddComponent<Text>();
            t->SetText("Label number " + std::to_string(i));
            t->SetFontSize(24);
            ++widgets;
        }
        auto* right = Add(&root->node(), "Right", {500, 0});
        right->SetAnchors({1, 0}, {1, 1});
        right->SetPivot({1, 0.5f});
        auto* grid = right->node().AddComponent<GridLayout>();
        grid->SetCellSize({95, 60});
        grid->SetSpacing({5, 5});
        grid->SetConstraint(GridLayout::Constraint::FixedColumnCount, 5);
        for (int i = 0; i < 60; ++i) {
            auto* img = Add(&right->node(), "Image", {})->node().AddComponent<ui::Image>();
            img->SetType(i % 3 == 0   ? ui::Image::Type::Simple
                         : i % 3 == 1 ? ui::Image::Type::Sliced
                                      : ui::Image::Type::SlicedFilled);
            img->SetFillAmount(0.6f);
            img->SetColor({0.5f, 0.7f, 0.9f, 1});
            ++widgets;
        }
        for (int i = 0; i < 40; ++i) {
            auto* img = Add(&right->node(), "Button", {})->node().AddComponent<ui::Image>();
            img->node().AddComponent<Button>();
            auto* label = Add(&img->node(), "Caption", {});
            label->Stretch();
            label->node().AddComponent<Text>()->SetText("B" + std::to_string(i));
            ++widgets;
        }
        auto* gridNode = Add(&root->node(), "Grid", {500, 500});
        auto* g2 = gridNode->node().AddComponent<GridLayout>();
        g2->SetCellSize({90, 90});
        g2->SetSpacing({10, 10});
        for (int i = 0; i < 50; ++i) {
            Add(&gridNode->node(), "Cell", {})->node().AddComponent<ui::Image>();
            ++widgets;
        }
        engine->Run(2);
    }
    ~Screen() {
        engine.reset();
        TextRasterizer::SetDefault(nullptr);
    }
    static RectTransform* Add(Node* parent, const char* name, Vec2 size) {
        Node* n = Node::Create(name, parent);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    // Screen pixels (bottom-left) to device pixels (top-left), as the overlay pass does.
    static Affine2 ToTarget() { return Affine2{1, 0, 0, -1, 0, 1920}; }
};

void BM_UiLayoutFull(benchmark::State& state) {
    Screen s;
    float inset = 20;
    for (auto _ : state) {
        inset = inset == 20 ? 21 : 20;  // every element's rect depends on this
        s.root->SetOffsetMin({inset, inset});
        s.canvas->UpdateLayout();
        benchmark::ClobberMemory();
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiLayoutFull)->Unit(benchmark::kMicrosecond);

void BM_UiDrawPrep(benchmark::State& state) {
    Screen s;
    UIDrawList list;
    for (auto _ : state) {
        s.canvas->BuildDrawList(list, Screen::ToTarget(), nullptr);
        benchmark::DoNotOptimize(list.vertexCount());
    }
    state.counters["batches"] = double(list.batchCount());
    state.counters["vertices"] = double(list.vertexCount());
}
BENCHMARK(BM_UiDrawPrep)->Unit(benchmark::kMicrosecond);

void BM_UiFrameFull(benchmark::State& state) {
    Screen s;
    UIDrawList list;
    float inset = 20;
    for (auto _ : state) {
        inset = inset == 20 ? 21 : 20;
        s.root->SetOffsetMin({inset, inset});
        s.canvas->BuildDrawList(list, Screen::ToTarget(), nullptr);
        benchmark::DoNotOptimize(list.vertexCount());
    }
}
BENCHMARK(BM_UiFrameFull)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    Screen s;
    EventSystem& es = EventSystem::Ensure();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 37;
        benchmark::DoNotOptimize(es.RaycastAll({x, 900}).size());
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
