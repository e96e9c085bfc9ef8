// Reading control files: each directive in each of its forms, the comment
// and blank lines, and one message for each rule a line can break.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "control/address_text.h"
#include "control/control_parser.h"
#include "control/name_rules.h"
#include "golden.h"

namespace tapelist {
namespace {

// The guide as one line per entry, in the order given: "b 4000-4007 8",
// "l 4000 Main", "; 4000 text", "deep".
std::string described(const Guide& guide) {
    std::ostringstream out;
    // hex and uppercase stay set on the stream, so a field printed in decimal has to switch back
    // to hex, or the next address would come out in decimal. Nothing is padded: address 0x10
    // prints as 10.
    out << std::hex << std::uppercase;
    // Indexed by the numeric value of RangeKind, so the letters must stand in the order of the
    // enumerators. A new kind needs its letter at the matching place, or the lookup below prints
    // another kind's letter or reads past the array.
    const char kinds[] = {'c', 'b', 't', 'w', 'p', 'g', 'd'};
    // Entries come out grouped by sort, not by their place in the text: ranges first, then names,
    // the two sorts of comments, numbers and switches. An expected text therefore starts with its
    // ranges even where a name was read before them, as in CrAloneEndsALine.
    for (const GuideRange& r : guide.ranges) {
        // Both ends are printed even for a single address, so "c 4010" comes out as "c 4010-4010".
        out << kinds[static_cast<int>(r.kind)] << ' ' << r.first << '-' << r.last;
        // Text and words refuse a count, so it is printed for these two kinds. A b line without a
        // count shows 8, which makes the default visible to the tests. int{} prints a number even
        // if the field is a character type.
        if (r.kind == RangeKind::bytes || r.kind == RangeKind::graphics)
            out << ' ' << std::dec << int{r.bytesPerLine} << std::hex;
        // A negative palette means that none was given. 0 is a real value: 0x00 on a g line prints
        // as P0.
        if (r.palette >= 0) out << " P" << r.palette;
        // The line number is decimal, so a range on the eleventh line ends in @11, not @B.
        out << " @" << std::dec << r.origin.line << std::hex << '\n';
    }
    // A meaning written on the l line itself prints as "; [text]", one taken from a # line
    // directly above as "{text}", and an empty one not at all. Names keep the place where their
    // address was first named: in RenamedToShorterLongerAndTheSame, 4001 stays second although it
    // gets its last name after 4002 and 4003.
    for (const GuideName& n : guide.names)
        out << "l " << n.address() << ' ' << n.name() << (n.meaning().empty() ? "" : (n.meaningListed() ? " ; [" : " {") + std::string(n.meaning()) + (n.meaningListed() ? "]" : "}")) << '\n';
    // The brackets make the ends of the text visible: spaces around it are dropped while those
    // inside stay, and a comment without text shows as [].
    for (const GuideComment& c : guide.comments) out << "; " << c.address() << " [" << c.text() << "]\n";
    for (const GuideComment& c : guide.lineComments) out << "e " << c.address() << " [" << c.text() << "]\n";
    for (const GuideNumber& n : guide.numbers) out << "n " << n.address << " @" << std::dec << n.origin.line << std::hex << '\n';
    if (guide.deep) out << "deep\n";
    if (guide.gaps) out << "gaps\n";
    if (guide.text) out << "text\n";
    return out.str();
}

// Reads one text into a new Guide, so no case sees entries of another. A broken rule leaves as a
// ControlError, which errorOf() turns into its message.
Guide parsed(const std::string& text) {
    Guide guide;
    // "game.ctl" is the name that the expected messages begin with. The null last argument means
    // there is no reader for other files, which is why an include line answers "include is not
    // available here".
    parseControlText(text, "game.ctl", guide, nullptr);
    // Checking the names is a step of its own after the text has been read; a caller that leaves
    // it out, as the copied-guide test does, gets the guide without it.
    checkGuideNames(guide);
    return guide;
}

// The message of the ControlError the text raises, "" when it reads.
std::string errorOf(const std::string& text) {
    try {
        // The guide is dropped, as only the exception matters here. An exception of another type
        // is not caught and makes gtest fail the test.
        parsed(text);
    } catch (const ControlError& error) {
        return error.what();
    }
    // A rule that is not enforced gives "" here, so its case fails by comparing the expected
    // message with an empty one.
    return "";
}

// guide is the expected output of described(), not control text: it has the @line marks, brackets
// and grouping that described() adds. label becomes the gtest name and may hold only letters,
// digits and underscores.
struct ReadCase {
    const char* label;
    std::string text;
    std::string guide;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ReadCase.
// Without it gtest would print the struct as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

// The plain TESTs further down use the same suite name but not this class. The cases here run as
// Directives/ControlFileReads, so gtest keeps the two suites apart.
class ControlFileReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ControlFileReads, IntoTheGuide) { EXPECT_EQ(described(parsed(GetParam().text)), GetParam().guide); }

INSTANTIATE_TEST_SUITE_P(
    Directives, ControlFileReads,
    ::testing::Values(
        ReadCase{"CodeStart", "c 4010\n", "c 4010-4010 @1\n"},
        ReadCase{"CodeRange", "c 4010-40FF\n", "c 4010-40FF @1\n"},
        ReadCase{"AddressForms", "b $4010-0x4020\nt 0X10-ff\n", "b 4010-4020 8 @1\nt 10-FF @2\n"},
        ReadCase{"AddressDigitCounts", "c 04010-00004020\nc fFfF\nb 0x0001-$00ff 3\nc 4000-4001\nc 123-1234\n",
                 "c 4010-4020 @1\nc FFFF-FFFF @2\nb 1-FF 3 @3\nc 4000-4001 @4\nc 123-1234 @5\n"},
        ReadCase{"BytesPerLine", "b 4000-4007 1\nb 4000-4007 64\n", "b 4000-4007 1 @1\nb 4000-4007 64 @2\n"},
        ReadCase{"WordsAndPointers", "w 4000-4003\np 4004-4007\n", "w 4000-4003 @1\np 4004-4007 @2\n"},
        ReadCase{"Graphics", "g 4000-400F 2\ng 4010-401F 64 C8\ng 4020-4027 1 $0a\ng 4028-4029 4 0x00\n",
                 "g 4000-400F 2 @1\ng 4010-401F 64 PC8 @2\ng 4020-4027 1 PA @3\ng 4028-4029 4 P0 @4\n"},
        ReadCase{"NameMeanings",
                 "# PUTCH:  print the character in A \nl F809 PUTCH\n# a remark\nl F803 GETCH\n"
                 "# KBHIT: not just before\n\nl F812 KBHIT\n#PUTCH2: another name\nl F80C PUTCH2\n"
                 "# BEEP: a beep\nc 4000\nl F81B BEEP\n",
                 "c 4000-4000 @11\nl F809 PUTCH {print the character in A}\nl F803 GETCH\nl F812 KBHIT\n"
                 "l F80C PUTCH2 {another name}\nl F81B BEEP\n"},
        ReadCase{"SpacesAroundTheDash", "t 4000 - 4003\n", "t 4000-4003 @1\n"},
        ReadCase{"Name", "l F809 PUTCH\n", "l F809 PUTCH\n"},
        ReadCase{"Comment", ";  4000   Draws the   board  \n; 4001\n",
                 "; 4000 [Draws the   board]\n; 4001 []\n"},
        ReadCase{"CommentInUtf8", "; 4000 Рахунок: 0\n", "; 4000 [Рахунок: 0]\n"},
        ReadCase{"Switches", "deep\ntext\n", "deep\ntext\n"},
        ReadCase{"GapsSwitch", "gaps\n", "gaps\n"},
        ReadCase{"CommentsBlanksIndentCrLf", "# a comment\r\n\r\n   \t\r\n  c 4000\r\n  # c 5000\r\n",
                 "c 4000-4000 @4\n"},
        // A CR alone ends a line like LF and CR LF do, each of the three once.
        ReadCase{"CrAloneEndsALine", "# names\rl 4000 Main\r; 4000 x\r\rc 4001\r\nc 4002\nc 4003\r",
                 "c 4001-4001 @5\nc 4002-4002 @6\nc 4003-4003 @7\nl 4000 Main\n; 4000 [x]\n"},
        ReadCase{"CrLfAfterCrAlone", "\r\r\n\n\rc 4000\r\n\r", "c 4000-4000 @5\n"},
        ReadCase{"ByteOrderMarkNoFinalLineEnd", "\xEF\xBB\xBF" "c 4000", "c 4000-4000 @1\n"},
        ReadCase{"LaterNameOfAnAddressFreesTheEarlier", "l 4000 Old\nl 4000 New\nl 5000 Old\n",
                 "l 4000 New\nl 5000 Old\n"},
        // A name replaced by a shorter one, a longer one and itself again:
        // each entry keeps its own characters, and those given up name others.
        ReadCase{"RenamedToShorterLongerAndTheSame",
                 "l 4000 LongerName\nl 4000 Ab\nl 4000 Abcdefghijklmnopqrstu\nl 4001 Cd\nl 4000 Abcdefghijklmnopqrstu\n"
                 "l 4001 Efgh\nl 4002 LongerName\nl 4003 Ab\nl 4001 Ij\nl 4004 Cd\n",
                 "l 4000 Abcdefghijklmnopqrstu\nl 4001 Ij\nl 4002 LongerName\nl 4003 Ab\nl 4004 Cd\n"},
        ReadCase{"DataPointers", "d 4000-4007\n", "d 4000-4007 @1\n"},
        ReadCase{"Number", "n 4003\nn $4010\n", "n 4003 @1\nn 4010 @2\n"},
        ReadCase{"EndOfLineComment", "e  4000   the count, in bytes  \ne 4001\ne 4002 Рахунок; 2\n",
                 "e 4000 [the count, in bytes]\ne 4001 []\ne 4002 [Рахунок; 2]\n"},
        ReadCase{"NameWithItsMeaning", "l F809 PUTCH ; print the character in A\nl 4000 Main;start  here \n"
                                       "l 4001 Bare ;\nl 4002 Semi ; a ; b\n",
                 "l F809 PUTCH ; [print the character in A]\nl 4000 Main ; [start  here]\nl 4001 Bare\n"
                 "l 4002 Semi ; [a ; b]\n"},
        // The common shapes "l AAAA NAME" and "; AAAA TEXT", and the lines
        // around them that differ by a character.
        ReadCase{"NameOfTheLongestLength", "l 4000 Nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n", "l 4000 Nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"},
        ReadCase{"NameLinesWithTabsAndTrailingSpaces", "l\t4000 Na\nl 4001\tNb\nl 4002 Nc\t\nl 4003  Nd \n l 4004 Ne\n",
                 "l 4000 Na\nl 4001 Nb\nl 4002 Nc\nl 4003 Nd\nl 4004 Ne\n"},
        ReadCase{"NameAndCommentLinesEndedByCrLf", "l 4000 Na\r\n; 4000 a\r\nl 4001 Nb\r\n",
                 "l 4000 Na\nl 4001 Nb\n; 4000 [a]\n"},
        ReadCase{"LastNameLineWithoutEnd", "c 4000\nl 4001 Last", "c 4000-4000 @1\nl 4001 Last\n"},
        ReadCase{"LastCommentLineWithoutEnd", "c 4000\n; 4001 last", "c 4000-4000 @1\n; 4001 [last]\n"},
        ReadCase{"NameAndCommentAddressesOfThreeAndFiveDigits",
                 "l 123 Three\nl 01234 Five\nl abcd low\n; 123 three\n; 0FFFF five\n; $4000 dollar\n",
                 "l 123 Three\nl 1234 Five\nl ABCD low\n; 123 [three]\n; FFFF [five]\n; 4000 [dollar]\n"},
        ReadCase{"NameLinesOfOtherShapes", "l 4000 Main;start\nl 4001 _u_\nl 4002 Mvi2\nl 4003 L400\nl 4004 L40001\n",
                 "l 4000 Main ; [start]\nl 4001 _u_\nl 4002 Mvi2\nl 4003 L400\nl 4004 L40001\n"},
        ReadCase{"CommentLinesOfOtherShapes", "; 4000\n; 4001 \n; 4002\t\ttab\t\n; 4003-4004 x\n;\t4005 y\n; 4006 \xD0\xB0\n",
                 "; 4000 []\n; 4001 []\n; 4002 [tab]\n; 4003 [-4004 x]\n; 4005 [y]\n; 4006 [\xD0\xB0]\n"},
        ReadCase{"RangeLinesOfTheCommonShapes",
                 "c 4000\nc abcd-ef01\nb 4000-4007\nb 4000-4007 64\nb 4000-4007 08\nt 4000-4000\nw 4000-4001\n"
                 "p 4002-4003\nd 4004-4005\n",
                 "c 4000-4000 @1\nc ABCD-EF01 @2\nb 4000-4007 8 @3\nb 4000-4007 64 @4\nb 4000-4007 8 @5\n"
                 "t 4000-4000 @6\nw 4000-4001 @7\np 4002-4003 @8\nd 4004-4005 @9\n"},
        ReadCase{"RangeLinesOfOtherShapes",
                 "c 4000 \nc\t4001\nc 4002-4003\t\nb 4000-4007  2\nb 4000-4007 3 \nc 123-4567\nc 04000-4001\n"
                 "b 4000-4007 0064\ng 4000-4007 1\n",
                 "c 4000-4000 @1\nc 4001-4001 @2\nc 4002-4003 @3\nb 4000-4007 2 @4\nb 4000-4007 3 @5\n"
                 "c 123-4567 @6\nc 4000-4001 @7\nb 4000-4007 64 @8\ng 4000-4007 1 @9\n"},
        ReadCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.label); });

struct ErrorCase {
    const char* label;
    std::string text;
    std::string message;
};

// Prints the label alone, which also keeps the ill-formed UTF-8 and control bytes in some of the
// texts out of the test output.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }

class ControlFileErrors : public ::testing::TestWithParam<ErrorCase> {};

// The whole message is compared, so rewording one in the parser or in the name rules means
// changing its cases here.
TEST_P(ControlFileErrors, NameTheFileTheLineAndTheProblem) { EXPECT_EQ(errorOf(GetParam().text), GetParam().message); }

INSTANTIATE_TEST_SUITE_P(
    Rules, ControlFileErrors,
    ::testing::Values(
        ErrorCase{"Mnemonic", "# names\n\nl 4010 Mvi\n", "game.ctl:3: 'Mvi' is a mnemonic and cannot name 4010"},
        // Lines ended by a CR alone are counted like any others.
        ErrorCase{"ReservedWordAfterCrLines", "# names\r\rl 4000 inc\r",
                  "game.ctl:3: 'inc' is a word of the assembler and cannot name 4000"},
        ErrorCase{"UnknownDirective", "x 4000\n",
                  "game.ctl:1: 'x' is not a directive (c, b, t, w, p, g, d, l, n, ;, e, include, deep, gaps, text, xref, koi7, bytes)"},
        ErrorCase{"NotHex", "c 40G0\n", "game.ctl:1: '40G0' is not a hexadecimal address"},
        ErrorCase{"AboveFFFF", "c 10000\n", "game.ctl:1: address '10000' is above FFFF"},
        ErrorCase{"FourDigitsThenMore", "c 4000-4001G\n", "game.ctl:1: '4001G' is not a hexadecimal address"},
        ErrorCase{"FourDigitsThenAFifth", "c 4000-40001\n", "game.ctl:1: address '40001' is above FFFF"},
        ErrorCase{"MissingAddress", "b\n", "game.ctl:1: an address is missing"},
        ErrorCase{"DollarWithoutDigits", "c $\n", "game.ctl:1: '$' is not a hexadecimal address"},
        ErrorCase{"Backwards", "b 4010-4000\n", "game.ctl:1: the range 4010-4000 ends before it starts"},
        ErrorCase{"SingleAddressForData", "w 4010\n", "game.ctl:1: a range A-B is needed, not a single address"},
        ErrorCase{"ZeroPerLine", "b 4000-4010 0\n", "game.ctl:1: '0' bytes to a line: give a count from 1 to 64"},
        ErrorCase{"TooManyPerLine", "b 4000-4010 65\n",
                  "game.ctl:1: '65' bytes to a line: give a count from 1 to 64"},
        ErrorCase{"GraphicsWithoutRowBytes", "g 4000-400F\n",
                  "game.ctl:1: graphics need the bytes of a row: g A-B W, W from 1 to 64"},
        ErrorCase{"GraphicsRowTooLong", "g 4000-400F 65\n",
                  "game.ctl:1: '65' bytes to a line: give a count from 1 to 64"},
        ErrorCase{"GraphicsSingleAddress", "g 4000 2\n", "game.ctl:1: a range A-B is needed, not a single address"},
        ErrorCase{"PaletteAboveFF", "g 4000-400F 2 100\n",
                  "game.ctl:1: '100' is not a palette byte: give the value for port C1, 00 to FF"},
        ErrorCase{"PaletteNotHex", "g 4000-400F 2 8G\n",
                  "game.ctl:1: '8G' is not a palette byte: give the value for port C1, 00 to FF"},
        ErrorCase{"PaletteWithoutDigits", "g 4000-400F 2 $\n",
                  "game.ctl:1: '$' is not a palette byte: give the value for port C1, 00 to FF"},
        ErrorCase{"AfterThePalette", "g 4000-400F 2 8F 1\n", "game.ctl:1: unexpected '1' at the end of the line"},
        ErrorCase{"TrailingWords", "c 4000 now\n", "game.ctl:1: unexpected 'now' at the end of the line"},
        ErrorCase{"PerLineOnText", "t 4000-4010 4\n", "game.ctl:1: unexpected '4' at the end of the line"},
        ErrorCase{"NameMissing", "l 4000\n", "game.ctl:1: a name is missing after the address"},
        ErrorCase{"NameWithSpace", "l 4000 Two words\n", "game.ctl:1: unexpected 'words' at the end of the line"},
        ErrorCase{"NameTaken", "l 4000 Main\nl 4100 Main\n", "game.ctl:2: 'Main' already names 4000"},
        ErrorCase{"OwnLabelForm", "l 4000 L4001\n",
                  "game.ctl:1: 'L4001' has the form of the listing's own labels and cannot name 4000"},
        ErrorCase{"IncludeWithoutReader", "include other.ctl\n", "game.ctl:1: include is not available here"},
        ErrorCase{"IncludeWithoutName", "include\n", "game.ctl:1: a file name is missing after include"},
        ErrorCase{"NotUtf8", "; 4000 \xC0\xE1\n", "game.ctl:1: the line is not ASCII or UTF-8 text"},
        ErrorCase{"NumberOfARange", "n 4000-4001\n", "game.ctl:1: unexpected '-4001' at the end of the line"},
        ErrorCase{"NumberWithoutAddress", "n\n", "game.ctl:1: an address is missing"},
        ErrorCase{"DataPointersOfOneAddress", "d 4000\n", "game.ctl:1: a range A-B is needed, not a single address"},
        ErrorCase{"EndOfLineCommentWithoutAddress", "e\n", "game.ctl:1: an address is missing"},
        ErrorCase{"MeaningWithoutName", "l 4000 ; the start\n", "game.ctl:1: a name is missing after the address"},
        ErrorCase{"MeaningAfterTwoWords", "l 4000 Two words ; x\n", "game.ctl:1: unexpected 'words ; x' at the end of the line"},
        ErrorCase{"NameOnePastTheLongest", "l 4000 Nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
                  "game.ctl:1: 'Nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is longer than 64 characters and cannot name 4000"},
        ErrorCase{"MnemonicInCapitals", "l 4000 MOV\n", "game.ctl:1: 'MOV' is a mnemonic and cannot name 4000"},
        ErrorCase{"MacroOfAThreeByteForm", "l 4000 lxi_w\n", "game.ctl:1: 'lxi_w' is a mnemonic and cannot name 4000"},
        ErrorCase{"ListingWord", "l 4000 Begin_\n", "game.ctl:1: 'Begin_' is a name the listing uses itself and cannot name 4000"},
        ErrorCase{"AssemblerWord", "c 4000\nl 4000 cpuid\n",
                  "game.ctl:2: 'cpuid' is a word of the assembler and cannot name 4000"},
        ErrorCase{"OwnLabelFormInLowerCase", "l 4000 l400f\n",
                  "game.ctl:1: 'l400f' has the form of the listing's own labels and cannot name 4000"},
        ErrorCase{"NameStartingWithADigit", "l 4000 9lives\n", "game.ctl:1: '9lives' starts with a digit and cannot name 4000"},
        ErrorCase{"NameWithADash", "l 4000 Bad-name\n",
                  "game.ctl:1: 'Bad-name' is not a name (letters, digits and _ only) and cannot name 4000"},
        ErrorCase{"NameInUtf8", "l 4000 \xD0\x86\xD0\xBC\n",
                  "game.ctl:1: '" + std::string(4, '?') + "' is not a name (letters, digits and _ only) and cannot name 4000"},
        ErrorCase{"NameNotUtf8", "l 4000 Ab\xFF\n", "game.ctl:1: the line is not ASCII or UTF-8 text"},
        ErrorCase{"NameAddressOfFiveDigits", "l 12345 Five\n", "game.ctl:1: address '12345' is above FFFF"},
        ErrorCase{"NameAddressNotHex", "l 40G0 Main\n", "game.ctl:1: '40G0' is not a hexadecimal address"},
        ErrorCase{"CommentAddressOfFiveDigits", "; 12345 c\n", "game.ctl:1: address '12345' is above FFFF"},
        ErrorCase{"CommentAddressWithALetterAfter", "; 4000x c\n", "game.ctl:1: '4000x' is not a hexadecimal address"},
        ErrorCase{"CommentWithoutAddress", ";\n", "game.ctl:1: an address is missing"},
        ErrorCase{"RangeBackwardsByOne", "c 4001-4000\n", "game.ctl:1: the range 4001-4000 ends before it starts"},
        ErrorCase{"RangeOfThreeDigitCount", "b 4000-4007 065\n",
                  "game.ctl:1: '065' bytes to a line: give a count from 1 to 64"},
        ErrorCase{"RangeCountNotDecimal", "b 4000-4007 1a\n",
                  "game.ctl:1: '1a' bytes to a line: give a count from 1 to 64"},
        ErrorCase{"RangeCountOnWords", "w 4000-4007 8\n", "game.ctl:1: unexpected '8' at the end of the line"},
        ErrorCase{"RangeWithoutItsEnd", "c 4000-\n", "game.ctl:1: an address is missing"},
        ErrorCase{"RangeEndNotHex", "t 4000-40G0\n", "game.ctl:1: '40G0' is not a hexadecimal address"},
        ErrorCase{"SingleAddressForText", "t 4000\n", "game.ctl:1: a range A-B is needed, not a single address"},
        ErrorCase{"MeaningOfAMnemonic", "l 4000 Mvi ; load\n", "game.ctl:1: 'Mvi' is a mnemonic and cannot name 4000"},
        ErrorCase{"SwitchWithArgument", "deep 1\n", "game.ctl:1: unexpected '1' at the end of the line"},
        ErrorCase{"ControlBytesShownAsQuestionMarks", "q\x01\n",
                  "game.ctl:1: 'q?' is not a directive (c, b, t, w, p, g, d, l, n, ;, e, include, deep, gaps, text, xref, koi7, bytes)"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.label); });

// The line numbers of names and comments, whichever way each line is read
// and ended.
// A guide copied keeps its names while the original reads more that
// rename the same addresses (the two share the characters kept before).
TEST(ControlFileReads, ACopiedGuideKeepsItsNamesAsTheOriginalRenames) {
    // parsed() makes a new Guide on each call, so this test calls parseControlText() itself to
    // read two texts into the same one.
    Guide original;
    parseControlText("l 4000 Qa_first\nl 4001 Qb_second\n", "a.ctl", original, nullptr);
    // The copy has to be taken between the two reads: it must hold the first names while the
    // original goes on to replace them.
    const Guide copy = original;
    parseControlText("l 4000 Qc_other\nl 4001 Qd_again\n", "b.ctl", original, nullptr);
    // Qa_first and Qc_other have eight characters each, so a rename that wrote over shared
    // characters in place would fit without trouble and would show up in the copy here.
    EXPECT_EQ(described(copy), "l 4000 Qa_first\nl 4001 Qb_second\n");
    EXPECT_EQ(described(original), "l 4000 Qc_other\nl 4001 Qd_again\n");
}

TEST(ControlFileReads, NamesAndCommentsKeepTheirLineNumbers) {
    const Guide guide = parsed("l 4000 Na\r; 4000 a\r\n\nl\t4001 Nb\n# x\r\n; 4001\tb\nl 4002 Nc");
    // ASSERT and not EXPECT: the checks below index into both lists, and a missing entry would be
    // read out of range.
    ASSERT_EQ(guide.names.size(), 3u);
    ASSERT_EQ(guide.comments.size(), 2u);
    EXPECT_EQ(guide.names[0].origin().line, 1);
    EXPECT_EQ(guide.names[1].origin().line, 4);
    EXPECT_EQ(guide.names[2].origin().line, 7);
    // described() prints no lines for names and comments, so they are checked here. A comment's
    // origin is asked of the list by index, a name's of the entry itself.
    EXPECT_EQ(guide.comments.originAt(0).line, 2);
    EXPECT_EQ(guide.comments.originAt(1).line, 6);
}

// Every candidate word of FASM's own tables, as written and in capitals,
// named on an l line of the common shape: read, or refused with the
// reason the name rules give, whichever way the line is read.
TEST(ControlFileErrors, EveryCandidateNameAsTheNameRulesSay) {
    std::ifstream in(testing::testData("names/fasm-candidates.txt"));
    // Stops the test if the file cannot be opened; the loop would otherwise run zero times and
    // compare nothing.
    ASSERT_TRUE(in);
    int words = 0;
    for (std::string word; std::getline(in, word);) {
        if (word.empty()) continue;
        ++words;
        std::string upper = word;
        // toupper() is defined only for values of unsigned char and EOF, so a char that may be
        // negative is cast first.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A word without lower-case letters is tried twice with the same spelling; words counts it
        // once.
        for (const std::string& name : {word, upper}) {
            // The expected answer comes from nameProblem() itself. The test therefore shows that
            // the parser applies the name rules to each word, not that the rules are right.
            const std::optional<std::string> problem = nameProblem(name);
            // Builds the message as the parser does: a name of more than 40 characters is quoted
            // by its first 40 with "..." after them, a shorter one in full. No problem means "",
            // which is what errorOf() gives for a text that reads.
            const std::string expected =
                problem ? "game.ctl:2: '" + name.substr(0, 40) + (name.size() > 40 ? "..." : "") + "' " + *problem +
                              " and cannot name 4000"
                        : "";
            // The candidate stands on the second line, behind a valid name for another address,
            // which is why the expected message says game.ctl:2.
            EXPECT_EQ(errorOf("l 4001 Other\nl 4000 " + name + "\n"), expected) << name;
        }
    }
    // Opening the file is not enough: an empty or shortened list would pass the loop, so a minimum
    // of non-empty lines is required.
    EXPECT_GT(words, 20000);  // the file was read
}

TEST(ControlFileErrors, OfTheFirstBrokenLineOnly) {
    EXPECT_EQ(errorOf("c 4000\nc zz\nc yy\n"), "game.ctl:2: 'zz' is not a hexadecimal address");
}

// An empty message means that the guide fits the tape; otherwise it is the full text of the
// ControlError, with the line of the entry that lies outside.
struct FitCase {
    const char* label;
    std::string text;
    std::string message;
};

// Matters most for the cases from manyComments(): 5000 lines of nine characters would put 45,000
// characters into the test output.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.label; }

// count comment lines at 4000..40FF, those at the places given (from 0) at 4100.
std::string manyComments(int count, std::initializer_list<int> outside) {
    // Each comment takes one line, so place i is line i + 1 of the text, which is the number that
    // the expected messages name.
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A place that is not below count is never reached and has no effect.
        const bool out = std::find(outside.begin(), outside.end(), i) != outside.end();
        // i % 0x100 starts again at 4000 after 256 lines, so a long list holds several comments
        // for one address: places 0, 256 and 512 all go to 4000.
        text += "; " + hex4(out ? 0x4100 : 0x4000 + i % 0x100) + " c\n";
    }
    return text;
}

