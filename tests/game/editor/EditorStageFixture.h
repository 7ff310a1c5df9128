/*
 * Builds a complete editing scene by hand in SetUp, wires its parts into one GameController, and
 * lets a test drive it frame by frame through its own engine. SetUp runs no frame, so a test can
 * still change the camera or the controller's fields before it calls Start. After that, the
 * pointer helpers send one input event and step once, and the checks read the message, the object
 * list and the strip back from the same stage. Sorting layers are shared state outside the engine,
 * so they are reset both before and after each test.
 */
#pragma once
// A small bouquet stage for the editor tests: a camera 10 units high over
// the 1080 x 1920 screen (192 px a unit), a stage root, the starting wrapper,
// the spawn point, the gizmo, the real object strip, and pictures of exact
// sizes made without a drawing device.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/editor/GameController.h"
#include "game/editor/ObjectBase.h"
#include "game/editor/ObjectController.h"
#include "game/editor/OrderTabGroup.h"
#include "game/editor/Wrapper.h"
#include "game/scenes/EditorPanels.h"

namespace editortest {

// A texture that only has a size: enough for sprites, hit boxes and bounds.
class SizedTexture : public vel::Texture {
  public:
    SizedTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

  private:
    int w_, h_;
};

// A picture of w x h pixels at 100 px per unit, pivot as given.
inline std::shared_ptr<vel::Sprite> Picture(int w, int h, vel::Vec2 pivot = {0.5f, 0.5f},
                                            const std::string& name = "pic") {
    // At 100 px a unit, Picture(200, 300) covers 2 x 3 world units, which lets the tests state hit
    // boxes and bounds as exact numbers.
    auto s = vel::Sprite::Create(std::make_shared<SizedTexture>(w, h), pivot, 100);
    s->SetName(name);
    return s;
}

// Stands in for the flower prefab: a node with a renderer, and an ObjectBase pointed at that
// renderer. It sets no picture; AddLetter brings one, or the controller's default is used.
inline vel::Node* BuildTestFlower(vel::Node* parent) {
    vel::Node* n = vel::Node::Create("Flower", parent);
    auto* r = n->AddComponent<vel::SpriteRenderer>();
    n->AddComponent<ObjectBase>()->spriteRenderer = r;
    return n;
}

// A wrapper draws with two renderers: its own for the cone and a child's for the flap. As the
// flap's node is a child, it moves, turns and scales with the wrapper.
inline vel::Node* BuildTestWrapper(vel::Node* parent) {
    vel::Node* n = vel::Node::Create("Wrapper", parent);
    auto* r = n->AddComponent<vel::SpriteRenderer>();
    vel::Node* top = vel::Node::Create("topSpriteRenderer", n);
    auto* tr = top->AddComponent<vel::SpriteRenderer>();
    auto* w = n->AddComponent<Wrapper>();
    w->spriteRenderer = r;
    w->topSpriteRenderer = tr;
    return n;
}

class EditorStage : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layers are registered afresh before any renderer or controller is made, so names
        // such as Constant::sortingLayer_Bow have a drawing rank when the tests compare objects by
        // layer.
        vel::SortingLayers::Reset();
        Constant::RegisterSortingLayers();
        flowerTemplate =
            std::make_unique<vel::Template>(vel::Template::Make<ObjectBase>("Test/Flower", BuildTestFlower));
        wrapperTemplate =
            std::make_unique<vel::Template>(vel::Template::Make<Wrapper>("Test/Wrapper", BuildTestWrapper));

        // Stays open to the end of SetUp, so the nodes and the field assignments below are made
        // inside one scope.
        vel::Engine::BuildScope scope;
        vel::Node* camNode = vel::Node::Create("Main Camera");
        camNode->SetTag("MainCamera");
        // Stands back from the stage, whose objects lie at z = 0.
        camNode->transform().SetLocalPosition({0, 0, -10});
        camera = camNode->AddComponent<vel::Camera>();
        // Half the height of the view: 5 shows y from -5 to 5, and 1920 px over 10 units gives 192
        // px a unit.
        camera->orthographicSize = 5;

        vel::Node* stage = vel::Node::Create("Stage");
        holder = vel::Node::Create("holderTrans", stage);
        startWrapper = vel::Instantiate<Wrapper>(*wrapperTemplate, holder);
        // Set directly on the renderer, not through the controller, because the controller does
        // not exist yet; it is handed this wrapper further down.
        startWrapper->SpriteRenderer()->sprite = Picture(200, 300, {0.5f, 0.5f}, "StartWrapper");
        spawn = vel::Node::Create("spawnPos", holder);
        // Starts under the holder, beside the wrapper. The controller's first frame moves it under
        // the wrapper and keeps this place in the world.
        spawn->transform().SetLocalPosition({0, 2, 0});

        vel::Node* gizmoNode = vel::Node::Create("ObjectController");
        gizmo = gizmoNode->AddComponent<ObjectController>();
        vel::Node* frame = vel::Node::Create("objectCanvas", gizmoNode);
        frame->SetLayer(Constant::uiLayerIndex);
        frame->AddComponent<vel::ui::RectTransform>();
        auto* frameCanvas = frame->AddComponent<vel::ui::Canvas>();
        frameCanvas->SetRenderMode(vel::ui::CanvasRenderMode::WorldSpace);
        gizmo->objectCanvas = frame->GetComponent<vel::ui::RectTransform>();

