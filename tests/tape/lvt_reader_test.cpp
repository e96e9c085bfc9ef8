// The LVT reader: reading the file, the header check and decoding, and the
// copy of the program bytes into the memory image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pipeline.h"
#include "program_runner.h"
#include "tape/lvt_reader.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string hex4(Address a) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(a));
    return text;
}

struct HeaderCheckCase {
    const char* label;
    Bytes file;
    bool accepted;
};

class HeaderCheck : public ::testing::TestWithParam<HeaderCheckCase> {};

TEST_P(HeaderCheck, AcceptsOnlyTheSignatureFollowedByMachineCodeType) {
    const HeaderCheckCase& c = GetParam();
    TapeHeader header;
    EXPECT_EQ(decodeHeader(*fileBufferOf(c.file), header), c.accepted);
}

Bytes signatureAndType(std::uint8_t type) {
    Bytes bytes = bytesOf("LVOV/2.0/");
    bytes.push_back(type);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeaderCheck,
    ::testing::Values(
        HeaderCheckCase{"wholeTape", makeTape(TapeSpec{.body = {0xC9}}), true},
        HeaderCheckCase{"tenBytes", signatureAndType(0xD0), true},
        HeaderCheckCase{"empty", {}, false},
        HeaderCheckCase{"signatureOnly", bytesOf("LVOV/2.0/"), false},
        HeaderCheckCase{"eightBytes", bytesOf("LVOV/2.0"), false},
        HeaderCheckCase{"typeD3", signatureAndType(0xD3), false},
        HeaderCheckCase{"typeD1", signatureAndType(0xD1), false},
        HeaderCheckCase{"typeCF", signatureAndType(0xCF), false},
        HeaderCheckCase{"type00", signatureAndType(0x00), false},
        HeaderCheckCase{"typeFF", signatureAndType(0xFF), false},
        HeaderCheckCase{"version21", bytesOf("LVOV/2.1/\xD0"), false},
        HeaderCheckCase{"lowerCase", bytesOf("lvov/2.0/\xD0"), false},
        HeaderCheckCase{"backslash", bytesOf("LVOV\\2.0/\xD0"), false},
        HeaderCheckCase{"shiftedByOne", bytesOf(" LVOV/2.0/\xD0"), false},
        HeaderCheckCase{"otherFile", {'M', 'Z', 0x90, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00}, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The header each file decodes to, starting from a header that already
// holds other addresses: an accepted file sets every field, a short one
// sets what it lacks to zero, a rejected one leaves the header as it was.
struct HeaderDecodingCase {
    const char* label;
    Bytes file;
    bool accepted;
    Bytes name;
    Address start, end, run;
};

class HeaderDecoding : public ::testing::TestWithParam<HeaderDecodingCase> {};

TEST_P(HeaderDecoding, SetsEveryFieldOrNone) {
    const HeaderDecodingCase& c = GetParam();
    TapeHeader header;
    header.start = 0x1111;
    header.end = 0x2222;
    header.run = 0x3333;
    EXPECT_EQ(decodeHeader(*fileBufferOf(c.file), header), c.accepted);
    EXPECT_EQ(Bytes(header.name.begin(), header.name.end()), c.name);
    EXPECT_EQ(header.start, c.start);
    EXPECT_EQ(header.end, c.end);
    EXPECT_EQ(header.run, c.run);
}

Bytes signatureTypeAnd(const Bytes& rest) {
    Bytes bytes = signatureAndType(0xD0);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeaderDecoding,
    ::testing::Values(
        // The name is six bytes as they stand; the addresses are little-endian.
        HeaderDecodingCase{"nameAndAddresses",
                           signatureTypeAnd({'A', 0x00, ' ', 'B', ' ', 0x00, 0x34, 0x12, 0xEF, 0xBE, 0xFF, 0xFF}),
                           true, {'A', 0x00, ' ', 'B', ' ', 0x00}, 0x1234, 0xBEEF, 0xFFFF},
        HeaderDecodingCase{"signatureAndTypeOnly", signatureAndType(0xD0), true, Bytes(6, 0x00), 0, 0, 0},
        HeaderDecodingCase{"cutInsideTheStartAddress", signatureTypeAnd({'N', 'A', 'M', 'E', ' ', ' ', 0x34}),
                           true, bytesOf("NAME  "), 0x0034, 0, 0},
        // The name stays the six blanks a header starts with.
        HeaderDecodingCase{"rejected", makeTape(TapeSpec{.name = "QWERTY", .type = 0xD3, .body = {}}), false,
                           bytesOf("      "), 0x1111, 0x2222, 0x3333}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadInput, ReadsTheFirst100001BytesOfTheFile) {
    TempDir dir;
    Bytes file(100'050);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(1 + i % 251);
    writeBytes(dir.file("long.lvt"), file);
    auto buffer = std::make_unique<FileBuffer>();
    readInput(dir.file("long.lvt"), *buffer);
    EXPECT_EQ(buffer->length, 100'001u);
    EXPECT_TRUE(std::equal(buffer->bytes.begin(), buffer->bytes.end(), file.begin()));
}

TEST(ReadInput, ShortFileLeavesTheRestZero) {
    TempDir dir;
    const Bytes file = makeTape(TapeSpec{.body = {0x3E, 0x01, 0xC9}});
    writeBytes(dir.file("short.lvt"), file);
    auto buffer = std::make_unique<FileBuffer>();
    readInput(dir.file("short.lvt"), *buffer);
    EXPECT_EQ(buffer->length, file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), buffer->bytes.begin()));
    EXPECT_TRUE(std::all_of(buffer->bytes.begin() + 25, buffer->bytes.end(), [](auto b) { return b == 0; }));
}

TEST(ReadInput, FileThatCannotBeOpenedReadsNothingAndIsRejected) {
    TempDir dir;
    auto buffer = std::make_unique<FileBuffer>();
    readInput(dir.file("missing.lvt"), *buffer);
    EXPECT_EQ(buffer->length, 0u);
    EXPECT_TRUE(std::all_of(buffer->bytes.begin(), buffer->bytes.end(), [](auto b) { return b == 0; }));
    TapeHeader header;
    EXPECT_FALSE(decodeHeader(*buffer, header));
}

// Bytes that are never zero, so that a byte out of place shows.
Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(1 + i % 251);
    return bytes;
}

struct Placement {
    Address at;
    Bytes bytes;
};

// Fails the test where the image differs from the placements, with zero
// everywhere else.
void expectImage(const MemoryImage& image, const std::vector<Placement>& placements) {
    auto expected = std::make_unique<MemoryImage>();
    for (const Placement& p : placements) std::copy(p.bytes.begin(), p.bytes.end(), expected->bytes.begin() + p.at);
    const auto [got, want] = std::mismatch(image.bytes.begin(), image.bytes.end(), expected->bytes.begin());
    if (got != image.bytes.end())
        ADD_FAILURE() << "first difference at " << hex4(static_cast<Address>(got - image.bytes.begin())) << ": "
                      << int{*got} << ", expected " << int{*want};
}

struct CopyCase {
    const char* label;
    Address start;
    Address end;
    Bytes body;                        // the file after the header
    std::vector<Placement> expected;  // everything else is zero
};

// The tape file of a case: its header's addresses and its bytes after it.
Bytes tapeOf(const CopyCase& c) {
    TapeSpec spec;
    spec.start = c.start;
    spec.end = c.end;
    spec.body = c.body;
    return makeTape(spec);
}

class CopyBody : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyBody, PlacesTheProgramBytesAndTheOneAfterThem) {
    const CopyCase& c = GetParam();
    auto buffer = fileBufferOf(tapeOf(c));
    TapeHeader header;
    ASSERT_TRUE(decodeHeader(*buffer, header));

    auto image = std::make_unique<MemoryImage>();
    image->bytes.fill(0xAA);  // whatever was there before goes
    copyBody(*buffer, header, *image);
    expectImage(*image, c.expected);
}

// Reading a machine-code tape with the image given puts the same bytes in
// the same places, straight from the file: the buffer keeps the header
// alone, and loading takes the body from the image read, or copies it
// into another one.
class ReadIntoImage : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ReadIntoImage, PlacesTheBytesAsCopyBodyDoes) {
    const CopyCase& c = GetParam();
    const Bytes file = tapeOf(c);
    TempDir dir;
    writeBytes(dir.file("t.lvt"), file);

    auto buffer = std::make_unique<FileBuffer>();
    auto image = std::make_unique<MemoryImage>();
    image->bytes.fill(0xAA);
    EXPECT_FALSE(readInput(dir.file("t.lvt"), *buffer, *image).has_value());
    expectImage(*image, c.expected);
    EXPECT_EQ(buffer->bodyIn, image.get());
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + kHeaderSize, buffer->bytes.begin()));
    EXPECT_TRUE(std::all_of(buffer->bytes.begin() + kHeaderSize, buffer->bytes.end(), [](auto b) { return b == 0; }));

    TapeHeader header;
    ASSERT_TRUE(decodeHeader(*buffer, header));
    copyBody(*buffer, header, *image);
    expectImage(*image, c.expected);
    auto other = std::make_unique<MemoryImage>();
    other->bytes.fill(0xAA);
    copyBody(*buffer, header, *other);
    expectImage(*other, c.expected);
}

