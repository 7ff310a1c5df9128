#pragma once
// Checked conversions of outside numbers (files, services, scripts) into the
// integer types the program keeps. A value that is not a whole number, or that
// the target type cannot hold, gives nothing: it is never narrowed, wrapped or
// rounded silently.
//
// - WholeNumber<T>(double): finite, no fraction, inside T's range.
// - WholeNumber<T>(long long / unsigned long long): inside T's range.
// - ParseWholeNumber<T>(text): decimal digits with an optional sign, or a
//   number in exponent or decimal form whose value is whole ("3.0", "1e3").

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vel {

template <class T>
constexpr bool kIsCheckedInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T, class From>
requires(kIsCheckedInteger<T>&& kIsCheckedInteger<From>) std::optional<T> WholeNumber(From value) {
    if (!std::in_range<T>(value)) return std::nullopt;
    return static_cast<T>(value);
}

template <class T>
requires kIsCheckedInteger<T> std::optional<T> WholeNumber(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // Both bounds as doubles: the lowest is a power of two (exact); the highest
    // plus one is too, so "< max + 1" is an exact test even for 64-bit types.
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double pastHighest = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (value < lowest || value >= pastHighest) return std::nullopt;
    return static_cast<T>(value);
}

template <class T>
requires kIsCheckedInteger<T> std::optional<T> ParseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T v{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.front() == '+') ++first;  // from_chars takes '-' only
    auto [end, ec] = std::from_chars(first, last, v);
    if (end == last && first != last) {
        if (ec == std::errc()) return v;
        if (ec == std::errc::result_out_of_range) return std::nullopt;
    }
    // "3.0", "1e3": a whole number written another way still reads.
    // Decimal forms only: no hexadecimal, "inf" or "nan".
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) return std::nullopt;
    const std::string copy(text);
    char* stop = nullptr;
    const double d = std::strtod(copy.c_str(), &stop);
    if (stop != copy.c_str() + copy.size()) return std::nullopt;
    return WholeNumber<T>(d);
}

}  // namespace vel
