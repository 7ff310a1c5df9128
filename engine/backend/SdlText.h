#pragma once
// SdlTextRasterizer: the desktop TextRasterizer — SDL_ttf renders the glyphs,
// fontconfig finds the font file of a family among the installed fonts
// (Comfortaa for the game, DejaVu Sans when a family is missing).
//
// - Fonts are opened once per (file, pixel size, bold) and kept until the
//   rasterizer goes.
// - SDL_ttf is initialised on first use and shut down with the last rasterizer.
// This header is SDL-free; only SdlText.cpp includes SDL.

#include <memory>
#include <string>

#include "engine/render/TextRasterizer.h"

namespace vel {

// A new SDL_ttf rasterizer (never null; one whose fonts fail logs and renders empty images).
std::unique_ptr<TextRasterizer> CreateSdlTextRasterizer();

// The font file fontconfig picks for a family ("Comfortaa", "DejaVu Sans"); empty when none.
std::string FindFontFile(const std::string& family);

}  // namespace vel