Bytes firstOf(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

const Bytes kFullTape = pattern(0x10000 + 40);
const Bytes kFew = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

const CopyCase kCopyCases[] = {
        CopyCase{"headerAloneStartEqualsEnd", 0x4000, 0x4000, {}, {}},
        CopyCase{"programAndFirstTrailingByte", 0x4000, 0x4003, kFew, {{0x4000, firstOf(kFew, 5)}}},
        CopyCase{"startEqualsEnd", 0x4000, 0x4000, kFew, {{0x4000, firstOf(kFew, 2)}}},
        CopyCase{"fromZero", 0x0000, 0x0002, kFew, {{0x0000, firstOf(kFew, 4)}}},
        // Every byte that lands up to 0xFFFF, the one after the program too.
        CopyCase{"start0EndFFFE", 0x0000, 0xFFFE, kFullTape, {{0x0000, firstOf(kFullTape, 0x10000)}}},
        CopyCase{"start0EndFFFF", 0x0000, 0xFFFF, kFullTape, {{0x0000, firstOf(kFullTape, 0x10000)}}},
        CopyCase{"endFFFF", 0xFF00, 0xFFFF, kFullTape, {{0xFF00, firstOf(kFullTape, 0x100)}}},
        // With end = 0xFFFF the byte after the program would pass the top.
        CopyCase{"endFFFFFromFFFA", 0xFFFA, 0xFFFF, kFullTape, {{0xFFFA, firstOf(kFullTape, 6)}}},
        CopyCase{"endFFFFFromFFFF", 0xFFFF, 0xFFFF, kFew, {{0xFFFF, firstOf(kFew, 1)}}},
        CopyCase{"endIsStartMinus1", 0x4000, 0x3FFF, kFew, {{0x4000, firstOf(kFew, 1)}}},
        CopyCase{"endIsStartMinus2", 0x4000, 0x3FFE, kFew, {}},
        CopyCase{"endIsStartMinus12", 0x4000, 0x3FF4, kFew, {}},
        CopyCase{"endIsStartMinus23", 0x4000, 0x3FE9, kFew, {}},
        CopyCase{"endIsStartMinus24", 0x4000, 0x3FE8, kFew, {}},
        CopyCase{"endFarBelowStart", 0xFFFF, 0x0000, kFew, {}},
        CopyCase{"fileShorterThanHeaderSays", 0x4000, 0x400F, firstOf(kFew, 4), {{0x4000, firstOf(kFew, 4)}}}};

std::string copyCaseName(const ::testing::TestParamInfo<CopyCase>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(Headers, CopyBody, ::testing::ValuesIn(kCopyCases), copyCaseName);
INSTANTIATE_TEST_SUITE_P(Headers, ReadIntoImage, ::testing::ValuesIn(kCopyCases), copyCaseName);

// Any file that is not a machine-code tape fills the buffer as readInput
// without an image does, and leaves the image alone: a BASIC tape, a file
// longer than the buffer, a header cut short, an empty file, a missing one.
TEST(ReadIntoImage, OtherFilesFillTheBufferAsBefore) {
    TempDir dir;
    const std::pair<const char*, Bytes> files[] = {
        {"basic.lvt", makeTape(TapeSpec{.type = 0xD3, .body = {0x0A, 0x40, 0x0A, 0x00}})},
        {"long.bin", pattern(100'050)},
        {"cut.lvt", signatureAndType(0xD0)},
        {"empty.lvt", {}},
    };
    for (const auto& [name, bytes] : files) writeBytes(dir.file(name), bytes);
    for (const char* name : {"basic.lvt", "long.bin", "cut.lvt", "empty.lvt", "missing.lvt"}) {
        SCOPED_TRACE(name);
        auto before = std::make_unique<FileBuffer>();
        const bool opened = !readInput(dir.file(name), *before).has_value();
        auto buffer = std::make_unique<FileBuffer>();
        auto image = std::make_unique<MemoryImage>();
        image->bytes.fill(0xAA);
        EXPECT_EQ(!readInput(dir.file(name), *buffer, *image).has_value(), opened);
        EXPECT_EQ(buffer->length, before->length);
        EXPECT_TRUE(buffer->bytes == before->bytes);
        EXPECT_EQ(buffer->bodyIn, nullptr);
        EXPECT_TRUE(std::all_of(image->bytes.begin(), image->bytes.end(), [](auto b) { return b == 0xAA; }));
    }
}

TEST(NothingToCopy, RunGoesOnWhenEndLiesFarBelowStart) {
    TempDir dir;
    writeBytes(dir.file("t.lvt"), makeTape(TapeSpec{.start = 0x4000, .end = 0x3000, .body = {0xC9}}));
    const RunResult result = runProgram(stdProgram(), {"t.lvt"}, dir.path());
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    EXPECT_FALSE(readBytes(dir.file("Project.asm")).empty());
}

}  // namespace
}  // namespace tapelist::testing
