/*
 * Keeps an event's parameters as text in a small vector searched from the front, so ToString
 * prints them in insertion order and a name stays unique as long as entries go through Add.
 * Numbers become text before they reach that vector.
 */
#include "game/ads/GameEvent.h"

#include <array>
#include <cmath>

// The pointer refers into eventParamaters: a later Add may change the text behind it or, when the
// vector grows, leave it dangling.
const std::string* GameEvent::Find(std::string_view parameterName) const {
    for (const auto& [key, value] : eventParamaters)
        if (key == parameterName) return &value;
    return nullptr;
}

GameEvent& GameEvent::AddText(std::string_view parameterName, std::string text) {
    if (parameterName.empty()) return *this;
    for (auto& [key, value] : eventParamaters)
        if (key == parameterName) {
            value = std::move(text);
            return *this;
        }
    eventParamaters.emplace_back(std::string(parameterName), std::move(text));
    return *this;
}

namespace {
// The shortest text that reads back to the same value of its own type: a
// float is not widened first, which would print its binary tail.
template <class F>
std::string ShortestText(F value) {
    // Handled first because to_chars would spell these values "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer.data(), end);
}
}  // namespace

std::string GameEvent::TextOf(double value) { return ShortestText(value); }
std::string GameEvent::TextOf(float value) { return ShortestText(value); }

std::string GameEvent::ToString() const {
    std::string text = name;
    for (const auto& [key, value] : eventParamaters) {
        text += '\n';
        text += key;
        text += ": ";
        text += value;
    }
    return text;
}
