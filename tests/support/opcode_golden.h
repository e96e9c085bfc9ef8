// The golden opcode list, tests/data/opcode_tables.golden, written
// independently of the C++ table: one line per opcode in order,
//   XX <TAB> length <TAB> cycles <TAB> kr580 <TAB> tasm <TAB> madl
// Read by the table tests on Linux and by the Windows loader test
// (tests/windows/tools), so it needs nothing but the standard library.
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace tapelist::golden {

struct OpcodeEntry {
    int length = 0;
    int cycles = 0;
    std::string kr580, tasm, madl;
};

inline std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

inline bool isNumber(const std::string& text) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The entries up to the first line that is not the next opcode's: a
// malformed or missing file gives fewer than 256, which the callers report
// rather than read past. Lines may end in CR LF.
inline std::vector<OpcodeEntry> readOpcodeList(const std::string& path) {
    std::vector<OpcodeEntry> entries;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (entries.size() < 256 && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> f = splitTabs(line);
        char opcode[3];
        std::snprintf(opcode, sizeof opcode, "%02X", static_cast<unsigned>(entries.size()));
        if (f.size() != 6 || f[0] != opcode || !isNumber(f[1]) || !isNumber(f[2])) break;
        entries.push_back({std::stoi(f[1]), std::stoi(f[2]), f[3], f[4], f[5]});
    }
    return entries;
}

}  // namespace tapelist::golden
