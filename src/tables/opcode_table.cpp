// The opcode table, evaluated once at compile time, and every compile-time
// check on it: the written-out rows fit their entries, the built table's
// mnemonics are well formed and distinct, the undocumented opcodes time
// like their originals, spot checks of the derived quarters, the counts of
// each length, and the tracer's opcode classes agree with the lengths.
// No other file includes the table's contents, so these checks are compiled
// here only.
#include "tables/opcode_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "tables/opcode_classes.h"
#include "tables/opcode_table_data.h"

namespace tapelist {

// External linkage from the declaration in opcode_table.h; constexpr here,
// so that the checks below can read it.
constexpr OpcodeTable kOpcodeTable = buildOpcodeTable();

namespace opcode_data {
namespace {

// Checks made on the sources of the table, before anything can be cut.

constexpr bool rowsFit(const Row (&rows)[64]) {
    for (const Row& row : rows) {
        if (row.kr580.size() > 10 || row.tasm.size() > 10 || row.madl.size() > 14) return false;
    }
    return true;
}

constexpr bool regularQuartersFit() {
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            const std::size_t x = kRegisterName[a].size() + kRegisterName[b].size();
            const std::size_t xMadl = kRegisterNameMadl[a].size() + kRegisterNameMadl[b].size();
            if (3 + x > 10 || 4 + x + 1 > 10 || xMadl + 1 > 14) return false;  // Mov
        }
        const AluOperation& op = kAluOperation[a];
        for (int s = 0; s < 8; ++s) {
            if (op.word.size() + 1 + kRegisterName[s].size() > 10) return false;
            if (op.madlHead.size() + kRegisterNameMadl[s].size() + op.madlTail.size() > 14) return false;
        }
    }
    return true;
}

static_assert(rowsFit(kLowQuarter) && rowsFit(kHighQuarter), "a written-out mnemonic exceeds its entry");
static_assert(regularQuartersFit(), "a derived mnemonic exceeds its entry");
static_assert(kHalt.kr580.size() <= 10 && kHalt.tasm.size() <= 10 && kHalt.madl.size() <= 14);

// Checks on the built table.

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Every opcode must have a mnemonic of its own in each notation, or a
// listing could not be read back unambiguously. Sorting lowered copies and
// comparing neighbours keeps this cheap to compile.
template <typename Text>
constexpr bool distinctIgnoringCase(const OpcodeTable& table, Text OpcodeInfo::*column) {
    // Up to 16 lowered characters packed into two words, zero-padded.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::array<Key, 256> keys{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string_view text = (table[i].*column).view();
        for (std::size_t c = 0; c < 16; ++c) {
            const std::uint64_t byte = c < text.size() ? static_cast<unsigned char>(lowerAscii(text[c])) : 0;
            std::uint64_t& word = c < 8 ? keys[i].first : keys[i].second;
            word = word << 8 | byte;
        }
    }
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// Printable ASCII, not empty, no blank at either end.
template <typename Text>
constexpr bool wellFormed(const OpcodeTable& table, Text OpcodeInfo::*column) {
    for (const OpcodeInfo& info : table) {
        const std::string_view text = (info.*column).view();
        if (text.size() < 2 || text.front() == ' ' || text.back() == ' ') return false;
        for (char c : text) {
            if (c < 0x20 || c > 0x7E) return false;
        }
    }
    return true;
}

constexpr bool sameTiming(const OpcodeTable& table, int a, int b) {
    return table[a].length == table[b].length && table[a].cycles == table[b].cycles;
}

constexpr bool undocumentedMatchOriginals(const OpcodeTable& table) {
    for (int nop : {0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38}) {
        if (!sameTiming(table, nop, 0x00)) return false;
    }
    return sameTiming(table, 0xCB, 0xC3) && sameTiming(table, 0xD9, 0xC9) &&
           sameTiming(table, 0xDD, 0xCD) && sameTiming(table, 0xED, 0xCD) &&
           sameTiming(table, 0xFD, 0xCD);
}

// The listing appends an operand directly after these TASM entries.
constexpr int tasmEntriesEndingInComma(const OpcodeTable& table) {
    int n = 0;
    for (const OpcodeInfo& info : table) n += info.tasm.view().ends_with(',') ? 1 : 0;
    return n;
}

constexpr bool entryIs(const OpcodeTable& table, int opcode, std::int32_t length, std::int32_t cycles,
                       std::string_view kr580, std::string_view tasm, std::string_view madl) {
    const OpcodeInfo& info = table[opcode];
    return info.length == length && info.cycles == cycles && info.kr580.view() == kr580 &&
           info.tasm.view() == tasm && info.madl.view() == madl;
}

static_assert(wellFormed(kOpcodeTable, &OpcodeInfo::kr580));
static_assert(wellFormed(kOpcodeTable, &OpcodeInfo::tasm));
static_assert(wellFormed(kOpcodeTable, &OpcodeInfo::madl));
static_assert(distinctIgnoringCase(kOpcodeTable, &OpcodeInfo::kr580));
static_assert(distinctIgnoringCase(kOpcodeTable, &OpcodeInfo::tasm));
static_assert(distinctIgnoringCase(kOpcodeTable, &OpcodeInfo::madl));
static_assert(undocumentedMatchOriginals(kOpcodeTable));
static_assert(tasmEntriesEndingInComma(kOpcodeTable) == 12);

// Spot checks of the derived quarters, at their corners and around M.
static_assert(entryIs(kOpcodeTable, 0x40, 1, 5, "MovBB", "Mov B,B", "BrB"));
static_assert(entryIs(kOpcodeTable, 0x41, 1, 5, "MovBC", "Mov B,C", "BrC"));
static_assert(entryIs(kOpcodeTable, 0x46, 1, 7, "MovBM", "Mov B,M", "BrmHL"));
static_assert(entryIs(kOpcodeTable, 0x75, 1, 7, "MovML", "Mov M,L", "mHLrL"));
static_assert(entryIs(kOpcodeTable, 0x76, 1, 7, "HLT", "HLT", "StopProc"));
static_assert(entryIs(kOpcodeTable, 0x77, 1, 7, "MovMA", "Mov M,A", "mHLrA"));
static_assert(entryIs(kOpcodeTable, 0x7F, 1, 5, "MovAA", "Mov A,A", "ArA"));
static_assert(entryIs(kOpcodeTable, 0x80, 1, 4, "AddB", "Add B", "ApB"));
static_assert(entryIs(kOpcodeTable, 0x8E, 1, 7, "AdcM", "Adc M", "ApmHLu"));
static_assert(entryIs(kOpcodeTable, 0x9F, 1, 4, "SbbA", "Sbb A", "AmAu"));
static_assert(entryIs(kOpcodeTable, 0xBE, 1, 7, "CmpM", "Cmp M", "AcmpmHL"));
static_assert(entryIs(kOpcodeTable, 0xBF, 1, 4, "CmpA", "Cmp A", "AcmpA"));
// And of the written-out ones where the timing is easy to get wrong.
static_assert(entryIs(kOpcodeTable, 0xEB, 1, 5, "xchg", "xchg", "HLexDE"));
static_assert(entryIs(kOpcodeTable, 0xC0, 1, 11, "Rnz", "RNZ", "RetUnNot0"));
static_assert(entryIs(kOpcodeTable, 0xC4, 3, 17, "Cnz", "CNZ", "CallUnNot0"));
static_assert(entryIs(kOpcodeTable, 0xF5, 1, 11, "PushPSW", "Push PSW", "PushPSW"));

constexpr int countOpcodesOfLength(std::int32_t length) {
    int n = 0;
    for (const OpcodeInfo& info : kOpcodeTable) n += info.length == length ? 1 : 0;
    return n;
}

static_assert(countOpcodesOfLength(1) == 208, "208 one-byte opcodes");
static_assert(countOpcodesOfLength(2) == 18, "18 two-byte opcodes");
static_assert(countOpcodesOfLength(3) == 30, "30 three-byte opcodes");

constexpr bool classesAgreeWithOpcodeTable() {
    for (int op = 0; op < 256; ++op)
        if (kOpcodeClasses[op].length() != kOpcodeTable[op].length) return false;
    return true;
}
static_assert(classesAgreeWithOpcodeTable(), "the length classes must be the opcode table's lengths");

}  // namespace
}  // namespace opcode_data