class GuideFitsTape : public ::testing::TestWithParam<FitCase> {};

// On a tape of the whole space every comment lies inside it.
TEST(GuideFitsTape, OfTheWholeSpaceHoldsEveryComment) {
    // FFFF and 0000 are the two ends of the space, so a check that left out either bound would
    // throw here. The e line covers the second list of comments.
    const Guide guide = parsed(manyComments(3000, {}) + "; FFFF last\ne 0000 first\n");
    TapeHeader header;
    header.start = 0;
    header.end = 0xFFFF;
    EXPECT_NO_THROW(checkGuideFitsTape(guide, header));
}

// Every entry but a name needs its addresses in start..end (4000..40FF).
TEST_P(GuideFitsTape, OrNamesTheEntry) {
    // Outside the try block on purpose: a text that does not even read makes the test fail with
    // its exception and is not mistaken for an entry outside the tape.
    const Guide guide = parsed(GetParam().text);
    TapeHeader header;
    header.start = 0x4000;
    // end is inclusive: a comment at 40FF fits, and 4100 is the first address that does not.
    header.end = 0x40FF;
    // Stays empty when nothing is thrown, so cases that fit and cases that do not go through the
    // same comparison.
    std::string message;
    try {
        checkGuideFitsTape(guide, header);
    } catch (const ControlError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, GuideFitsTape,
    ::testing::Values(FitCase{"AllInside", "c 4000-40FF\nb 4000-4000\n; 40FF x\nl F809 PUTCH\nl 0000 Zero\n", ""},
                      FitCase{"RangeEndOutside", "c 4000\nb 40F0-4100\n",
                              "game.ctl:2: the range 40F0-4100 is not inside the tape 4000..40FF"},
                      FitCase{"CodeStartBefore", "c 3FFF\n",
                              "game.ctl:1: the range 3FFF-3FFF is not inside the tape 4000..40FF"},
                      FitCase{"Comment", "; 4100 after\n",
                              "game.ctl:1: the comment's address 4100 is not inside the tape 4000..40FF"},
                      FitCase{"EndOfLineComment", "e 40FF last\ne 4100 after\n",
                              "game.ctl:2: the comment's address 4100 is not inside the tape 4000..40FF"},
                      FitCase{"Number", "n 4000\nn 3FFF\n",
                              "game.ctl:2: the number's address 3FFF is not inside the tape 4000..40FF"},
                      FitCase{"DataPointers", "d 40F0-4100\n",
                              "game.ctl:1: the range 40F0-4100 is not inside the tape 4000..40FF"},
                      FitCase{"NameWithAMeaningOutside", "l F809 PUTCH ; print\n", ""},
                      // Many comments, looked at a stretch at a time: the first
                      // outside is named wherever it lies, at a stretch's edge too.
                      FitCase{"LastOfAFirstStretch", manyComments(1024, {1023, 1500}),
                              "game.ctl:1024: the comment's address 4100 is not inside the tape 4000..40FF"},
                      FitCase{"FirstOfASecondStretch", manyComments(3000, {1024, 1025, 2999}),
                              "game.ctl:1025: the comment's address 4100 is not inside the tape 4000..40FF"},
                      FitCase{"LastOfMany", manyComments(5000, {4999}),
                              "game.ctl:5000: the comment's address 4100 is not inside the tape 4000..40FF"},
                      FitCase{"ManyInside", manyComments(5000, {}), ""}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist
