/*
 * Walks a stored program line by line, accepting a line only when its link equals the address just
 * after its closing 00. Accepted lines are recorded and their text is scanned for tokens without a
 * keyword. The first failure or the end link stops the walk, with the reason and offset left in
 * the caller's result.
 */
#include "analysis/basic/program_reader.h"

#include <algorithm>

#include "analysis/basic/line_bytes.h"

namespace tapelist::basic {
namespace {

// Low byte first; offset + 1 must lie inside bytes, as nothing is checked here.
std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] + 256 * bytes[offset + 1]);
}

// Why the link of the line at offset, whose next line would start at next,
// does not lead there.
Stop linkFault(std::uint16_t link, std::size_t offset, std::size_t size) {
    if (link <= addressOf(offset)) return Stop::linkBackwards;
    if (link >= addressOf(size)) return Stop::linkPastTape;
    return Stop::linkIntoLine;
}

void countUnknownTokens(std::span<const std::uint8_t> program, const ProgramLine& line, ProgramReading& reading) {
    const std::size_t text = line.offset + 4;
    walkLineText(program.subspan(text, line.textEnd - text), [&](std::size_t i, std::uint8_t b, bool isToken) {
        if (!isToken || isKeyword(b)) return;
        // The index i counts from the text, so text is added to give a program offset.
        if (reading.unknownTokens++ == 0) reading.firstUnknownToken = text + i;
    });
}

}  // namespace

void readProgram(std::span<const std::uint8_t> program, ProgramReading& reading) {
    reading.lines.clear();
    reading.unknownTokens = 0;
    reading.firstUnknownToken = 0;
    reading.badLink = 0;
    const std::size_t size = program.size();
    std::size_t offset = 0;
    for (;;) {
        reading.stopOffset = offset;
        // Cannot wrap: offset is at most size, since textEnd is below size.
        if (size - offset < 2) {
            reading.stop = Stop::noEndLink;
            return;
        }
        const std::uint16_t link = wordAt(program, offset);
        if (link == 0) {
            reading.stop = Stop::endLink;
            return;
        }
        // The search skips the link and number, whose bytes may be 00; min keeps the iterator in
        // range when under four bytes remain.
        const auto textStart = program.begin() + static_cast<std::ptrdiff_t>(std::min(offset + 4, size));
        const auto zero = std::find(textStart, program.end(), std::uint8_t{0});
        if (size - offset < 4 || zero == program.end()) {
            reading.stop = Stop::noLineEnd;
            return;
        }
        const std::size_t textEnd = static_cast<std::size_t>(zero - program.begin());
        // With offset 0 and three text bytes, textEnd is 7, so the link must be addressOf(8).
        if (link != addressOf(textEnd + 1)) {
            reading.stop = linkFault(link, offset, size);
            reading.badLink = link;
            return;
        }
        reading.lines.push_back({offset, textEnd, wordAt(program, offset + 2)});
        countUnknownTokens(program, reading.lines.back(), reading);
        offset = textEnd + 1;
    }
}

}  // namespace tapelist::basic
