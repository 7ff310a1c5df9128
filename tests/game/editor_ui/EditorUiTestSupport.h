#pragma once
// The editor's lower half as the game scene builds it — object strip, five
// tabs, panel holder, the keyboard and grid panels through the scene's
// FrameManager — around a small GameController with plain stage templates,
// so key presses, grid picks and strip taps reach the real controller.
// Optionally with a headless drawing device (pictures load, screenshots).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Constant.h"
#include "game/editor/GameController.h"
#include "game/editor/GameTabGroup.h"
#include "game/editor/GridTabFrame.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/editor/KeyboardController.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/editor/LevelManager.h"
#include "game/editor/ObjectBase.h"
#include "game/editor/OrderTabGroup.h"
#include "game/editor/Wrapper.h"
#include "game/scenes/EditorPanels.h"
#include "game/ui/FrameManager.h"

namespace editorui {

using namespace vel;

// A silent PCM WAV clip of `seconds` (8 kHz mono, 16 bit): long enough that
// every play stays counted by its player while a test runs.
inline std::shared_ptr<AudioClip> SilentClip(const std::string& name, float seconds) {
    // A frame is one 16-bit mono sample, hence two bytes: 0.5 seconds gives 4000 frames and 8000
    // data bytes.
    const uint32_t frames = static_cast<uint32_t>(seconds * 8000), dataBytes = frames * 2;
    std::vector<uint8_t> b;
    // Copies the bytes as they lie in memory. WAV fields are little-endian, so the header comes
    // out right on a little-endian machine.
    auto put = [&](const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count, plus the samples.
    put("RIFF", 4), u32(36 + dataBytes), put("WAVE", 4);
    // The fields depend on each other: 8000 samples a second times 2 bytes is the 16000 byte rate,
    // and 2 is the size of one mono frame. Changing the rate, the channels or the sample width
    // means changing these together with the frame count above.
    put("fmt ", 4), u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    put("data", 4), u32(dataBytes);
    // Zero is the resting level of signed 16-bit samples, so zero filling gives silence.
    b.resize(b.size() + dataBytes, 0);
    return AudioClip::FromBytes(name, std::move(b));
}

// A catalogue of `flowers` Theme1 flowers "F0".. , two Theme2 flowers, and
// two of each other type (backgrounds, bows and pots of both themes and of
// None, so the share flag shows).
inline std::shared_ptr<ObjectDataSO> SmallCatalogue(int flowers) {
    auto c = std::make_shared<ObjectDataSO>();
    for (int i = 0; i < flowers; ++i)
        c->listObjectDatas.push_back(std::make_shared<ObjectData>("F" + std::to_string(i), ObjectType::Flower, false,
                                                                  LevelTheme::Theme1, "", ""));
    for (int i = 0; i < 2; ++i)
        c->listObjectDatas.push_back(std::make_shared<ObjectData>("T2_" + std::to_string(i), ObjectType::Flower, true,
                                                                  LevelTheme::Theme2, "", ""));
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("Bow_A", ObjectType::Bow, true, LevelTheme::Theme1, "", ""));
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("Pot_A", ObjectType::Pot, true, LevelTheme::None, "", ""));
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("Bow_B", ObjectType::Bow, true, LevelTheme::None, "", ""));
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("BG_A", ObjectType::Background, true, LevelTheme::None, "", ""));
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("Pot_B", ObjectType::Pot, true, LevelTheme::Theme2, "", ""));
    c->listObjectDatas.push_back(
        std::make_shared<ObjectData>("BG_B", ObjectType::Background, true, LevelTheme::Theme2, "", ""));
    for (const char* id : {"Wrap_A", "Wrap_B"})
        c->listWrapperDatas.push_back(
            std::make_shared<WrapperData>(id, ObjectType::Wrapper, true, LevelTheme::None, "", "", ""));
    // Not a wrapper: never offered by the wrapper grid.
    c->listWrapperDatas.push_back(
        std::make_shared<WrapperData>("Stray", ObjectType::Bow, true, LevelTheme::None, "", "", ""));
    return c;
}

