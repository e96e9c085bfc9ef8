/*
 * Builds maps with one code flag per byte and compares two of them. The true map comes from fasm's
 * marker lines or from the text codeMapText writes, and listedCode derives the other from the
 * analysis attributes. Each map starts from emptyMap, where end is inclusive, and is filled
 * through markStretch, which drops addresses outside the map. score then counts the flags byte by
 * byte.
 */
#include "code_map.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "analysis/instruction_decoder.h"

namespace tapelist::testing {
namespace {

std::size_t indexOf(const CodeMap& map, Address a) { return static_cast<std::size_t>(a - map.start); }

CodeMap emptyMap(Address start, Address end) {
    CodeMap map;
    map.start = start;
    map.code.assign(end >= start ? static_cast<std::size_t>(end - start + 1) : 0, false);
    return map;
}

void markStretch(CodeMap& map, Address first, Address last, bool code) {
    for (Address a = first; a <= last; ++a)
        if (a >= map.start && indexOf(map, a) < map.code.size()) map.code[indexOf(map, a)] = code;
}

}  // namespace

CodeMap codeMapFromMarkers(const std::string& fasmOutput, Address start, Address end) {
    CodeMap map = emptyMap(start, end);
    std::istringstream lines(fasmOutput);
    std::string line;
    bool code = false;
    Address from = start;
    while (std::getline(lines, line)) {
        // A carriage return left here would match the %c below, and the marker would be lost.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        unsigned address = 0;
        char kind[8] = {};
        char rest = 0;
        // Exactly two matches mean that the line ends right after the address: "code 01000" gives
        // 0100 and then a third match, '0', so it is skipped.
        if (std::sscanf(line.c_str(), "%4s %4X%c", kind, &address, &rest) != 2) continue;
        const std::string name = kind;
        if (name != "code" && name != "data") continue;
        // A marker closes the stretch before it: code 0100 followed by data 0110 marks 0100-010F
        // as code.
        markStretch(map, from, static_cast<Address>(address) - 1, code);
        code = name == "code";
        from = static_cast<Address>(address);
    }
    markStretch(map, from, end, code);
    return map;
}

std::string codeMapText(const CodeMap& map, const std::string& sourceName) {
    std::string text = "# True code of " + sourceName + ", from its code_here and data_here markers\n";
    for (std::size_t i = 0; i < map.code.size();) {
        if (!map.code[i]) {
            ++i;
            continue;
        }
        // j stops on the last code byte, as the written range is inclusive: flags 2 to 4 of a map
        // from 0100 give 0102-0104.
        std::size_t j = i;
        while (j + 1 < map.code.size() && map.code[j + 1]) ++j;
        char line[32];
        std::snprintf(line, sizeof line, "code %04X-%04X\n", static_cast<unsigned>(map.start + static_cast<Address>(i)),
                      static_cast<unsigned>(map.start + static_cast<Address>(j)));
        text += line;
        i = j + 1;
    }
    return text;
}

CodeMap parseCodeMap(const std::string& text, Address start, Address end) {
    CodeMap map = emptyMap(start, end);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        unsigned first = 0, last = 0;
        char rest = 0;
        if (std::sscanf(line.c_str(), "code %4X-%4X%c", &first, &last, &rest) != 2 || last < first)
            throw std::runtime_error("not a code map line: '" + line + "'");
        markStretch(map, static_cast<Address>(first), static_cast<Address>(last), true);
    }
    return map;
}

CodeMap listedCode(const MemoryImage& memory, const TapeHeader& header, const AttributeTable& attributes) {
    CodeMap map = emptyMap(header.start, header.end);
    for (Address i = header.start; i <= header.end;) {
        const std::int32_t length = kOpcodeClasses[memory.byteAt(i)].length();
        // An instruction may end on header.end itself. Three bytes starting at end - 1 would reach
        // end + 1, so that first byte stays data and the walk tries the next one.
        if (attributes.at(i).isCode == 1 && i + length - 1 <= header.end) {
            markStretch(map, i, i + length - 1, true);
            i += length;
        } else {
            i += 1;
        }
    }
    return map;
}

CodeScore score(const CodeMap& truth, const CodeMap& listed) {
    CodeScore result;
    // Flags are matched by index, so both maps must begin at the same address. With 10 true, 8
    // listed and 6 in both, recall is 0.6 and precision 0.75.
    for (std::size_t i = 0; i < truth.code.size() && i < listed.code.size(); ++i) {
        result.trueCode += truth.code[i] ? 1 : 0;
        result.listedCode += listed.code[i] ? 1 : 0;
        result.both += truth.code[i] && listed.code[i] ? 1 : 0;
    }
    return result;
}

}  // namespace tapelist::testing
