#pragma once
// GameEvent: one analytics event — a name and ordered text parameters.
//
//   FirebaseManager::LogEvent(GameEvent::Create("opencontinents").Add("name", "selection"));
//
// - Add(name, value): an empty name is ignored; otherwise the value's text
//   form is stored under the name, replacing an earlier value of that name
//   (which keeps its place). Returns the event, so calls chain.
// - Text forms: text as it is; bools "True"/"False"; whole numbers in
//   decimal; decimal numbers as the shortest text that reads back to the same
//   value of their own type ("1.234567", "0.0025", "15"; a float 0.1f is "0.1").
// - ToString(): the name, then per parameter a line break and "name: value".

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class GameEvent {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    const std::string name;
    Parameters eventParamaters;

    explicit GameEvent(std::string eventName) : name(std::move(eventName)) { eventParamaters.reserve(4); }
    static GameEvent Create(std::string eventName) { return GameEvent(std::move(eventName)); }

    template <class V>
    GameEvent& Add(std::string_view parameterName, const V& parameterValue) {
        return AddText(parameterName, TextOf(parameterValue));
    }
    // The value stored under `parameterName`, or null.
    const std::string* Find(std::string_view parameterName) const;
    std::string ToString() const;

    // The text form of a parameter value (see the header comment).
    static std::string TextOf(double value);
    static std::string TextOf(float value);
    static std::string TextOf(bool value) { return value ? "True" : "False"; }
    static std::string TextOf(std::string_view value) { return std::string(value); }
    static std::string TextOf(const std::string& value) { return value; }
    static std::string TextOf(const char* value) { return value ? value : ""; }
    template <std::integral I>
    requires(!std::is_same_v<I, bool>) static std::string TextOf(I value) { return std::to_string(value); }

  private:
    GameEvent& AddText(std::string_view parameterName, std::string text);
};
