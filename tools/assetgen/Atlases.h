#pragma once
// Atlases: pictures drawn together are packed into shared pictures, so the
// runtime draws a run of them with one texture (one batch). Each member keeps
// its own PNG and sidecar; the atlas is an extra copy of its pixels.
//
// Written by AssetWriter::WriteAtlases into Sprites/Atlases/:
//   NAME.png          the packed picture
//   Atlases.json      {"padding":2,"atlases":[{"picture":"Sprites/Atlases/NAME",
//                      "width":W,"height":H,"sprites":[{"path":P,"rect":[x,y,w,h]},...]},...]}
// rect in pixels from the atlas's top-left corner. Around each member the
// padding repeats its edge pixels, so that a filtered sample at the member's
// edge reads what it reads in the member's own picture, never a neighbour.

#include <cairo.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace assetgen {

// The atlas a picture belongs to ("" when none).
std::string AtlasFor(const std::string& path);

constexpr int kAtlasPadding = 2;

struct AtlasMember {
    std::string path;
    int w = 0, h = 0;
    int x = 0, y = 0;  // placement of the picture (inside its padding)
};

// Shelf packing of the members (padding included) into the smallest area
// found among row widths up to `maxSide`; fills x, y and the atlas size.
// Deterministic: members are taken by height, then path.
void PackAtlas(std::vector<AtlasMember>& members, int maxSide, int& width, int& height);

// Copies `picture` into `atlas` at (x, y) and repeats its edges into the
// padding around it (premultiplied pixels copied as they are).
void BlitWithEdges(cairo_surface_t* atlas, cairo_surface_t* picture, int x, int y, int padding);

}  // namespace assetgen
