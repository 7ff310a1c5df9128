#include "game/scenes/FlowPanels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsTemplates.h"
#include "game/ads/NativeAdSlot.h"
#include "game/ads/UINativeAdView.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/core/SlicedFilledImage.h"
#include "game/menus/ConnectFrame.h"
#include "game/menus/ContinentsFrame.h"
#include "game/menus/DetectDirection.h"
#include "game/menus/HomeFrame.h"
#include "game/menus/LevelMenuFrame.h"
#include "game/menus/LevelMenuGroup.h"
#include "game/menus/LevelMenuView.h"
#include "game/menus/TabManager.h"
#include "game/menus/TabMember.h"
#include "game/scenes/MenuPanelsKit.h"
#include "game/ui/SpineUIBase.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

namespace FlowPanels {

using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;
using namespace PanelKit;

namespace {

constexpr vel::Color kLilac{0xB9 / 255.f, 0xA3 / 255.f, 0xE3 / 255.f, 1};

// Turns the loading spinner on unscaled time (it also turns while the game's time stands still).
class LoadingSpinner : public vel::Component {
  public:
    float degreesPerSecond = -300;
    void OnFrame() override {
        transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * vel::Time::unscaledDeltaTime());
    }
};

// The line in the select button's place until the button comes: what to do,
// then, once a continent is chosen, that it counts.
class ContinentsHint : public vel::Component {
  public:
    vel::Ref<ContinentsFrame> frame;
    vel::Ref<ui::Text> label;
    void OnLateFrame() override {
        ContinentsFrame* f = frame.Get();
        ui::Text* t = label.Get();
        if (!f || !t || !f->btn_Select) return;
        const bool show = !f->btn_Select->node().activeSelf();
        if (t->node().activeSelf() != show) t->node().SetActive(show);
        const std::string chosen = ContinentName(f->selectIndex);
        const std::string text = chosen.empty() ? "Tap the continent you call home" : chosen + " it is! One moment...";
        if (t->text() != text) t->SetText(text);
    }
};

// A row of dots under the level menu, one a page, the current one in rose.
class PageDots : public vel::Component {
  public:
    vel::Ref<LevelMenuFrame> frame;
    void OnLateFrame() override {
        LevelMenuFrame* menu = frame.Get();
        if (!menu) return;
        const int pages = std::max(0, menu->amoutPage);
        if (static_cast<int>(dots.size()) != pages) Rebuild(pages);
        for (int i = 0; i < pages; ++i)
            if (ui::Image* dot = dots[size_t(i)].Get())
                dot->SetColor(i == menu->currentIndex ? kRose : vel::Color{kLilac.r, kLilac.g, kLilac.b, 0.6f});
    }

