#include "listing/screen_text.h"

#include <algorithm>
#include <cstddef>

#include "tables/koi7.h"

namespace tapelist {
namespace {

// 0x60..0x7E on the screen, in Windows-1251.
constexpr std::string_view kCyrillicCapitals = koi7::kCyrillicCp1251;

constexpr std::size_t kShortestWithoutSpace = 6;
constexpr int kLettersInARow = 3;

std::uint8_t byteOf(char c) { return static_cast<std::uint8_t>(c); }

}  // namespace

bool hasCyrillic(std::string_view printable) {
    return std::any_of(printable.begin(), printable.end(), [](char c) { return byteOf(c) >= 0x60; });
}

bool looksLikeWords(std::string_view printable) {
    if (printable.size() < static_cast<std::size_t>(kShortestTextRun)) return false;
    std::size_t wordlike = 0;
    int inARow = 0, longest = 0;
    bool space = false;
    for (char c : printable) {
        const std::uint8_t b = byteOf(c);
        const bool letter = isScreenLetter(b);
        inARow = letter ? inARow + 1 : 0;
        longest = std::max(longest, inARow);
        space = space || b == ' ';
        if (letter || b == ' ' || (b >= '0' && b <= '9')) ++wordlike;
    }
    return 3 * wordlike >= 2 * printable.size() && longest >= kLettersInARow &&
           (space || printable.size() >= kShortestWithoutSpace);
}

bool mayStartWords(std::string_view bytes) {
    // A run that looks like words is kShortestTextRun long at least and
    // holds kLettersInARow letters in a row: when the bytes from the start
    // reach both, some run may; when they end first, none can. Past
    // kMostLook bytes it says "may", so that a long printable run that a
    // label cuts again and again is never read to its end from each cut.
    constexpr std::size_t kMostLook = 64;
    int inARow = 0;
    bool row = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == kMostLook) return true;
        const std::uint8_t b = byteOf(bytes[i]);
        if (!isPrintable(b)) return false;
        inARow = isScreenLetter(b) ? inARow + 1 : 0;
        row = row || inARow >= kLettersInARow;
        if (row && i + 1 >= static_cast<std::size_t>(kShortestTextRun)) return true;
    }
    return false;
}

void appendScreenReading(LineText& text, std::string_view printable) {
    for (std::size_t from = 0; from < printable.size();) {
        std::size_t to = from;
        while (to < printable.size() && byteOf(printable[to]) < 0x60) ++to;
        text.append(printable.substr(from, to - from));
        if (to < printable.size()) text.append(kCyrillicCapitals.substr(byteOf(printable[to]) - 0x60, 1));
        from = to + 1;
    }
}

}  // namespace tapelist
