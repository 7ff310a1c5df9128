// Every screen fits every screen shape: the whole program, headless, walks
// every screen — each scene and each panel, the first launch included — at
// every screen shape of kShapes, and on each screen checks that no two ads
// meet (each keeps its own band) and every button, key, gizmo handle and
// text the player can see on top:
// - no ad shown (the simulated networks' banners and MRECs, the native ad
//   cards with all they draw) meets it;
// - it lies inside the screen (outside a scrolling list's window);
// - no other control or text cuts it (one not inside the other); a text is
//   where its letters are drawn, so one that runs out of its box is found;
// and the result screen shows the picture with the screen's shape.
// A screen shape or a screen added later goes into its table (kShapes, or
// the walk in WalkEveryScreen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlatformSetup.h"
#include "engine/automation/Application.h"
#include "engine/automation/SceneDump.h"
#include "engine/core/SimulationHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/sdk/sim/AdScreen.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/UINativeAdView.h"
#include "game/desktop/BackKey.h"
#include "game/editor/TutorialManager.h"
#include "game/menus/ConnectFrame.h"
#include "game/photo/CollectionFrame.h"
#include "game/menus/RateFrame.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/WarningFrame.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/BaseBox.h"
#include "game/ui/BoxController.h"
#include "game/ui/FrameManager.h"

namespace fs = std::filesystem;
using vel::Engine;
using vel::Node;

namespace {

// Every screen shape the game supports, portrait 3:4 to 20:9, 720 to 1536
// pixels wide: the reference phone, the narrowest, the tall phones, the
// 10:16 and 3:4 tablets and a tall high-density phone.
struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1080, 1920}, {720, 1280},  {1080, 2340}, {1080, 2400},
                             {1080, 2520}, {1200, 1920}, {1536, 2048}, {1440, 3200}};

