#include "tape_input.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "listing_checks.h"

namespace tapelist::testing {
namespace {

constexpr std::uint8_t kMadlBit = 0x20;
constexpr std::uint8_t kDeepBit = 0x40;
constexpr std::uint8_t kTextBit = 0x80;

RunOptions optionsFromBits(std::uint8_t bits) {
    RunOptions options;
    options.showAddress = bits & 1;
    options.showBytes = (bits >> 1) & 1;
    options.showXref = (bits >> 2) & 1;
    options.labelSuffix = (bits >> 3) & 1;
    options.wordSuffix = (bits >> 4) & 1;
    options.textRuns = (bits & kTextBit) != 0 ? 1 : 0;
    return options;
}

// The header check, told independently of the reader: the signature and the
// machine-code type byte.
bool isMachineCodeTape(std::span<const std::uint8_t> tape) {
    return tape.size() >= 10 && std::memcmp(tape.data(), "LVOV/2.0/\xD0", 10) == 0;
}

std::string checkHeaderFields(const TapeHeader& header, std::span<const std::uint8_t> tape) {
    auto byteAt = [&](std::size_t i) { return i < tape.size() ? tape[i] : std::uint8_t{0}; };
    auto wordAt = [&](std::size_t i) { return byteAt(i) + 256 * byteAt(i + 1); };
    for (std::size_t i = 0; i < 6; ++i)
        if (header.name[i] != byteAt(10 + i)) return "the name is not header bytes 10..15";
    if (header.start != wordAt(16) || header.end != wordAt(18) || header.run != wordAt(20))
        return "start, end or run is not the header word";
    return {};
}

std::string checkRun(IsolatedRun& run, const TapeInput& input) {
    run.load(input.tape, input.analysis);
    if (run.accepted != isMachineCodeTape(input.tape)) return "the header check decided wrongly";
    if (!run.accepted) return {};
    for (std::string fault : {checkHeaderFields(run.header, input.tape),
                              checkMemoryImage(*run.memory, run.header, input.tape),
                              checkAttributes(*run.attributes, run.header)})
        if (!fault.empty()) return fault;

    const std::string_view listing = run.list(*input.dialect, input.options, input.fileName);
    if (std::string fault = checkListingFrame(listing, run.header); !fault.empty()) return fault;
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
    input.analysis.deep = (bits & kDeepBit) != 0;
    const std::size_t rest = data.size() > 2 ? data.size() - 2 : 0;
    const std::size_t nameLength = std::min<std::size_t>(data.size() > 1 ? data[1] : 0, rest);
    if (data.size() > 2) {
        input.fileName.assign(reinterpret_cast<const char*>(data.data() + 2), nameLength);
        input.tape = data.subspan(2 + nameLength);
    }
    return input;
}

std::vector<std::uint8_t> joinTapeInput(std::uint8_t optionBits, bool madl, const std::string& fileName,
                                        std::span<const std::uint8_t> tape, bool deep, bool text) {
    const std::size_t nameLength = std::min<std::size_t>(fileName.size(), 255);
    std::vector<std::uint8_t> data(2 + nameLength + tape.size());
    data[0] = static_cast<std::uint8_t>((optionBits & 0x1F) | (madl ? kMadlBit : 0) | (deep ? kDeepBit : 0) |
                                        (text ? kTextBit : 0));
    data[1] = static_cast<std::uint8_t>(nameLength);
    std::copy_n(fileName.begin(), nameLength, data.begin() + 2);
    std::copy(tape.begin(), tape.end(), data.begin() + 2 + static_cast<std::ptrdiff_t>(nameLength));
    return data;
}

std::string checkTapeInput(IsolatedRun& run, std::span<const std::uint8_t> data) {
    try {
        return checkRun(run, splitTapeInput(data));
    } catch (const std::exception& failure) {
        return std::string("the run failed: ") + failure.what();
    }
}

}  // namespace tapelist::testing
