// Splitting a control file into lines: every line end (LF, CR, CR LF) at
// every place around the 64-byte blocks the splitter reads at once, bytes
// above 7F on either side of a line end, lines longer than a block, and the
// line numbers and UTF-8 check of the parser on top of it. The splitting
// cases run on both ways of reading a block: SSE2 (where the machine has
// it, the one the programs use) and plain integers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/control_parser.h"
#include "control/line_splitter.h"

namespace tapelist {
namespace {

struct Split {
    std::vector<std::string> lines;
    std::vector<bool> ascii;
};

template <class Splitter>
Split splitBy(const std::string& text) {
    Split out;
    Splitter lines(text);
    while (!lines.done()) {
        const typename Splitter::Line line = lines.next();
        out.lines.emplace_back(line.text);
        out.ascii.push_back(line.ascii);
    }
    return out;
}

const char* const kEnds[] = {"\n", "\r", "\r\n"};

template <class Splitter>
class SplitLines : public ::testing::Test {
protected:
    static Split split(const std::string& text) { return splitBy<Splitter>(text); }
};
using Splitters = ::testing::Types<BlockLineSplitter<false>, LineSplitter>;
TYPED_TEST_SUITE(SplitLines, Splitters);

TYPED_TEST(SplitLines, EveryLineEndAtEveryPlaceAroundTheBlocks) {
    for (const char* end : kEnds)
        for (const char* second : kEnds)
            for (std::size_t length = 0; length <= 200; ++length) {
                const std::string first(length, 'a');
                const std::string text = first + end + "bc" + second + "d";
                const Split got = this->split(text);
                SCOPED_TRACE(::testing::Message() << "length " << length << ", ends " << int(end[0]) << "/"
                                                  << int(second[0]) << int(second[1]));
                EXPECT_EQ(got.lines, (std::vector<std::string>{first, "bc", "d"}));
            }
}

TYPED_TEST(SplitLines, LineEndsInARow) {
    // Empty lines at the block edges: each CR, LF and CR LF is one end.
    for (std::size_t length = 56; length <= 72; ++length) {
        const std::string lead(length, 'x');
        EXPECT_EQ(this->split(lead + "\r\r\n\n\r\n\r").lines, (std::vector<std::string>{lead, "", "", "", ""}));
        EXPECT_EQ(this->split(lead + "\n\n").lines, (std::vector<std::string>{lead, ""}));
    }
    EXPECT_EQ(this->split(std::string(64, '\n')).lines, std::vector<std::string>(64, ""));
    EXPECT_EQ(this->split(std::string(63, 'x') + "\r").lines, (std::vector<std::string>{std::string(63, 'x')}));
}

TYPED_TEST(SplitLines, BytesAboveSevenFMarkOnlyTheirOwnLine) {
    // An ASCII line, one with a high byte at each place, an ASCII line.
    for (std::size_t place = 0; place <= 200; ++place) {
        std::string middle(201, 'm');
        middle[place] = '\xD0';
        for (std::size_t before = 60; before <= 66; before += 3) {
            const std::string text = std::string(before, 'a') + "\n" + middle + "\r\nzz\n" + std::string(130, 'q');
            const Split got = this->split(text);
            SCOPED_TRACE(::testing::Message() << "place " << place << ", before " << before);
            ASSERT_EQ(got.lines.size(), 4u);
            EXPECT_EQ(got.lines[1], middle);
            EXPECT_EQ(got.ascii, (std::vector<bool>{true, false, true, true}));
        }
    }
    // A high byte just before and just after a line end.
    const std::string text = std::string(62, 'a') + "\xC3\n\xC3" + std::string(70, 'b') + "\n";
    EXPECT_EQ(this->split(text).ascii, (std::vector<bool>{false, false}));
}

TYPED_TEST(SplitLines, ALongLastLineWithoutEnd) {
    const std::string longLine(64 * 5 + 17, 'w');
    const Split got = this->split("c 4000\n" + longLine);
    EXPECT_EQ(got.lines, (std::vector<std::string>{"c 4000", longLine}));
    EXPECT_EQ(got.ascii, (std::vector<bool>{true, true}));
    EXPECT_TRUE(this->split("").lines.empty());
}

TYPED_TEST(SplitLines, GoesOnFromAnyLineStart) {
    // Lines of every end and of lengths around the block edges, high bytes
    // among them, behind a first line of each length up to a block: after
    // each line, the splitter is moved on to each later line's start, and
    // it gives the lines from there as before.
    for (std::size_t lead = 0; lead <= 64; ++lead) {
        std::string text = std::string(lead, 'x') + "\n";
        for (std::size_t length = 0; length <= 140; length += 7)
            text += std::string(length, length % 3 == 0 ? '\xC3' : 'a') + kEnds[length % 3];
        text += "last";
        const Split whole = this->split(text);
        std::vector<std::size_t> starts;  // where each line after the first starts
        for (TypeParam lines(text); !lines.done();) {
            lines.next();
            starts.push_back(lines.position());
        }
        ASSERT_EQ(starts.size(), whole.lines.size());
        for (std::size_t from = 1; from < whole.lines.size(); ++from)
            for (std::size_t to = from; to < whole.lines.size(); ++to) {
                SCOPED_TRACE(::testing::Message() << "lead " << lead << ", after line " << from << " to line " << to);
                TypeParam lines(text);
                for (std::size_t i = 0; i < from; ++i) lines.next();
                lines.skipTo(starts[to - 1]);
                Split rest;
                while (!lines.done()) {
                    const typename TypeParam::Line line = lines.next();
                    rest.lines.emplace_back(line.text);
                    rest.ascii.push_back(line.ascii);
                }
                const auto skipped = static_cast<std::ptrdiff_t>(to);
                ASSERT_EQ(rest.lines, std::vector<std::string>(whole.lines.begin() + skipped, whole.lines.end()));
                ASSERT_EQ(rest.ascii, std::vector<bool>(whole.ascii.begin() + skipped, whole.ascii.end()));
            }
    }
}

TYPED_TEST(SplitLines, RunsOfRemarksPassedAsTheyCome) {
    // "#" lines of many lengths and every end, in runs broken by other
    // lines, at every offset from the blocks: after each line, the runs of
    // '#' lines that follow are passed as the parser passes them. Every
    // line given is the one at its number, and every line passed starts
    // with '#' and is followed by one that does.
    const char* const others[] = {"", " #", "c 4000", "\xC3#"};
    for (std::size_t lead = 0; lead < 64; ++lead) {
        std::string text(lead, 'x');
        text += "\n";
        for (std::size_t i = 0; i < 90; ++i) {
            if (i % 7 == 6)
                text += others[i % 4];
            else
                text.append(1, '#').append(i % 11, i % 5 == 0 ? '\xD0' : '-');
            text += kEnds[i % 3 == 2 && i % 4 == 1 ? 2 : i % 2];
        }
        text += "#last";
        const Split whole = this->split(text);
        SCOPED_TRACE(::testing::Message() << "lead " << lead);
        TypeParam lines(text);
        std::size_t number = 0;
        while (!lines.done()) {
            const typename TypeParam::Line line = lines.next();
            ASSERT_LT(number, whole.lines.size());
            ASSERT_EQ(line.text, whole.lines[number]) << number;
            ASSERT_EQ(line.ascii, whole.ascii[number]) << number;
            const auto passed = static_cast<std::size_t>(lines.skipRemarkRun());
            for (std::size_t k = number + 1; k <= number + passed; ++k) {
                ASSERT_LT(k + 1, whole.lines.size());
                EXPECT_TRUE(whole.lines[k].starts_with("#") && whole.lines[k + 1].starts_with("#")) << k;
            }
            number += 1 + passed;
        }
        EXPECT_EQ(number, whole.lines.size());
    }
    // A long run of "#" lines: in each block, all but the lines that end
    // at its edges are passed.
    std::string run;
    for (int i = 0; i < 96; ++i) run += "#\n";
    run += "#x";
    TypeParam lines(run);
    int given = 0, passed = 0;
    while (!lines.done()) {
        lines.next();
        ++given;
        passed += lines.skipRemarkRun();
    }
    EXPECT_EQ(given + passed, 97);
    EXPECT_LE(given, 7);
}

std::string errorOf(const std::string& text) {
    Guide guide;
    try {
        parseControlText(text, "game.ctl", guide, nullptr);
    } catch (const ControlError& error) {
        return error.what();
    }
    return "no error";
}

TEST(LineSplitter, TheParserCountsLinesAndChecksUtf8AcrossTheBlocks) {
    for (std::size_t pad = 0; pad <= 70; ++pad) {
        // A comment line of the pad's length, then ranges with every end.
        const std::string comment = std::string(1, '#').append(pad, ' ');
        const std::string text = comment + "\r\nc 4000\rc 4001\n\nc 4002\r\n";
        Guide guide;
        parseControlText(text, "game.ctl", guide, nullptr);
        ASSERT_EQ(guide.ranges.size(), 3u);
        EXPECT_EQ(guide.ranges[0].origin.line, 2);
        EXPECT_EQ(guide.ranges[1].origin.line, 3);
        EXPECT_EQ(guide.ranges[2].origin.line, 5);
        // A byte that is not UTF-8 on line 3, wherever it falls.
        EXPECT_EQ(errorOf(comment + "\nc 4000\n; 4000 " + std::string(pad, 'a') + "\xFF\n"),
                  "game.ctl:3: the line is not ASCII or UTF-8 text");
        EXPECT_EQ(errorOf(comment + "\nc 4000\n; 4000 \xD0\xB0" + std::string(pad, 'a') + "\n"),
                  "no error");
    }
}

}  // namespace
}  // namespace tapelist
