#pragma once
// KeyCodeGame: the identity of a flower key, 52 codes. The letters follow the
// QWERTY rows (Q..P, A..L, Z..M), the digits run 1..9 then 0, and the sixteen
// special keys each carry one character of either special page. A lower-case
// letter and its capital share a code, and so share a flower. The code's
// name is also text: a key's node is "KeyButton_" + ToString(code).

#include <cstdint>
#include <string>

enum class KeyCodeGame : int32_t {
    Q = 0,
    W,
    E,
    R,
    T,
    Y,
    U,
    I,
    O,
    P,
    A,
    S,
    D,
    F,
    G,
    H,
    J,
    K,
    L,
    Z,
    X,
    C,
    V,
    B,
    N,
    M,
    Number1 = 26,
    Number2,
    Number3,
    Number4,
    Number5,
    Number6,
    Number7,
    Number8,
    Number9,
    Number0,
    Special1 = 36,
    Special2,
    Special3,
    Special4,
    Special5,
    Special6,
    Special7,
    Special8,
    Special9,
    Special10,
    Special11,
    Special12,
    Special13,
    Special14,
    Special15,
    Special16,
};

inline constexpr int kKeyCodeGameCount = 52;

// The member's name ("Q", "Number0", "Special16"); an undefined value gives its number.
std::string ToString(KeyCodeGame code);
