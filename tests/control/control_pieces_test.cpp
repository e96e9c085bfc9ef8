// A control file read in pieces: the parser given a text in two pieces cut
// at every place reads what it reads of the whole text, and real files
// larger than a piece keep their lines across the cuts (a CR at the end of
// a piece and its LF after it, UTF-8 sequences cut in two, a line longer
// than a piece, includes inside a file read in pieces), the size limit and
// files whose size changes from what the system said.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "control/control_files.h"
#include "control/control_parser.h"
#include "program_runner.h"

namespace tapelist {
namespace {

using testing::TempDir;

// Everything the guide holds, one entry a line, with the line it came from.
std::string described(const Guide& guide) {
    std::ostringstream out;
    for (const GuideRange& r : guide.ranges)
        out << "range " << int(r.kind) << " " << r.first << "-" << r.last << " " << int(r.bytesPerLine) << " "
            << r.palette << " @" << r.origin.file << ":" << r.origin.line << "\n";
    for (const GuideName& n : guide.names)
        out << "name " << n.address() << " " << n.name() << " [" << n.meaning() << "] " << n.meaningListed() << " @"
            << n.origin().file << ":" << n.origin().line << "\n";
    for (const GuideComments* list : {&guide.comments, &guide.lineComments})
        for (const GuideComment& c : *list)
            out << (list == &guide.comments ? "comment " : "end ") << c.address() << " [" << c.text() << "] @"
                << list->originOf(&c).file << ":" << c.line() << "\n";
    for (const GuideNumber& n : guide.numbers) out << "number " << n.address << " @" << n.origin.line << "\n";
    out << guide.deep << guide.gaps << guide.text << guide.xref << guide.koi7 << " " << guide.bytesPerLine << "\n";
    return out.str();
}

// The guide, or the error, of text given whole or in pieces cut at the
// places given (each piece starts with what the one before left).
std::string parsedInPieces(const std::string& text, const std::vector<std::size_t>& cuts) {
    Guide guide;
    try {
        ControlTextParser parser(guide.startOfFile("game.ctl").file, guide, nullptr, text.size());
        std::size_t from = 0;
        for (const std::size_t cut : cuts) {
            // A copy of its own, gone after the call, as a buffer used again is.
            const std::string piece = text.substr(from, cut - from);
            from = cut - parser.parse(piece, false);
        }
        const std::string piece = text.substr(from);
        parser.parse(piece, true);
    } catch (const ControlError& error) {
        return error.what();
    }
    return described(guide);
}

// Lines of every kind, with every line end, a byte order mark, UTF-8 and a
// "# NAME: meaning" remark whose name line may fall into the next piece.
const std::string kMixedText =
    "\xEF\xBB\xBF# game\r\n"
    "c 4000\r"
    "b 4010-401F 16\n"
    "  # Main: where it starts\n"
    "l 4000 Main\r\n"
    "l 4001 Other ; said here\n"
    "; 4000 \xD0\xB6\xD1\x83\xD0\xBA on the screen\r"
    "e 4003 ends\n"
    "\n"
    "n 4005\r\n"
    "g 4020-402F 2 8F\n"
    "deep\r"
    "bytes 12\n"
    "t 4030-403F";

TEST(ControlTextInPieces, EveryCutReadsWhatTheWholeTextReads) {
    const std::string whole = parsedInPieces(kMixedText, {});
    ASSERT_NE(whole.find("name 16384 Main [where it starts] 0 @0:5"), std::string::npos) << whole;
    ASSERT_NE(whole.find("range 2 16432-16447 8 -1 @0:14"), std::string::npos) << whole;
    for (std::size_t cut = 0; cut <= kMixedText.size(); ++cut) {
        SCOPED_TRACE(::testing::Message() << "cut at " << cut);
        EXPECT_EQ(parsedInPieces(kMixedText, {cut}), whole);
    }
    // Three pieces: the middle one may hold no whole line.
    for (std::size_t cut = 0; cut + 7 <= kMixedText.size(); ++cut) {
        SCOPED_TRACE(::testing::Message() << "cuts at " << cut << " and " << cut + 7);
        EXPECT_EQ(parsedInPieces(kMixedText, {cut, cut + 7}), whole);
    }
}

TEST(ControlTextInPieces, ErrorsNameTheSameLineWhereverTheCutFalls) {
    const std::string badUtf8 = "c 4000\r\n; 4000 ok \xD0\xB6\n; 4001 \xD0\x41 broken\nc 4001\n";
    const std::string badWord = "# one\rc 4000\r\n\nMvi 4000\n";
    for (std::size_t cut = 0; cut <= badUtf8.size(); ++cut)
        EXPECT_EQ(parsedInPieces(badUtf8, {cut}), "game.ctl:3: the line is not ASCII or UTF-8 text") << cut;
    for (std::size_t cut = 0; cut <= badWord.size(); ++cut)
        EXPECT_NE(parsedInPieces(badWord, {cut}).find("game.ctl:4: 'Mvi' is not a directive"), std::string::npos) << cut;
}

// Notes each include line's name and line instead of reading a file.
class NotedIncludes final : public IncludeReader {
public:
    void include(std::string_view fileName, const GuideOrigin& from, Guide&) override {
        noted += std::string(fileName) + "@" + std::to_string(from.line) + "\n";
    }
    std::string noted;
};

std::string parsedWithIncludes(const std::string& text) {
    Guide guide;
    NotedIncludes includes;
    try {
        parseControlText(text, "game.ctl", guide, &includes);
    } catch (const ControlError& error) {
        return error.what();
    }
    return described(guide) + includes.noted;
}

TEST(ControlTextInPieces, TheCommonLinesReadAtOnceAsTheGeneralReaderReadsThem) {
    // A space at the end leaves each line to the general reader, which
    // takes it as the same line.
    const char* const lines[] = {
        "c 0000-FFFF", "b 4000-4001 64", "b 4000-4001 7", "t 0000-0000", "w 1234-5678", "p FFFF-FFFF",
        "d 0100-0200", "deep", "gaps", "text", "xref", "koi7", "include more.ctl", "include\tmore.ctl\t",
        "include  a b ", "c 1000-0FFF", "b 4000-4001 0", "b 4000-4001 65", "b 4000-4001 1x", "b 4000-4001 08",
        "g 4000-4001", "t 400G-4001", "n 4000-4001", "Deep", "dee", "include", "include\t", "c 0x40-4000"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::string text = std::string("# x\n") + line + "\nc 4000\n";
        const std::string general = std::string("# x\n") + line + " \nc 4000\n";
        EXPECT_EQ(parsedWithIncludes(text), parsedWithIncludes(general));
    }
    EXPECT_EQ(parsedWithIncludes("include  more.ctl \r\ndeep\n"), "10000 0\nmore.ctl@1\n");
}

TEST(ControlTextInPieces, RangeLinesInARowReadAsTheGeneralReaderReadsThem) {
    // The lines after a range line are read straight from the text while
    // they have the plain range shapes: each shape after one, with every
    // line end, in one piece and cut at every place. A space at the end of
    // each line leaves them all to the general reader.
    const char* const lines[] = {
        "c 0000-FFFF", "b 4000-4001 64", "b 4000-4001 7", "b 4000-4001 08", "b 4000-4001 0", "b 4000-4001 65",
        "b 4000-4001 1x", "b 4000-4001 100", "b 4000-4001 5 6", "t 0000-0000", "w 1234-5678", "p FFFF-FFFF",
        "d 0100-0200", "c 1000-0FFF", "c abcd-ABCD", "g 4000-4001", "g 4000-4001 2", "t 400G-4001", "n 4000-4001",
        "c 4000", "c 4000-4001-", "x 4000-4001", "c 4000-400\xC4", "c 4000-4001\t", "c\t4000-4001", "#4000-4001"};
    for (const char* line : lines)
        for (const std::string end : {"\n", "\r", "\r\n"}) {
            SCOPED_TRACE(::testing::Message() << line << ", end " << int(end[0]) << " " << end.size());
            const std::string text = "c 4000-4001" + end + line + end + "c 4002-4003" + end + "l 4000 Main" + end;
            const std::string general = "c 4000-4001 " + end + line + " " + end + "c 4002-4003 " + end + "l 4000 Main" + end;
            const std::string expected = parsedWithIncludes(general);
            EXPECT_EQ(parsedWithIncludes(text), expected);
            for (std::size_t cut = 0; cut <= text.size(); ++cut) EXPECT_EQ(parsedInPieces(text, {cut}), expected) << cut;
        }
}

TEST(ControlTextInPieces, EveryByteInEveryPlaceOfARangesDigits) {
    // "c 1234-9ABC" with one digit replaced by each byte: a digit gives its
    // value, any other byte an error (a line end splits the line, a space
    // or tab ends the address early, and "-" and "$" are of the address's
    // other forms).
    for (int byte = 0; byte < 256; ++byte)
        for (const std::size_t place : {2u, 3u, 4u, 5u, 7u, 8u, 9u, 10u}) {
            const char c = static_cast<char>(byte);
            if (c == '\n' || c == '\r' || c == ' ' || c == '\t' || c == '-' || c == '$') continue;
            SCOPED_TRACE(::testing::Message() << "byte " << byte << " at " << place);
            std::string line = "c 1234-9abc";
            line[place] = c;
            const std::string got = parsedWithIncludes(line + "\n");
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                        : -1;
            if (digit < 0) {
                EXPECT_EQ(got.rfind("game.ctl:1: ", 0), 0u) << got;
                continue;
            }
            int first = 0x1234, last = 0x9ABC;
            int& changed = place < 6 ? first : last;
            const int shift = 4 * (3 - static_cast<int>(place < 6 ? place - 2 : place - 7));
            changed = (changed & ~(0xF << shift)) | digit << shift;
            if (last < first) {
                EXPECT_NE(got.find("ends before it starts"), std::string::npos) << got;
                continue;
            }
            EXPECT_EQ(got.substr(0, got.find(" @")),
                      "range 0 " + std::to_string(first) + "-" + std::to_string(last) + " 8 -1") << got;
        }
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFiles(const std::vector<std::string>& names) {
    Guide guide;
    try {
        readControlFiles(names, {}, guide);
    } catch (const ControlError& error) {
        return error.what();
    }
    return described(guide);
}

// A # line that fills the text up to `length` bytes, its end not counted.
std::string paddedRemark(std::size_t length) {
    std::string remark(length, '-');
    remark[0] = '#';
    return remark;
}

TEST(ControlFileInPieces, LineEndsAtTheEndOfAPiece) {
    // The first line's end falls at each place around the end of the first
    // piece, its CR there and its LF at the start of the next.
    TempDir dir;
    const std::string path = dir.file("game.ctl");
    for (const char* end : {"\n", "\r", "\r\n"})
        for (std::size_t length = kControlPiece - 3; length <= kControlPiece + 1; ++length) {
            SCOPED_TRACE(::testing::Message() << "end " << int(end[0]) << " after " << length << " bytes");
            writeFile(path, paddedRemark(length) + end + "c 4000\r\nl 4000 Main\rc 4001\n");
            const std::string got = readFiles({path});
            EXPECT_NE(got.find("range 0 16384-16384 8 -1 @0:2\nrange 0 16385-16385 8 -1 @0:4\n"), std::string::npos) << got;
            EXPECT_NE(got.find("name 16384 Main [] 0 @0:3"), std::string::npos) << got;
        }
}

TEST(ControlFileInPieces, Utf8CutByThePieceEnd) {
    TempDir dir;
    const std::string path = dir.file("game.ctl");
    const std::string zhe = "\xD0\xB6";
    for (std::size_t lead = kControlPiece - 10; lead <= kControlPiece + 1; ++lead) {
        SCOPED_TRACE(::testing::Message() << "a two-byte letter at " << lead);
        // "; 4000 " and letters, so that one of them starts at `lead`.
        const std::string comment = "; 4000 " + std::string(lead - 7 - 12, 'a');
        writeFile(path, paddedRemark(11) + "\n" + comment + zhe + zhe + "\nc 4000\n");
        const std::string kept = comment.substr(7) + zhe + zhe;
        EXPECT_NE(readFiles({path}).find(std::string(1, '[').append(kept).append("] @0:2\n")), std::string::npos);
        // A broken sequence across the cut is found all the same.
        writeFile(path, paddedRemark(11) + "\n" + comment + "\xD0" + "A\nc 4000\n");
        EXPECT_EQ(readFiles({path}), path + ":2: the line is not ASCII or UTF-8 text");
    }
}

TEST(ControlFileInPieces, LinesLongerThanAPiece) {
    TempDir dir;
    const std::string path = dir.file("game.ctl");
    const std::string longText = std::string(3 * kControlPiece + 5, 'w');
    const std::string longerText = std::string(5 * kControlPiece, 'v');
    writeFile(path, "c 4000\n; 4001 " + longText + "\r\n" + paddedRemark(kControlPiece / 2) + "\re 4002 " + longerText +
                        "\nc 4003");
    const std::string got = readFiles({path});
    EXPECT_NE(got.find("comment 16385 [" + longText + "] @0:2\n"), std::string::npos);
    EXPECT_NE(got.find("end 16386 [" + longerText + "] @0:4\n"), std::string::npos);
    EXPECT_NE(got.find("range 0 16387-16387 8 -1 @0:5\n"), std::string::npos);
}

TEST(ControlFileInPieces, TheSizeLimitInsideAPiece) {
    TempDir dir;
    const std::string path = dir.file("game.ctl");
    // Lines of 12 bytes up to the limit exactly, then one byte more.
    std::string text;
    while (text.size() + 12 <= kLargestControlFile) text += "c 4000-4001\n";
    text += std::string(kLargestControlFile - text.size(), '\n');
    writeFile(path, text);
    EXPECT_NE(readFiles({path}).find("range 0 16384-16385 8 -1 @0:349525\n"), std::string::npos);
    writeFile(path, text + "#");
    EXPECT_EQ(readFiles({path}), path + ": the control file is larger than 4 MiB");
    // An included file: the whole run is held to the limit.
    writeFile(path, text.substr(0, text.size() - 64));
    writeFile(dir.file("main.ctl"), "include game.ctl\ninclude game.ctl\n");
    EXPECT_EQ(readFiles({dir.file("main.ctl")}),
              dir.file("main.ctl") + ":2: 'game.ctl': the control files of this run come to more than 4 MiB, repeated "
                                     "includes counted (is a file included again and again?)");
}

TEST(ControlFileInPieces, IncludesInsideAFileReadInPieces) {
    TempDir dir;
    // The include line is cut by the end of the first piece; the included
    // file is itself read in pieces, and read again from the disk when it
    // is included a second time.
    const std::string big = paddedRemark(kControlPiece + 100) + "\nl 4000 Main\nc 4001\n";
    writeFile(dir.file("big.ctl"), big);
    const std::string include = "include big.ctl\r\n";
    const std::string main =
        paddedRemark(kControlPiece - 8) + "\n" + include + "c 4002\n" + paddedRemark(kControlPiece) + "\n" + include + "c 4003\n";
    writeFile(dir.file("main.ctl"), main);
    const std::string got = readFiles({dir.file("main.ctl")});
    EXPECT_NE(got.find("range 0 16385-16385 8 -1 @1:3\n"
                       "range 0 16386-16386 8 -1 @0:3\n"
                       "range 0 16385-16385 8 -1 @1:3\n"
                       "range 0 16387-16387 8 -1 @0:6\n"),
              std::string::npos)
        << got;
    EXPECT_NE(got.find("name 16384 Main [] 0 @1:2\n"), std::string::npos) << got;
    // An error in the included file, read the second time.
    writeFile(dir.file("big.ctl"), big + "Mvi\n");
    EXPECT_NE(readFiles({dir.file("main.ctl")}).find(dir.file("big.ctl") + ":4: 'Mvi' is not a directive"), std::string::npos);
}

TEST(ControlFileInPieces, FilesLargerOrSmallerThanTheSystemSays) {
    // Linux gives files in /proc the size 0 and most files in /sys the size
    // 4096, whatever they hold: the reader reads what there is.
    if (!std::filesystem::exists("/proc/self/comm") || !std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "no /proc or /sys here";
    // "tapelist_tests\n": larger than its size 0.
    EXPECT_TRUE(readFiles({"/proc/self/comm"}).starts_with("/proc/self/comm:1: 'tapelist_tests' is not a directive"));
    // "always [madvise] never" or the like: smaller than its size 4096.
    const std::string got = readFiles({"/sys/kernel/mm/transparent_hugepage/enabled"});
    EXPECT_EQ(got.substr(0, 48), "/sys/kernel/mm/transparent_hugepage/enabled:1: '") << got;
    EXPECT_NE(got.find("' is not a directive"), std::string::npos) << got;
}

}  // namespace
}  // namespace tapelist
