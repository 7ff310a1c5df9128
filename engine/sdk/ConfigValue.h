#pragma once
// ConfigValue: one remote-config value and where it came from, with the
// client's typed readings.
//
// - StringValue: the text as stored.
// - LongValue / DoubleValue: the text as a number; 0 when it is not one
//   (a DoubleValue that is not finite, a LongValue outside long long's
//   range). A decimal reads as a long truncated toward zero.
// - BooleanValue: "1", "true", "t", "yes", "y", "on" (any case) are true;
//   everything else is false.

#include <string>

namespace vel::sdk {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;

    const std::string& StringValue() const { return text; }
    long long LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
};

}  // namespace vel::sdk
