#pragma once
// EditorCatalogue: the catalogue the keyboard and the picture grids read —
// DataManager's when the store exists, else the built-in "ObjectDataSO"
// asset (a scene started on its own in a tool or test). Null only when
// neither exists; callers treat that as an empty catalogue.

#include <memory>

#include "game/core/DataManager.h"
#include "game/core/ObjectDataSO.h"

inline std::shared_ptr<ObjectDataSO> EditorCatalogue() {
    if (auto* found = DataManager::IfPresent()) return found->ObjectDataSO();
    return ObjectDataSO::Load();
}
