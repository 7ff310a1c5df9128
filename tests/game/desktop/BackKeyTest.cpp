// The back key (Escape) acts on the top-most visible panel only: it closes
// that one and never one it covers, a panel drawn over another because it was
// shown later included; the "No connection" panel takes it and nothing
// changes; the editor's help closes back to the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../panels/PanelsTestSupport.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "game/desktop/BackKey.h"
#include "game/editor/TutorialFrame.h"
#include "game/menus/ConnectFrame.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/WarningFrame.h"
#include "game/scenes/FlowPanels.h"
#include "game/ui/BaseBox.h"
#include "game/ui/BoxController.h"

namespace {

enum class Panel { Settings, Warning, Help, Intro, NoConnection };

const char* NameOf(Panel p) {
    switch (p) {
        case Panel::Settings:
            return "Settings";
        case Panel::Warning:
            return "Warning";
        case Panel::Help:
            return "Help";
        case Panel::Intro:
            return "Intro";
        case Panel::NoConnection:
            return "NoConnection";
    }
    return "?";
}

struct BackCase {
    const char* name;
    std::vector<Panel> shows;    // in this order
    int presses;                 // of the back key, each given time to finish
    std::vector<Panel> visible;  // afterwards, in any order
};

class BackKeyWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        FlowPanels::Register();
        w.Host();
        w.frames->lstFrameCollectes.push_back(FlowPanels::ConnectFrameTemplate());
        back = vel::Node::Create("BackKey")->AddComponent<BackKey>();
        w.engine->scenes().Register("Home", [this](vel::Scene&) { homeLoaded = true; });
        w.Step();
    }
    FrameBase* Show(Panel p) {
        switch (p) {
            case Panel::Settings:
                return w.frames->Push<SettingFrame>();
            case Panel::Warning:
                return w.frames->Push<WarningFrame>();
            case Panel::Help:
                return w.frames->Push<TutorialFrame>([](TutorialFrame* f) { f->asHelp = true; });
            case Panel::Intro:
                return w.frames->Push<TutorialFrame>([](TutorialFrame* f) { f->asHelp = false; });
            case Panel::NoConnection:
                vel::platform::Platform::Find()->network().SetOverride(false);
                return w.frames->Push<ConnectFrame>();
        }
        return nullptr;
    }
    void PressBack() {
        vel::Input::Get().KeyDown("Escape");
        w.Step();
        vel::Input::Get().KeyUp("Escape");
        w.Step();
        // The panels' hide animations run on unscaled time (the no-connection panel stops the clock).
        w.Seconds(1);
    }

    panelstest::World w;
    BackKey* back = nullptr;
    bool homeLoaded = false;
};

class BackKeyPanels : public BackKeyWorld, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyPanels, OnlyTheTopVisiblePanelHearsTheBackKey) {
    const BackCase& c = GetParam();
    std::vector<std::pair<Panel, FrameBase*>> shown;
    for (Panel p : c.shows) {
        FrameBase* frame = Show(p);
        ASSERT_NE(frame, nullptr) << NameOf(p);
        shown.emplace_back(p, frame);
        w.Seconds(0.6f);
    }
    for (int i = 0; i < c.presses; ++i) PressBack();
    for (auto [p, frame] : shown) {
        const bool want = std::find(c.visible.begin(), c.visible.end(), p) != c.visible.end();
        EXPECT_EQ(frame->IsVisible(), want) << NameOf(p);
    }
    EXPECT_FALSE(homeLoaded) << "the back key never leaves the screen from a panel";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, BackKeyPanels,
    ::testing::Values(
        BackCase{"ClosesTheOnlyPanel", {Panel::Settings}, 1, {}},
        BackCase{"ClosesTheTopOnly", {Panel::Settings, Panel::Warning}, 1, {Panel::Settings}},
        BackCase{"TheOrderOfTheShowsDecides", {Panel::Warning, Panel::Settings}, 1, {Panel::Warning}},
        // Settings shown again after the warning comes back on top.
        BackCase{"APanelShownAgainIsOnTop", {Panel::Settings, Panel::Warning, Panel::Settings}, 1, {Panel::Warning}},
        BackCase{"TwoPressesCloseBoth", {Panel::Settings, Panel::Warning}, 2, {}},
        BackCase{"TheHelpClosesBackToTheEditor", {Panel::Help}, 1, {}},
        // Repeated presses never bring a hidden panel back.
        BackCase{"RepeatedPressesOverTheHelp", {Panel::Settings, Panel::Help}, 4, {}},
        BackCase{"TheIntroductionHasNoWayBack", {Panel::Intro}, 1, {Panel::Intro}},
        BackCase{"NoConnectionTakesTheKey",
                 {Panel::Settings, Panel::NoConnection},
                 2,
                 {Panel::Settings, Panel::NoConnection}},
        BackCase{"NoConnectionOverTheHelp", {Panel::Help, Panel::NoConnection}, 1, {Panel::Help, Panel::NoConnection}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ways out of the editor's help: each hides it and stays in the scene (the
// bouquet under it stays as it is); the first-launch introduction's Start
// goes Home.
enum class Way { CloseButton, BackKey, Start };

struct HelpCase {
    const char* name;
    bool asHelp;
    Way way;
    bool hidden, home;
};

class HelpWayOut : public BackKeyWorld, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpWayOut, LeadsBackToTheEditorOrOnToHome) {
    const HelpCase& c = GetParam();
    vel::Ref<TutorialFrame> frame(static_cast<TutorialFrame*>(Show(c.asHelp ? Panel::Help : Panel::Intro)));
    ASSERT_TRUE(frame);
    w.Seconds(0.6f);
    EXPECT_EQ(frame->closeBtn->node().activeInHierarchy(), c.asHelp) << "the close button belongs to the help";
    switch (c.way) {
        case Way::CloseButton:
            frame->closeBtn->Press();
            break;
        case Way::BackKey:
            PressBack();
            break;
        case Way::Start:
            frame->btn_Next->Press();
            w.Seconds(0.8f);
            ASSERT_TRUE(frame->btn_Start->node().activeInHierarchy());
            frame->btn_Start->Press();
            break;
    }
    w.Seconds(1);
    EXPECT_EQ(!frame || !frame->IsVisible(), c.hidden) << "(a panel that went with its scene is hidden)";
    EXPECT_EQ(homeLoaded, c.home);
}

INSTANTIATE_TEST_SUITE_P(Ways, HelpWayOut,
                         ::testing::Values(HelpCase{"HelpCloseButton", true, Way::CloseButton, true, false},
                                           HelpCase{"HelpBackKey", true, Way::BackKey, true, false},
                                           HelpCase{"HelpStart", true, Way::Start, true, false},
                                           HelpCase{"IntroductionStart", false, Way::Start, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
