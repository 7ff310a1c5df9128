#pragma once
// Logs: the forwarder through which the game writes its diagnostic lines to
// the runtime's log (vel::Log).
//
// - Log / LogWarning / LogError pass the message at once, unchanged, at the
//   level of their name (information, warning, error).
// - The message is any value with a text form: text as it is, bools as
//   "True"/"False", numbers as their decimal text, anything else through its
//   operator<<.
// - The optional context names the scene object the message is about; it is
//   not part of the line, which stays the game's fixed text.
// - Always enabled: there is no switch that silences the game's lines.
// Any thread (the runtime's log is thread-safe).

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

namespace vel {
class Node;
}

class Logs {
  public:
    // Always true.
    static constexpr bool Enabled() { return true; }

    template <class M>
    static void Log(const M& message, const vel::Node* context = nullptr) {
        Write(vel::LogLevel::Info, Text(message), context);
    }
    template <class M>
    static void LogWarning(const M& message, const vel::Node* context = nullptr) {
        Write(vel::LogLevel::Warning, Text(message), context);
    }
    template <class M>
    static void LogError(const M& message, const vel::Node* context = nullptr) {
        Write(vel::LogLevel::Error, Text(message), context);
    }

    // The text form of a message (see the header comment).
    template <class M>
    static std::string Text(const M& message) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_same_v<M, bool>) {
            return message ? "True" : "False";
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }

  private:
    static void Write(vel::LogLevel level, std::string_view text, const vel::Node* context);
};
