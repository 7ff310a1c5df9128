#include "game/ads/GameEvent.h"

#include <array>
#include <cmath>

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

std::string GameEvent::TextOf(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    // The shortest text that reads back to the same double.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer.data(), end);
}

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
