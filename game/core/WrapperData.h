#pragma once
// WrapperData: a catalogue entry for a wrapper. Adds the picture that the
// wrapper's second renderer draws over the bouquet (`topSprite`, a resource
// path without extension).

#include <string>

#include "game/core/ObjectData.h"

class WrapperData : public ObjectData {
  public:
    WrapperData() = default;
    WrapperData(std::string id, ::ObjectType objectType, bool isShare, LevelTheme theme, std::string icon,
                std::string sprite, std::string topSprite)
        : ObjectData(std::move(id), objectType, isShare, theme, std::move(icon), std::move(sprite)),
          topSprite(std::move(topSprite)) {}

    // The wrapper's top picture (resource path).
    const std::string& TopSprite() const { return topSprite; }

  private:
    std::string topSprite;
};
