#pragma once
// The one UI palette of the game: warm cream surfaces, rose and mint accents,
// a soft plum for text and glyph outlines.

#include "Canvas.h"

namespace assetgen::palette {

inline Color Cream() { return Hex(0xFFF6EE); }
inline Color White() { return Hex(0xFFFFFF); }
inline Color Rose() { return Hex(0xF27BA0); }
inline Color RoseDeep() { return Hex(0xD9557F); }
inline Color Mint() { return Hex(0x6FCDB4); }
inline Color MintDeep() { return Hex(0x45A98F); }
inline Color Gold() { return Hex(0xFFC857); }
inline Color GoldDeep() { return Hex(0xE09A2D); }
inline Color Lilac() { return Hex(0xB9A3E3); }
inline Color LilacDeep() { return Hex(0x8E75C9); }
inline Color Plum() { return Hex(0x5A3D5C); }
inline Color Mist() { return Hex(0xE9E1EC); }   // inactive
inline Color Coral() { return Hex(0xFF7A6B); }  // delete
inline Color Shadow() { return Color{0.35, 0.16, 0.3, 0.28}; }

}  // namespace assetgen::palette
