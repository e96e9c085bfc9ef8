// The input file name in the first comment line of the listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"
#include "listing/dialects.h"
#include "listing/name_echo.h"
#include "pipeline.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// ";{Декомпільований файл: '" in Windows-1251: 25 bytes.
const std::string kFirstLineHead =
    ";{\xC4\xE5\xEA\xEE\xEC\xEF\xB3\xEB\xFC\xEE\xE2\xE0\xED\xE8\xE9 \xF4\xE0\xE9\xEB: '";

std::string echoed(std::string_view name) {
    LineText text;
    appendEchoedName(text, name, 0);
    return std::string(text.view());
}

std::string u8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Windows hands the programs their arguments in the ANSI code page, so a
// name there is never read as UTF-8.
#if defined(_WIN32)
constexpr bool kNamesMayBeUtf8 = false;
#else
constexpr bool kNamesMayBeUtf8 = true;
#endif

struct EchoCase {
    const char* what;
    std::string name;
    std::string expected;
};

TEST(NameEcho, ControlBytesBecomeQuestionMarks) {
    const EchoCase cases[] = {
        {"plain ASCII", "game.lvt", "game.lvt"},
        {"spaces and punctuation stay", "my game (1)!.lvt", "my game (1)!.lvt"},
        {"line feed", "a\nb.lvt", "a?b.lvt"},
        {"carriage return and line feed", "a\r\nb.lvt", "a??b.lvt"},
        {"NUL", std::string("a\0b.lvt", 7), "a?b.lvt"},
        {"end of file mark 0x1A", "a\x1A" "b", "a?b"},
        {"tab and 0x1F", "\t\x1F", "??"},
        {"DEL", "a\x7F" "b", "a?b"},
        // Not UTF-8: the bytes as they are, still without control bytes.
        {"Windows-1251 bytes", "\xE3\xF0\xE0.lvt", "\xE3\xF0\xE0.lvt"},
        {"truncated sequence", "ab\xD0", "ab\xD0"},
        {"overlong slash", "\xC0\xAF" "x", "\xC0\xAF" "x"},
        {"encoded surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"mixed with valid UTF-8", u8(u8"г") + "\xFF\n", "\xD0\xB3\xFF?"},
        {"control bytes among bytes that are not UTF-8", std::string("\xFF\x7F\x00\x1A\r", 5), "\xFF????"},
    };
    for (const EchoCase& c : cases) EXPECT_EQ(echoed(c.name), c.expected) << c.what;
}

TEST(NameEcho, Utf8NamesAreConvertedToTheCodePage) {
    if (!kNamesMayBeUtf8) GTEST_SKIP() << "names are never UTF-8 here";
    const EchoCase cases[] = {
        {"Cyrillic", u8(u8"гра.lvt"), "\xE3\xF0\xE0.lvt"},
        {"Ukrainian letters", u8(u8"ЇжакҐєі"), "\xAF\xE6\xE0\xEA\xA5\xBA\xB3"},
        {"euro sign is in the code page", u8(u8"€5.lvt"), "\x88" "5.lvt"},
        {"Polish l is not", u8(u8"ła.lvt"), "?a.lvt"},
        {"four-byte character is one ?", u8(u8"😀.lvt"), "?.lvt"},
        {"C1 control U+0085 is not in the code page", u8(u8"a\u0085b"), "a?b"},
        {"control bytes in a converted name", u8(u8"г\nа"), "\xE3?\xE0"},
    };
    for (const EchoCase& c : cases) EXPECT_EQ(echoed(c.name), c.expected) << c.what;
}

TEST(NameEcho, EveryCharacterOfTheUpperHalfMapsToItsByte) {
    if (!kNamesMayBeUtf8) GTEST_SKIP() << "names are never UTF-8 here";
    // The 127 characters of 0x80..0xFF (0x98 has none), from the code page.
    const std::string upperHalf = u8(
        u8"\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A\u040C\u040B\u040F"
        u8"\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u2122\u0459\u203A\u045A\u045C\u045B\u045F"
        u8"\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7\u0401\u00A9\u0404\u00AB\u00AC\u00AD\u00AE\u0407"
        u8"\u00B0\u00B1\u0406\u0456\u0491\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB\u0458\u0405\u0455\u0457"
        u8"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    std::string expected;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (b != 0x98) expected += static_cast<char>(b);
    EXPECT_EQ(echoed(upperHalf), expected);
}

// The first line of the listing of a small tape listed under the name.
std::string listedUnder(const std::string& name) {
    return listTape(makeTape({.body = {0xC9}}), kKr580Dialect, "", name);
}

// A control file's text echoes the same whole (echoedText, which copies
// runs of printable ASCII at once) and character by character
// (appendEchoedText): every byte value between ASCII, at each end, and
// UTF-8 sequences whole, cut and malformed; and echoesAsItStands says
// which texts need no echo.
TEST(NameEcho, TextEchoedWholeAsCharacterByCharacter) {
    auto byCharacter = [](std::string_view text) {
        LineText line;
        appendEchoedText(line, text);
        return std::string(line.view());
    };
    std::vector<std::string> texts = {"", "plain words, 1 2 3", u8(u8"Рахунок: 0"), u8(u8"a€b😀c"),
                                      "Ð", "abÐ", "â", "À¯" "x", "í " "y"};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        texts.push_back(std::string(1, c));
        texts.push_back(std::string("ab") + c + "cd");
        texts.push_back(std::string("ab") + c);
        texts.push_back(std::string(1, c) + "ab" + u8(u8"г"));
        // Among runs read eight bytes at a time, and 32 at a time.
        for (const std::size_t place : {0, 7, 8, 9, 15, 16, 23}) {
            std::string run(24, 'w');
            run[place] = c;
            texts.push_back(run);
        }
        for (const std::size_t place : {0, 8, 17, 31, 32, 39, 40, 63, 70}) {
            std::string run(71, 'w');
            run[place] = c;
            texts.push_back(run);
        }
        // And 64 at a time, in each part of a block of 64 and past the blocks.
        for (const std::size_t place : {64, 79, 80, 100, 127, 128, 143, 191, 192, 200, 209}) {
            std::string run(210, 'w');
            run[place] = c;
            texts.push_back(run);
        }
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(echoedText(text), byCharacter(text)) << text;
        // A text that echoes as it stands is its own echo, and only such a text.
        EXPECT_EQ(echoesAsItStands(text), echoedText(text) == text) << text;
    }
}

TEST(NameEcho, FirstLineOfTheListing) {
    const std::string listing = listedUnder("a\nb.lvt");
    EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), kFirstLineHead + "a?b.lvt'}\r\n");
}

