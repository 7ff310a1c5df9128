#pragma once
// LevelManager: keeps the current level theme, which decides the flowers of
// the keyboard (the picture grids ignore it).
//
// - `levelTheme` is Theme1 when the component is created; SetLevelTheme
//   changes it (the keyboard's flower-set key does,
//   through FlowerSetSwitch; a scene may author another).
// - The first instance becomes `Instance` and is kept across scene loads
//   (its node must be a root); a later instance destroys its own node.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/LevelTheme.h"

class LevelManager : public vel::Component {
  public:
    static LevelManager* Instance() { return instance.Get(); }

    ::LevelTheme levelTheme = ::LevelTheme::Theme1;
    ::LevelTheme LevelTheme() const { return levelTheme; }
    void SetLevelTheme(::LevelTheme theme) { levelTheme = theme; }

    void OnCreate() override;
    void OnDestroy() override;

  private:
    inline static vel::Ref<LevelManager> instance;
};
