// Readers of outside text: nesting depth and the checked integer readings.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"

namespace {

// The outer object counts as a level too, so the text nests levels + 1 deep: Nested(2) gives
// {"a":[[]]}. With the opener {"k": the innermost key has no value, which is not valid JSON, so
// that form suits only texts that must be refused.
std::string Nested(int levels, const std::string& open = "[", const std::string& close = "]") {
    std::string s = "{\"a\":";
    for (int i = 0; i < levels; ++i) s += open;
    for (int i = 0; i < levels; ++i) s += close;
    return s + "}";
}

TEST(JsonDepth, DeepNestingIsRefusedWithAReasonBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    // With the outer object, kMaxJsonDepth - 1 arrays land exactly on the limit and one more
    // crosses it. The last two texts are long but only one level deep, since their brackets sit
    // inside a string, the second after an escaped quote.
    const Case cases[] = {
        {"at the limit", Nested(vel::kMaxJsonDepth - 1), true},
        {"one past the limit", Nested(vel::kMaxJsonDepth), false},
        {"60000 arrays", Nested(60000), false},
        {"objects", Nested(200, "{\"k\":", "}"), false},
        {"brackets inside a string do not count", "{\"a\":\"" + std::string(5000, '[') + "\"}", true},
        {"escaped quote keeps the string open", "{\"a\":\"\\\"" + std::string(5000, '{') + "\"}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vel::Json j;
        std::string error;
        EXPECT_EQ(vel::ParseJson(c.text, j, &error), c.parses) << error;
        if (!c.parses) {
            // A syntax error would also make the parse fail, so the message has to show that depth
            // was the reason.
            EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
        }
    }
}

TEST(WholeNumber, OnlyWholeValuesTheTypeCanHoldAreRead) {
    struct Case {
        double value;
        std::optional<int32_t> expected;
    };
    // The edges of int32_t are read and the next value up is refused. 4294967297 is 2^32 + 1,
    // which would turn into 1 if cut to 32 bits. Fractions are refused, not rounded.
    const Case cases[] = {
        {0, 0},
        {3.0, 3},
        {-2147483648.0, INT32_MIN},
        {2147483647.0, INT32_MAX},
        {2147483648.0, std::nullopt},
        {4294967297.0, std::nullopt},
        {1e12, std::nullopt},
        {1e300, std::nullopt},
        {2.5, std::nullopt},
        {-0.5, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(vel::WholeNumber<int32_t>(c.value), c.expected);
    }
    // A double cannot hold INT64_MAX and rounds it up to 2^63, so a plain "not greater than the
    // maximum" test would let this value through. -2^63 is exact and fits.
    EXPECT_EQ(vel::WholeNumber<int64_t>(9.2233720368547758e18), std::nullopt) << "2^63 is past INT64_MAX";
    EXPECT_EQ(vel::WholeNumber<int64_t>(-9.2233720368547758e18), INT64_MIN);
    // An integer source is checked as well; a bare cast would turn -1 into 255.
    EXPECT_EQ(vel::WholeNumber<uint8_t>(-1LL), std::nullopt);
}

TEST(WholeNumber, TextIsReadTheSameWay) {
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    };
    // The value decides, not the spelling: 1e3 and 3.0 are whole. The text must be a number to its
    // end, so 12abc is refused.
    const Case cases[] = {
        {"42", 42},
        {"+7", 7},
        {"-3", -3},
        {"1e3", 1000},
        {"3.0", 3},
        {"1e19", std::nullopt},
        {"1e30", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"2.5", std::nullopt},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vel::ParseWholeNumber<int64_t>(c.text), c.expected);
    }
}

struct Counts {
    int32_t small = 1;
    int64_t big = 2;
    float ratio = 0.5f;
    bool flag = false;
};
VEL_JSON_RECORD(Counts, small, big, ratio, flag)

TEST(JsonRecord, FieldsAreReadStrictlyAndABadOneRefusesTheRecord) {
    struct Case {
        const char* text;
        bool parses;
    };
    // The accepted texts leave fields out, so a missing field does not refuse a record. 1e38 fits
    // a float and 1e39 does not. Types are not converted: 1 is no bool, true no float, "3" no
    // integer.
    const Case cases[] = {
        {R"({"small":2147483647,"big":-9223372036854775808})", true},
        {R"({"small":4.0,"ratio":1e38,"flag":true})", true},
        {R"({"small":2147483648})", false},
        {R"({"small":4294967297})", false},
        {R"({"small":1e300})", false},
        {R"({"small":1.5})", false},
        {R"({"big":18446744073709551615})", false},
        {R"({"big":1e19})", false},
        {R"({"ratio":1e39})", false},
        {R"({"ratio":true})", false},
        {R"({"flag":1})", false},
        {R"({"small":"3"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Counts r;
        // 9 differs from the default 1, so a record that was reset on failure would be noticed
        // too.
        r.small = 9;
        std::string error;
        EXPECT_EQ(vel::FromJson(c.text, r, &error), c.parses) << error;
        if (!c.parses) {
            EXPECT_EQ(r.small, 9) << "a refused record leaves the old one";
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
