// The five editor tabs and the panel holder: one focused tab, its panel the
// only one shown, panels made once and moved into the holder.
#include <gtest/gtest.h>

#include "EditorUiTestSupport.h"
#include "game/editor/BottomLayoutController.h"

using namespace vel;
using editorui::EditorScene;

namespace {

const char* const kTabs[] = {"flowerTab", "wrapperTab", "bowTab", "potTab", "backgroundTab"};

std::vector<bool> Focus(EditorScene& s) {
    std::vector<bool> f;
    for (const char* t : kTabs) f.push_back(s.Tab(t)->isFocus);
    return f;
}

// The panels shown in the holder, by name.
std::vector<std::string> ShownPanels(EditorScene& s) {
    std::vector<std::string> shown;
    for (Node* child : s.built.frameHolderTrans->children())
        if (child->activeSelf()) shown.push_back(child->name());
    return shown;
}

}  // namespace

TEST(EditorTabs, TheFlowerTabOpensFirstWithOnlyTheKeyboardInTheHolder) {
    EditorScene s({.withDevice = true});
    EXPECT_EQ(Focus(s), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(ShownPanels(s), std::vector<std::string>{"KeyboardTabFrame"});
    auto* group = s.built.gameTabGroup;
    EXPECT_EQ(group->currentGameTab.Get(), s.Tab("flowerTab"));
    if (s.render) {
        // The focused tab wears its focused picture, the others the unfocused one.
        for (const char* t : kTabs) {
            GameTab* tab = s.Tab(t);
            EXPECT_EQ(tab->buttonImg->sprite(), tab->isFocus ? tab->focusSprite : tab->unFocusSprite) << t;
        }
    }
    // The keyboard fills the holder.
    auto* rect = s.Keyboard()->node().GetComponent<ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), Vec2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vec2(1, 1));
    EXPECT_EQ(rect->offsetMin(), Vec2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Vec2(0, 0));
}

TEST(EditorTabs, EachTabShowsOnlyItsPanelAndTheFlowerTabRefillsTheKeyboard) {
    EditorScene s;
    struct Step {
        const char* tab;
        std::vector<bool> focus;
        const char* panel;
    };
    const Step steps[] = {
        {"wrapperTab", {false, true, false, false, false}, "GridTabFrame"},
        {"bowTab", {false, false, true, false, false}, "GridTabFrame"},
        {"flowerTab", {true, false, false, false, false}, "KeyboardTabFrame"},
        {"backgroundTab", {false, false, false, false, true}, "GridTabFrame"},
    };
    for (const Step& step : steps) {
        s.Tap(s.Find(step.tab));
        EXPECT_EQ(Focus(s), step.focus) << step.tab;
        EXPECT_EQ(ShownPanels(s), std::vector<std::string>{step.panel}) << step.tab;
    }
    EXPECT_EQ(s.frames->lstFrameReleases.size(), 2u) << "one keyboard and one grid, made once";
    EXPECT_EQ(s.built.gameTabGroup->listTabFrame.size(), 2u);

    // Back on the keyboard, its flowers are filled again from the catalogue.
    KeyboardTabFrame* keyboard = s.Keyboard();
    for (auto& ref : keyboard->listKeyBtn) ref->objectData.reset();
    s.Tap(s.Find("flowerTab"));
    for (auto& ref : keyboard->listKeyBtn) EXPECT_TRUE(ref->objectData) << ref->node().name();
}

TEST(EditorTabs, PressingTheFocusedTabAgainOpensNothing) {
    EditorScene s({.catalogue = editorui::SmallCatalogue(3)});
    s.Tap(s.Find("bowTab"));
    Item* cell = s.Grid()->itemGroup->listItems.at(0).Get();
    s.Tap(s.Find("bowTab"));
    EXPECT_EQ(s.Grid()->itemGroup->listItems.at(0).Get(), cell) << "the grid is not rebuilt";
    EXPECT_TRUE(s.Tab("bowTab")->isFocus);
}

TEST(EditorTabs, TheHolderStartsEmptyWhateverTheSceneLeftInIt) {
    EditorScene s;
    Node* holder = nullptr;
    {
        Engine::BuildScope scope;  // as a scene builds it: children first, the component after
        holder = Node::Create("holder");
        Node::Create("leftover", holder);
        Node::Create("another", holder);
        holder->AddComponent<BottomLayoutController>();
    }
    EXPECT_EQ(holder->childCount(), 0u);
}
