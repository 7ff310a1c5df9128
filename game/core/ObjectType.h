#pragma once
// ObjectType: what a catalogue entry is. Stored as its integer value in the
// catalogue file.

#include <cstdint>

enum class ObjectType : int32_t {
    Flower = 0,
    Wrapper = 1,
    Bow = 2,
    Pot = 3,
    Background = 4,
};
