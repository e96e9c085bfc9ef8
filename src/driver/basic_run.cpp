/*
 * Turns the bytes of a BASIC tape into a listing, and into a site when a folder is given, and
 * hands back warning lines. listBasicTape cuts the program out of the file, has it read as text or
 * as linked lines, and passes that one reading to both the site and the listing, so the two agree.
 * A reading of linked lines can add warnings about where it stopped and about unknown tokens; the
 * length warning can follow either kind. unusedOptionWarnings stands apart and looks at the
 * command line alone.
 */
#include "driver/basic_run.h"

#include "analysis/basic/program_reader.h"
#include "analysis/basic/text_reader.h"
#include "listing/basic/basic_listing.h"
#include "listing/html/basic_site.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

using basic::addressOf;

// "$1723" and "$EE": upper-case hexadecimal with at least `width` digits.
std::string hexNumber(std::int64_t value, std::size_t width) {
    // Digits come out lowest first, so each goes in right behind the "$". The size test counts the
    // "$" too: 5 with width 2 gives "$5", which is still shorter than 3, and then "$05". The value
    // must not be negative, because shifting it right would never reach 0.
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "$";
    do {
        text.insert(text.begin() + 1, kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0 || text.size() < width + 1);
    return text;
}

std::string hexAddress(std::int64_t value) { return hexNumber(value, 4); }

std::string stopReason(const basic::ProgramReading& reading, std::size_t programSize) {
    // Offsets in a reading count from the start of the program, so addressOf must turn them into
    // addresses before they are shown; badLink already is one and goes out as it stands.
    const std::string at = hexAddress(addressOf(reading.stopOffset));
    const std::string link = hexAddress(reading.badLink);
    switch (reading.stop) {
        case basic::Stop::endLink: break;
        case basic::Stop::linkBackwards:
            return "the link of the line at " + at + " points back to " + link;
        case basic::Stop::linkPastTape:
            // The program's size is the offset just past its last byte, hence the 1 taken off the
            // address.
            return "the link of the line at " + at + " points to " + link + ", past the tape's last byte at " +
                   hexAddress(addressOf(programSize) - 1);
        case basic::Stop::linkIntoLine:
            return "the link of the line at " + at + " points to " + link + ", not to the line after it";
        case basic::Stop::noLineEnd:
            return "the line at " + at + " has no 00 at its end before the tape ends";
        case basic::Stop::noEndLink:
            return "the tape ends at " + at + " without the end link 0000";
    }
    // Reached for endLink, the regular end, which has no reason to give; addProgramWarnings rules
    // it out before asking.
    return {};
}

// "tapelist-std: 'prog.lvt': ", the start of every warning.
std::string warningHead(const BasicRun& run) {
    return std::string(run.programName) + ": '" + platform::shownName(run.inputFileName) + "': ";
}

void addProgramWarnings(const BasicRun& run, const basic::ProgramReading& reading,
                        std::span<const std::uint8_t> program, std::vector<std::string>& warnings) {
    // The two tests are independent, so one tape can give both warnings, the stop before the
    // tokens.
    if (reading.stop != basic::Stop::endLink)
        warnings.push_back(warningHead(run) + "from " + hexAddress(addressOf(reading.stopOffset)) +
                           " on listed as bytes: " + stopReason(reading, program.size()));
    if (reading.unknownTokens > 0) {
        // firstUnknownToken is used as an index only once the count shows there is such a token.
        // It indexes the same program bytes that were read, and this first one is the example for
        // all that were counted.
        const std::string byte = hexNumber(program[reading.firstUnknownToken], 2);
        warnings.push_back(warningHead(run) + "the token " + byte + " at " +
                           hexAddress(addressOf(reading.firstUnknownToken)) + " names no keyword and is listed as " +
                           byte + " (" + std::to_string(reading.unknownTokens) +
                           (reading.unknownTokens == 1 ? " such byte)" : " such bytes)"));
    }
}

// The file buffer holds the start of a longer file only.
void addLengthWarning(const BasicRun& run, std::size_t fileLength, std::vector<std::string>& warnings) {
    // A full buffer is what tells that the listing may cover only part of the file.
    if (fileLength == FileBuffer::kCapacity)
        warnings.push_back(warningHead(run) + "only its first " + std::to_string(FileBuffer::kCapacity) +
                           " bytes are listed");
}

}  // namespace

// Gathers the names in the fixed order below, not in the order typed, and joins them into one
// sentence, so the result holds at most one line.
std::vector<std::string> unusedOptionWarnings(std::string_view programName, const CommandLine& line) {
    const RunOptions& o = line.options;
    const LeadingOptions& leading = line.leading;
    std::vector<std::string> unused;
    // Tests the flags, not the argument, so a word that switched nothing on is not mentioned.
    if (o.showAddress || o.showBytes || o.showXref || o.labelSuffix || o.wordSuffix) unused.push_back("the option word");
    // --read stands for four of them.
    const bool read = leading.readBytes;
    // --read sets deep, text and xref as well, so without the !read tests a lone --read would be
    // reported as four options. It leaves bytesPerLine at 0, so "--read --bytes 16" names both.
    const std::pair<bool, const char*> switches[] = {{read, "--read"},
                                                     {leading.deep && !read, "--deep"},
                                                     {leading.text && !read, "--text"},
                                                     {leading.bytesPerLine != 0, "--bytes"},
                                                     {leading.koi7, "--koi7"},
                                                     {leading.xref && !read, "--xref"},
                                                     {!leading.controlFiles.empty(), "the control files"}};
    for (const auto& [given, name] : switches)
        if (given) unused.push_back(name);
    if (unused.empty()) return {};
    std::string text = std::string(programName) + ": warning: ";
    // The last name is joined by "and", those between by commas: "--deep, --text and --koi7".
    for (std::size_t i = 0; i < unused.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == unused.size() ? " and " : ", ").append(unused[i]);
    // A single name takes "does", except the control files, whose name is plural.
    text.append(unused.size() == 1 && unused[0] != "the control files" ? " does" : " do");
    text.append(" not change the listing of a BASIC tape");
    return {text};
}

std::vector<std::string> listBasicTape(const BasicRun& run, const FileBuffer& file, BasicTapeKind kind,
                                       OutputBuffer& out, platform::ReplacementFolder* site) {
    const std::span<const std::uint8_t> bytes(file.bytes.data(), file.length);
    const basic::BasicListingInput input{run.dialect, run.inputFileName, bytes};
    const std::span<const std::uint8_t> program = basic::basicProgramBytes(bytes);
    std::vector<std::string> warnings;
    if (kind == BasicTapeKind::text) {
        basic::TextReading reading;
        basic::readTextProgram(program, reading);
        // The kind of tape shows in which of the two reading pointers is set; the other is null.
        if (site != nullptr) basic::writeBasicSite({run.inputFileName, bytes, nullptr, &reading}, *site);
        basic::generateBasicTextListing(input, reading, out);
    } else {
        basic::ProgramReading reading;
        basic::readProgram(program, reading);
        if (site != nullptr) basic::writeBasicSite({run.inputFileName, bytes, &reading, nullptr}, *site);
        basic::generateBasicListing(input, reading, out);
        // Takes the program and not the whole file, since the offsets in the reading count from
        // the program's start.
        addProgramWarnings(run, reading, program, warnings);
    }
    addLengthWarning(run, file.length, warnings);
    return warnings;
}

}  // namespace tapelist
