/*
 * Finds the end mark first, then cuts the bytes before it into lines at each 0A, so nothing after
 * the mark counts as a line.
 */
#include "analysis/basic/text_reader.h"

#include <algorithm>

namespace tapelist::basic {

void readTextProgram(std::span<const std::uint8_t> program, TextReading& reading) {
    reading.lineStarts.clear();
    reading.textEnd = static_cast<std::size_t>(std::find(program.begin(), program.end(), kTextEnd) - program.begin());
    for (std::size_t i = 0; i < reading.textEnd;) {
        reading.lineStarts.push_back(i);
        const auto lineFeed = std::find(program.begin() + static_cast<std::ptrdiff_t>(i),
                                        program.begin() + static_cast<std::ptrdiff_t>(reading.textEnd), std::uint8_t{0x0A});
        // Without another 0A the search returns textEnd, and the min keeps i from passing it.
        i = std::min(reading.textEnd, static_cast<std::size_t>(lineFeed - program.begin()) + 1);
    }
}

}  // namespace tapelist::basic
