/*
 * Guards the way between raw bytes and JSON trees. Parsing first scans the text for nesting depth
 * and only then hands it to the library, turning thrown errors into a false result with a message.
 * Dumping and the two UTF-8 helpers work on their arguments alone; no state is shared.
 */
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
            // Skips the byte after a backslash, so an escaped quote does not end the string and
            // brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With limit 1, "[[" reaches depth 2 at the second bracket, so stoppedAt becomes
                // 1.
                if (++depth > limit) {
                    stoppedAt = i;
                    return false;
                }
                break;
            case ']':
            case '}':
                // Bracket kinds are not matched here; the parser rejects a mismatch.
                --depth;
                break;
            default:
                break;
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

bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        // Narrowed below for four lead bytes: E0 and F0 raise lo against overlong forms, ED lowers
        // hi against surrogates, F4 lowers hi to stay within U+10FFFF.
        unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF)
            more = 1;
        else if (b == 0xE0)
            more = 2, lo = 0xA0;
        else if (b == 0xED)
            more = 2, hi = 0x9F;
        else if (b >= 0xE1 && b <= 0xEF)
            more = 2;
        else if (b == 0xF0)
            more = 3, lo = 0x90;
        else if (b == 0xF4)
            more = 3, hi = 0x8F;
        else if (b >= 0xF1 && b <= 0xF3)
            more = 3;
        else
            return false;
        // i + more is the index of the last byte needed: E2 82 alone gives 0 + 2 >= 2 and is
        // refused.
        if (i + static_cast<size_t>(more) >= text.size()) return false;  // cut short
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return false;
        }
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

std::string Utf8Prefix(std::string_view text, size_t maxChars) {
    size_t chars = 0, i = 0;
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // inside a character
        // Tested at a lead byte, so the previous character is already whole: for C3 A9 61 and
        // maxChars 1 the loop stops at i = 2.
        if (chars == maxChars) break;
        ++chars;
    }
    return std::string(text.substr(0, i));
}

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    size_t at = 0;
    if (!NestingWithin(text, kMaxJsonDepth, at)) {
        if (error)
            *error =
                "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " + std::to_string(at) + ")";
        return false;
    }
    try {
        // A parse error throws before the assignment, so out keeps its old value.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace vel
