#pragma once
// Picture loaders of the resource cache:
//   Resources::Load<Texture>("Sprites/Flowers/Theme1/Flower_1_Q")
//   Resources::Load<Sprite>("Sprites/Flowers/Theme1/Flower_1_Q")
// read "<path>.png" (or .jpg) below the asset root and make a texture on the
// device of the engine's RenderSystem (null, logged, when there is none or
// the file cannot be read). A sprite takes its settings from the optional
// sidecar "<path>.sprite.json":
//   {"pivot":[0.5,0], "pixelsPerUnit":100, "border":[l,b,r,t]}
// pivot 0..1 from the bottom-left (default 0.5, 0.5), pixels per unit
// default 100, border default 0. A damaged sidecar is logged and ignored.
// The sprite's name is the last part of the path.
//
// Atlases: a picture listed in the atlas index ("Sprites/Atlases/Atlases.json",
// written by the asset generator) is made as a rect of its atlas's texture,
// with the settings of its own sidecar, so the pictures of one atlas draw
// as one batch. A picture whose atlas cannot be loaded loads by itself; a
// damaged index is logged and every picture loads by itself. A Texture load
// always reads the picture's own file.
//
// RegisterPictureLoaders is called by RenderSystem; calling it again is harmless.

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace vel {

void RegisterPictureLoaders();
// The sprite settings of a sidecar text applied to a texture (exposed for tests).
std::shared_ptr<Sprite> MakeSpriteFromSidecar(std::shared_ptr<Texture> texture, std::string_view sidecarJson,
                                              std::string_view name);
// The same for a rect of the texture (an atlas member); the border must fit the rect.
std::shared_ptr<Sprite> MakeSpriteFromSidecar(std::shared_ptr<Texture> texture, SpriteRect rect,
                                              std::string_view sidecarJson, std::string_view name);
// The resource path of the atlas index.
inline constexpr const char* kAtlasIndex = "Sprites/Atlases/Atlases";

}  // namespace vel
