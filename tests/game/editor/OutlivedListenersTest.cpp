// Buttons that outlive the component that listens to them: a press after the
// game screen or the gizmo is gone reaches nothing (their listeners hold a
// Ref, not the component's address).
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/editor/EditorStageFixture.h"
#include "game/editor/GameFrame.h"

using namespace editortest;

namespace {

class OutlivedListeners : public EditorStage {
  protected:
    // A button on a node of its own, outside whatever listens to it.
    vel::ui::Button* LoneButton(const char* name) {
        vel::Node* n = vel::Node::Create(name);
        n->AddComponent<vel::ui::Image>();
        return n->AddComponent<vel::ui::Button>();
    }
};

TEST_F(OutlivedListeners, APressAfterTheGameScreenIsGoneDoesNothing) {
    GameFrame* frame = nullptr;
    vel::ui::Button* hide = nullptr;
    vel::Node* boxCanvas = nullptr;
    {
        vel::Engine::BuildScope scope;
        hide = LoneButton("hideTextBoxBtn");
        frame = vel::Node::Create("GameFrame")->AddComponent<GameFrame>();
        frame->hideTextBoxBtn = hide;
        frame->hideTextBoxImg = hide->node().GetComponent<vel::ui::Image>();
        boxCanvas = vel::Node::Create("textBoxCanvas");
        game->textBoxCanvas = boxCanvas;
    }
    Start();
    hide->Press();
    ASSERT_FALSE(boxCanvas->activeSelf()) << "the button works while the screen is there";
    hide->Press();
    ASSERT_TRUE(boxCanvas->activeSelf());

    vel::Destroy(&frame->node());
    Start();  // the frame's memory is freed at the end of this frame
    hide->Press();
    EXPECT_TRUE(boxCanvas->activeSelf()) << "a press reached the destroyed game screen";
}

TEST_F(OutlivedListeners, APressAfterTheGizmoIsGoneDoesNothing) {
    vel::ui::Button* flip = nullptr;
    {
        vel::Engine::BuildScope scope;
        flip = LoneButton("flipButton");
        gizmo->flipButton = flip;
    }
    vel::SpriteRenderer* picture = startWrapper->SpriteRenderer();
    gizmo->SetObject(&startWrapper->node());
    Start();
    Start();  // the gizmo binds its buttons on its first frame
    flip->Press();
    ASSERT_TRUE(picture->flipX) << "the button works while the gizmo is there";

    vel::Destroy(&gizmo->node());
    Start();  // the gizmo's memory is freed at the end of this frame
    flip->Press();
    EXPECT_TRUE(picture->flipX) << "a press reached the destroyed gizmo";
}

}  // namespace
