// The flower keyboard played from a computer's keyboard: typed characters
// press their keys on any page (flower, message, pressed look), a held
// Backspace deletes on and on exactly as holding the delete key does, and
// nothing happens while a panel covers the keyboard.
#include <gtest/gtest.h>

#include <climits>

#include "game/desktop/PhysicalKeyboard.h"
#include "game/editor/GameFrame.h"
#include "game/editor/KeyPressEffect.h"
#include "game/editor_ui/EditorUiTestSupport.h"
#include "engine/ui/Image.h"

using namespace vel;
using editorui::EditorScene;

namespace {

class PhysicalKeyboardTest : public ::testing::Test {
  protected:
    // The scene s is a member, so it is already built when this runs and the new node joins it.
    // The extra frame lets the component settle in before a test sends input.
    void SetUp() override {
        Node::Create("PhysicalKeyboard")->AddComponent<PhysicalKeyboard>();
        s.Step();
    }
    // Sends the whole string as one text event, then runs two frames. The first test sees a key
    // still pressed one frame after its character and up again after two more.
    void Type(const char* text) {
        Input::Get().Text(text);
        s.Step(2);
    }
    // Unlike Type, this sends a key going down and up, the only way here to test repeating. The
    // frames after the release let it be noticed before the message is read.
    void Hold(const char* key, float seconds) {
        Input::Get().KeyDown(key);
        s.StepSeconds(seconds);
        Input::Get().KeyUp(key);
        s.Step(2);
    }
    // Dead references and objects without a picture are skipped, so the result can be shorter than
    // Flowers() and its indices need not match those of listSpawnedObject.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (auto& ref : s.game->listSpawnedObject)
            if (ObjectBase* o = ref.Get(); o && o->SpriteRenderer() && o->SpriteRenderer()->sprite)
                out.push_back(o->SpriteRenderer()->sprite->name());
        return out;
    }
    // Counts whatever the controller has in its list, not just flowers, so the tests compare it
    // with an earlier count.
    size_t Flowers() const { return s.game->listSpawnedObject.size(); }

    // With a drawing device, so the flowers get their pictures.
    EditorScene s{WithDevice()};
    static EditorScene::Options WithDevice() {
        EditorScene::Options o;
        o.withDevice = true;
        return o;
    }
};

}  // namespace

TEST_F(PhysicalKeyboardTest, TypingPressesTheKeysOfEveryPageAndBackspaceDeletesOne) {
    const size_t before = Flowers();
    // Sent directly, not through Type, because the pressed look has to be caught after a single
    // frame.
    Input::Get().Text("H");
    s.Step();
    KeyboardButtonController* h = PhysicalKeyboard::KeyFor(*KeyboardController::Instance(), "H");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->node().activeInHierarchy()) << "the keyboard turned to the capitals";
    EXPECT_TRUE(h->btn->state() == ui::Button::State::Pressed) << "the key looks pressed for a frame";
    s.Step(2);
    EXPECT_FALSE(h->btn->state() == ui::Button::State::Pressed) << "and comes up again";

    Type("i!");
    EXPECT_EQ(s.Message(), "Hi!");
    ASSERT_EQ(Flowers(), before + 3);
    const auto pictures = Pictures();
    ASSERT_GE(pictures.size(), 3u);
    const std::vector<std::string> last(pictures.end() - 3, pictures.end());
    // Pictures are named by the capital letter, so the typed "i" must give Flower_1_I.
    EXPECT_EQ(last, (std::vector<std::string>{"Flower_1_H", "Flower_1_I", "Flower_1_Special1"}));

    // A tenth of a second has to stay below the repeat delay: exactly one character and one flower
    // go.
    Hold("Backspace", 0.1f);
    EXPECT_EQ(s.Message(), "Hi");
    EXPECT_EQ(Flowers(), before + 2);

    // Space and Return are sent as keys, not as text, and must still reach the message as " " and
    // "\n".
    Input::Get().KeyDown("Space");
    s.Step();
    Input::Get().KeyUp("Space");
    s.Step(2);
    Input::Get().KeyDown("Return");
    s.Step();
    Input::Get().KeyUp("Return");
    s.Step(2);
    Type("\xE2\x9C\xBF");  // no key carries it
    EXPECT_EQ(s.Message(), "Hi \n");
}

// A key event and the text of one frame, and the message they type: a space
// or a line break that comes as text presses its key, once even when the key
// event comes with it.
struct BlankCase {
    const char* key;  // pressed in the same frame as the text; "" none
    const char* text;
    const char* message;
};
class TypedBlanks : public PhysicalKeyboardTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(TypedBlanks, ASpaceOrLineBreakAsTextPressesItsKeyOnce) {
    const BlankCase& c = GetParam();
    const size_t before = Flowers();
    if (*c.key) Input::Get().KeyDown(c.key);
    Input::Get().Text(c.text);
    s.Step();
    if (*c.key) Input::Get().KeyUp(c.key);
    s.Step(2);
    EXPECT_EQ(s.Message(), c.message);
    size_t marks = 0;
    for (const std::string& ch : PhysicalKeyboard::Characters(c.message)) marks += ch != " " && ch != "\n";
    EXPECT_EQ(Flowers(), before + marks) << "a flower for each character, none for a blank";
}
INSTANTIATE_TEST_SUITE_P(Frames, TypedBlanks,
                         ::testing::Values(BlankCase{"", "a b", "a b"}, BlankCase{"", "a\nb", "a\nb"},
                                           BlankCase{"", "a\r\nb", "a\nb"}, BlankCase{"", "a\rb", "a\nb"},
                                           BlankCase{"", "  ", "  "}, BlankCase{"", "a\tb", "ab"},
                                           BlankCase{"Space", " ", " "}, BlankCase{"Space", "a ", "a "},
                                           BlankCase{"Space", "  ", "  "}, BlankCase{"Return", "\n", "\n"},
                                           BlankCase{"Keypad Enter", "x\n", "x\n"}, BlankCase{"Space", "", " "},
                                           BlankCase{"Return", "", "\n"}));