  private:
    void Rebuild(int pages) {
        for (auto& d : dots)
            if (d) vel::Destroy(&d->node());
        dots.clear();
        constexpr float kSide = 28, kGap = 22;
        const float width = float(pages) * kSide + float(std::max(0, pages - 1)) * kGap;
        for (int i = 0; i < pages; ++i) {
            Node* dot = UiNode("Dot_" + std::to_string(i), &node());
            Place(dot, {-width / 2 + kSide / 2 + float(i) * (kSide + kGap), 0}, {kSide, kSide});
            ui::Image* image = AddPicture(dot, "Button_Round_White");
            image->SetRaycastTarget(false);
            dots.emplace_back(image);
        }
    }
    std::vector<vel::Ref<ui::Image>> dots;
};

// Reference pixels (from the top-left, y down) to a centre-anchored position (y up).
Vec2 FromTopLeft(float x, float y) { return {x - 540, 960 - y}; }

ui::SkeletonGraphic* AddSkeleton(Node* node, const char* path, SpineUIBase** spine) {
    auto* graphic = node->AddComponent<ui::SkeletonGraphic>();
    graphic->SetDataPath(path);
    graphic->SetRaycastTarget(false);
    *spine = node->AddComponent<SpineUIBase>();
    (*spine)->animmation = graphic;
    return graphic;
}

// A scale pop on `target` for a show animation.
UIScale* Pop(Node* host, Node* target, float delay, float duration, float from) {
    auto* pop = host->AddComponent<UIScale>();
    pop->target = target;
    pop->from = {from, from, 1};
    pop->to = {1, 1, 1};
    pop->delay = delay;
    pop->duration = duration;
    pop->ease = vel::Ease::OutBack;
    return pop;
}

UIAnimation* Animation(Node* host, std::vector<UITransition*> transitions) {
    auto* anim = host->AddComponent<UIAnimation>();
    for (UITransition* t : transitions) anim->transitions.emplace_back(t);
    anim->Initialize();
    return anim;
}

Node* Header(Node* parent, const std::string& title, float centreY, float width = 760) {
    Node* ribbon = UiNode("Header", parent);
    Place(ribbon, {0, -centreY}, {width, 112}, {0.5f, 1});
    AddPicture(ribbon, "Panel_Header");
    AddLabel(FillNode("Title", ribbon), title, 56, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
    return ribbon;
}

// A cloud with a slash through it, drawn once (lilac cloud, rose slash, cream rim).
std::shared_ptr<vel::Sprite> CloudOffSprite() {
    static std::weak_ptr<vel::Sprite> cached;
    if (auto s = cached.lock()) return s;
    auto* rs = vel::Engine::Get().Service<vel::RenderSystem>();
    if (!rs) return nullptr;
    constexpr int W = 320, H = 220;
    vel::Image img = vel::Image::Blank(W, H, 4);
    struct Circle {
        float x, y, r;
    };
    const Circle puffs[] = {{110, 120, 52}, {165, 90, 66}, {225, 125, 48}};
    auto cloud = [&](float x, float y) {
        float d = -1e9f;
        for (const Circle& c : puffs) d = std::max(d, c.r - std::hypot(x - c.x, y - c.y));
        // The flat base from x 70 to 260, y 120 to 172, with rounded ends.
        const float bx = std::clamp(x, 84.f, 246.f), by = std::clamp(y, 134.f, 158.f);
        d = std::max(d, 14.f - std::hypot(x - bx, y - by));
        return d;
    };
    auto slash = [&](float x, float y, float halfWidth) {
        const Vec2 a{70, 30}, b{250, 195};
        const Vec2 ab{b.x - a.x, b.y - a.y};
        const float t = std::clamp(((x - a.x) * ab.x + (y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        return halfWidth - std::hypot(x - (a.x + t * ab.x), y - (a.y + t * ab.y));
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            vel::Color c{0, 0, 0, 0};
            auto over = [&](vel::Color top, float coverage) {
                coverage = std::clamp(coverage, 0.f, 1.f);
                if (coverage <= 0) return;
                const float a = top.a * coverage;
                const float outA = a + c.a * (1 - a);
                if (outA <= 0) return;
                c = {(top.r * a + c.r * c.a * (1 - a)) / outA, (top.g * a + c.g * c.a * (1 - a)) / outA,
                     (top.b * a + c.b * c.a * (1 - a)) / outA, outA};
            };
            over(kLilac, cloud(px, py) + 0.5f);
            over(kCream, slash(px, py, 16) + 0.5f);
            over(kRose, slash(px, py, 8) + 0.5f);
            uint8_t* p = img.At(x, y);
            p[0] = uint8_t(c.r * 255 + 0.5f), p[1] = uint8_t(c.g * 255 + 0.5f), p[2] = uint8_t(c.b * 255 + 0.5f);
            p[3] = uint8_t(c.a * 255 + 0.5f);
        }
    auto sprite = vel::Sprite::Create(rs->device().CreateTexture(img, "CloudOff"), {0.5f, 0.5f}, 100);
    cached = sprite;
    return sprite;
}

// ---------------------------------------------------------------- HomeFrame

Node* BuildHomeFrame(Node* parent) {
    Node* root = FrameRoot("HomeFrame", parent);
    auto* frame = root->AddComponent<HomeFrame>();

    Node* title = UiNode("Title", root);
    Place(title, FromTopLeft(540, 150), {960, 150});
    Pin(title, {0.5f, 1});
    AddLabel(title, "Velumbra", 110, kRose, ui::TextAnchor::MiddleCenter, true);
    Node* tagline = UiNode("Tagline", root);
    Place(tagline, FromTopLeft(540, 248), {960, 60});
    Pin(tagline, {0.5f, 1});
    AddLabel(tagline, "Say it with flowers", 46, kPlum);

    Node* figure = UiNode("spineUI", root);
    Place(figure, FromTopLeft(540, 720), {760, 820});
    SpineUIBase* spine = nullptr;
    AddSkeleton(figure, "Spine/HomeFigure", &spine);
    frame->spineUI = spine;

    frame->btn_Play = PillButton(root, "btn_Play", "Button_Pink", FromTopLeft(540, 1250), {640, 170}, "Play", "Play");
    frame->btn_Collection = PillButton(root, "btn_Collection", "Button_Mint", FromTopLeft(540, 1455), {560, 140},
                                       "Collection", "Collection");
    frame->btn_Setting = RoundButton(root, "btn_Setting", "Button_Round_Lilac", FromTopLeft(968, 112), 140, "Settings");
    Pin(&frame->btn_Setting->node(), {1, 1});

    auto* play = Pop(root, &frame->btn_Play->node(), 0.1f, 0.35f, 0.6f);
    auto* collection = Pop(root, &frame->btn_Collection->node(), 0.2f, 0.35f, 0.6f);
    auto* setting = Pop(root, &frame->btn_Setting->node(), 0.25f, 0.3f, 0.4f);
    frame->showAnimation = Animation(root, {play, collection, setting});
    return root;
}

// ---------------------------------------------------------- ContinentsFrame

struct Continent {
    const char* name;
    const char* flowers;
    const char* icon;  // its two flowers, those the caption names
};
constexpr Continent kContinents[kContinentCount] = {
    {"Africa", "Gerberas and daisies", "Sprites/Continents/Continent_Africa"},
    {"Asia", "Blossoms and lilies", "Sprites/Continents/Continent_Asia"},
    {"Europe", "Roses and tulips", "Sprites/Continents/Continent_Europe"},
    {"North America", "Asters and sunflowers", "Sprites/Continents/Continent_NorthAmerica"},
    {"South America", "Dahlias and cosmos", "Sprites/Continents/Continent_SouthAmerica"},
    {"Oceania", "Bells and wattle", "Sprites/Continents/Continent_Oceania"},
};

TabMember* ContinentCard(Node* content, int index) {
    const Continent& c = kContinents[index];
    Node* card = UiNode("Continent_" + std::to_string(index), content);
    Place(card, {}, {960, 220});
    AddPicture(card, "Panel_Cream");
    auto* button = card->AddComponent<ui::Button>();
    button->transition = ui::Button::Transition::Scale;
    button->pressedScale = 0.97f;

    Node* highlight = UiNode("objTurnOn", card);
    highlight->GetComponent<ui::RectTransform>()->Stretch();
    AddPicture(highlight, "Cell_Selected", kRose)->SetRaycastTarget(false);
    highlight->SetActive(false);

    Node* badge = UiNode("Badge", card);
    Place(badge, {130, 0}, {170, 170}, {0, 0.5f});
    AddPicture(badge, "Button_Round_White")->SetRaycastTarget(false);
    Node* flower = UiNode("Flower", badge);
    Place(flower, {}, {132, 132});
    auto* picture = flower->AddComponent<ui::Image>();
    picture->SetSprite(vel::Resources::Load<vel::Sprite>(c.icon));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);

    Node* name = UiNode("Name", card);
    Place(name, {250 + 330, 28}, {660, 80}, {0, 0.5f});
    AddLabel(name, c.name, 56, kPlum, ui::TextAnchor::MiddleLeft, true);
    Node* line = UiNode("Flowers", card);
    Place(line, {250 + 330, -40}, {660, 56}, {0, 0.5f});
    AddLabel(line, c.flowers, 40, kPlum, ui::TextAnchor::MiddleLeft)->SetAlpha(0.75f);

    auto* member = card->AddComponent<TabMember>();
    member->index = index;
    member->objTurnOn = highlight;
    member->button = button;
    return member;
}

Node* BuildContinentsFrame(Node* parent) {
    Node* root = FrameRoot("ContinentsFrame", parent);
    auto* frame = root->AddComponent<ContinentsFrame>();
    // No backdrop of its own: the scene's sky shows between the cards.
    Header(root, "Choose your continent", 116, 800);

    Node* list = UiNode("rectScrollView", root);
    auto* listRect = list->GetComponent<ui::RectTransform>();
    listRect->SetAnchors({0, 800.f / 1920.f}, {1, 1 - 200.f / 1920.f});
    listRect->SetSizeDelta({0, 0});
    list->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());  // catches the drags
    auto* scroll = list->AddComponent<ui::ScrollView>();
    scroll->axis = vel::ui::Axis::Vertical;

    Node* content = UiNode("tabManager", list);
    auto* contentRect = content->GetComponent<ui::RectTransform>();
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 1500});
    auto* column = content->AddComponent<ui::ColumnLayout>();
    column->SetSpacing(24);
    column->SetPadding({60, 60, 16, 16});  // cards 960 wide at the reference, narrower on slimmer screens
    column->SetStretchCross(true);
    column->SetChildAlignment({0.5f, 1});
    column->SetFitContent(false, true);
    scroll->SetContent(contentRect);
    auto* tabs = content->AddComponent<TabManager>();
    for (int i = 0; i < kContinentCount; ++i) tabs->lstTabmenber.emplace_back(ContinentCard(content, i));

    ui::Button* select = PillButton(root, "btn_Select", "Button_Pink", {0, 702}, {600, 140}, "Select", "Done");
    Place(&select->node(), {0, 702}, {600, 140}, {0.5f, 0});
    select->node().SetActive(false);
    Node* hint = UiNode("Hint", root);
    Place(hint, {0, 702}, {960, 70}, {0.5f, 0});
    auto* hintText = AddLabel(hint, "Tap the continent you call home", 44, kPlum);
    hintText->SetAlpha(0.8f);
    auto* hinter = root->AddComponent<ContinentsHint>();
    hinter->frame = frame;
    hinter->label = hintText;

    // The standard card, shown at 68 % between the select button and the banner area.
    constexpr float kAdScale = 0.68f;
    UINativeAdView* ad = NativeAdSlot::Create(root, AdsTemplates::kNativeIndexFirstLaunch, NativeAdSlot::kDefaultSize);
    if (auto* adRect = ad->node().GetComponent<ui::RectTransform>()) {
        adRect->SetAnchors({0.5f, 0}, {0.5f, 0});
        adRect->SetAnchoredPosition({0, 170 + 10 + NativeAdSlot::kDefaultSize.y * kAdScale / 2});
        ad->node().transform().SetLocalScale({kAdScale, kAdScale, 1});
    }

    frame->btn_Select = select;
    frame->rectScrollView = listRect;
    frame->tabManager = tabs;
    frame->adNative = ad;

    auto* show = root->AddComponent<UIScale>();
    show->target = content;
    show->from = {0.94f, 0.94f, 1};
    show->duration = 0.3f;
    show->ease = vel::Ease::OutBack;
    frame->showAnimation = Animation(root, {show});
    return root;
}

// ------------------------------------------------------------- ConnectFrame

Node* BuildConnectFrame(Node* parent) {
    Node* root = FrameRoot("ConnectFrame", parent);
    auto* frame = root->AddComponent<ConnectFrame>();
    Node* card = PanelCard(*frame, "No connection", {900, 620}, {0, 40}, true);

    Node* drawing = UiNode("CloudOff", card);
    Place(drawing, {0, 110}, {256, 176});
    auto* picture = drawing->AddComponent<ui::Image>();
    picture->SetSprite(CloudOffSprite());
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    if (!picture->sprite()) picture->SetColor(kLilac);

    Node* line = UiNode("Message", card);
    Place(line, {0, -60}, {780, 110});
    AddLabel(line, "You are offline. Turn on Wi-Fi or mobile data to go on.", 42, kPlum);

    frame->btn_OpenSettingWifi =
        PillButton(card, "btn_OpenSettingWifi", "Button_Pink", {0, -210}, {560, 130}, "Wi-Fi settings", "Settings");
    return root;
}

// ----------------------------------------------------------- LevelMenuFrame

Node* BuildLevelMenuGroup(Node* parent) {
    Node* page = UiNode("LevelMenuGroup", parent);
    Place(page, {}, {1080, 1150});
    auto* group = page->AddComponent<LevelMenuGroup>();
    Node* grid = FillNode("Grid", page);
    auto* layout = grid->AddComponent<ui::GridLayout>();
    layout->SetCellSize({240, 240});
    layout->SetSpacing({60, 60});
    layout->SetConstraint(ui::GridLayout::Constraint::FixedColumnCount, 3);
    layout->SetChildAlignment({0.5f, 0.5f});
    static const char* kColours[] = {"Button_Round_Pink", "Button_Round_Mint", "Button_Round_Gold",
                                     "Button_Round_Lilac"};
    for (int i = 0; i < LevelMenuGroup::AMOUNT_LEVEL_IN_LEVEL; ++i) {
        Node* cell = UiNode("LevelMenuView_" + std::to_string(i), grid);
        AddPicture(cell, kColours[i % 4]);
        auto* button = cell->AddComponent<ui::Button>();
        button->transition = ui::Button::Transition::Scale;
        Node* label = FillNode("txt_Level", cell);
        auto* view = cell->AddComponent<LevelMenuView>();
        view->txt_Level = AddLabel(label, "0", 80, vel::Color::White(), ui::TextAnchor::MiddleCenter, true);
        view->btn_OnSelect = button;
        group->lstLevelMenuView.emplace_back(view);
    }
    return page;
}

Node* BuildLevelMenuFrame(Node* parent) {
    Node* root = FrameRoot("LevelMenuFrame", parent);
    auto* frame = root->AddComponent<LevelMenuFrame>();
    AddPicture(FillNode("Backdrop", root), "Pixel", kCream);
    Header(root, "Levels", 116, 560);

    // One page wide (the reference's width), so a wider screen shows no part
    // of the next page.
    Node* list = UiNode("myScroller", root);
    auto* rect = list->GetComponent<ui::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({1080, 1150});
    rect->SetAnchoredPosition({0, -20});
    list->AddComponent<ui::Image>()->SetColor(vel::Color::Clear());
    auto* scroll = list->AddComponent<ui::ScrollView>();
    scroll->axis = vel::ui::Axis::Horizontal;
    auto* recycling = list->AddComponent<ui::RecyclingList>();
    auto* detect = list->AddComponent<DetectDirection>();
    detect->scroller = recycling;
    detect->levelFrame = frame;

    Node* dotsRow = UiNode("PageDots", root);
    Place(dotsRow, {0, 330}, {900, 40}, {0.5f, 0});
    dotsRow->AddComponent<PageDots>()->frame = frame;
    Node* hint = UiNode("Hint", root);
    Place(hint, {0, 250}, {900, 60}, {0.5f, 0});
    AddLabel(hint, "Swipe for more levels", 40, kPlum)->SetAlpha(0.7f);

    frame->myScroller = recycling;
    frame->viewPref = LevelMenuGroupTemplate();
    return root;
}

}  // namespace

