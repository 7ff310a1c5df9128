// Automation scripts: parsing (every command, every mistake) and running
// against an engine with real input, drawing, dumps and app events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/automation/SceneDump.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/SimulationHooks.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "render_support.h"

using namespace vel;
using namespace veltest;
using Op = ScriptCommand::Op;
namespace fs = std::filesystem;

namespace {

// Covers one line per basic command; the finger, pinch, wheel and held key commands are run in the
// gesture test further down.
TEST(ScriptParse, EveryCommand_WithItsArguments) {
    // The script is escaped twice: the C++ literal turns \\\" into \", which the script's own
    // quoting then turns into a plain quote. The last line carries spaces on both sides and a
    // carriage return, so indented scripts and Windows line ends must parse too.
    const char* text =
        "# a comment\n"
        "\n"
        "wait 0.5\n"
        "frames 3\n"
        "tap 10 20\n"
        "down 1 2\n"
        "move 3.5 4\n"
        "up 5 6\n"
        "drag 1 2 3 4 0.25\n"
        "tapnode doneBtn\n"
        "key Return\n"
        "text \"Hi \\\"you\\\"\\n\"\n"
        "screenshot \"out dir/shot.png\"\n"
        "dump tree.json\n"
        "pause\n"
        "resume\n"
        "focus lost\n"
        "focus gained\n"
        "network off\n"
        "network on\n"
        "  quit  \r\n";
    std::string error;
    auto s = Script::Parse(text, &error);
    ASSERT_TRUE(s) << error;
    const std::vector<Op> ops = {Op::Wait,    Op::Frames, Op::Tap,     Op::Down,       Op::Move, Op::Up,    Op::Drag,
                                 Op::TapNode, Op::Key,    Op::Text,    Op::Screenshot, Op::Dump, Op::Pause, Op::Resume,
                                 Op::Focus,   Op::Focus,  Op::Network, Op::Network,    Op::Quit};
    // Stops here on a wrong count, because the loop and the fixed indexes below would otherwise
    // read past the end of the commands.
    ASSERT_EQ(s->commands.size(), ops.size());
    for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(s->commands[i].op, ops[i]) << i;
    const auto& c = s->commands;
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].numbers, (std::vector<double>{0.5}));
    EXPECT_EQ(c[4].numbers, (std::vector<double>{3.5, 4}));
    EXPECT_EQ(c[6].numbers, (std::vector<double>{1, 2, 3, 4, 0.25}));
    EXPECT_EQ(c[7].text, "doneBtn");
    EXPECT_EQ(c[9].text, "Hi \"you\"\n");
    EXPECT_EQ(c[10].text, "out dir/shot.png");
    // One flag serves both pairs: false for `lost` and `off`, true for `gained` and `on`.
    EXPECT_FALSE(c[14].flag);
    EXPECT_TRUE(c[15].flag);
    EXPECT_FALSE(c[16].flag);
    EXPECT_TRUE(c[17].flag);
    EXPECT_EQ(c[18].line, 21);
}

TEST(ScriptParse, CommentLines_AreSkippedWhateverTheyHold) {
    // Each comment sits between two commands; none of its marks is read as a quote or a word.
    const char* comments[] = {
        "# a button \"shareBtn\".",      "# an open quote \" never closed", "   \t# indented, with \"a\"b", "#\"",
        "# text \"a b\" typed as words",
    };
    for (const char* comment : comments) {
        const std::string text = std::string("frames 1\n") + comment + "\ntap 1 2\n";
        std::string error;
        auto s = Script::Parse(text, &error);
        ASSERT_TRUE(s) << comment << ": " << error;
        ASSERT_EQ(s->commands.size(), 2u) << comment;
        EXPECT_EQ(s->commands[1].op, Op::Tap) << comment;
        EXPECT_EQ(s->commands[1].line, 3) << comment;
    }
}

