/*
 * Maps ad outcomes to lowercase words and back, so that each word ToString returns parses to the
 * outcome it came from.
 */
#include "engine/sdk/SdkOptions.h"

#include <algorithm>
#include <cctype>

namespace vel::sdk {

std::optional<AdOutcome> ParseAdOutcome(std::string_view text) {
    std::string lower(text);
    // Lowercases a copy, so "NoFill" matches "nofill"; spaces are kept, so " fill" gives nullopt.
    // The unsigned char parameter keeps negative chars out of tolower.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "fill") return AdOutcome::Fill;
    if (lower == "nofill") return AdOutcome::NoFill;
    if (lower == "fail") return AdOutcome::Fail;
    return std::nullopt;
}

const char* ToString(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Fill:
            return "fill";
        case AdOutcome::NoFill:
            return "nofill";
        case AdOutcome::Fail:
            return "fail";
    }
    return "fill";
}

}  // namespace vel::sdk
