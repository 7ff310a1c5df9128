#pragma once
// LevelTheme: the picture set of a level. Stored as its integer value in the
// catalogue file; None marks entries outside every theme's set.

#include <cstdint>

enum class LevelTheme : int32_t {
    None = 0,
    Theme1 = 1,
    Theme2 = 2,
};
