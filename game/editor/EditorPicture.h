#pragma once
// EditorPicture: a catalogue or UI picture by resource path, for the editor's
// keys, cells and tabs. Null for an empty path, and quietly null when the run
// has no drawing device (a headless tool or test): pictures are textures and
// have nothing to load into; the UI then shows plain colours.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

inline std::shared_ptr<vel::Sprite> EditorPicture(const std::string& path) {
    if (path.empty() || !vel::Engine::Exists() || !vel::Engine::Get().Service<vel::RenderSystem>()) return nullptr;
    return vel::Resources::Load<vel::Sprite>(path);
}
