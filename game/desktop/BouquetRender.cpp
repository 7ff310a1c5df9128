/*
 * Builds a bouquet on the running game screen and writes its picture as a PNG. Run waits for the
 * keyboard, types the text key by key and creates the picked objects, while RunBouquet applies a
 * stored bouquet; both end in Finish, which presses Done and captures the result screen. The
 * caller's step moves the scene on, so waiting means calling it in a loop with a frame limit. Ids,
 * text length and stored files are checked before the first step, and a text's keys once the
 * keyboard is up. Refusals return 2, failures on the scene or the output file 1.
 */
#include "game/desktop/BouquetRender.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/ImageFile.h"
#include "game/desktop/PhysicalKeyboard.h"
#include "game/bouquet/Bouquet.h"
#include "game/editor/BouquetEditor.h"
#include "game/editor/EditorCatalogue.h"
#include "game/editor/GameController.h"
#include "game/editor/GameFrame.h"
#include "game/editor/GameTabGroup.h"
#include "game/editor/KeyboardButtonController.h"
#include "game/editor/KeyboardController.h"
#include "game/editor/LevelManager.h"
#include "game/core/ObjectKinds.h"
#include "game/editor/KindCreation.h"
#include "game/photo/WinFrame.h"
#include "game/ui/FrameManager.h"

namespace {

// The kinds a render option picks, in ObjectKinds order.
std::vector<const ObjectKind*> Picks() {
    std::vector<const ObjectKind*> out;
    // The test reads the first character, so a kind whose option is "" is left out. The option
    // must not be null.
    for (const ObjectKind& k : ObjectKinds::All())
        if (*k.renderOption) out.push_back(&k);
    return out;
}

// The catalogue's entries of one kind. Kinds marked wrapperList come from their own list, the
// others are filtered by type out of the common one. Without a catalogue the list is empty, so an
// id checked against it counts as unknown.
std::vector<std::shared_ptr<ObjectData>> EntriesOf(ObjectType type) {
    std::vector<std::shared_ptr<ObjectData>> out;
    auto catalogue = EditorCatalogue();
    if (!catalogue) return out;
    if (ObjectKinds::Of(type).wrapperList) {
        for (auto& w : catalogue->GetListWrapperData()) out.push_back(w);
    } else {
        for (auto& e : catalogue->listObjectDatas)
            if (e && e->ObjectType() == type) out.push_back(e);
    }
    return out;
}

// The first frame in the manager's list that is a T, shown or not; a caller that needs it visible
// must test activeInHierarchy itself, as Finish does.
template <class T>
T* FindFrame() {
    FrameManager* frames = FrameManager::IfPresent();
    if (!frames) return nullptr;
    for (auto& ref : frames->lstFrameReleases)
        if (auto* f = dynamic_cast<T*>(ref.Get())) return f;
    return nullptr;
}

// The keyboard once its keys are filled, else null. The "a" key stands for all of them: until it
// has objectData, typing would be too early.
KeyboardController* ReadyKeyboard() {
    KeyboardController* keyboard = KeyboardController::Instance();
    if (!GameController::HasInstance() || !keyboard) return nullptr;
    KeyboardButtonController* a = PhysicalKeyboard::KeyFor(*keyboard, "a");
    return a && a->objectData ? keyboard : nullptr;
}

// Turns to the key's page first, because a key on a hidden page is inactive. If it is still
// inactive after that, nothing is pressed and the caller gets false.
bool PressKey(KeyboardController& keyboard, KeyboardButtonController* key) {
    if (!key || !key->btn) return false;
    PhysicalKeyboard::ShowPageOf(keyboard, *key);
    if (!key->node().activeInHierarchy()) return false;
    key->btn->Press();
    return true;
}

// Presses Done, lets the result screen settle and writes its picture.
int Finish(const RenderRequest& request, const std::function<void()>& step, std::string* error) {
    auto fail = [error](int code, std::string why) {
        if (error) *error = std::move(why);
        return code;
    };
    GameFrame* screen = FindFrame<GameFrame>();
    if (!screen || !screen->doneBtn) return fail(1, "render: the game screen has no Done button");
    screen->doneBtn->Press();
    WinFrame* result = nullptr;
    // Runs at least kSettleFrames steps even when the result screen turns up at once, and longer
    // while none is found. The counter passing 600 ends the wait, so a screen that never comes
    // cannot hang the render. The frame is looked up again after every step, so no pointer from an
    // earlier step is used.
    for (int frame = 0; frame < BouquetRender::kSettleFrames || !result; ++frame) {
        step();
        result = FindFrame<WinFrame>();
        if (frame > 600) break;
    }
    if (!result || !result->node().activeInHierarchy()) return fail(1, "render: the result screen did not open");
    std::optional<vel::Image> picture = result->CaptureScreenTexture(request.scale);
    if (!picture) return fail(1, "render: the bouquet could not be read back");
    const std::vector<uint8_t> png = vel::ImageFile::EncodePng(*picture);
    // The picture replaces only a regular file: a device, FIFO, folder or link
    // at the path is left alone (a rename would put a PNG in its place).
    std::error_code statError;
    // symlink_status looks at the path itself and does not follow a link, so a link to a regular
    // file is refused too.
    const auto status = std::filesystem::symlink_status(request.out, statError);
    if (!statError && status.type() != std::filesystem::file_type::regular)
        return fail(
            1, "render: '" + vel::EscapedForLog(request.out.string()) + "' is not a regular file; nothing written");
    std::error_code written;
    if (!vel::WriteFileAtomic(request.out, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                              &written))
        return fail(1, "render: cannot write '" + request.out.string() + "' (" + written.message() + ")");
    return 0;
}

// The bouquet stored at `path`, or nothing with the refusal in `why`.
std::optional<Bouquet> ReadBouquet(const std::filesystem::path& path, std::string* why) {
    const std::string shown = "render: '" + vel::EscapedForLog(path.string()) + "'";
    std::error_code readError;
    // The limit, 4u << 20, is 4,194,304 bytes.
    const std::optional<std::string> text = vel::ReadFile(path, &readError, BouquetRender::kMaxBouquetBytes);
    if (!text) {
        *why = shown + " cannot be read (" + readError.message() + ")";
        return std::nullopt;
    }
    std::string broken;
    std::optional<Bouquet> b = Bouquet::FromJson(*text, &broken);
    if (!b) {
        *why = shown + " is not a bouquet: " + broken;
        return std::nullopt;
    }
    // Empty entries don't count towards the limit: "a", "", "b" is two characters.
    const size_t characters =
        std::count_if(b->entries.begin(), b->entries.end(), [](const std::string& e) { return !e.empty(); });
    if (characters > size_t(GameController::kMaxMessageLength)) {
        *why = shown + ": the message has " + std::to_string(characters) + " characters; a message holds at most " +
               std::to_string(GameController::kMaxMessageLength);
        return std::nullopt;
    }
    // Every picture from the catalogue: an unknown id would draw the fallback flower.
    auto known = [](ObjectType type, const std::string& id) {
        for (auto& e : EntriesOf(type))
            if (e->ID() == id) return true;
        return false;
    };
    for (size_t k = 0; k < b->objects.size(); ++k) {
        const BouquetObject& o = b->objects[k];
        if (!known(o.kind, o.id)) {
            *why = shown + ": unknown " + ObjectKinds::Of(o.kind).name + " '" + vel::EscapedForLog(o.id) +
                   "' (object " + std::to_string(k + 1) + "); see velumbra list";
            return std::nullopt;
        }
    }
    // An empty background is accepted without a lookup, as it names no picture.
    if (!b->background.empty() && !known(ObjectType::Background, b->background)) {
        *why = shown + ": unknown background '" + vel::EscapedForLog(b->background) + "'; see velumbra list";
        return std::nullopt;
    }
    return b;
}

}  // namespace

