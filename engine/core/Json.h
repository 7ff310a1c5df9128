#pragma once
// JSON helpers on nlohmann/json. Include this only in .cpp files: the
// library's header is heavy.
//
// - Records declare their fields once, next to the type:
//       struct PlayerData { int level = 0; std::string name; };
//       VEL_JSON_RECORD(PlayerData, level, name)            // public fields
//       VEL_JSON_RECORD_INTRUSIVE(PlayerData, level, name)  // inside the class, private fields
//   Both work with the ordered json type used here; a field missing from the
//   text takes the value of a default-constructed record. Fields are read
//   strictly (ReadJsonField): an integer field takes only a whole number its
//   type can hold, a float field only a finite number it can hold, a bool
//   field only true/false; anything else refuses the whole record.
// - ToJson(record): compact text, fields in declaration order.
// - FromJson(text, record): parses into the record; on any error returns
//   false with a message and leaves the record as it was. Never throws.
// - ParseJson refuses text nested deeper than kMaxJsonDepth (arrays and
//   objects): no file or service answer may make a reader recurse without
//   bound. Every JSON text read from disk or a service goes through it.
// - JsonInteger<T>(value, name): the checked reading of one integer value.

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/IndexedOrderedMap.h"
#include "engine/core/Numbers.h"

#define VEL_JSON_FROM_WITH_DEFAULT(v1) \
    ::vel::ReadJsonField(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// Serialises the listed fields in that order; missing fields read as the defaults.
#define VEL_JSON_RECORD(Type, ...)                                                         \
    template <class BasicJsonType>                                                         \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))           \
    }                                                                                      \
    template <class BasicJsonType>                                                         \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {          \
        const Type nlohmann_json_default_obj{};                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VEL_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

#define VEL_JSON_RECORD_INTRUSIVE(Type, ...)                                               \
    template <class BasicJsonType>                                                         \
    friend void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))           \
    }                                                                                      \
    template <class BasicJsonType>                                                         \
    friend void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {   \
        const Type nlohmann_json_default_obj{};                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VEL_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

namespace vel {

// Objects keep their keys in insertion order, with O(1) lookup (see
// IndexedOrderedMap).
using Json = nlohmann::basic_json<IndexedOrderedMap>;

template <class T>
std::string ToJson(const T& value) {
    Json j = value;
    return j.dump();
}

struct JsonError {
    std::string message;
};

// Deepest nesting of arrays and objects a reader accepts. Our own files stay
// under ten levels.
inline constexpr int kMaxJsonDepth = 100;

// Compact text of a tree that never throws: bytes that are not UTF-8 (from
// outside input) are written as U+FFFD.
std::string DumpJson(const Json& j);

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing past U+10FFFF): what a JSON text may hold as a string.
bool IsUtf8(std::string_view text);

// At most `maxChars` UTF-8 characters of `text`, never splitting one.
std::string Utf8Prefix(std::string_view text, size_t maxChars);

// Parses text into a Json tree; false on a syntax error or nesting deeper
// than kMaxJsonDepth (the reason in `error`).
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

// The value a bad field throws, caught by FromJson and the readers.
class JsonFieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A whole number T can hold; throws JsonFieldError naming `name` otherwise
// (a fraction, out of range, not a number).
template <class T>
T JsonInteger(const Json& value, std::string_view name) {
    std::optional<T> out;
    if (value.is_number_unsigned()) {
        out = WholeNumber<T>(value.get<unsigned long long>());
    } else if (value.is_number_integer()) {
        out = WholeNumber<T>(value.get<long long>());
    } else if (value.is_number_float()) {
        out = WholeNumber<T>(value.get<double>());
    } else {
        throw JsonFieldError("\"" + std::string(name) + "\" is not a number");
    }
    if (!out)
        throw JsonFieldError("\"" + std::string(name) + "\" is " + value.dump() + ", not a whole number in " +
                             std::to_string(std::numeric_limits<T>::lowest()) + ".." +
                             std::to_string(std::numeric_limits<T>::max()));
    return *out;
}

// The same for an optional field: `fallback` when `key` is missing.
template <class T>
T JsonInteger(const Json& object, std::string_view key, T fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : JsonInteger<T>(*it, key);
}

// One field of a record (see VEL_JSON_RECORD): missing keeps `fallback`.
template <class T>
void ReadJsonField(const Json& object, const char* key, T& out, const T& fallback) {
    if (!object.is_object())
        throw JsonFieldError("a record must be a JSON object, not " + std::string(object.type_name()));
    auto it = object.find(key);
    if (it == object.end()) {
        out = fallback;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(JsonInteger<std::underlying_type_t<T>>(*it, key));
    } else if constexpr (kIsCheckedInteger<T>) {
        out = JsonInteger<T>(*it, key);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw JsonFieldError("\"" + std::string(key) + "\" is not true or false");
        out = it->template get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!it->is_number()) throw JsonFieldError("\"" + std::string(key) + "\" is not a number");
        const double d = it->template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            throw JsonFieldError("\"" + std::string(key) + "\" is out of range");
        out = static_cast<T>(d);
    } else {
        out = it->template get<T>();
    }
}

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
