/*
 * Builds the keyboard's two parallel tables, characters and key codes, and registers the object
 * and sorting layers. The tables and layer numbers are filled during static initialisation, while
 * RegisterSortingLayers() has to be called.
 */
#include "game/core/Constant.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/render/SortingLayers.h"

namespace {

using Table = std::array<std::string, Constant::kKeyboardSize>;

// The five runs of the character table, in position order.
constexpr const char* kLower = "qwertyuiopasdfghjklzxcvbnm";
constexpr const char* kUpper = "QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr const char* kDigits = "1234567890";
constexpr const char* kSpecialPage1 = "!@#$%^&*()-_=+[]";
constexpr const char* kSpecialPage2 = "{};:'\",./<>?|\\~`";

// Positions are 0-25 lower case, 26-51 capitals, 52-61 digits, 62-77 and 78-93 the special pages,
// so kKeyboardSize must cover 94.
Table MakeLetters() {
    Table t;
    size_t at = 0;
    for (const char* run : {kLower, kUpper, kDigits, kSpecialPage1, kSpecialPage2})
        for (const char* c = run; *c; ++c) t[at++] = std::string(1, *c);
    return t;
}

std::vector<KeyCodeGame> MakeKeyCodes() {
    std::vector<KeyCodeGame> codes;
    codes.reserve(Constant::kKeyboardSize);
    auto run = [&](int first, int count) {
        for (int i = 0; i < count; ++i) codes.push_back(static_cast<KeyCodeGame>(first + i));
    };
    // The counts repeat the run lengths of MakeLetters(), so a position means the same key in both
    // tables: 0 (q) and 26 (Q) both give KeyCodeGame::Q. Adding i relies on the enum following the
    // order of the runs.
    run(static_cast<int>(KeyCodeGame::Q), 26);         // lower case
    run(static_cast<int>(KeyCodeGame::Q), 26);         // capitals share the letter's key
    run(static_cast<int>(KeyCodeGame::Number1), 10);   // 1..9, 0
    run(static_cast<int>(KeyCodeGame::Special1), 16);  // first special page
    run(static_cast<int>(KeyCodeGame::Special1), 16);  // second page, same keys
    return codes;
}

}  // namespace

const int Constant::InteractObjLayer = vel::Layers::Register("InteractObj");
// Layer 8 gives 256; a negative index gives an empty mask. Must stay below InteractObjLayer, as
// statics here are initialised in order.
const int Constant::InteractObjLayerMask = InteractObjLayer >= 0 ? static_cast<int>(1u << InteractObjLayer) : 0;
const int Constant::uiLayerIndex = vel::Layers::Register("UI");
const Table Constant::arrayLetterKeyboard = MakeLetters();
const std::vector<KeyCodeGame> Constant::listKeyCodeGameKeyboard = MakeKeyCodes();

// Names already present keep their place, so calling it again adds no duplicates.
void Constant::RegisterSortingLayers() {
    std::vector<std::string> names = vel::SortingLayers::Names();
    auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    if (!has(sortingLayer_BackgroundObj)) names.insert(names.begin(), sortingLayer_BackgroundObj);
    for (const char* n : {sortingLayer_WrapperAndPot, sortingLayer_Bow})
        if (!has(n)) names.push_back(n);
    // Popup boxes draw on their own layer above everything else.
    if (!has("Popup")) names.push_back("Popup");
    vel::SortingLayers::Set(names);
}