// Screen pixels, origin at the bottom-left.
struct Box {
    float x0, y0, x1, y1;
    bool Empty() const { return x1 - x0 < 1 || y1 - y0 < 1; }
    Box Cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Box Join(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    std::string Text() const {
        std::ostringstream s;
        s << "[" << x0 << "," << y0 << " - " << x1 << "," << y1 << "]";
        return s.str();
    }
};

std::optional<Box> RectOf(const Node& n) {
    const vel::NodeDescription d = vel::SceneDump::Describe(n);
    if (!d.screenRect) return std::nullopt;
    const auto& r = *d.screenRect;
    return Box{r.x, r.y, r.x + r.width, r.y + r.height};
}

std::string PathOf(const Node& n) {
    std::string path = n.name();
    for (const Node* p = n.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

struct Item {
    std::string what;
    Box box;  // the part seen: inside the screen and its list's window
    const Node* node = nullptr;
    Box whole{};          // the whole of it, before any cut
    bool inList = false;  // inside a scrolling window (a RectMask)
};

// The gizmo rides the object the player moves anywhere over the stage: its
// handles sit on its frame's corners and may pass over the message, so they
// are checked against the ads, the screen's edges, the editor's buttons and
// the panels, not against each other or the stage's own message.
bool InGizmo(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (p->name() == "ObjectController") return true;
    return false;
}
// The message the gizmo may pass over (the editor's buttons it may not).
bool InMessage(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (p->name() == "rectName") return true;
    return false;
}

bool Inside(const Box& inner, const Box& outer) {
    constexpr float kSlack = 1.5f;  // rounding of the layout
    return inner.x0 >= outer.x0 - kSlack && inner.y0 >= outer.y0 - kSlack && inner.x1 <= outer.x1 + kSlack &&
           inner.y1 <= outer.y1 + kSlack;
}

// True when `a` is `b` or lies below it.
bool Within(const Node* a, const Node* b) {
    for (const Node* p = a; p; p = p->parent())
        if (p == b) return true;
    return false;
}

// Where a text's letters are drawn, in screen pixels: its lines (wrapped at
// its box's width when it wraps) placed in `box` by its alignment, as the
// label draws them — a text too long for its box runs out of it.
Box InkOf(Node& n, const vel::ui::Text& t, const Box& box) {
    auto* rt = n.GetComponent<vel::ui::RectTransform>();
    if (!rt) return box;
    const vel::Vec2 size = rt->size();
    if (size.x <= 0 || size.y <= 0) return box;
    const vel::Vec2 line = t.PreferredSize();
    const float w = t.wrap() ? std::min(line.x, size.x) : line.x;
    const float h = t.wrap() ? t.PreferredHeight(size.x) : line.y;
    const float sx = (box.x1 - box.x0) / size.x, sy = (box.y1 - box.y0) / size.y;
    const int col = int(t.alignment()) % 3, row = int(t.alignment()) / 3;
    const float x0 = box.x0 + (box.x1 - box.x0 - w * sx) * (col * 0.5f);
    const float y0 = box.y0 + (box.y1 - box.y0 - h * sy) * (1 - row * 0.5f);
    return {x0, y0, x0 + w * sx, y0 + h * sy};
}

// What one screen shows: the ads, and the controls and texts on top.
class ScreenSurvey {
  public:
    size_t adsSeen = 0;  // over every screen surveyed
    ScreenSurvey(Engine& engine, const Shape& shape)
        : engine_(engine), screen_{0, 0, float(shape.width), float(shape.height)} {}

    std::vector<std::string> Overlaps() {
        ads_.clear();
        controls_.clear();
        frames_ = nullptr;
        top_ = nullptr;
        outsideCounts_ = true;
        CollectSdkAds();
        Node* layer = TopLayer();
        for (Node* root : Roots()) Walk(*root, layer, std::nullopt, false);
        adsSeen += ads_.size();
        std::vector<std::string> out;
        for (const Item& ad : ads_)
            for (const Item& c : controls_)
                if (!ad.box.Cut(c.box).Empty())
                    out.push_back(ad.what + " " + ad.box.Text() + " covers " + c.what + " " + c.box.Text());
        for (size_t i = 0; i < ads_.size(); ++i)
            for (size_t j = i + 1; j < ads_.size(); ++j)
                if (!ads_[i].box.Cut(ads_[j].box).Empty())
                    out.push_back(ads_[i].what + " " + ads_[i].box.Text() + " meets " + ads_[j].what + " " +
                                  ads_[j].box.Text() + ": each ad keeps its own band");
        for (const Item& c : controls_)
            if (!c.inList && !Inside(c.whole, screen_))
                out.push_back(c.what + " " + c.whole.Text() + " lies outside the screen " + screen_.Text());
        for (size_t i = 0; i < controls_.size(); ++i)
            for (size_t j = i + 1; j < controls_.size(); ++j) {
                const Item& a = controls_[i];
                const Item& b = controls_[j];
                if (Within(a.node, b.node) || Within(b.node, a.node)) continue;
                if ((InGizmo(a.node) && (InGizmo(b.node) || InMessage(b.node))) ||
                    (InGizmo(b.node) && InMessage(a.node)))
                    continue;
                const Box both = a.box.Cut(b.box);
                if (both.x1 - both.x0 < 2 || both.y1 - both.y0 < 2) continue;
                out.push_back(a.what + " " + a.box.Text() + " is cut by " + b.what + " " + b.box.Text());
            }
        return out;
    }

    // The ads and the number of controls of the last survey.
    std::string Seen() const {
        std::string out = std::to_string(controls_.size()) + " controls;";
        for (const Item& ad : ads_) out += " " + ad.what + " " + ad.box.Text() + ";";
        return out;
    }

  private:
    std::vector<Node*> Roots() {
        std::vector<Node*> roots;
        for (vel::Scene* s : engine_.scenes().loadedScenes())
            for (Node* r : s->roots()) roots.push_back(r);
        return roots;
    }

    void CollectSdkAds() {
        auto* sims = engine_.Service<vel::sdk::SimulatedSdks>();
        if (!sims) return;
        for (const vel::sdk::AdSurface* s : sims->screen().DrawList()) {
            if (s->kind == vel::sdk::AdSurfaceKind::FullScreen) continue;  // over everything by nature
            const float top = screen_.y1 - float(s->rect.y);
            ads_.push_back({s->network + " " + s->format,
                            {float(s->rect.x), top - float(s->rect.h), float(s->rect.x + s->rect.w), top}});
        }
    }

    // The part of the screen the player works with now: a blocking panel, a
    // walk-through step, the top popup box, or else the top frame together
    // with what is not in a frame (the stage, the gizmo). Null: the top frame.
    Node* TopLayer() {
        FrameManager* frames = FrameManager::IfPresent();
        if (frames)
            if (FrameBase* blocking = frames->BlockingVisible()) return &blocking->node();
        if (TutorialManager* tutorial = TutorialManager::Instance())
            if (Node* canvas = tutorial->tutorialCanvas.Get(); canvas && canvas->activeInHierarchy()) {
                for (size_t i = 0; i < canvas->childCount(); ++i)
                    if (canvas->child(i)->activeInHierarchy() && canvas->child(i)->name().rfind("Step_", 0) == 0)
                        return canvas;
            }
        if (BoxController::HasInstance())
            if (BoxController* boxes = BoxController::Instance(); boxes && !boxes->boxStack.empty())
                if (BaseBox* top = boxes->boxStack.back().Get()) return &top->node();
        top_ = frames ? frames->TopVisible() : nullptr;
        frames_ = frames;
        // A top frame with a full-screen backdrop (a page, a dim) hides the stage and the gizmo.
        outsideCounts_ = !top_ || !HasBackdrop(top_->node());
        return nullptr;
    }

    bool HasBackdrop(const Node& frame) const {
        auto covers = [&](const Node& n) {
            auto* image = n.GetComponent<vel::ui::Image>();
            const std::optional<Box> box = RectOf(n);
            if (!image || !n.activeInHierarchy() || image->color().a < 0.3f || !box) return false;
            const Box seen = box->Cut(screen_);
            return (seen.x1 - seen.x0) * (seen.y1 - seen.y0) >= 0.95f * screen_.x1 * screen_.y1;
        };
        if (covers(frame)) return true;
        for (size_t i = 0; i < frame.childCount(); ++i)
            if (covers(*frame.child(i))) return true;
        return false;
    }

    // Inside a frame of the registry that is not the top one: covered.
    bool Covered(const Node& n) const {
        if (!frames_) return false;
        if (n.parent() != &frames_->node()) return false;
        const auto* frame = n.GetComponent<FrameBase>();
        return frame && frame != top_;
    }

    void Walk(Node& n, Node* layer, std::optional<Box> clip, bool inLayer, bool inFrames = false) {
        if (!n.activeInHierarchy()) return;
        if (&n == layer) inLayer = true;
        if (frames_ && &n == &frames_->node()) inFrames = true;
        if (!layer && Covered(n)) return;
        if (n.name() == "DebugConsole" || n.name() == "SceneLoaderManager") return;  // not the game's screens
        if (layer && !inLayer && !Contains(n, *layer)) return;
        const std::optional<Box> box = RectOf(n);
        if (box && n.GetComponent<vel::ui::RectMask>()) clip = clip ? clip->Cut(*box) : *box;
        if (auto* native = n.GetComponent<UINativeAdView>()) {
            if (native->root && native->root->activeInHierarchy()) {
                std::optional<Box> drawn = box;
                Union(n, drawn);
                if (drawn) Add(ads_, "native ad " + PathOf(n), *drawn, clip);
            }
            return;  // what the card holds is the ad itself
        }
        const bool counts = layer ? inLayer : (inFrames || outsideCounts_);
        if (counts && box) {
            if (auto* b = n.GetComponent<vel::ui::Button>(); b) {
                Add(controls_, "button " + PathOf(n), *box, clip, &n);
            } else if (auto* t = n.GetComponent<vel::ui::Text>(); t && !t->text().empty()) {
                Add(controls_, "text \"" + t->text().substr(0, 24) + "\" " + PathOf(n), InkOf(n, *t, *box), clip, &n);
            }
        }
        for (size_t i = 0; i < n.childCount(); ++i) Walk(*n.child(i), layer, clip, inLayer, inFrames);
    }

    // True when `layer` lies below `n` (n is one of its ancestors).
    static bool Contains(const Node& n, const Node& layer) {
        for (const Node* p = layer.parent(); p; p = p->parent())
            if (p == &n) return true;
        return false;
    }

    static void Union(const Node& n, std::optional<Box>& drawn) {
        for (size_t i = 0; i < n.childCount(); ++i) {
            const Node& c = *n.child(i);
            if (!c.activeInHierarchy()) continue;
            if (auto b = RectOf(c)) drawn = drawn ? drawn->Join(*b) : *b;
            Union(c, drawn);
        }
    }

    // Adds what the player sees of `box`; false when nothing of it is seen.
    bool Add(std::vector<Item>& to, std::string what, Box box, const std::optional<Box>& clip,
             const Node* node = nullptr) const {
        const Box whole = box;
        box = box.Cut(screen_);
        if (clip) box = box.Cut(*clip);
        if (box.Empty()) return false;
        to.push_back({std::move(what), box, node, whole, clip.has_value()});
        return true;
    }

    Engine& engine_;
    Box screen_;
    FrameManager* frames_ = nullptr;
    FrameBase* top_ = nullptr;
    bool outsideCounts_ = true;
    std::vector<Item> ads_, controls_;
};

// Drives the program from inside its frame loop.
class Walker {
  public:
    Walker(Engine& engine, const std::function<void()>& step, const Shape& shape)
        : engine_(engine), step_(step), shape_(shape), survey_(engine, shape) {}

    std::vector<std::string> failures;

    void Seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) step_();
    }
    bool Until(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (done()) return true;
            step_();
        }
        return done();
    }
    Node* Find(const std::string& name) { return vel::SceneDump::FindActive(engine_, name); }
    bool Press(const std::string& name) {
        Node* n = nullptr;
        Until([&] { return (n = Find(name)) != nullptr; }, 20);
        auto* b = n ? n->GetComponent<vel::ui::Button>() : nullptr;
        if (!b) {
            failures.push_back("no button " + name + " to press");
            return false;
        }
        b->Press();
        return true;
    }
    void Load(const std::string& name) {
        engine_.scenes().LoadAsync(name);
        if (!InScene(name)) failures.push_back("the scene " + name + " never loaded");
    }
    bool InScene(const std::string& name) {
        return Until(
            [&] {
                vel::Scene* s = engine_.scenes().activeScene();
                return s && s->name() == name && FrameManager::HasInstance();
            },
            30);
    }
    // Checks the screen once the ads had their time to arrive and no full-screen ad is up.
    void Check(const std::string& screen) {
        Seconds(1.5f);
        if (auto* sims = engine_.Service<vel::sdk::SimulatedSdks>())
            Until([&] { return !sims->screen().fullScreenOpen(); }, 30);
        Seconds(0.2f);
        const std::vector<std::string> overlaps = survey_.Overlaps();
        // VELUMBRA_LAYOUT_VERBOSE=1 lists what each screen showed.
        if (std::getenv("VELUMBRA_LAYOUT_VERBOSE")) std::cerr << screen << ": " << survey_.Seen() << "\n";
        for (const std::string& o : overlaps) failures.push_back(screen + ": " + o);
        ++screens;
        adsSeen = survey_.adsSeen;
    }
    // A picture taken of the screen (the result screen's) is shown with the screen's shape.
    void CheckScreenShape(const std::string& screen, const std::string& name) {
        Node* n = Find(name);
        const std::optional<Box> box = n ? RectOf(*n) : std::nullopt;
        if (!box || box->Empty()) return failures.push_back(screen + ": no picture " + name);
        const float shown = (box->x1 - box->x0) / (box->y1 - box->y0);
        const float screenShape = float(shape_.width) / float(shape_.height);
        if (std::abs(shown / screenShape - 1) > 0.01f)
            failures.push_back(screen + ": " + name + " " + box->Text() + " does not have the screen's shape");
    }
    template <class T>
    T* Push() {
        T* frame = FrameManager::Instance()->Push<T>();
        if (!frame) failures.push_back(std::string("no panel ") + typeid(T).name());
        return frame;
    }
    int screens = 0;
    size_t adsSeen = 0;