// Read from the catalogue anew on every call; ListText and CheckIds both build on it, so the ids
// listed and the ids accepted agree.
std::vector<BouquetRender::Kind> BouquetRender::CatalogueIds() {
    std::vector<Kind> kinds;
    for (const ObjectKind* p : Picks()) {
        Kind k{p->renderOption, {}};
        for (auto& e : EntriesOf(p->type)) k.ids.push_back(e->ID());
        kinds.push_back(std::move(k));
    }
    return kinds;
}

// A kind without entries still gets its line, such as "pot:".
std::string BouquetRender::ListText() {
    std::string out;
    for (const Kind& k : CatalogueIds()) {
        out += k.option + ":";
        for (const std::string& id : k.ids) out += " " + id;
        out += "\n";
    }
    return out;
}

// Stops at the first unknown id, in the kinds' order, and names every valid id of that kind. Kinds
// without a pick are skipped, which leaves the scene's own choice.
std::string BouquetRender::CheckIds(const RenderRequest& request) {
    for (const Kind& kind : CatalogueIds()) {
        const std::string& wanted = request.Pick(kind.option);
        if (wanted.empty()) continue;
        const auto& ids = kind.ids;
        if (std::find(ids.begin(), ids.end(), wanted) != ids.end()) continue;
        std::string valid;
        for (const std::string& id : ids) valid += (valid.empty() ? "" : ", ") + id;
        return "render: unknown " + kind.option + " '" + wanted + "'; valid: " + valid;
    }
    return {};
}