struct EditorOptions {
    bool withDevice = false;
    int width = 1080, height = 1920;          // the virtual screen
    std::shared_ptr<ObjectDataSO> catalogue;  // null: the generated catalogue
    LevelTheme theme = LevelTheme::Theme1;
    std::string draft;  // when set: the text of "draft.json" in the data folder before the scene starts
};

class EditorScene {
  public:
    using Options = EditorOptions;

    explicit EditorScene(Options o = Options()) {
        SortingLayers::Reset();
        if (!o.draft.empty()) gametest::WriteText(data.path() / "draft.json", o.draft);
        engine = std::make_unique<Engine>(gametest::ConfigWithData(data.path(), gametest::GeneratedAssets()));
        engine->app().screenWidth = o.width;
        engine->app().screenHeight = o.height;
        if (o.withDevice) {
            SdlDeviceOptions d;
            d.width = o.width;
            d.height = o.height;
            d.headless = true;
            if (auto dev = SdlRenderDevice::Create(d))
                render = &engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
        }
        Constant::RegisterSortingLayers();
        RegisterStageTemplates();
        Build(o);
        engine->Step();  // first frames: the flower tab opens the keyboard
        engine->Step();
    }
    ~EditorScene() {
        engine.reset();
        SortingLayers::Reset();
    }

    // Frames ------------------------------------------------------------------
    void Step(int frames = 1) { engine->Run(frames); }
    // Counts 60 frames to the second and rounds to the nearest: 0.33 seconds is 19.8 frames, so 20
    // are run.
    void StepSeconds(float s) { engine->Run(static_cast<int>(s * 60 + 0.5f)); }

    // Finding things ------------------------------------------------------------
    Node* Find(const std::string& name) const { return canvas->node().FindInDescendants(name); }
    // The first node of that name that is shown (pages hide their twins).
    Node* FindShown(const std::string& name) const {
        // Searches the active nodes of the whole engine, not just the canvas. The walk goes on
        // after a match, but the first one is kept; with no match the result is null.
        Node* found = nullptr;
        engine->ForEachActiveNode([&](Node& n) {
            if (!found && n.name() == name) found = &n;
        });
        return found;
    }
    KeyboardTabFrame* Keyboard() const { return FrameManager::Instance()->GetFrame<KeyboardTabFrame>(); }
    GridTabFrame* Grid() const {
        // A reference whose panel is gone yields null, which dynamic_cast passes through, so it is
        // skipped. The result is null as long as no grid has been opened.
        for (auto& ref : FrameManager::Instance()->lstFrameReleases)
            if (auto* g = dynamic_cast<GridTabFrame*>(ref.Get())) return g;
        return nullptr;
    }
    // The name must exist below the canvas, because the node is used without a null check.
    GameTab* Tab(const char* name) const { return Find(name)->GetComponent<GameTab>(); }
    std::string Message() const { return game->textBox->text(); }