  private:
    Engine& engine_;
    const std::function<void()>& step_;
    Shape shape_;
    ScreenSurvey survey_;
};

template <class T>
void CheckPanel(Walker& w, const std::string& scene, const char* name) {
    if (T* frame = w.Push<T>()) {
        w.Check(scene + "/" + name);
        frame->Hide(nullptr, true);
        w.Seconds(0.3f);
    }
}

void CheckNoConnection(Walker& w, const std::string& scene) {
    auto* platform = vel::platform::Platform::Find();
    if (!platform) return;
    platform->network().SetOverride(false);
    w.Until([&] { return w.Find("ConnectFrame") != nullptr; }, 5);
    w.Check(scene + "/ConnectFrame");
    platform->network().SetOverride(true);
    w.Until([&] { return w.Find("ConnectFrame") == nullptr; }, 5);
    w.Seconds(0.5f);
}

void WalkEveryScreen(Walker& w) {
    // First launch: the loading screen, the continent chooser, the introduction.
    w.Until([&] { return w.Find("SceneLoaderManager") || w.Find("Logo"); }, 2);
    w.Check("Logo");
    if (!w.InScene("Language")) return w.failures.push_back("the first launch never reached Language");
    w.Check("Language/ContinentsFrame");
    w.Press("Continent_2");
    w.Until([&] { return w.Find("btn_Select") != nullptr; }, 20);
    w.Check("Language/ContinentsFrame with Select");
    w.Press("btn_Select");
    w.Seconds(1);
    w.Check("Language/TutorialFrame page 1");
    w.Press("btn_Next");
    w.Seconds(1);
    w.Check("Language/TutorialFrame page 2");
    CheckNoConnection(w, "Language");
    w.Press("btn_Start");

    // Home and the editor through the walk-through, every step of it.
    if (!w.InScene("Home")) return w.failures.push_back("Start never reached Home");
    w.Until([&] { return w.Find("btn_playTutorial") != nullptr; }, 5);
    w.Check("Home/walk-through Play");
    w.Press("btn_playTutorial");
    if (!w.InScene("Game")) return w.failures.push_back("the walk-through never reached Game");
    const char* steps[] = {"btn_gameTutorial1", "btn_gameTutorial2", "btn_gameTutorial3",
                           "btn_gameTutorial4", "btn_gameTutorial5", "btn_gameTutorial6"};
    for (const char* step : steps) {
        w.Until([&] { return w.Find(step) != nullptr; }, 10);
        w.Check(std::string("Game/walk-through ") + step);
        w.Press(step);
    }
    if (!w.InScene("Home")) return w.failures.push_back("the walk-through never came back Home");
    w.Until([&] { return w.Find("btn_collectionTutorial") != nullptr; }, 10);
    w.Check("Home/walk-through Collection");
    w.Press("btn_collectionTutorial");
    w.Check("Home/CollectionFrame from the walk-through");
    if (Node* browser = w.Find("CollectionFrame")) browser->GetComponent<FrameBase>()->Hide(nullptr, true);
    w.Seconds(0.3f);

    // The home screen and its panels.
    w.Check("Home/HomeFrame");
    CheckPanel<SettingFrame>(w, "Home", "SettingFrame");
    CheckPanel<RateFrame>(w, "Home", "RateFrame");
    if (auto* back = w.Find("BackKey")) {
        back->GetComponent<BackKey>()->Back();  // the exit panel
        w.Check("Home/QuitFrame");
        w.Press("cancelBtn");
        w.Seconds(0.5f);
    }
    CheckNoConnection(w, "Home");
    w.Press("btn_Collection");
    w.Check("Home/collection popup");
    if (BoxController::HasInstance() && !BoxController::Instance()->boxStack.empty())
        if (BaseBox* box = BoxController::Instance()->boxStack.back().Get()) box->Close();
    w.Seconds(0.5f);

    // The editor, its panels, the result screen.
    w.Press("btn_Play");
    if (!w.InScene("Game")) return w.failures.push_back("Play never reached Game");
    w.Check("Game/GameFrame keyboard");
    w.Press("KeyButton_H");
    w.Press("KeyButton_I");
    w.Check("Game/GameFrame with flowers");
    w.Press("wrapperTab");
    w.Check("Game/GameFrame wrapper grid");
    w.Press("flowerTab");
    CheckPanel<SettingFrame>(w, "Game", "SettingFrame");
    CheckPanel<WarningFrame>(w, "Game", "WarningFrame");
    w.Press("btnTutorial");
    w.Check("Game/help page 1");
    w.Press("btn_Next");
    w.Seconds(1);
    w.Check("Game/help page 2");
    if (Node* help = w.Find("TutorialFrame")) help->GetComponent<FrameBase>()->Hide(nullptr, true);
    w.Seconds(0.3f);
    CheckNoConnection(w, "Game");
    w.Press("doneBtn");
    w.Check("Game/WinFrame");
    w.CheckScreenShape("Game/WinFrame", "rawImage");
    CheckPanel<SettingFrame>(w, "Game", "SettingFrame over WinFrame");
    w.Press("saveBtn");
    w.Seconds(0.5f);
    w.Check("Game/WinFrame with its notice");
    for (int i = 0; i < 3; ++i) {  // four pictures: the browser shows a native ad row after the third
        w.Press("saveBtn");
        w.Seconds(1.5f);
    }

    // Home again, with a saved picture: the collection browser and popup.
    w.Press("homeBtn");
    if (!w.InScene("Home")) return w.failures.push_back("the result screen never went Home");
    w.Check("Home/HomeFrame again");
    CheckPanel<CollectionFrame>(w, "Home", "CollectionFrame");
    w.Press("btn_Collection");
    w.Check("Home/collection popup with a picture");
    if (BoxController::HasInstance() && !BoxController::Instance()->boxStack.empty())
        if (BaseBox* box = BoxController::Instance()->boxStack.back().Get()) box->Close();

    // The level menu's own scene.
    w.Load("LevelMenu");
    w.Check("LevelMenu/LevelMenuFrame");
}

