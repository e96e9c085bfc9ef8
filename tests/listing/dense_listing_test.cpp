// A tape that fills the whole address space with three-byte instructions
// that label one another, listed with every column: the largest kind of
// listing, well past five million bytes, must arrive whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "listing/dialects.h"
#include "listing/output_buffer.h"
#include "pipeline.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// 21,845 instructions at 0, 3, 6, ... 65,532 and a RET at 0xFFFF.
constexpr int kInstructions = 0x10000 / 3;
constexpr Address kRetAt = 0xFFFF;

// CALL and JNZ label the start of an instruction five further on; the
// data-access kinds label an inner byte (second or third) of the next one.
constexpr std::array<std::uint8_t, 10> kOpcodes = {0x21, 0xCD, 0x11, 0x01, 0x31,
                                                   0x22, 0x2A, 0x32, 0x3A, 0xC2};

bool labelsAStart(int k) { return kOpcodes[k % 10] == 0xCD || kOpcodes[k % 10] == 0xC2; }

// The tracer's seed is the word at the run address: opcode and low operand
// byte of instruction 0. LXI H,$0106 (an inner byte of instruction 87) makes
// it $0621, the start of instruction 523, so the seed labels a start that is
// code already instead of starting a walk inside an instruction.
constexpr Address kFirstTarget = 0x0106;
constexpr Address kSeedTarget = 0x0621;
static_assert(kSeedTarget % 3 == 0 && kFirstTarget % 3 != 0);

Address targetOf(int k) {
    if (k == 0) return kFirstTarget;
    if (labelsAStart(k)) return 3 * ((k + 5) % kInstructions);
    return 3 * ((k + 1) % kInstructions) + 1 + k % 2;
}

std::vector<std::uint8_t> denseBody() {
    std::vector<std::uint8_t> body(0x10000);
    for (int k = 0; k < kInstructions; ++k) {
        const Address target = targetOf(k);
        body[3 * k] = kOpcodes[k % 10];
        body[3 * k + 1] = static_cast<std::uint8_t>(target & 0xFF);
        body[3 * k + 2] = static_cast<std::uint8_t>(target >> 8);
    }
    body[kRetAt] = 0xC9;
    return body;
}

std::vector<std::uint8_t> denseTape() {
    return makeTape({.start = 0x0000, .end = 0xFFFF, .run = 0x0000, .name = "DENSE ", .body = denseBody()});
}

// What the walk implies, from the design of the tape: a label line for each
// labelled instruction start, a marker for each labelled inner byte.
struct Expected {
    int labelled = 0;
    int labelLines = 0;
    int markers = 0;
};

Expected expectedCounts() {
    std::vector<bool> labelled(0x10000);
    for (int k = 0; k < kInstructions; ++k) labelled[targetOf(k)] = true;
    labelled[kSeedTarget] = true;
    Expected e;
    for (Address a = 0; a < kRetAt; ++a) {
        if (!labelled[a]) continue;
        ++e.labelled;
        (a % 3 == 0 ? e.labelLines : e.markers) += 1;
    }
    return e;
}

// The width of an address column filled to 15.
std::size_t addressWidth(Address a) { return std::max<std::size_t>(15, 12 + std::to_string(a).size()); }

struct Tally {
    int empty = 0, start = 0, labelLines = 0, markers = 0, instructions = 0, operandBytes = 0, other = 0;
    bool addressesInOrder = true;
    bool markersInPlace = true;
    bool labelsInPlace = true;
};

