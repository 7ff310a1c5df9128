#include "engine/sdk/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Numbers.h"

namespace vel::sdk {

namespace {
std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}
}  // namespace

long long ConfigValue::LongValue() const {
    const std::string t = Trimmed(text);
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && end == t.data() + t.size()) return v;
    // "3.0", "3.5", "1e3": a decimal reads truncated toward zero, and only when
    // a long long can hold it ("1e30" is not a long, so it reads as 0).
    return WholeNumber<long long>(std::trunc(DoubleValue())).value_or(0);
}

double ConfigValue::DoubleValue() const {
    const std::string t = Trimmed(text);
    if (t.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && std::isfinite(v) ? v : 0;
}

bool ConfigValue::BooleanValue() const {
    std::string t = Trimmed(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

}  // namespace vel::sdk