namespace {

constexpr bool isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

constexpr ShortText<14> lowerLeadingWord(std::string_view text) {
    ShortText<14> word;
    for (std::size_t n = 0; n < text.size() && isWordCharacter(text[n]) && n < word.capacity(); ++n) {
        const char c = text[n];
        word.chars[word.length++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return word;
}

struct MnemonicWords {
    std::array<ShortText<14>, 3 * 256> words{};
    std::size_t count = 0;
};

constexpr MnemonicWords buildMnemonicWords() {
    MnemonicWords all;
    for (const OpcodeInfo& info : kOpcodeTable)
        for (std::string_view text : {info.kr580.view(), info.tasm.view(), info.madl.view()})
            if (const ShortText<14> word = lowerLeadingWord(text); word.length > 0) all.words[all.count++] = word;
    auto byText = [](const ShortText<14>& x, const ShortText<14>& y) { return x.view() < y.view(); };
    auto sameText = [](const ShortText<14>& x, const ShortText<14>& y) { return x.view() == y.view(); };
    const auto last = all.words.begin() + static_cast<std::ptrdiff_t>(all.count);
    std::sort(all.words.begin(), last, byText);
    all.count = static_cast<std::size_t>(std::unique(all.words.begin(), last, sameText) - all.words.begin());
    return all;
}

constexpr MnemonicWords kMnemonicWords = buildMnemonicWords();

}  // namespace

std::span<const ShortText<14>> mnemonicLeadingWords() {
    return std::span<const ShortText<14>>(kMnemonicWords.words.data(), kMnemonicWords.count);
}

}  // namespace tapelist
