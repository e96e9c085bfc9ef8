// Why the header check rejects a file: the reason as data, the words for it,
// and that it agrees with the check itself on every kind of file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pipeline.h"
#include "program_runner.h"
#include "tape/tape_rejection.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The iterator copy turns each char into an unsigned byte, so '\xD0' arrives as 0xD0 even where
// char is signed.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The file and openFailure are what goes in; rejection and text are what must come out. The text
// is compared only when a rejection is expected, so accepted rows leave it empty.
struct RejectionCase {
    const char* label;
    Bytes file;
    std::optional<platform::OpenFailure> openFailure;
    std::optional<TapeRejection> rejection;
    std::string text;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside RejectionCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.label; }

// Made-up failures, so these cases open no file. For Missing and Other the expected text quotes
// the reason after a colon; for Directory it has its own wording.
const platform::OpenFailure kMissing{platform::OpenProblem::Missing, "No such file or directory"};
const platform::OpenFailure kDirectory{platform::OpenProblem::Directory, "Is a directory"};
const platform::OpenFailure kDenied{platform::OpenProblem::Other, "Permission denied"};

// Kept apart from the text that follows it, because a hex escape takes in every hex digit after
// it: "\xD0DEMO" would be read as \xD0DE and then "MO".
const std::string kTypeD0 = "\xD0";

// Ten bytes, signature and type, are enough to be accepted, though the text for shorter files
// speaks of the 22-byte header. The unprintable case has ten bytes and its text quotes the first
// nine: the quote and the backslash appear as \x22 and \x5C, while the blank stands as it is.
const RejectionCase kRejectionCases[] = {
    {"WholeTape", makeTape(TapeSpec{.body = {0xC9}}), std::nullopt, std::nullopt, ""},
    {"SignatureAndTypeOnly", bytesOf("LVOV/2.0/" + kTypeD0), std::nullopt, std::nullopt, ""},
    {"Missing", {}, kMissing, TapeRejection::NotOpened, ": No such file or directory"},
    {"Directory", {}, kDirectory, TapeRejection::NotOpened, " is a directory"},
    {"NotPermitted", {}, kDenied, TapeRejection::NotOpened, ": Permission denied"},
    {"Empty", {}, std::nullopt, TapeRejection::TooShort, " is empty"},
    {"OneByte", bytesOf("L"), std::nullopt, TapeRejection::TooShort,
     " is 1 byte, shorter than the 22-byte LVT header"},
    {"SignatureWithoutType", bytesOf("LVOV/2.0/"), std::nullopt, TapeRejection::TooShort,
     " is 9 bytes, shorter than the 22-byte LVT header"},
    {"OlderSignature", bytesOf("ISKRA1080" + kTypeD0 + "DEMO  "), std::nullopt, TapeRejection::WrongSignature,
     " starts with \"ISKRA1080\", not \"LVOV/2.0/\""},
    {"OtherVersion", bytesOf("LVOV/2.1/" + kTypeD0), std::nullopt, TapeRejection::WrongSignature,
     " starts with \"LVOV/2.1/\", not \"LVOV/2.0/\""},
    {"BytesNotPrintable", {'M', 'Z', 0x90, 0x00, '"', '\\', 0xE3, 0x7F, 0x20, 0x00}, std::nullopt,
     TapeRejection::WrongSignature, " starts with \"MZ\\x90\\x00\\x22\\x5C\\xE3\\x7F \", not \"LVOV/2.0/\""},
    {"Basic", makeTape(TapeSpec{.type = 0xD3, .body = {0x00}}), std::nullopt, TapeRejection::NotMachineCode,
     " is a BASIC program (type D3); only machine-code tapes (type D0) are listed, BASIC tapes with --basic"},
    {"BasicText", makeTape(TapeSpec{.type = 0xEA, .body = {0x1A}}), std::nullopt, TapeRejection::NotMachineCode,
     " is a BASIC program saved as text (type EA); only machine-code tapes (type D0) are listed, BASIC tapes "
     "with --basic"},
    {"UnknownType", makeTape(TapeSpec{.type = 0x0A, .body = {0x00}}), std::nullopt, TapeRejection::NotMachineCode,
     " is a tape of another kind (type 0A); only machine-code tapes (type D0) are listed"},
};

class TapeRejectionReason : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(TapeRejectionReason, IsTheOneTheHeaderCheckMeetsFirst) {
    const RejectionCase& c = GetParam();
    const auto buffer = fileBufferOf(c.file);
    // The unopened cases also have an empty buffer, so the open failure must be looked at before
    // the length; otherwise they would come out as TooShort.
    const std::optional<TapeRejection> rejection = tapeRejection(*buffer, c.openFailure);
    EXPECT_EQ(rejection, c.rejection);
    TapeHeader header;
    EXPECT_EQ(decodeHeader(*buffer, header), !rejection.has_value());
    // An accepted file has no reason to put into words, and dereferencing the empty optional would
    // be undefined.
    if (rejection) {
        EXPECT_EQ(rejectionText(*rejection, *buffer, c.openFailure), c.text);
    }
}

// The labels become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, TapeRejectionReason, ::testing::ValuesIn(kRejectionCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The parameterized suite is registered as Files/TapeRejectionReason, so this plain test can share
// the name.
TEST(TapeRejectionReason, AgreesWithTheHeaderCheckOnEveryTypeByteAndCut) {
    const Bytes tape = makeTape(TapeSpec{.body = {0x3E, 0x01, 0xC9}});
    for (unsigned type = 0; type < 256; ++type) {
        Bytes file = tape;
        file[kTypeOffset] = static_cast<std::uint8_t>(type);
        // The 25-byte tape gives lengths 0 to 25, both ends included. Cuts of nine bytes or fewer
        // lose the type byte at offset 9, so there the type must make no difference.
        for (std::size_t length = 0; length <= file.size(); ++length) {
            const auto buffer = fileBufferOf(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
            TapeHeader header;
            EXPECT_EQ(decodeHeader(*buffer, header), !tapeRejection(*buffer, std::nullopt).has_value())
                << "type " << type << ", " << length << " bytes";
        }
    }
}

TEST(ReadInput, SaysWhyAFileDidNotOpen) {
    TempDir dir;
    auto buffer = std::make_unique<FileBuffer>();
    const std::optional<platform::OpenFailure> missing = readInput(dir.file("missing.lvt"), *buffer);
    // Stops here when no failure came back, since the lines below dereference the optional.
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->problem, platform::OpenProblem::Missing);
    EXPECT_EQ(missing->reason, "No such file or directory");

    // Here the parent folder is what does not exist, and that must count as Missing too.
    const std::optional<platform::OpenFailure> inMissingFolder = readInput(dir.file("missing.lvt/inside"), *buffer);
    ASSERT_TRUE(inMissingFolder.has_value());
    EXPECT_EQ(inMissingFolder->problem, platform::OpenProblem::Missing);

    // The buffer from the failed reads is used again: a file that opens must report no failure.
    writeBytes(dir.file("tape.lvt"), makeTape(TapeSpec{.body = {0xC9}}));
    EXPECT_FALSE(readInput(dir.file("tape.lvt"), *buffer).has_value());
}

}  // namespace
}  // namespace tapelist::testing