    // Input ----------------------------------------------------------------------
    // The centre of a node's rect in screen pixels (the canvas is 1:1 at 1080x1920).
    Vec2 CentreOf(Node* n) {
        // The node needs a RectTransform. Corners 0 and 2 are opposite, so their average is the
        // middle: (100, 200) and (316, 416) give (208, 308).
        auto* rt = n->GetComponent<ui::RectTransform>();
        auto c = rt->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void Down(Node* n) {
        Input::Get().PointerDown(CentreOf(n));
        engine->Step();
    }
    void Up(Node* n) {
        // The centre is measured again, so the release follows a node that moved during the press.
        // The node must have survived the frame run by Down.
        Input::Get().PointerUp(CentreOf(n));
        engine->Step();
    }
    // A tap through the event system: down one frame, up the next.
    void Tap(Node* n) {
        // A failed assertion leaves just this helper, not the calling test, which carries on with
        // the failure recorded.
        ASSERT_NE(n, nullptr);
        Down(n);
        Up(n);
    }
    void TapShown(const std::string& name) {
        Node* n = FindShown(name);
        ASSERT_NE(n, nullptr) << name;
        Tap(n);
    }

    // Declared before engine, so the directory outlives the engine that was configured with its
    // path.
    gametest::TempDir data;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    // The raw pointers from here on refer to components owned by the engine's nodes and are dead
    // once the engine is reset.
    ui::Canvas* canvas = nullptr;
    GameController* game = nullptr;
    FrameManager* frames = nullptr;
    EditorPanels::Built built;
    AudioPlayer* sfx = nullptr;

  private:
    static void RegisterStageTemplates() {
        Templates::Register(Template::Make<ObjectBase>("Test/Flower", [](Node* parent) {
            Node* n = Node::Create("Flower", parent);
            auto* r = n->AddComponent<SpriteRenderer>();
            n->AddComponent<ObjectBase>()->spriteRenderer = r;
            return n;
        }));
        // A wrapper carries two renderers, its own and one on the child "top", so tests can tell
        // changes to the body from changes to the flap.
        Templates::Register(Template::Make<Wrapper>("Test/Wrapper", [](Node* parent) {
            Node* n = Node::Create("Wrapper", parent);
            auto* r = n->AddComponent<SpriteRenderer>();
            auto* top = Node::Create("top", n)->AddComponent<SpriteRenderer>();
            auto* w = n->AddComponent<Wrapper>();
            w->spriteRenderer = r;
            w->topSpriteRenderer = top;
            return n;
        }));
    }

    void Build(const Options& o) {
        Engine::BuildScope scope;
        // With no catalogue given, no DataManager is added here and the generated catalogue is
        // used.
        if (o.catalogue) {
            Node* store = Node::Create("DataManager");
            store->AddComponent<DataManager>()->objectDataSO = o.catalogue;
        }
        Node* level = Node::Create("LevelManager");
        level->AddComponent<LevelManager>()->levelTheme = o.theme;

        Node* soundNode = Node::Create("SoundManager");
        sfx = Node::Create("sound", soundNode)->AddComponent<AudioPlayer>();
        soundNode->AddComponent<SoundManager>()->soundAudioSource = sfx;

        // The controller first, so the strip finds it when it is created.
        Node* stage = Node::Create("Stage");
        Node* holder = Node::Create("holderTrans", stage);
        Node* spawn = Node::Create("spawnPos", holder);
        Node* gameNode = Node::Create("GameController");
        game = gameNode->AddComponent<GameController>();
        game->holderTrans = holder;
        game->spawnPos = spawn;
        game->objectPrefab = Templates::Find("Test/Flower");
        game->wrapperPrefab = Templates::Find("Test/Wrapper");

        Node* canvasNode = Node::Create("Canvas");
        canvasNode->SetLayer(Constant::uiLayerIndex);
        canvas = canvasNode->AddComponent<ui::Canvas>();
        canvasNode->AddComponent<ui::CanvasScaler>();
        Node* textNode = Node::Create("textBox", canvasNode);
        textNode->AddComponent<ui::RectTransform>()->SetSizeDelta({900, 100});
        game->textBox = textNode->AddComponent<ui::Text>();

        Node* framesNode = Node::Create("FrameManager", canvasNode);
        framesNode->AddComponent<ui::RectTransform>()->Stretch();
        frames = framesNode->AddComponent<FrameManager>();
        // The manager receives templates, not panels; Keyboard() and Grid() look for the instances
        // it makes from them.
        for (const Template* t : EditorPanels::PanelTemplates()) frames->lstFrameCollectes.push_back(t);

        Node* screen = Node::Create("Editor", canvasNode);
        screen->AddComponent<ui::RectTransform>()->Stretch();
        built = EditorPanels::Build(screen);
        // The strip exists only after EditorPanels::Build, so this link comes last, yet still
        // before the first frame runs.
        game->orderTabGroup = built.orderTabGroup;
    }
};

}  // namespace editorui