// The first line holds at most 255 bytes: 25 of head, the echo, and the 4
// of "'}\r\n", which a long name never pushes out. 226 bytes fill the line.
TEST(NameEcho, LongNameIsCutBeforeTheClosingAndLineEnd) {
    struct Case {
        std::string name;
        std::string echo;
    };
    const Case cases[] = {
        {std::string(225, 'n'), std::string(225, 'n')},
        {std::string(226, 'n'), std::string(226, 'n')},
        {std::string(227, 'n'), std::string(226, 'n')},
        {std::string(230, 'n'), std::string(226, 'n')},
        {std::string(254, 'n') + "END", std::string(226, 'n')},
        {std::string(1000, 'n'), std::string(226, 'n')},
        // Control bytes past the cut are not echoed; before it they are "?".
        {std::string(225, 'n') + "\r\n", std::string(225, 'n') + "?"},
        // Cut after whole characters: 226 Cyrillic letters, 452 bytes of UTF-8.
        {[] {
             std::string name;
             for (int i = 0; i < 300; ++i) name += u8(u8"я");
             return name;
         }(),
         kNamesMayBeUtf8 ? std::string(226, '\xFF') : std::string(226, '\xD1')},
        // A name that is not UTF-8 is cut by its bytes.
        {std::string(300, '\xFF'), std::string(226, '\xFF')},
    };
    for (const Case& c : cases) {
        const std::string listing = listedUnder(c.name);
        const std::size_t lineEnd = listing.find("\r\n") + 2;
        EXPECT_EQ(listing.substr(0, lineEnd), kFirstLineHead + c.echo + "'}\r\n") << c.name.size();
        EXPECT_EQ(listing.substr(lineEnd, 3), ";{\xD4") << c.name.size();  // ";{Формат LVT}"
    }
}

TEST(NameEcho, KeepsTheRoomItIsAskedToLeave) {
    for (std::size_t keepFree : {std::size_t{0}, std::size_t{4}, std::size_t{254}, std::size_t{255}, std::size_t{300}}) {
        LineText text;
        appendEchoedName(text, std::string(400, 'x'), keepFree);
        EXPECT_EQ(text.length, keepFree < 255 ? 255 - keepFree : 0) << keepFree;
    }
}

TEST(NameEcho, ConversionComesBeforeTheCut) {
    if (!kNamesMayBeUtf8) GTEST_SKIP() << "names are never UTF-8 here";
    // 150 Cyrillic letters are 300 bytes of UTF-8 but 150 in the listing.
    std::string name;
    for (int i = 0; i < 150; ++i) name += u8(u8"я");
    const std::string listing = listedUnder(name);
    EXPECT_EQ(listing.substr(0, 25 + 150 + 4), kFirstLineHead + std::string(150, '\xFF') + "'}\r\n");
}

// The real programs, started with file names that Linux allows.
TEST(NameEchoThroughTheProgram, LineBreakAndCyrillicNames) {
    struct Case {
        std::string fileName;
        std::string echo;
    };
    const Case cases[] = {
        {"a\nb.lvt", "a?b.lvt"},
        {"x\r\ninclude 'y'\r\n.lvt", "x??include 'y'??.lvt"},
        {u8(u8"гра.lvt"), "\xE3\xF0\xE0.lvt"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir.file(c.fileName), makeTape({.body = {0x3E, 0x07, 0xC9}}));
        for (const std::string& program : {stdProgram(), algProgram()}) {
            RunResult result = runProgram(program, {c.fileName}, dir.path());
            ASSERT_EQ(result.exitStatus, 0) << result.standardError;
            const auto bytes = readBytes(dir.file("Project.asm"));
            const std::string listing(bytes.begin(), bytes.end());
            EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), kFirstLineHead + c.echo + "'}\r\n")
                << program;
            // The name never adds a line: the second line is the format comment.
            EXPECT_EQ(listing.substr(listing.find('\n') + 1, 3), ";{\xD4") << program;
        }
    }
}

}  // namespace
}  // namespace tapelist::testing
