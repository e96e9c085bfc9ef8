/*
 * Turns raw fuzz bytes into a complete run and builds such bytes from chosen parts. Splitting
 * reads the mode byte, an optional switches byte and the file name, then takes the rest either as
 * a tape file or as a short body for which a header is made. The joining functions write the same
 * layout, so both directions must change together. The check loads the split input into an
 * isolated run, compares the header decision, header fields, image and attributes with the tape,
 * and only then makes and checks the listing.
 */
#include "tape_input.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "listing_checks.h"

namespace tapelist::testing {
namespace {

// Keeps the five option bits apart from the mode bits above them in the same byte.
constexpr std::uint8_t kOptionBits = 0x1F;
constexpr std::uint8_t kMadlBit = 0x20;
constexpr std::uint8_t kWholeTapeBit = 0x40;
constexpr std::uint8_t kSwitchesBit = 0x80;
constexpr std::uint8_t kDeepSwitch = 0x01;
constexpr std::uint8_t kTextSwitch = 0x02;
constexpr std::uint8_t kXrefSwitch = 0x04;
constexpr std::uint8_t kKoi7Switch = 0x08;
// The high four bits: data rows of 4 times that many bytes (one byte a line for 0).
constexpr int kBytesShift = 4;
constexpr std::size_t kSpanFields = 5;  // start, end adjustment, run offset
constexpr std::size_t kSpanBodyLimit = 1024;

RunOptions optionsFromBits(std::uint8_t bits) {
    RunOptions options;
    options.showAddress = bits & 1;
    options.showBytes = (bits >> 1) & 1;
    options.showXref = (bits >> 2) & 1;
    options.labelSuffix = (bits >> 3) & 1;
    options.wordSuffix = (bits >> 4) & 1;
    return options;
}

// Option bits above the fifth are dropped, so a caller's stray bit cannot switch the dialect or
// the form. The switches bit is left to joinParts, which knows whether that byte follows.
std::uint8_t modeBits(std::uint8_t optionBits, bool madl, bool wholeTape) {
    return static_cast<std::uint8_t>((optionBits & kOptionBits) | (madl ? kMadlBit : 0) |
                                     (wholeTape ? kWholeTapeBit : 0));
}

// Low byte first, as the header words are stored; bits above the sixteenth are dropped.
void putWord(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// The span form: a machine-code header for the body that follows the
// fields, with end and run told relative to start.
TapeBytes spanTape(std::span<const std::uint8_t> program) {
    // Starting from zeros lets a program shorter than five bytes leave its missing fields at 0.
    std::uint8_t fields[kSpanFields] = {};
    std::copy_n(program.begin(), std::min(program.size(), kSpanFields), fields);
    TapeBytes tape;
    if (program.size() > kSpanFields)
        tape.body = program.subspan(kSpanFields, std::min(program.size() - kSpanFields, kSpanBodyLimit));
    const std::uint32_t start = fields[0] + 256u * fields[1];
    // Read as signed: 0xFD is -3, so start 0x4000 with a body of 6 bytes gives end 0x4000 + 6 - 1
    // - 3 = 0x4002.
    const auto adjustment = static_cast<std::int8_t>(fields[2]);
    // Held to the space rather than wrapped: end 0xFFFF for start 0 would
    // make a few bytes list the whole space.
    const auto end = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(std::int64_t{start} + static_cast<std::int64_t>(tape.body.size()) - 1 + adjustment,
                                 0, 0xFFFF));
    // Wraps where end is clamped: start 0xFFFE with offset 3 gives 0x0001, and offset 0xFFFF means
    // one below start.
    const std::uint32_t run = (start + fields[3] + 256u * fields[4]) & 0xFFFF;
    // Nine signature characters, the type byte and a six-character name fill bytes 0..15, and the
    // three words follow from 16. The hex escape ends at D0 only because S is not a hexadecimal
    // digit.
    std::memcpy(tape.head.data(), "LVOV/2.0/\xD0SPAN  ", 16);
    putWord(&tape.head[16], start);
    putWord(&tape.head[18], end);
    putWord(&tape.head[20], run);
    tape.headLength = kHeaderSize;
    return tape;
}

// The header check, told independently of the reader: the signature and the
// machine-code type byte.
bool isMachineCodeTape(const TapeBytes& tape) {
    static constexpr char kSignature[] = "LVOV/2.0/\xD0";
    if (tape.size() < 10) return false;
    // The cast matters where char is signed: there \xD0 is negative and would never equal the
    // tape's 208.
    for (std::size_t i = 0; i < 10; ++i)
        if (tape.at(i) != static_cast<std::uint8_t>(kSignature[i])) return false;
    return true;
}

// Meant for accepted tapes. Ten bytes are enough to be accepted, so the name and the words may lie
// past the file's end, where they are expected to be zero.
std::string checkHeaderFields(const TapeHeader& header, const TapeBytes& tape) {
    auto wordAt = [&](std::size_t i) { return tape.at(i) + 256 * tape.at(i + 1); };
    for (std::size_t i = 0; i < 6; ++i)
        if (header.name[i] != tape.at(10 + i)) return "the name is not header bytes 10..15";
    if (header.start != wordAt(16) || header.end != wordAt(18) || header.run != wordAt(20))
        return "start, end or run is not the header word";
    return {};
}

std::string checkRun(IsolatedRun& run, const TapeInput& input, CheckScope scope) {
    run.load(input.tape, input.switches);
    // A rejected tape is a good result when isMachineCodeTape rejects it too; the run then ends
    // without a listing.
    if (run.accepted != isMachineCodeTape(input.tape)) return "the header check decided wrongly";
    if (!run.accepted) return {};
    // All three checks run before the loop looks at the first result; their order only decides
    // which fault is reported.
    for (std::string fault : {checkHeaderFields(run.header, input.tape),
                              checkMemoryImage(*run.memory, run.header, input.tape),
                              checkAttributes(*run.attributes, run.header, scope == CheckScope::touched)})
        if (!fault.empty()) return fault;

    const std::string_view listing = run.list(*input.dialect, input.options, input.fileName);
    if (std::string fault = checkListingFrame(listing, run.header); !fault.empty()) return fault;
    // Without both columns there is no address and byte text in the body to compare with the
    // image.
    if (input.options.showAddress == 1 && input.options.showBytes == 1)
        return checkBodyCoversTape(listing, run.header, *run.memory);
    return {};
}

}  // namespace

TapeInput splitTapeInput(std::span<const std::uint8_t> data) {
    TapeInput input;
    const std::uint8_t bits = data.empty() ? 0 : data[0];
    input.options = optionsFromBits(bits);
    input.dialect = (bits & kMadlBit) != 0 ? &kMadlDialect : &kKr580Dialect;
    if ((bits & kSwitchesBit) != 0 && !data.empty()) {
        const std::uint8_t switches = data.size() > 1 ? data[1] : 0;
        input.switches.deep = (switches & kDeepSwitch) != 0;
        input.switches.text = (switches & kTextSwitch) != 0;
        input.switches.xref = (switches & kXrefSwitch) != 0;
        input.switches.koi7 = (switches & kKoi7Switch) != 0;
        // The high half counts groups of four: a switches byte of 0x31 turns on deep and asks for
        // 12 bytes a line.
        const int rows = switches >> kBytesShift;
        input.switches.bytesPerLine = 4 * rows;  // 0: one byte a line
        // Drops the mode byte, already kept in bits, so that the switches byte takes its place and
        // the name length is again at data[1]. A lone mode byte stays, and the name length then
        // reads as 0.
        data = data.subspan(data.size() > 1 ? 1 : 0);
    }
    const std::size_t rest = data.size() > 2 ? data.size() - 2 : 0;
    // Held to the bytes present: a length of 200 with 10 bytes left takes all 10 as the name and
    // leaves an empty program.
    const std::size_t nameLength = std::min<std::size_t>(data.size() > 1 ? data[1] : 0, rest);
    std::span<const std::uint8_t> program;
    if (data.size() > 2) {
        input.fileName.assign(reinterpret_cast<const char*>(data.data() + 2), nameLength);
        program = data.subspan(2 + nameLength);
    }
    input.tape = (bits & kWholeTapeBit) != 0 ? TapeBytes::of(program) : spanTape(program);
    return input;
}

namespace {

// Writes everything before the program; programSize only serves to reserve room. A name is cut to
// 255 bytes because its length is a single byte.
std::vector<std::uint8_t> joinParts(std::uint8_t bits, Switches switches, const std::string& fileName,
                                    std::size_t programSize) {
    const std::size_t nameLength = std::min<std::size_t>(fileName.size(), 255);
    std::vector<std::uint8_t> data;
    data.reserve(3 + nameLength + programSize);
    // The extra byte is written only together with its mode bit; one without the other would make
    // splitTapeInput take the wrong byte for the name length.
    if (switches.deep || switches.text) {
        data.push_back(static_cast<std::uint8_t>(bits | kSwitchesBit));
        data.push_back(static_cast<std::uint8_t>((switches.deep ? kDeepSwitch : 0) | (switches.text ? kTextSwitch : 0)));
    } else {
        data.push_back(bits);
    }
    data.push_back(static_cast<std::uint8_t>(nameLength));
    data.insert(data.end(), fileName.begin(), fileName.begin() + static_cast<std::ptrdiff_t>(nameLength));
    return data;
}

}  // namespace

std::vector<std::uint8_t> joinTapeInput(std::uint8_t optionBits, bool madl, const std::string& fileName,
                                        std::span<const std::uint8_t> tape, Switches switches) {
    std::vector<std::uint8_t> data = joinParts(modeBits(optionBits, madl, true), switches, fileName, tape.size());
    data.insert(data.end(), tape.begin(), tape.end());
    return data;
}

std::vector<std::uint8_t> joinSpanInput(const SpanInput& input) {
    std::vector<std::uint8_t> data = joinParts(modeBits(input.optionBits, input.madl, false), input.switches,
                                               input.fileName, kSpanFields + input.body.size());
    // The order must match what spanTape reads. The cast keeps a negative adjustment's bit
    // pattern, so -3 is stored as 0xFD.
    const std::uint8_t fields[kSpanFields] = {
        static_cast<std::uint8_t>(input.start), static_cast<std::uint8_t>(input.start >> 8),
        static_cast<std::uint8_t>(input.endAdjustment), static_cast<std::uint8_t>(input.runOffset),
        static_cast<std::uint8_t>(input.runOffset >> 8)};
    data.insert(data.end(), fields, fields + kSpanFields);
    // The whole body is written, even past 1024 bytes; the cut happens when the input is split.
    data.insert(data.end(), input.body.begin(), input.body.end());
    return data;
}

std::string checkTapeInput(IsolatedRun& run, std::span<const std::uint8_t> data, CheckScope scope) {
    // A standard exception from splitting, running or checking becomes a fault text like the
    // others, so the caller has one kind of result to test.
    try {
        return checkRun(run, splitTapeInput(data), scope);
    } catch (const std::exception& failure) {
        return std::string("the run failed: ") + failure.what();
    }
}

}  // namespace tapelist::testing
