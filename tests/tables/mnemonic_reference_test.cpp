// The mnemonic reference in the manual page (docs/tapelist.1) says what the
// opcode table says: every row's mnemonics of both dialects, its 8080 name
// and operand, for every opcode, so that the page cannot drift from the
// table.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tables/opcode_table.h"

namespace tapelist {
namespace {

// "3E@Mvi A@Ar@MVI A,d8@A := d8": one opcode. "80\-87@Add \fIs\fP@...":
// the eight opcodes of a register rule.
struct ReferenceRow {
    // The opcode range of the row, both ends included; a row for one opcode has first equal to
    // last, and the tests tell the two kinds apart by that.
    int first = 0;
    int last = 0;
    std::string kr580, madl, intel, meaning;
};

// Lines of the page that do not have the shape of a row are passed over. An unreadable page
// records a failure and gives no rows; EXPECT is used because ASSERT cannot return from a function
// with a result.
std::vector<ReferenceRow> referenceRows() {
    std::ifstream page(TAPELIST_MAN_PAGE);
    EXPECT_TRUE(page) << "cannot read " << TAPELIST_MAN_PAGE;
    // Groups 1 and 2 are the opcodes, the second present only in a range written with the page's
    // "\-"; groups 3 to 6 are the text columns. No column may contain "@", so a line with a column
    // too many or too few does not match.
    static const std::regex row(R"(^([0-9A-F]{2})(?:\\-([0-9A-F]{2}))?@([^@]*)@([^@]*)@([^@]*)@([^@]*)$)");
    std::vector<ReferenceRow> rows;
    std::string line;
    std::smatch m;
    while (std::getline(page, line)) {
        if (!std::regex_match(line, m, row)) continue;
        ReferenceRow r;
        r.first = std::stoi(m[1], nullptr, 16);
        r.last = m[2].matched ? std::stoi(m[2], nullptr, 16) : r.first;
        r.kr580 = m[3];
        r.madl = m[4];
        r.intel = m[5];
        r.meaning = m[6];
        rows.push_back(r);
    }
    return rows;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The undocumented opcodes and the instruction each acts as.
const std::map<int, int> kUndocumentedTwin = {
    {0x08, 0x00}, {0x10, 0x00}, {0x18, 0x00}, {0x20, 0x00}, {0x28, 0x00}, {0x30, 0x00},
    {0x38, 0x00}, {0xCB, 0xC3}, {0xD9, 0xC9}, {0xDD, 0xCD}, {0xED, 0xCD}, {0xFD, 0xCD}};

// The opcodes covered by register rules. 0x76 lies inside the range but does not follow the move
// pattern, so it needs a row of its own.
bool isRegular(int op) { return op >= 0x40 && op <= 0xBF && op != 0x76; }

// The 8080 column without its operand, which must fit the length:
// "LXI B,d16" gives "LXI B,".
std::string intelMnemonic(const std::string& intel, int length) {
    for (const char* operand : {"d16", "a16", "d8"}) {
        if (!intel.ends_with(operand)) continue;
        // d8 belongs to 2-byte instructions, d16 and a16 to longer ones. For a 1-byte instruction
        // with d16 both sides are false and fits is true, which is why the length is also checked
        // on its own.
        const bool fits = (length == 2) == (std::string(operand) == "d8");
        EXPECT_TRUE(length > 1 && fits) << intel << " for a " << length << "-byte instruction";
        std::string head = intel.substr(0, intel.size() - std::string(operand).size());
        // "JMP a16" leaves "JMP " and loses the space; "MVI A,d8" leaves "MVI A," and keeps its
        // comma, as the table's tasm text does.
        if (head.ends_with(' ')) head.pop_back();
        return head;
    }
    EXPECT_EQ(length, 1) << intel << " has no operand";
    return intel;
}

TEST(MnemonicReference, HasEveryIrregularOpcodeOnceInOrder) {
    std::vector<int> listed, expected;
    for (const ReferenceRow& r : referenceRows())
        if (r.first == r.last) listed.push_back(r.first);
    for (int op = 0; op < 256; ++op)
        if (!isRegular(op)) expected.push_back(op);
    // Comparing sequences, not sets, also catches a row that is repeated or out of order.
    EXPECT_EQ(listed, expected);
}

TEST(MnemonicReference, RowsAgreeWithTheOpcodeTable) {
    for (const ReferenceRow& r : referenceRows()) {
        if (r.first != r.last) continue;
        SCOPED_TRACE(r.kr580);
        const OpcodeInfo& info = kOpcodeTable[r.first];
        std::string tasm(info.tasm.view());
        // The table's tasm text ends in a comma where an operand follows; the page's first column
        // leaves it out, so "Mvi A," is compared as "Mvi A".
        if (tasm.ends_with(',')) tasm.pop_back();
        EXPECT_EQ(r.kr580, tasm);
        EXPECT_EQ(r.madl, info.madl.view());
        const auto twin = kUndocumentedTwin.find(r.first);
        // The 8080 column of an undocumented opcode names its twin: the row for 0xCB must give the
        // mnemonic of 0xC3. The length still comes from the opcode's own entry.
        const int actsAs = twin == kUndocumentedTwin.end() ? r.first : twin->second;
        EXPECT_EQ(intelMnemonic(r.intel, info.length), upper(std::string(kOpcodeTable[actsAs].tasm.view())));
        const bool saysUndocumented = r.meaning.starts_with("undocumented; acts as ");
        // Checked both ways: an undocumented opcode must say so, and no other row may.
        EXPECT_EQ(saysUndocumented, twin != kUndocumentedTwin.end()) << r.meaning;
    }
}

// The rules for 0x40-0xBF, expanded for every register, give the table's
// mnemonics of all 127 regular opcodes.
TEST(MnemonicReference, RegisterRulesGiveEveryRegularOpcode) {
    // The index is the 3-bit register code in the opcode; code 6 stands for memory, which the two
    // dialects write differently.
    const char* const registers[8] = {"B", "C", "D", "E", "H", "L", "M", "A"};
    const char* const madlRegisters[8] = {"B", "C", "D", "E", "H", "L", "mHL", "A"};
    std::set<int> covered;
    for (const ReferenceRow& r : referenceRows()) {
        if (r.first == r.last) continue;
        SCOPED_TRACE(r.kr580);
        const bool move = r.first == 0x40;
        // The move rule spans 0x40 to 0x7F, 8 destinations by 8 sources; each other rule has one
        // operation and 8 sources. The loops below rely on these sizes.
        ASSERT_EQ(r.last - r.first + 1, move ? 64 : 8);
        for (int d = 0; d < (move ? 8 : 1); ++d)
            for (int s = 0; s < 8; ++s) {
                // For the move rule, d = 7 and s = 0 give 0x40 + 56 + 0 = 0x78. In the other rules
                // d stays 0 and only s counts.
                const int op = r.first + 8 * d + s;
                if (op == 0x76) continue;
                auto expand = [&](const std::string& text, const char* const names[8]) {
                    return replaced(replaced(text, "\\fId\\fP", names[d]), "\\fIs\\fP", names[s]);
                };
                const OpcodeInfo& info = kOpcodeTable[op];
                EXPECT_EQ(expand(r.kr580, registers), info.tasm.view());
                EXPECT_EQ(expand(r.madl, madlRegisters), info.madl.view());
                EXPECT_EQ(expand(r.intel, registers), upper(std::string(info.tasm.view())));
                // insert reports false for an opcode that an earlier rule already gave, so
                // overlapping rules fail here; the final comparison of sets finds gaps.
                EXPECT_TRUE(covered.insert(op).second) << op;
            }
    }
    std::set<int> regular;
    for (int op = 0; op < 256; ++op)
        if (isRegular(op)) regular.insert(op);
    EXPECT_EQ(covered, regular);
}

}  // namespace
}  // namespace tapelist