TEST_F(PhysicalKeyboardTest, HeldBackspaceRepeatsAsHoldingTheDeleteKeyDoes) {
    Type("abcdefghij");
    ASSERT_EQ(s.Message(), "abcdefghij");
    Hold("Backspace", 1.0f);
    const std::string byKeyboard = s.Message();
    // Ten characters less one deletion leaves 9, so below 9 means that at least one repeat
    // followed the first delete.
    EXPECT_LT(byKeyboard.size(), 9u) << "a held Backspace repeats";

    // The second run starts from what the first one left plus ten more characters, so deletions
    // are compared, not final lengths. If 4 were left, 6 were deleted, and the 14 now there must
    // shrink to 8.
    Type("abcdefghij");
    const std::string typedAgain = s.Message();
    Node* del = s.FindShown("KeyDelete");
    ASSERT_NE(del, nullptr);
    s.Down(del);
    s.StepSeconds(1.0f - 1.0f / 60);
    s.Up(del);
    s.Step();
    EXPECT_EQ(typedAgain.size() - s.Message().size(), 10 - byKeyboard.size())
        << "as many deletions as holding the delete key as long";
}

TEST_F(PhysicalKeyboardTest, NothingWhileAPanelCoversTheKeyboard) {
    Type("ab");
    Node* cover = Node::Create("Cover");
    auto* canvas = cover->AddComponent<ui::Canvas>();
    // Sorted almost as high as an int allows, so the cover lies over the editor's own canvases.
    // The image is half transparent and must block the keyboard all the same.
    canvas->sortingOrder = INT_MAX - 1;
    Node* dim = Node::Create("Dim", cover);
    dim->AddComponent<ui::RectTransform>()->Stretch();
    dim->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0.5f});
    s.Step();
    Type("cd");
    Hold("Backspace", 0.1f);
    EXPECT_EQ(s.Message(), "ab") << "a covered keyboard takes no keys";
    Destroy(cover);
    s.Step();
    Type("c");
    // The result is "abc" and not "abcdc": characters typed under the cover are dropped, not kept
    // for later.
    EXPECT_EQ(s.Message(), "abc");
}

// Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y press the game screen's undo and redo
// buttons; a Z without Ctrl, or a button that is not shown, does nothing.
TEST_F(PhysicalKeyboardTest, CtrlZUndoesAndCtrlShiftZOrCtrlYRedoes) {
    GameFrame* frame = nullptr;
    {
        Engine::BuildScope scope;
        Node* root = Node::Create("GameFrame", &s.canvas->node());
        root->AddComponent<ui::RectTransform>()->Stretch();
        auto button = [&](const char* name, float x) {
            Node* n = Node::Create(name, root);
            auto* rect = n->AddComponent<ui::RectTransform>();
            rect->SetSizeDelta({120, 120});
            rect->SetAnchoredPosition({x, 880});
            n->AddComponent<ui::Image>();
            return n->AddComponent<ui::Button>();
        };
        frame = root->AddComponent<GameFrame>();
        frame->undoBtn = button("undoBtn", -450);
        frame->redoBtn = button("redoBtn", -300);
    }
    s.Step();
    auto chord = [&](std::vector<const char*> keys) {
        for (const char* k : keys) Input::Get().KeyDown(k);
        s.Step();
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) Input::Get().KeyUp(*it);
        s.Step(2);
    };
    Type("a");
    Type("b");
    ASSERT_EQ(s.Message(), "ab");
    chord({"Left Ctrl", "Z"});
    EXPECT_EQ(s.Message(), "a");
    chord({"Right Ctrl", "Left Shift", "Z"});
    EXPECT_EQ(s.Message(), "ab");
    chord({"Left Ctrl", "Z"});
    chord({"Left Ctrl", "Y"});
    EXPECT_EQ(s.Message(), "ab");
    chord({"Z"});
    chord({"Left Shift", "Z"});
    EXPECT_EQ(s.Message(), "ab") << "no Ctrl, no undo";
    // A held Backspace deletes on and on: the whole run is one step.
    Type("xyz");
    Hold("Backspace", 1.0f);
    ASSERT_EQ(s.Message(), "ab");
    chord({"Left Ctrl", "Z"});
    EXPECT_EQ(s.Message(), "abxyz");
    frame->undoBtn->node().SetActive(false);
    chord({"Left Ctrl", "Z"});
    EXPECT_EQ(s.Message(), "abxyz") << "a hidden button is not pressed";
}