TEST(ScriptParse, MalformedLines_StopWithTheLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each script fails at its first mistake, and the text must match exactly. A wrong number of
    // arguments gives the usage form, a bad word names the word, and a value out of range names
    // the rule. `nan` has to be refused as a number, since a test for below zero is false for it
    // and would let it through. An empty quoted name, as in key "", counts as missing.
    const Case cases[] = {
        {"frames 1\njump 3", "line 2: unknown command 'jump'"},
        {"tap 10", "line 1: expected 'tap X Y'"},
        {"tap 10 20 30", "line 1: expected 'tap X Y'"},
        {"\n\ntap ten 20", "line 3: 'ten' is not a number in 'tap X Y'"},
        {"wait -1", "line 1: seconds must not be negative"},
        {"wait nan", "line 1: 'nan' is not a number in 'wait SECONDS'"},
        {"frames 2.5", "line 1: frames must be a whole number, 0 or more"},
        {"drag 1 2 3 4", "line 1: expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"focus away", "line 1: expected 'focus lost|gained'"},
        {"network maybe", "line 1: expected 'network on|off'"},
        {"text \"open", "line 1: unterminated quote"},
        {"text \"a\"b", "line 1: text right after a closing quote"},
        {"screenshot", "line 1: expected 'screenshot FILE'"},
        {"key \"\"", "line 1: expected 'key NAME'"},
        {"quit now", "line 1: expected 'quit'"},
        {"fingerdown 1 2", "line 1: expected 'fingerdown ID X Y'"},
        {"fingermove 10 1 2", "line 1: finger id must be a whole number 0..9, not 10"},
        {"fingerup 0.5 1 2", "line 1: finger id must be a whole number 0..9, not 0.5"},
        {"pinch 1 2 100 -5 0 0 1", "line 1: finger distances must not be negative"},
        {"pinch 1 2 100 50 0 0 -1", "line 1: seconds must not be negative"},
        {"wheel 5000", "line 1: wheel notches must be within ±1000"},
        {"keydown Nope", "line 1: unknown key 'Nope'"},
        {"keyup", "line 1: expected 'keyup NAME'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// Writes what it sees each frame: pointer edges with position, keys, text, app events.
class Probe : public Component {
  public:
    std::vector<std::string> log;
    // Adds one entry per frame, so the length and order of the log show the timing too. A press
    // reads "DH", as the pointer is already held in the frame it goes down; a release reads "U"
    // alone.
    void OnFrame() override {
        Input& in = Input::Get();
        std::string s;
        if (in.pointerWentDown()) s += "D";
        if (in.pointerHeld()) s += "H";
        if (in.pointerWentUp()) s += "U";
        // The position is added just when the pointer did something, so idle frames stay the same
        // wherever it was left.
        if (!s.empty()) {
            const Vec2 p = in.pointerPosition();
            s += "@" + std::to_string(int(std::lround(p.x))) + "," + std::to_string(int(std::lround(p.y)));
        }
        if (in.KeyWentDown("Return")) s += "K+";
        if (in.KeyWentUp("Return")) s += "K-";
        if (!in.textThisFrame().empty()) s += "T:" + in.textThisFrame();
        // An idle frame leaves a dot rather than nothing, which lets the tests count frames that
        // saw no input.
        log.push_back(s.empty() ? "." : s);
    }
    // App events add entries of their own, outside OnFrame, so the log shows on which side of a
    // frame they arrived.
    void OnAppPause(bool p) override { log.push_back(p ? "pause" : "resume"); }
    void OnAppFocus(bool f) override { log.push_back(f ? "focus" : "nofocus"); }
    void OnAppQuit() override { log.push_back("quit"); }
};

class ScriptRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip leaves SetUp at once, with probe still null and dir empty. The test body is
        // then not run, but TearDown is.
        if (!f.ok()) GTEST_SKIP() << "no SDL render device";
        probe = Node::Create("probe")->AddComponent<Probe>();
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process reuse the name, which works because TearDown removes the folder
        // each time.
        dir = fs::temp_directory_path() / ("vel_script_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Parses and runs a script on the fixture's engine. The log is cleared first, so it holds this
    // run alone, but nodes, the clock and the input state carry over from one call to the next
    // within a test.
    ScriptResult Run(const std::string& text) {
        std::string error;
        auto s = Script::Parse(text, &error);
        // An ASSERT cannot be used in a function that returns a value, so a parse error is
        // reported here and the next line leaves before the script is dereferenced.
        EXPECT_TRUE(s) << error;
        if (!s) return {};
        probe->log.clear();
        ScriptRunner runner(*f.engine);
        return runner.Run(*s);
    }
    RenderFixture f;  // 200 x 300 screen
    Probe* probe = nullptr;
    fs::path dir;
};

TEST_F(ScriptRun, PointerCommands_ReachInputFromTheTopLeft) {
    const auto r = Run("tap 10 20\ndown 50 60\nmove 70 80\nup 90 100\n");
    ASSERT_TRUE(r.ok) << r.error;
    // Input counts from the bottom-left of the 300 px high screen.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"DH@10,280", "U@10,280", "DH@50,240", "H@70,220", "U@90,200"}));
    // A tap takes two frames, one down and one up; down, move and up take one each, so 2 + 3 = 5.
    EXPECT_EQ(r.framesRun, 5);
}

TEST_F(ScriptRun, Drag_MovesEvenlyOverItsTime) {
    // At 60 frames a second 0.05 s is 3 moves, each 20 px to the right and 100 px up. The press
    // and the release have frames of their own, which makes five entries. Script y 300 is the
    // bottom edge, so the drag starts at 0,0 for Input.
    const auto r = Run("drag 0 300 60 0 0.05\n");  // 3 frames of moves
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"DH@0,0", "H@20,100", "H@40,200", "H@60,300", "U@60,300"}));
}

// Pointer 1, the wheel and held keys, as the gesture commands drive them.
class GestureProbe : public Component {
  public:
    std::vector<std::string> log;
    void OnFrame() override {
        Input& in = Input::Get();
        std::string s;
        // Lists the pointers that are down in this frame, so a lifted finger drops out in the very
        // frame of its release. Every part but the last ends in a space, which the expected
        // strings must repeat.
        for (int id : in.heldPointers()) {
            const Vec2 p = in.PointerPosition(id);
            s += std::to_string(id) + "@" + std::to_string(int(std::lround(p.x))) + "," +
                 std::to_string(int(std::lround(p.y))) + " ";
        }
        if (in.wheelThisFrame().y != 0) s += "W" + std::to_string(int(in.wheelThisFrame().y)) + " ";
        if (in.KeyHeld("Left Shift")) s += "S";
        log.push_back(s.empty() ? "." : s);
    }
};

TEST_F(ScriptRun, GestureCommands_DriveTwoPointersTheWheelAndHeldKeys) {
    // A second probe runs beside the fixture's own, which does not record finger ids or the wheel.
    auto* gestures = Node::Create("gestures")->AddComponent<GestureProbe>();
    // About (100, 150) top-left = (100, 150) bottom-left on the 300 px screen: 100 px apart
    // level, then 50 px apart upright (90 degrees), in two frames of moves.
    auto r =
        Run("pinch 100 150 100 50 0 90 0.0334\nkeydown \"Left Shift\"\nwheel -2\nkeyup \"Left Shift\"\n"
            "fingerdown 3 10 20\nfingermove 3 30 40\nfingerup 3 30 40\n");
    ASSERT_TRUE(r.ok) << r.error;
    // Halfway the fingers are 75 px apart at 45 degrees, so each lies 37.5 * 0.707 = 26.5 px from
    // the centre on both axes: 100 - 26.5 rounds to 73 and 150 + 26.5 to 177. The angle grows
    // counter-clockwise on the screen, as pointer 1 goes from the right of the centre to above it.
    // The pinch takes six frames: two presses, two moves and two releases.
    EXPECT_EQ(gestures->log, (std::vector<std::string>{
                                 "0@50,150 ",                    // pointer 0 down first
                                 "0@50,150 1@150,150 ",          // then pointer 1
                                 "0@73,123 1@127,177 ",          // halfway: 75 px apart at 45 degrees
                                 "0@100,125 1@100,175 ",         // 50 px apart, upright
                                 "0@100,125 ",                   // pointer 1 lifts first
                                 ".",                            // then pointer 0
                                 "S", "W-2 S", ".",              // the wheel with Shift held
                                 "3@10,280 ", "3@30,260 ", ".",  // any finger by its id
                             }));
}

TEST_F(ScriptRun, WaitAndFrames_CountTheFixedClock) {
    const long long before = f.engine->clock().frameCount();
    ASSERT_TRUE(Run("wait 1\nframes 7\nwait 0\n").ok);
    // One second is 60 frames, plus 7, and a wait of 0 adds none. The difference is taken because
    // the count belongs to the engine, not to the run.
    EXPECT_EQ(f.engine->clock().frameCount() - before, 67);
}

TEST_F(ScriptRun, KeyAndText_AreSeenForOneFrame) {
    ASSERT_TRUE(Run("key Return\ntext \"rose\"\n").ok);
    // The key is pressed in one frame and released in the next, and the text gets a third to
    // itself, so no frame sees both.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"K+", "K-", "T:rose"}));
}

TEST_F(ScriptRun, AppEvents_GoToComponentsBetweenFrames) {
    auto hooks = std::make_unique<SimulationHooks>();
    std::vector<bool> network;
    // The callback writes into a local of this test, while the engine that receives the hooks is a
    // fixture member and outlives it. Nothing may switch the network after the test body ends.
    hooks->setNetworkReachable = [&](bool on) { network.push_back(on); };
    f.engine->SetService(std::move(hooks));
    const auto r = Run("pause\nframes 1\nresume\nfocus lost\nfocus gained\nnetwork off\nnetwork on\nquit\nframes 5\n");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.quit);
    EXPECT_TRUE(f.engine->quitRequested());
    // The single dot comes from `frames 1`: pause, resume, focus and network take no frame
    // themselves. No dots follow "quit", so the `frames 5` after it was not run.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"pause", ".", "resume", "nofocus", "focus", "quit"}));
    EXPECT_EQ(network, (std::vector<bool>{false, true}));
}

