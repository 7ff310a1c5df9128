#pragma once
// JSON helpers on nlohmann/json. Include this only in .cpp files: the
// library's header is heavy.
//
// - ToJson(record): compact text, fields in declaration order (records
//   declare their fields with NLOHMANN_DEFINE_TYPE_* macros, which work with
//   the ordered json type used here).
// - FromJson(text, record): parses into the record; on any error returns
//   false with a message and leaves the record as it was. Never throws.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vel {

using Json = nlohmann::ordered_json;

template <class T>
std::string ToJson(const T& value) {
    Json j = value;
    return j.dump();
}

struct JsonError {
    std::string message;
};

// Parses text into a Json tree; false on a syntax error.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    Json j;
    if (!ParseJson(text, j, error)) return false;
    try {
        T parsed = out;
        nlohmann::from_json(j, parsed);
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace vel