        vel::Node* ui = vel::Node::Create("Canvas");
        ui->SetLayer(Constant::uiLayerIndex);
        ui->AddComponent<vel::ui::RectTransform>();
        ui->AddComponent<vel::ui::Canvas>();
        vel::Node* text = vel::Node::Create("textBox", ui);
        text->SetLayer(Constant::uiLayerIndex);
        text->AddComponent<vel::ui::RectTransform>();
        textBox = text->AddComponent<vel::ui::Text>();
        // The text takes no pointer events, so a touch on it can still reach an object behind it.
        textBox->SetRaycastTarget(false);
        strip = EditorPanels::BuildObjectStrip(ui, 1160, 110);

        vel::Node* controllerNode = vel::Node::Create("GameController");
        game = controllerNode->AddComponent<GameController>();
        game->cameraMain = camera;
        game->objectController = gizmo;
        game->textBox = textBox;
        game->holderTrans = holder;
        game->spawnPos = spawn;
        // The controller gets plain pointers; the fixture keeps ownership of both templates and
        // has to hold them for as long as the controller may make objects.
        game->objectPrefab = flowerTemplate.get();
        game->wrapperPrefab = wrapperTemplate.get();
        game->currentWrapperObj = startWrapper;
        game->orderTabGroup = strip;
        game->defaultBGSprite = Picture(100, 100, {0.5f, 0.5f}, "DefaultBackground");
        game->defaultFlowerSprite = Picture(50, 80, {0.5f, 0.0f}, "DefaultFlower");
        game->iconDefaultWrapper = Picture(96, 96, {0.5f, 0.5f}, "StartWrapperIcon");
    }
    // Leaves no layers behind for the next test in the same process.
    void TearDown() override { vel::SortingLayers::Reset(); }

    // Starts the scene: the controller's first frame.
    void Start() { engine.Step(); }
    // Starts the scene with one flower ("a", 1 x 2 units, centred pivot) at `world`, upright, selected.
    ObjectBase* StartWithFlowerAt(vel::Vec3 world) {
        Start();
        game->AddLetter("a", Picture(100, 200));
        // Index 1, because the starting wrapper holds index 0. Place and rotation are set after
        // AddLetter, which puts a flower at the spawn point and may tilt it.
        ObjectBase* f = Object(1);
        f->node().transform().SetPosition(world);
        f->node().transform().SetRotation(0);
        game->SetFocusObject(1);
        return f;
    }

    std::string Message() const { return textBox->text(); }
    size_t Objects() const { return game->listSpawnedObject.size(); }
    ObjectBase* Object(size_t i) const { return game->listSpawnedObject.at(i).Get(); }

    // The strip holds one tab per object with ids 0..n-1.
    void ExpectStripInStep() const {
        // The assertion ends this helper before the loop could index the shorter list; the calling
        // test itself goes on.
        ASSERT_EQ(strip->listOrderTab.size(), game->listSpawnedObject.size());
        for (size_t i = 0; i < strip->listOrderTab.size(); ++i) {
            EXPECT_EQ(strip->listOrderTab[i]->ID(), static_cast<int>(i));
            EXPECT_EQ(game->listSpawnedObject[i]->ID(), static_cast<int>(i));
        }
    }
    // Index of the one highlighted strip tab, -1 when none, -2 when several.
    int HighlightedTab() const {
        int found = -1;
        for (size_t i = 0; i < strip->listOrderTab.size(); ++i) {
            const auto& tab = strip->listOrderTab[i];
            // With tabs 1 and 3 lit, found goes from -1 to 1 and then to -2. A further lit tab
            // leaves it at -2, since it is no longer -1.
            if (tab->borderImg && tab->borderImg->node().activeSelf()) found = found == -1 ? int(i) : -2;
        }
        return found;
    }

    vel::Vec2 ScreenOf(vel::Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    // Each pointer helper steps one frame after its event, so the controller has handled it by the
    // time the helper returns.
    void PointerDown(vel::Vec2 screen) {
        vel::Input::Get().PointerDown(screen);
        engine.Step();
    }
    void PointerMove(vel::Vec2 screen) {
        vel::Input::Get().PointerMove(screen);
        engine.Step();
    }
    void PointerUp(vel::Vec2 screen) {
        vel::Input::Get().PointerUp(screen);
        engine.Step();
    }

    // Declared first, so it is built before the templates and destroyed after them. The plain
    // pointers below own nothing.
    vel::Engine engine;
    std::unique_ptr<vel::Template> flowerTemplate, wrapperTemplate;
    vel::Camera* camera = nullptr;
    vel::Node* holder = nullptr;
    vel::Node* spawn = nullptr;
    Wrapper* startWrapper = nullptr;
    ObjectController* gizmo = nullptr;
    vel::ui::Text* textBox = nullptr;
    OrderTabGroup* strip = nullptr;
    GameController* game = nullptr;
};

}  // namespace editortest