TEST_F(ScriptRun, FocusLost_ReleasesAHeldPointer) {
    ASSERT_TRUE(Run("down 10 10\nfocus lost\nframes 1\n").ok);
    // The script has no `up`, so the release must come from losing the focus. It is seen in the
    // next frame, at the place of the press: 300 - 10 = 290.
    EXPECT_EQ(probe->log.back(), "U@10,290");
}

TEST_F(ScriptRun, NetworkWithoutSimulation_IsLoggedNotFatal) {
    // Capturing has to start before the run, as the message is written while the command executes.
    ScopedLogCapture log;
    EXPECT_TRUE(Run("network off\n").ok);
    EXPECT_TRUE(log.Contains("Script: network off (no network simulation attached)"));
}

TEST_F(ScriptRun, TapNode_TapsTheCentreOfTheActiveNode) {
    f.AddCamera();
    // The sprite lies 50 px right of the centre and 30 px below it, so Input, counting from the
    // bottom, sees the tap at 150,120.
    f.AddSprite("target", f.SolidSprite(kRed), {5, -3});  // 10 px per unit from the centre (100, 150)
    const auto r = Run("tapnode target\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(probe->log, (std::vector<std::string>{"DH@150,120", "U@150,120"}));
}

TEST_F(ScriptRun, TapNode_OfAMissingOrHiddenNode_StopsTheRun) {
    f.AddCamera();
    // The node exists but is inactive, and it must be reported in the same words as one that is
    // missing.
    f.AddSprite("off", f.SolidSprite(kRed))->node().SetActive(false);
    auto r = Run("frames 1\ntapnode nobody\nframes 10\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.error, "line 2: no active node named 'nobody'");
    // Just the frame before the failing line was run; the `frames 10` after it was not reached.
    EXPECT_EQ(r.framesRun, 1);
    r = Run("tapnode off\n");
    EXPECT_EQ(r.error, "line 1: no active node named 'off'");
}

TEST_F(ScriptRun, Screenshot_WritesThePngOfTheScreen) {
    f.AddCamera("Main Camera", {0, 0, 1, 1});
    f.AddSprite("dot", f.SolidSprite(kRed));
    // The folder `shots` does not exist yet, so writing the screenshot has to create it.
    const fs::path file = dir / "shots" / "a.png";
    // The path is quoted because a temporary folder may have spaces in its name.
    const auto r = Run("frames 1\nscreenshot \"" + file.string() + "\"\n");
    ASSERT_TRUE(r.ok) << r.error;
    auto img = ImageFile::Load(file);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 200);
    EXPECT_EQ(img->height, 300);
    // The sprite stands at the world's origin, which is the middle of the 200 x 300 picture; the
    // corner shows the camera's blue background.
    EXPECT_TRUE(Near(PixelAt(*img, 100, 150), kRed));
    EXPECT_TRUE(Near(PixelAt(*img, 5, 5), kBlue));
}

TEST_F(ScriptRun, FilesThatCannotBeWritten_StopTheRun) {
    // A plain file in the place of a folder makes the write fail for any user, while a folder
    // without write permission would not stop root.
    std::ofstream(dir / "file") << "x";
    const std::string blocked = (dir / "file" / "below.png").string();  // a file used as a folder
    auto r = Run("screenshot \"" + blocked + "\"\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "line 1: cannot write '" + blocked + "'");
    r = Run("dump \"" + blocked + "\"\n");
    EXPECT_FALSE(r.ok);
}

TEST_F(ScriptRun, Dump_DescribesTheTreeWithRectsInScriptCoordinates) {
    f.AddCamera();
    Node* parent = Node::Create("group");
    f.AddSprite("flower", f.SolidSprite(kRed), {5, -3}, parent);  // 20 x 20 px around (150, 180) from the top-left
    Node::Create("sleeper", parent)->SetActive(false);
    const fs::path file = dir / "tree.json";
    // The run must succeed before the file is read, as the result of ReadFile is dereferenced
    // without a check.
    ASSERT_TRUE(Run("dump \"" + file.string() + "\"\n").ok);
    Json j;
    ASSERT_TRUE(ParseJson(*ReadFile(file), j));
    EXPECT_EQ(j["screen"], Json::array({200, 300}));
    const Json& nodes = j["scenes"][0]["nodes"];
    // The group is searched by name because the scene's top level also holds the probe and the
    // camera. Its children are then taken by index, in the order they were created.
    const Json* group = nullptr;
    for (const auto& n : nodes)
        if (n["name"] == "group") group = &n;
    ASSERT_TRUE(group);
    const Json& flower = (*group)["children"][0];
    EXPECT_EQ(flower["name"], "flower");
    EXPECT_EQ(flower["active"], true);
    EXPECT_EQ(flower["picture"], "solid");
    EXPECT_TRUE(flower["text"].is_null());
    ASSERT_TRUE(flower["rect"].is_array());
    // The rect is left, top, width and height, with y from the top as in scripts: a 20 px square
    // around 150,180 starts at 140,170.
    EXPECT_NEAR(flower["rect"][0].get<double>(), 140, 0.01);
    EXPECT_NEAR(flower["rect"][1].get<double>(), 170, 0.01);
    EXPECT_NEAR(flower["rect"][2].get<double>(), 20, 0.01);
    EXPECT_NEAR(flower["rect"][3].get<double>(), 20, 0.01);
    const Json& sleeper = (*group)["children"][1];
    // An inactive node stays in the dump, marked as such and without a rect, so a reader can tell
    // hidden from missing.
    EXPECT_EQ(sleeper["active"], false);
    EXPECT_TRUE(sleeper["rect"].is_null());
}

TEST_F(ScriptRun, DescribableComponents_ContributeLabelsToDumps) {
    class Label : public Component, public Describable {
      public:
        // Each field is filled just when it is still empty, so several components can describe one
        // node without overwriting what an earlier one gave.
        void Describe(NodeDescription& d) const override {
            if (!d.text) d.text = "Saved Successfully";
            if (!d.screenRect) d.screenRect = ScreenRect{10, 20, 30, 40};
        }
    };
    Node* n = Node::Create("txt_Content");
    n->AddComponent<Label>();
    const NodeDescription d = SceneDump::Describe(*n);
    EXPECT_EQ(d.text, "Saved Successfully");
    // The last two numbers of the rect are a size, not a corner: 10 + 30 / 2 = 25 and 20 + 40 / 2
    // = 40.
    EXPECT_EQ(SceneDump::ScreenCentre(*n), (Vec2{25, 40}));
    EXPECT_NE(SceneDump::ToJson(*f.engine).find("\"Saved Successfully\""), std::string::npos);
}

}  // namespace