// A request with a bouquet file goes to RunBouquet at once, and its text, theme and picks are not
// looked at.
int BouquetRender::Run(const RenderRequest& request, const std::function<void()>& step, std::string* error) {
    auto fail = [error](int code, std::string why) {
        if (error) *error = std::move(why);
        return code;
    };
    if (!request.bouquet.empty()) return RunBouquet(request, step, error);
    if (std::string refused = CheckIds(request); !refused.empty()) return fail(2, refused);
    // Counts characters, not bytes: "é" is two bytes in UTF-8, but Characters returns it as one
    // piece.
    if (const size_t length = PhysicalKeyboard::Characters(request.text).size();
        length > size_t(GameController::kMaxMessageLength))
        return fail(2, "render: the text has " + std::to_string(length) + " characters; a message holds at most " +
                           std::to_string(GameController::kMaxMessageLength));

    KeyboardController* keyboard = nullptr;
    // Readiness is tested before each step, so a keyboard that is already set up costs no frame;
    // after 600 steps the wait is given up.
    for (int frame = 0; frame < 600 && !(keyboard = ReadyKeyboard()); ++frame) step();
    if (!keyboard) return fail(1, "render: the game screen did not come up");
    // Must come before the keys are looked up, since the theme change gives them other flowers.
    // The keyboard is fetched and tested again after the step instead of trusting the earlier
    // pointer. Theme 1 changes nothing here.
    if (request.theme == 2) {
        if (LevelManager* level = LevelManager::Instance()) level->SetLevelTheme(LevelTheme::Theme2);
        if (auto* tabs = vel::Engine::Get().FindFirst<GameTabGroup>()) tabs->OpenPanel(ObjectType::Flower);
        step();
        keyboard = ReadyKeyboard();
        if (!keyboard) return fail(1, "render: the keyboard did not come back after the theme change");
    }

    // Every character first, so a refused text leaves nothing half typed.
    const std::vector<std::string> characters = PhysicalKeyboard::Characters(request.text);
    std::vector<KeyboardButtonController*> keys;
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string& ch = characters[i];
        // Space and line break are found by node name, because KeyFor passes over fixed keys.
        KeyboardButtonController* key = ch == " "    ? PhysicalKeyboard::FixedKey(*keyboard, "KeySpace")
                                        : ch == "\n" ? PhysicalKeyboard::FixedKey(*keyboard, "KeyEnter")
                                                     : PhysicalKeyboard::KeyFor(*keyboard, ch);
        if (!key) {
            // A control character is described in words instead of being put raw into the message.
            // The position counts from 1: if "a\tb" fails on its tab, that is character 2.
            const std::string shown = static_cast<unsigned char>(ch[0]) < 0x20 ? "a control character" : "'" + ch + "'";
            return fail(2, "render: the keyboard has no key for " + shown + " (character " + std::to_string(i + 1) +
                               " of the text)");
        }
        keys.push_back(key);
    }
    // The keys found above are used across these steps, so they must stay alive until the last one
    // is pressed. The step after each press lets the game handle one key per frame.
    for (KeyboardButtonController* key : keys) {
        if (!PressKey(*keyboard, key)) return fail(1, "render: a key could not be pressed");
        step();
    }

    GameController* game = GameController::Instance();
    // Picks are applied in the kinds' order, whatever order the options were given in, with a step
    // after each one.
    for (const ObjectKind* p : Picks()) {
        const std::string& wanted = request.Pick(p->renderOption);
        if (wanted.empty()) continue;
        // As a tap on its cell would.
        for (auto& entry : EntriesOf(p->type))
            if (entry->ID() == wanted) KindCreation::Of(p->type)(*game, entry.get(), entry->ID(), "");
        step();
    }

    return Finish(request, step, error);
}

// Reads and checks the file before any step, so a refused one costs no frames. Nothing is typed
// here, yet it waits for the same ready keyboard as Run, as the sign that the game screen is set
// up.
int BouquetRender::RunBouquet(const RenderRequest& request, const std::function<void()>& step, std::string* error) {
    auto fail = [error](int code, std::string why) {
        if (error) *error = std::move(why);
        return code;
    };
    std::string why;
    std::optional<Bouquet> bouquet = ReadBouquet(request.bouquet, &why);
    if (!bouquet) return fail(2, why);
    for (int frame = 0; frame < 600 && !ReadyKeyboard(); ++frame) step();
    if (!ReadyKeyboard()) return fail(1, "render: the game screen did not come up");
    // The picture has no live camera behind it: a bouquet stored in camera mode shows its background.
    bouquet->cameraMode = false;
    if (!BouquetEditor::Apply(*GameController::Instance(), *bouquet))
        return fail(1, "render: the bouquet could not be made on the game screen");
    step();
    return Finish(request, step, error);
}
