#include "engine/core/Json.h"

namespace vel {

namespace {

// The deepest nesting of arrays and objects in the text, counted outside
// strings, stopping as soon as it passes `limit`. Cheaper than a parse, and
// it runs first so no later step (parse, dump, destruction) sees a deeper tree.
bool NestingWithin(std::string_view text, int limit, size_t& stoppedAt) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) {
                    stoppedAt = i;
                    return false;
                }
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return true;
}

}  // namespace

std::string DumpJson(const Json& j) {
    try {
        return j.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";  // only an allocation failure is left
    }
}

std::string Utf8Prefix(std::string_view text, size_t maxChars) {
    size_t chars = 0, i = 0;
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // inside a character
        if (chars == maxChars) break;
        ++chars;
    }
    return std::string(text.substr(0, i));
}

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    size_t at = 0;
    if (!NestingWithin(text, kMaxJsonDepth, at)) {
        if (error)
            *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " + std::to_string(at) +
                     ")";
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace vel
