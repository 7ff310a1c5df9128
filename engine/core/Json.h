#pragma once
// JSON helpers on nlohmann/json. Include this only in .cpp files: the
// library's header is heavy.
//
// - Records declare their fields once, next to the type:
//       struct PlayerData { int level = 0; std::string name; };
//       VEL_JSON_RECORD(PlayerData, level, name)            // public fields
//       VEL_JSON_RECORD_INTRUSIVE(PlayerData, level, name)  // inside the class, private fields
//   Both work with the ordered json type used here; a field missing from the
//   text takes the value of a default-constructed record.
// - ToJson(record): compact text, fields in declaration order.
// - FromJson(text, record): parses into the record; on any error returns
//   false with a message and leaves the record as it was. Never throws.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Serialises the listed fields in that order; missing fields read as the defaults.
#define VEL_JSON_RECORD(Type, ...)                                                          \
    template <class BasicJsonType>                                                          \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))            \
    }                                                                                       \
    template <class BasicJsonType>                                                          \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {           \
        const Type nlohmann_json_default_obj{};                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

#define VEL_JSON_RECORD_INTRUSIVE(Type, ...)                                                \
    template <class BasicJsonType>                                                          \
    friend void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))            \
    }                                                                                       \
    template <class BasicJsonType>                                                          \
    friend void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {    \
        const Type nlohmann_json_default_obj{};                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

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
        T parsed = j.template get<T>();
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace vel
