#pragma once
// Constant: the bouquet editor's shared constants, filled once before first use.
//
// - The tag and layer that make a stage object touchable ("InteractObj"),
//   the UI layer's index, the drawing (sorting) layers of wrappers and pots,
//   bows and the background.
// - The keyboard's character table `arrayLetterKeyboard` (94 one-character
//   strings) and, position by position, the key code of each character in
//   `listKeyCodeGameKeyboard`: lower-case letters in QWERTY order (0-25),
//   capitals (26-51, the same codes), "1".."9","0" (52-61), the first
//   special page (62-77) and the second (78-93), both on Special1..16.
// - Where the catalogue's source pictures lie, and two grid cell sizes:
//   authoring facts kept here for the tools; the running game reads its
//   picture paths from the catalogue itself.
// The layer indices are registered with vel::Layers on first use; they are
// the same for the whole run. The drawing layers join vel::SortingLayers
// through RegisterSortingLayers(), which the application manager calls at
// start: the background under everything, wrappers and pots, then bows,
// over "Default" (where the flowers draw, ordered by their sorting order),
// and "Popup", where popup boxes draw above everything.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/KeyCodeGame.h"

class Constant {
  public:
    static constexpr const char* InteractObjTag = "InteractObj";
    // Index of the engine layer "InteractObj".
    static const int InteractObjLayer;
    // A mask holding only the layer "InteractObj".
    static const int InteractObjLayerMask;
    // Index of the engine layer "UI".
    static const int uiLayerIndex;

    static constexpr const char* pathIconShareRoot = "ObjectData/Icon/Share";
    static constexpr const char* pathIconThemeRoot = "ObjectData/Icon/Theme";
    static constexpr const char* pathSpriteShareRoot = "ObjectData/Sprite/Share";
    static constexpr const char* pathSpriteThemeRoot = "ObjectData/Sprite/Theme";
    // {0}: the wrapper's folder name.
    static constexpr const char* pathTopSprite = "ObjectData/Special/{0}/Top";

    static constexpr const char* sortingLayer_WrapperAndPot = "WrapperAndPot";
    static constexpr const char* sortingLayer_Bow = "Bow";
    static constexpr const char* sortingLayer_BackgroundObj = "BackgroundObj";

    // Adds the three drawing layers to vel::SortingLayers where missing:
    // "BackgroundObj" first, "WrapperAndPot" and "Bow" last, in that order.
    // Names already listed keep their places. Idempotent.
    static void RegisterSortingLayers();

    static constexpr vel::Vec2 cellSquare{215, 215};
    static constexpr vel::Vec2 cell9by16{215, 381};

    static constexpr int kKeyboardSize = 94;
    static const std::array<std::string, kKeyboardSize> arrayLetterKeyboard;
    static const std::vector<KeyCodeGame> listKeyCodeGameKeyboard;
};
