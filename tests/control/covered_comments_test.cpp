// The warnings for comments whose address an instruction covers past its
// first byte: one a comment, in the order of the listing (the instructions
// in address order, at each covered address its comment lines in the order
// given, then its end-of-line comments), handed on in pieces of whole
// lines, however many there are.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "control/covered_comments.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string hex4(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// The warnings of a run of the pipeline, and the pieces they came in.
std::vector<std::string> warningPieces(const Pipeline& pipeline) {
    std::vector<std::string> pieces;
    writeCoveredCommentWarnings(pipeline.guide, pipeline.run->layout(), pipeline.memory, pipeline.header,
                                pipeline.attributes, "prog: warning: ",
                                [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

// Instructions of three bytes, LXI H, and a RET: comments on the first
// bytes give no warning, on the other two each gives one, whatever the
// order of the lines; a comment and an end-of-line comment on one address
// give theirs in that order. Enough of them for many pieces.
TEST(CoveredComments, EachInTheListingsOrderInWholeLines) {
    constexpr int kInstructions = 3000;
    TapeSpec spec;
    for (int i = 0; i < kInstructions; ++i) spec.body.insert(spec.body.end(), {0x21, 0x34, 0x12});
    spec.body.push_back(0xC9);
    struct Given {
        int address;
        bool atLineEnd;
    };
    // Per instruction, from the last to the first, so that the line order
    // is not the address order: an end-of-line comment on its third byte,
    // a comment on its first, two on its second, one on its third.
    std::vector<Given> given;
    for (int i = kInstructions - 1; i >= 0; --i) {
        const int a = 0x4000 + 3 * i;
        given.insert(given.end(), {{a + 2, true}, {a, false}, {a + 1, false}, {a + 2, false}, {a + 1, false}});
    }
    std::string control;
    // The warnings by covered address, its comment lines (0) before its
    // end-of-line comments (1), each kind in the order given.
    std::map<std::pair<int, int>, std::string> expected;
    for (std::size_t line = 0; line < given.size(); ++line) {
        const Given& g = given[line];
        control += (g.atLineEnd ? "e " : "; ") + hex4(g.address) + " text\n";
        const int offset = (g.address - 0x4000) % 3;
        if (offset == 0) continue;
        expected[{g.address, g.atLineEnd ? 1 : 0}] +=
            "prog: warning: test.ctl:" + std::to_string(line + 1) + ": the comment's address " + hex4(g.address) +
            " is inside the instruction at " + hex4(g.address - offset) + "; it " +
            (g.atLineEnd ? "ends that instruction's line" : "goes before that instruction") + "\n";
    }
    std::string all;
    for (const auto& [place, warnings] : expected) all += warnings;

    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), control);
    ASSERT_TRUE(pipeline->accepted);
    const std::vector<std::string> pieces = warningPieces(*pipeline);
    ASSERT_GT(pieces.size(), 2u);
    std::string joined;
    for (const std::string& piece : pieces) {
        ASSERT_FALSE(piece.empty());
        EXPECT_EQ(piece.back(), '\n');
        joined += piece;
    }
    EXPECT_EQ(joined, all);
}

// The line numbers of every length a control file gives (one digit to
// seven) and at each change of length, in the warnings: the lines between
// are remarks.
TEST(CoveredComments, LineNumbersOfEveryLength) {
    TapeSpec spec;
    spec.body = {0x21, 0x34, 0x12, 0xC9};
    const std::vector<int> lines = {1, 9, 10, 99, 100, 999, 1000, 9999, 10000, 65535, 99999, 100000, 999999, 1000000, 1048575};
    std::string control;
    std::string expected;
    int line = 0;
    for (const int wanted : lines) {
        while (line + 1 < wanted) {
            control += "#\n";
            ++line;
        }
        control += "; 4001 covered\n";
        ++line;
        expected += "prog: warning: test.ctl:" + std::to_string(line) +
                    ": the comment's address 4001 is inside the instruction at 4000; it goes before that instruction\n";
    }
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), control);
    ASSERT_TRUE(pipeline->accepted);
    std::string joined;
    for (const std::string& piece : warningPieces(*pipeline)) joined += piece;
    EXPECT_EQ(joined, expected);
}

// Without a covered comment there is no warning and nothing is handed on.
TEST(CoveredComments, NoneWithoutACoveredComment) {
    TapeSpec spec;
    spec.body = {0x21, 0x34, 0x12, 0xC9, 0x00};
    for (const char* control : {"", "; 4000 first byte\ne 4003 ret\n; 4004 data\n", "c 4000\n"}) {
        auto pipeline = makePipeline();
        pipeline->load(makeTape(spec), control);
        ASSERT_TRUE(pipeline->accepted);
        EXPECT_TRUE(warningPieces(*pipeline).empty()) << control;
    }
}

}  // namespace
}  // namespace tapelist::testing