// Reads the body line by line: every composed line with columns must carry
// the next address; each label line must be followed by the line of its own
// address, each marker by the instruction that holds its address.
Tally tallyBody(const std::string& listing) {
    Tally t;
    std::size_t from = listing.find("Begin_:\r\n") + 9;
    const std::size_t stop = listing.rfind("end_:\r\n");
    Address next = 0;
    Address pendingLabel = -1;
    Address pendingMarker = -1;
    while (from < stop) {
        const std::size_t to = listing.find("\r\n", from);
        const std::string_view line(listing.data() + from, to - from);
        from = to + 2;
        if (line.empty()) { ++t.empty; continue; }
        if (line == "START:") { ++t.start; continue; }
        if (line.starts_with("{ $")) {
            const Address a = std::stoi(std::string(line.substr(3, 4)), nullptr, 16);
            t.addressesInOrder = t.addressesInOrder && a == next;
            ++next;
            const bool isOperandByte = line.substr(addressWidth(a) + 13).find_first_not_of(' ') == 35;
            if (isOperandByte) {
                ++t.operandBytes;
            } else {
                ++t.instructions;
                if (pendingLabel >= 0) t.labelsInPlace = t.labelsInPlace && pendingLabel == a;
                if (pendingMarker >= 0) t.markersInPlace = t.markersInPlace && (pendingMarker == a + 1 || pendingMarker == a + 2);
                pendingLabel = pendingMarker = -1;
            }
            continue;
        }
        const std::string_view text = line.substr(31, line.find(' ', 31) - 31);
        if (text.size() == 6 && text.starts_with("L") && text.ends_with(":")) {
            ++t.labelLines;
            pendingLabel = std::stoi(std::string(text.substr(1, 4)), nullptr, 16);
        } else if (text.starts_with("LABELp")) {
            ++t.markers;
            pendingMarker = std::stoi(std::string(text.substr(9, 4)), nullptr, 16);
        } else {
            ++t.other;
        }
    }
    t.addressesInOrder = t.addressesInOrder && next == 0x10000;
    return t;
}

class DenseListing : public ::testing::TestWithParam<bool> {
protected:
    const ListingDialect& dialect() const { return GetParam() ? kMadlDialect : kKr580Dialect; }
};

TEST_P(DenseListing, IsCompleteAndLargerThanFiveMillionBytes) {
    auto pipeline = makePipeline();
    pipeline->load(denseTape());
    ASSERT_TRUE(pipeline->accepted);
    const std::string listing = pipeline->list(dialect(), "/ABC");

    // The tracer labelled what the design says, and every label is in the
    // body exactly once.
    int labelled = 0;
    for (Address a = 0; a <= 0xFFFF; ++a) labelled += pipeline->attributes.at(a).isLabel;
    const Expected expected = expectedCounts();
    ASSERT_EQ(labelled, expected.labelled);
    // Nearly every instruction labels an address of its own: a third of all.
    EXPECT_GT(labelled, kInstructions - 100);

    const Tally t = tallyBody(listing);
    EXPECT_EQ(t.labelLines, expected.labelLines);
    EXPECT_EQ(t.markers, expected.markers);
    EXPECT_EQ(t.labelLines + t.markers, labelled);
    EXPECT_EQ(t.start, 1);
    EXPECT_EQ(t.empty, labelled + 1);
    EXPECT_EQ(t.instructions, kInstructions + 1);
    EXPECT_EQ(t.operandBytes, 2 * kInstructions);
    EXPECT_EQ(t.other, 0);
    EXPECT_TRUE(t.addressesInOrder);
    EXPECT_TRUE(t.labelsInPlace);
    EXPECT_TRUE(t.markersInPlace);

    // The run address is visited, so no START line follows end_:.
    EXPECT_TRUE(listing.ends_with("{ $FFFF / 65535 }{ $C9 / 201 }     " +
                                  std::string(GetParam() ? "RET;" : "RET") +
                                  std::string(GetParam() ? 26 : 27, ' ') + "{            }\r\nend_:\r\n"));

    // The body's size follows from the line widths: each address has one
    // line of its address column, 13 + 35 + 14 columns and CR LF; each label
    // or marker an empty line and 61 characters; START: 10 bytes.
    std::size_t contentBytes = 0;
    for (Address a = 0; a <= 0xFFFF; ++a) contentBytes += addressWidth(a) + 13 + 35 + 14 + 2;
    const std::size_t bodyFrom = listing.find("Begin_:\r\n") + 9;
    const std::size_t bodyTo = listing.rfind("end_:\r\n");
    EXPECT_EQ(bodyTo - bodyFrom, contentBytes + 65 * static_cast<std::size_t>(labelled) + 10);

    EXPECT_GT(listing.size(), 4'999'996u);
    EXPECT_LE(listing.size(), OutputBuffer::kLargestListing);
}

TEST_P(DenseListing, ReachesTheFileWhole) {
    TempDir dir;
    writeBytes(dir.file("test.lvt"), denseTape());
    RunResult result = runProgram(GetParam() ? algProgram() : stdProgram(), {"test.lvt", "/ABC"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const auto bytes = readBytes(dir.file("Project.asm"));
    const std::string expected = listTape(denseTape(), dialect(), "/ABC", "test.lvt");
    EXPECT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == expected);
}

INSTANTIATE_TEST_SUITE_P(BothDialects, DenseListing, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "madl" : "kr580"); });

}  // namespace
}  // namespace tapelist::testing
