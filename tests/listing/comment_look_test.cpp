// The walk of the body finds the guide's comment lines near the next
// address that has one when they are few, and looks at every address when
// they are many. Both must list a comment in the same place: before the
// line of its address or of the instruction whose operand holds it, and
// not at all inside a data line of several bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "listing/dialects.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

constexpr Address kStart = 0x4000;
constexpr Address kSize = 0x1000;
constexpr Address kDenseFrom = kStart + kSize / 2;

// Random bytes after a short routine: the trace decodes some of them as
// code, the rest is data; ranges give data lines of several bytes.
std::vector<std::uint8_t> tapeOfCodeAndData() {
    std::vector<std::uint8_t> body{0xCD, 0x10, 0x40, 0xC3, 0x00, 0x40};  // CALL 4010, JMP 4000
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    while (body.size() < static_cast<std::size_t>(kSize)) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        body.push_back(static_cast<std::uint8_t>(state >> 56));
    }
    TapeSpec spec;
    spec.start = kStart;
    spec.body = body;
    return makeTape(spec);
}

std::string commentLine(Address a, const char* text) {
    char line[32];
    std::snprintf(line, sizeof line, "; %04X %s\n", static_cast<unsigned>(a), text);
    return line;
}

// A few comments in the first half: at the start, on consecutive
// addresses, on operand bytes (the last of the JMP at 4003, which nothing
// refers to) and inside the data lines of the ranges,
// two at one address, and at the last address before the dense half.
std::string fewComments() {
    std::string control = "b 4100-411F 8\nw 4200-420F\nt 4300-431F\n";
    for (Address a : {kStart, kStart + 1, kStart + 2, kStart + 5, kStart + 0x10, kStart + 0x11, Address{0x4105}, Address{0x4100},
                      Address{0x4203}, Address{0x4310}, kDenseFrom - 1})
        control += commentLine(a, "few");
    for (Address a = kStart + 0x20; a < kDenseFrom; a += 37) control += commentLine(a, "few");
    control += commentLine(kStart + 0x10, "few again");
    return control;
}

// The same and a comment at every address of the second half.
std::string manyComments() {
    std::string control = fewComments();
    for (Address a = kDenseFrom; a < kStart + kSize; ++a) control += commentLine(a, "many");
    return control;
}

TEST(CommentLook, FewAndManyCommentsListTheFirstHalfAlike) {
    const auto tape = tapeOfCodeAndData();
    auto few = makePipeline();
    few->load(tape, fewComments());
    auto many = makePipeline();
    many->load(tape, manyComments());
    ASSERT_TRUE(few->accepted && many->accepted);
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect})
        for (const char* word : {"", "/ABC"}) {
            SCOPED_TRACE(word);
            const std::string a = few->list(*dialect, word);
            const std::string b = many->list(*dialect, word);
            const std::size_t dense = b.find("; many");
            ASSERT_NE(dense, std::string::npos);
            const std::size_t head = b.rfind("\r\n", dense) + 2;  // the start of the first "many" line
            EXPECT_EQ(a.substr(0, head), b.substr(0, head));
            EXPECT_NE(a.find("; few again"), std::string::npos);
            EXPECT_EQ(a.find("; many"), std::string::npos);
        }
}

}  // namespace
}  // namespace tapelist::testing
