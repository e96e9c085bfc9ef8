// The options before the tape name: which arguments they take, and that
// everything after them, or without them, reads as it always has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/command_line.h"

namespace tapelist {
namespace {

// Answers no for any name, and opens below answers yes, so what readCommandLine returns depends on
// the arguments alone and not on files in the folder where the tests run.
bool noFile(const std::string&) { return false; }
bool opens(const std::string&) { return true; }

// The options and the rest of the line in one text:
// "c=a.ctl c=b.ctl o=- w=x.ctl deep gaps text help version | in=game.lvt flags=AL".
std::string described(const CommandLine& line) {
    // The parts come in this fixed order, not in the order given: {"--gaps", "--deep"} reads back
    // as "deep gaps". Among the control files the given order is kept, since it is part of what is
    // checked.
    std::string text;
    for (const std::string& c : line.leading.controlFiles) text += "c=" + c + " ";
    // A single optional name, so when the option is repeated the last one stands: "-o x.asm
    // --output=y.asm" gives "o=y.asm".
    if (line.leading.outputName) text += "o=" + *line.leading.outputName + " ";
    if (line.leading.writeControlName) text += "w=" + *line.leading.writeControlName + " ";
    if (line.leading.htmlFolder) text += "html=" + *line.leading.htmlFolder + " ";
    if (line.leading.deep) text += "deep ";
    if (line.leading.gaps) text += "gaps ";
    if (line.leading.text) text += "text ";
    if (line.leading.xref) text += "xref ";
    if (line.leading.koi7) text += "koi7 ";
    if (line.leading.basic) text += "basic ";
    // Zero means that no bytes were asked for. The number comes from --bytes or from --read:
    // --read alone gives 8, and --bytes 4 together with --read gives 4 in either order.
    if (askedBytesPerLine(line.leading) != 0) text += "bytes=" + std::to_string(askedBytesPerLine(line.leading)) + " ";
    // An error does not end the reading: for {"--bytes", "0", "game.lvt"} the text holds the error
    // and still in=game.lvt.
    if (!line.leading.error.empty()) text += "error=" + line.leading.error + " ";
    if (line.leading.help) text += "help ";
    if (line.leading.version) text += "version ";
    text += "| in=" + line.inputFileName + " flags=";
    const RunOptions& o = line.options;
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // others are converted to it. Letters come out in the order A, B, C, L, W.
    for (auto [flag, letter] : {std::pair{o.showAddress, 'A'}, {o.showBytes, 'B'}, {o.showXref, 'C'},
                                {o.labelSuffix, 'L'}, {o.wordSuffix, 'W'}})
        if (flag == 1) text += letter;
    return text;
}

// One command line and the text described must give for it. The label becomes the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct OptionCase {
    const char* label;
    std::vector<std::string> arguments;
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.label; }

class LeadingOptions : public ::testing::TestWithParam<OptionCase> {};

// Comparing the whole text also catches an option that was set without being asked for.
TEST_P(LeadingOptions, ReadBeforeTheTapeName) {
    EXPECT_EQ(described(readCommandLine(GetParam().arguments, noFile, opens)), GetParam().line);
}

// An option that needs a value but is the last word is read as the tape name, as is a word that is
// not a known option, such as "-x". After the options the rest is read by its own rules: a lone
// "/ABC" is flags for the default tape _res.LVT, while three words, "x.lvt /A y", give the default
// tape and no flags. "--" ends the options, so the "-o" after it is a tape name.
INSTANTIATE_TEST_SUITE_P(
    Lines, LeadingOptions,
    ::testing::Values(
        OptionCase{"None", {"game.lvt", "/AL"}, "| in=game.lvt flags=AL"},
        OptionCase{"NoArgumentAtAll", {}, "| in=_res.LVT flags="},
        OptionCase{"ControlRepeatedInOrder", {"-c", "b.ctl", "--control", "a.ctl", "--control=c.ctl", "game.lvt"},
                   "c=b.ctl c=a.ctl c=c.ctl | in=game.lvt flags="},
        OptionCase{"OutputBothForms", {"-o", "x.asm", "--output=y.asm", "game.lvt"}, "o=y.asm | in=game.lvt flags="},
        OptionCase{"OutputToStandardOutput", {"-o", "-", "game.lvt", "/W"}, "o=- | in=game.lvt flags=W"},
        OptionCase{"WriteControl", {"--write-control", "g.ctl", "game.lvt"}, "w=g.ctl | in=game.lvt flags="},
        OptionCase{"Html", {"--html", "site", "game.lvt"}, "html=site | in=game.lvt flags="},
        OptionCase{"HtmlJoined", {"--html=site", "game.lvt", "/A"}, "html=site | in=game.lvt flags=A"},
        OptionCase{"HtmlLastIsTheTape", {"--html"}, "| in=--html flags="},
        OptionCase{"Switches", {"--deep", "--text", "game.lvt"}, "deep text | in=game.lvt flags="},
        OptionCase{"GapsSwitch", {"--gaps", "--deep", "game.lvt", "/L"}, "deep gaps | in=game.lvt flags=L"},
        OptionCase{"Basic", {"--basic", "prog.lvt", "/A"}, "basic | in=prog.lvt flags=A"},
        OptionCase{"BasicOnlyBeforeTheTape", {"prog.lvt", "--basic"}, "| in=prog.lvt flags="},
        OptionCase{"ReadingSwitches", {"--xref", "--koi7", "--bytes", "16", "game.lvt"},
                   "xref koi7 bytes=16 | in=game.lvt flags="},
        OptionCase{"BytesEqualsForm", {"--bytes=64", "game.lvt"}, "bytes=64 | in=game.lvt flags="},
        OptionCase{"ReadIsDeepTextXrefBytes8", {"--read", "game.lvt"}, "deep text xref bytes=8 | in=game.lvt flags="},
        OptionCase{"BytesWinsOverReadEitherWay", {"--bytes", "4", "--read", "game.lvt", "/A"},
                   "deep text xref bytes=4 | in=game.lvt flags=A"},
        OptionCase{"ReadThenBytes", {"--read", "--bytes=1", "game.lvt"}, "deep text xref bytes=1 | in=game.lvt flags="},
        OptionCase{"BytesZero", {"--bytes", "0", "game.lvt"},
                   "error=--bytes: '0' is not a number of bytes a line from 1 to 64 | in=game.lvt flags="},
        OptionCase{"BytesTooMany", {"--bytes=65", "game.lvt"},
                   "error=--bytes: '65' is not a number of bytes a line from 1 to 64 | in=game.lvt flags="},
        OptionCase{"BytesNotANumber", {"--bytes", "+8", "game.lvt"},
                   "error=--bytes: '+8' is not a number of bytes a line from 1 to 64 | in=game.lvt flags="},
        OptionCase{"BytesLastIsTheTape", {"--bytes"}, "| in=--bytes flags="},
        OptionCase{"HelpAndVersion", {"--version", "--help"}, "help version | in=_res.LVT flags="},
        OptionCase{"OptionsOnlyThenDefaultInput", {"-c", "a.ctl"}, "c=a.ctl | in=_res.LVT flags="},
        OptionCase{"OnlyBeforeTheTape", {"game.lvt", "--deep"}, "| in=game.lvt flags="},
        OptionCase{"ThreeArgumentsAfterOptionsAsEver", {"-c", "a.ctl", "x.lvt", "/A", "y"},
                   "c=a.ctl | in=_res.LVT flags="},
        OptionCase{"DoubleDashEnds", {"-c", "a.ctl", "--", "-o", "/A"}, "c=a.ctl | in=-o flags=A"},
        OptionCase{"DoubleDashAlone", {"--", "--help"}, "| in=--help flags="},
        OptionCase{"UnknownDashWordIsTheTape", {"-x", "/B"}, "| in=-x flags=B"},
        OptionCase{"SingleDashIsTheTape", {"-", "/B"}, "| in=- flags=B"},
        OptionCase{"FileOptionLastIsTheTape", {"-c"}, "| in=-c flags="},
        OptionCase{"EmptyEqualsIsTheTape", {"--control="}, "| in=--control= flags="},
        OptionCase{"OptionWordAfterOptions", {"-o", "out.asm", "/ABC"}, "o=out.asm | in=_res.LVT flags=ABC"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist
