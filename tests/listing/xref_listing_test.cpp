// The reference comments of a real program: for every label of zmejka's
// --deep --xref listing, the places its comment lines name are exactly the
// instructions whose operands name it, each of the kind its opcode says;
// the places of kinds that no operand shows (LDAX and STAX after a known
// LXI, words of a table, patches) are checked against the tape's bytes.
// The comment lines are the same with and without the option word, and a
// listing without --xref has none.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "golden.h"
#include "listing/dialects.h"
#include "pipeline.h"
#include "tables/opcode_classes.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// (target, kind words, from)
using Place = std::tuple<Address, std::string, Address>;

std::string trimmed(const std::string& line) {
    const std::size_t from = line.find_first_not_of(' ');
    const std::size_t to = line.find_last_not_of(" \r");
    return from == std::string::npos ? std::string() : line.substr(from, to - from + 1);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "L0142+7" -> 0x0149; START and Begin_ by the header.
Address placeAddress(const std::string& name, const TapeHeader& header) {
    const std::size_t plus = name.find('+');
    const std::string label = name.substr(0, plus);
    const Address offset = plus == std::string::npos ? 0 : std::stoi(name.substr(plus + 1));
    if (label == "START") return header.run + offset;
    if (label == "Begin_") return header.start + offset;
    EXPECT_EQ(label.size(), 5u) << name;
    return std::stoi(label.substr(1), nullptr, 16) + offset;
}

// The places the comment lines name, before each label line or marker.
std::set<Place> listedPlaces(const std::string& listing, const TapeHeader& header, int& labels) {
    std::set<Place> places;
    std::vector<std::pair<std::string, std::string>> pending;  // kind words, places text
    labels = 0;
    const std::regex label(R"(^(L[0-9A-F]{4}):$)"), marker(R"(^LABELp[12]\((L[0-9A-F]{4})\);$)");
    for (const std::string& raw : linesOf(listing)) {
        const std::string line = trimmed(raw);
        std::smatch m;
        if (line.rfind(";     ", 0) == 0 && !pending.empty()) {
            pending.back().second.append(" ").append(line.substr(6));
        } else if (line.rfind("; ", 0) == 0 && line.find(": ") != std::string::npos) {
            const std::size_t colon = line.find(": ");
            pending.emplace_back(line.substr(2, colon - 2), line.substr(colon + 2));
        } else if (std::regex_match(line, m, label) || std::regex_match(line, m, marker)) {
            ++labels;
            const Address target = std::stoi(m[1].str().substr(1), nullptr, 16);
            for (const auto& [kind, text] : pending) {
                std::istringstream names(text);
                for (std::string name; names >> name;) {
                    if (name.back() == ',') name.pop_back();
                    places.insert({target, kind, placeAddress(name, header)});
                }
            }
            pending.clear();
        } else if (!line.empty()) {
            EXPECT_TRUE(pending.empty()) << "comment lines not followed by a label: " << line;
            pending.clear();
        }
    }
    return places;
}

// What the opcode of an instruction whose operand names a label says of it.
std::string kindOfOpcode(std::uint8_t opcode) {
    switch (opcode) {
        case 0xCD: return "called from";
        case 0xC3: return "jumped to from";
        case 0x01: case 0x11: case 0x21: case 0x31: return "loaded by";
        case 0x3A: case 0x2A: return "read by";
        case 0x32: case 0x22: return "written by";
        default: break;
    }
    if ((opcode & 0xC7) == 0xC4) return "called from";
    if ((opcode & 0xC7) == 0xC2) return "jumped to on a condition from";
    return "";
}

// The instructions of the /AB listing whose operand names a label, and the
// RST instructions whose target is a label.
std::set<Place> operandPlaces(const std::string& listing, const std::set<Address>& labelled) {
    std::set<Place> places;
    const std::regex line(R"(^\{ \$([0-9A-F]{4}) / \d+ \}\{ \$([0-9A-F]{2}) / \d+ \}     (\S.*)$)");
    const std::regex named(R"(\bL([0-9A-F]{4})\b)");
    for (const std::string& raw : linesOf(listing)) {
        std::smatch m;
        const std::string text = raw.substr(0, raw.find_last_not_of("\r ") + 1);
        if (!std::regex_match(text, m, line)) continue;
        const Address at = std::stoi(m[1].str(), nullptr, 16);
        const auto opcode = static_cast<std::uint8_t>(std::stoi(m[2].str(), nullptr, 16));
        const std::string instruction = m[3].str();
        if (instruction.rfind("DB ", 0) == 0) continue;
        std::smatch operand;
        if (std::regex_search(instruction, operand, named)) {
            const std::string kind = kindOfOpcode(opcode);
            EXPECT_FALSE(kind.empty()) << "an operand names a label in " << instruction;
            places.insert({std::stoi(operand[1].str(), nullptr, 16), kind, at});
        } else if ((opcode & 0xC7) == 0xC7 && labelled.count((opcode & 0x38)) != 0) {
            places.insert({opcode & 0x38, "called by RST from", at});
        }
    }
    return places;
}

// Whether a place that no operand shows refers to its target in the tape.
bool holdsInTheTape(const Place& place, const MemoryImage& memory) {
    const auto& [target, kind, from] = place;
    const std::uint8_t opcode = memory.byteAt(from);
    if (kind == "a word at") return memory.word(from) == target;
    if (kind == "read by") return opcode == 0x0A || opcode == 0x1A;
    if (kind == "written by") return opcode == 0x02 || opcode == 0x12;
    if (kind == "patched by") {
        const Address stored = memory.word(from + 1);
        return (opcode == 0x32 || opcode == 0x22 || opcode == 0x02 || opcode == 0x12) &&
               (opcode == 0x02 || opcode == 0x12 || (target <= stored + 1 && stored <= target + 2));
    }
    return kind == "jumped to through the table at";
}

TEST(XrefListing, ZmejkaPlacesAreTheOperandsThatNameEachLabel) {
    auto pipeline = makePipeline();
    pipeline->load(readBytes(testData("tapes/zmejka.lvt")), "deep\nxref\n");
    ASSERT_TRUE(pipeline->accepted);
    const std::string annotated = pipeline->list(kKr580Dialect, "/AB");
    int labels = 0;
    const std::set<Place> listed = listedPlaces(annotated, pipeline->header, labels);

    std::set<Address> labelled;
    for (Address a = pipeline->header.start; a <= pipeline->header.end; ++a)
        if (pipeline->attributes.at(a).isLabel == 1) labelled.insert(a);
    EXPECT_EQ(labels, static_cast<int>(labelled.size()));

    const std::set<Place> operands = operandPlaces(annotated, labelled);
    for (const Place& place : operands)
        EXPECT_TRUE(listed.count(place) == 1) << "not listed: " << std::get<1>(place) << " "
                                              << std::get<2>(place) << " for " << std::get<0>(place);
    std::size_t others = 0;
    for (const Place& place : listed) {
        if (operands.count(place) == 1) continue;
        ++others;
        EXPECT_TRUE(holdsInTheTape(place, pipeline->memory))
            << "listed without an operand: " << std::get<1>(place) << " " << std::get<2>(place) << " for "
            << std::get<0>(place);
    }
    std::printf("zmejka: %d labels, %zu places listed, %zu of them operands, %zu checked in the tape\n", labels,
                listed.size(), operands.size(), others);
    EXPECT_GT(operands.size(), 100u);

    // The same comment lines without the option word.
    int plainLabels = 0;
    EXPECT_EQ(listedPlaces(pipeline->list(kKr580Dialect, ""), pipeline->header, plainLabels), listed);
    EXPECT_EQ(plainLabels, labels);
}

// Forty calls of one routine: the places wrap onto lines of their own, none
// longer than 100 characters, none lost, in both dialects and under /ABC.
TEST(XrefListing, ManyPlacesWrapWithoutLoss) {
    TapeSpec spec;
    for (int i = 0; i < 40; ++i) spec.body.insert(spec.body.end(), {0xCD, 0x78, 0x40});  // Call $4078
    spec.body.push_back(0xC9);
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), "xref\n");
    ASSERT_TRUE(pipeline->accepted);
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect})
        for (const char* word : {"", "/ABC"}) {
            SCOPED_TRACE(word);
            const std::string listing = pipeline->list(*dialect, word);
            int labels = 0;
            const std::set<Place> places = listedPlaces(listing, pipeline->header, labels);
            std::set<Place> expected;
            for (Address i = 0; i < 40; ++i) expected.insert({0x4078, "called from", 0x4000 + 3 * i});
            EXPECT_EQ(places, expected);
            int commentLines = 0;
            for (const std::string& raw : linesOf(listing)) {
                const std::string line = trimmed(raw);
                if (line.rfind("; called from: ", 0) != 0 && line.rfind(";     ", 0) != 0) continue;
                ++commentLines;
                EXPECT_LE(line.size(), 100u) << line;
            }
            EXPECT_EQ(commentLines, 5);
        }
}

TEST(XrefListing, NoCommentLinesWithoutTheSwitch) {
    auto pipeline = makePipeline();
    pipeline->load(readBytes(testData("tapes/zmejka.lvt")), "deep\n");
    ASSERT_TRUE(pipeline->accepted);
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect}) {
        int labels = 0;
        EXPECT_TRUE(listedPlaces(pipeline->list(*dialect, ""), pipeline->header, labels).empty());
        EXPECT_GT(labels, 0);
    }
}

}  // namespace
}  // namespace tapelist::testing