struct ShapeName {
    std::string operator()(const ::testing::TestParamInfo<Shape>& info) const {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    }
};

class ScreenLayout : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenLayout, EveryControlAndTextIsWholeOnScreenAndClearOfAds) {
    const Shape shape = GetParam();
    const fs::path dir = fs::temp_directory_path() /
                         ("velumbra-layout-" + std::to_string(::getpid()) + "-" + std::to_string(shape.width));
    fs::remove_all(dir);
    vel::AppOptions o;
    o.headless = true;
    o.width = shape.width;
    o.height = shape.height;
    o.dataDir = dir / "data";
    o.picturesDir = dir / "pictures";
    o.network = true;
    o.scene = "Logo";
    vel::Application app(o);
    app.AddSetup(
        [](Engine& engine, const vel::AppOptions&) { engine.SetService(std::make_unique<vel::SimulationHooks>()); });
    app.AddSetup(InstallPlatformServices);
    app.AddSetup(RegisterGameScenes);
    std::vector<std::string> failures;
    int screens = 0;
    size_t adsSeen = 0;
    app.SetDriver([&](Engine& engine, const std::function<void()>& step) {
        Walker w(engine, step, shape);
        WalkEveryScreen(w);
        failures = w.failures;
        screens = w.screens;
        adsSeen = w.adsSeen;
        return 0;
    });
    EXPECT_EQ(app.Run(), 0);
    fs::remove_all(dir);
    EXPECT_GE(screens, 20) << "the walk stopped early";
    EXPECT_GE(adsSeen, size_t(screens)) << "the ads of the screens were not seen";
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout, ::testing::ValuesIn(kShapes), ShapeName());

}  // namespace
