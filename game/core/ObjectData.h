#pragma once
// ObjectData: one catalogue entry — a flower, bow, pot or background.
//
// - Pictures are resource paths without extension ("ObjectData/Sprite/Theme/
//   Theme1/Flower_Q"), loaded by whoever draws them; `icon` may be empty for
//   flowers (the key then shows the flower itself).
// - `isShare` marks an entry of the shared set; no query of the game reads it.
// - Entries live as long as the catalogue and are shared (shared_ptr) by the
//   catalogue, the keys, the grid cells and the stage objects; nothing
//   changes them at run time.

#include <string>

#include "game/core/LevelTheme.h"
#include "game/core/ObjectType.h"

class ObjectData {
  public:
    ObjectData() = default;
    ObjectData(std::string id, ::ObjectType objectType, bool isShare, LevelTheme theme, std::string icon,
               std::string sprite)
        : id(std::move(id)),
          objectType(objectType),
          isShare(isShare),
          theme(theme),
          icon(std::move(icon)),
          sprite(std::move(sprite)) {}
    virtual ~ObjectData() = default;

    // Identifier of the entry; reported by the grids and kept with saved pictures.
    const std::string& ID() const { return id; }
    ::ObjectType ObjectType() const { return objectType; }
    bool IsShare() const { return isShare; }
    LevelTheme Theme() const { return theme; }
    // Small picture of a key or grid cell (resource path; may be empty).
    const std::string& Icon() const { return icon; }
    // Picture placed on the stage (resource path).
    const std::string& Sprite() const { return sprite; }

  protected:
    std::string id;
    ::ObjectType objectType = ::ObjectType::Flower;
    bool isShare = false;
    LevelTheme theme = LevelTheme::None;
    std::string icon;
    std::string sprite;
};