void Register() {
    vel::Templates::Register(vel::Template::Make<HomeFrame>(kHomeFrame, BuildHomeFrame));
    vel::Templates::Register(vel::Template::Make<ContinentsFrame>(kContinentsFrame, BuildContinentsFrame));
    vel::Templates::Register(vel::Template::Make<ConnectFrame>(kConnectFrame, BuildConnectFrame));
    vel::Templates::Register(vel::Template::Make<LevelMenuGroup>(kLevelMenuGroup, BuildLevelMenuGroup));
    vel::Templates::Register(vel::Template::Make<LevelMenuFrame>(kLevelMenuFrame, BuildLevelMenuFrame));
}

const vel::Template* HomeFrameTemplate() { return vel::Templates::Ensure<HomeFrame>(kHomeFrame, BuildHomeFrame); }
const vel::Template* ContinentsFrameTemplate() {
    return vel::Templates::Ensure<ContinentsFrame>(kContinentsFrame, BuildContinentsFrame);
}
const vel::Template* ConnectFrameTemplate() {
    return vel::Templates::Ensure<ConnectFrame>(kConnectFrame, BuildConnectFrame);
}
const vel::Template* LevelMenuFrameTemplate() {
    return vel::Templates::Ensure<LevelMenuFrame>(kLevelMenuFrame, BuildLevelMenuFrame);
}
const vel::Template* LevelMenuGroupTemplate() {
    return vel::Templates::Ensure<LevelMenuGroup>(kLevelMenuGroup, BuildLevelMenuGroup);
}

