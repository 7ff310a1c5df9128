// Floating-point std::to_chars / std::from_chars for the browser build:
// Emscripten 3.1.6's libc++ (LLVM 14) has them for integers only. Included
// first in every file of that build (-include); the host builds use their
// standard library's own.
#pragma once
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>
#include <system_error>

namespace velumbra_charconv {

// The shortest "%g" text that reads back as the same value.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value, int maxDigits) {
    char buf[64];
    int n = 0;
    if (std::isnan(value))
        n = std::snprintf(buf, sizeof buf, std::signbit(value) ? "-nan" : "nan");
    else if (std::isinf(value))
        n = std::snprintf(buf, sizeof buf, value < 0 ? "-inf" : "inf");
    else {
        for (int digits = 1; digits <= maxDigits; ++digits) {
            n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
            if (static_cast<T>(std::strtod(buf, nullptr)) == value) break;
        }
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, std::errc()};
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    // No leading space or '+', no hexadecimal: what std::from_chars reads.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        value = 0;  // "0x..." reads as 0 followed by text
        return {p + 1, std::errc()};
    }
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE || (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())))
        return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(v);
    return {stop, std::errc()};
}

}  // namespace velumbra_charconv

namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    return velumbra_charconv::ToChars(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return velumbra_charconv::ToChars(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return velumbra_charconv::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return velumbra_charconv::FromChars(first, last, value);
}
}  // namespace std
