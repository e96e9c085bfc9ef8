// The hex and decimal forms of line_text.h against the C library's
// formatting, over every digit-count boundary and padding width.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "listing/line_text.h"

namespace tapelist {
namespace {

// Mixes values on both sides of each digit-count change with a coarse sweep of the low range;
// duplicates such as 0 and 1 are harmless.
std::vector<std::uint32_t> boundaryValues() {
    std::vector<std::uint32_t> values = {0, 1, 0xFF, 0x100, 0xFFFF, 0x10000, 0xFFFFFFFF};
    // The counter is 64 bits wide so that it can pass 0xFFFFFFFF and end the loop; a 32-bit one
    // would wrap and never exceed the limit.
    for (std::uint64_t power = 1; power <= 0xFFFFFFFFull; power *= 10) {
        values.push_back(static_cast<std::uint32_t>(power));
        values.push_back(static_cast<std::uint32_t>(power - 1));
        values.push_back(static_cast<std::uint32_t>(power + 1));
    }
    for (std::uint64_t power = 16; power <= 0xFFFFFFFFull; power *= 16) {
        values.push_back(static_cast<std::uint32_t>(power));
        values.push_back(static_cast<std::uint32_t>(power - 1));
    }
    // Steps of 7 share no factor with 10 or 16, so every last digit turns up in both bases.
    for (std::uint32_t v = 0; v < 70000; v += 7) values.push_back(v);
    return values;
}

// The star in the format takes digits as the minimum width, so value must follow it.
std::string printed(const char* format, int digits, std::uint32_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, digits, value);
    return buffer;
}

TEST(NumberForms, HexMatchesUpperCasePrintfWithMinimumDigits) {
    for (std::uint32_t value : boundaryValues())
        for (int digits : {1, 2, 4, 8}) {
            LineText text;
            appendHex(text, value, digits);
            // The width never truncates: 0x100 in 2 digits is "100".
            ASSERT_EQ(text.view(), printed("%0*X", digits, value)) << value << " in " << digits;
        }
}

TEST(NumberForms, DecimalMatchesPrintfWithZeroPadding) {
    for (std::uint32_t value : boundaryValues())
        for (int digits : {1, 3, 5, 10}) {
            LineText text;
            appendDecimal(text, value, digits);
            ASSERT_EQ(text.view(), printed("%0*u", digits, value)) << value << " in " << digits;
        }
}

TEST(NumberForms, AppendsAfterTheTextAndStopsAtTheCapacity) {
    LineText text;
    text.append(std::string(250, '.'));
    appendHex4(text, 0xBEEF);
    // 250 dots and "BEEF" make 254, so "007" is cut after one character, not dropped whole.
    appendDec3(text, 7);  // only "0" still fits
    EXPECT_EQ(text.view(), std::string(250, '.') + "BEEF0");
    EXPECT_EQ(text.length, 255);
}

}  // namespace
}  // namespace tapelist