const char* ContinentName(int index) { return index >= 0 && index < kContinentCount ? kContinents[index].name : ""; }

// ------------------------------------------------------------ loading screen

SceneLoaderManager* BuildSceneLoader(Node* parent) {
    Node* host = Node::Create("SceneLoaderManager", parent);
    host->SetLayer(vel::Layers::IndexOf("UI"));
    auto* canvas = host->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1000;  // over every scene's canvas and popup
    host->AddComponent<ui::CanvasScaler>();
    host->AddComponent<ui::RectTransform>();
    auto* loader = host->AddComponent<SceneLoaderManager>();

    Node* fade = FillNode("fade", host);
    auto* cover = AddPicture(fade, "Pixel", {0, 0, 0, 0});  // takes the pointer while shown
    fade->SetActive(false);

    Node* background = FillNode("background", host);
    Node* bar = FillNode("loadingBar", background);

    Node* logo = UiNode("logoSpine", bar);
    Place(logo, FromTopLeft(540, 790), {760, 460});
    SpineUIBase* spine = nullptr;
    AddSkeleton(logo, "Spine/Logo", &spine);

    Node* track = UiNode("Progress_Track", bar);
    Place(track, FromTopLeft(540, 1528), {800, 56});
    AddPicture(track, "Progress_Track")->SetRaycastTarget(false);
    Node* fill = FillNode("runningBar", track);
    auto* running = fill->AddComponent<SlicedFilledImage>();
    running->SetSprite(UiSprite("Progress_Fill"));
    running->SetFillAmount(0);
    running->SetRaycastTarget(false);

    Node* status = UiNode("txt_Content", bar);
    Place(status, FromTopLeft(540, 1610), {900, 60});
    auto* label = AddLabel(status, "Loading", 40, kPlum);

    Node* circle = UiNode("loadingCircle", background);
    Place(circle, FromTopLeft(540, 1640), {128, 128});
    AddPicture(circle, "Spinner")->SetRaycastTarget(false);
    circle->AddComponent<LoadingSpinner>();
    circle->SetActive(false);

    loader->fade = cover;
    loader->background = background;
    loader->txt_Content = label;
    loader->runningBar = running;
    loader->timeLoadBase = 1;
    loader->logoSpine = spine;
    loader->loadingCircle = circle;
    loader->loadingBar = bar;
    return loader;
}

}  // namespace FlowPanels
