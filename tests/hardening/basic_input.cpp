/*
 * Turns one fuzz input into a BASIC tape, lists it in process and holds the result against that
 * tape. The mode byte picks dialect, type and name: basicInputTape reads it to build the tape, and
 * joinBasicInput writes it for a tape a test already has. checkBasicInput lists the tape,
 * assembles the listing again to compare bytes, then checks the warnings against a separate
 * reading of the program. The first fault found is returned as text.
 */
#include "basic_input.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "analysis/basic/program_reader.h"
#include "basic_assembler.h"
#include "driver/basic_run.h"
#include "string_sink.h"
#include "tape/basic_tape.h"

namespace tapelist::testing {
namespace {

constexpr std::uint8_t kMadlBit = 0x01;
constexpr std::uint8_t kTextBit = 0x02;
constexpr std::uint8_t kNoNameBit = 0x04;

}  // namespace

std::vector<std::uint8_t> basicInputTape(std::span<const std::uint8_t> data) {
    const std::uint8_t mode = data.empty() ? 0 : data[0];
    std::vector<std::uint8_t> tape(kSignature.begin(), kSignature.end());
    tape.push_back((mode & kTextBit) != 0 ? kBasicTextType : kBasicType);
    if ((mode & kNoNameBit) == 0) tape.insert(tape.end(), {'F', 'U', 'Z', 'Z', ' ', ' '});
    if (data.size() > 1) tape.insert(tape.end(), data.begin() + 1, data.end());
    return tape;
}

std::vector<std::uint8_t> joinBasicInput(bool madl, bool text, std::span<const std::uint8_t> afterType) {
    std::vector<std::uint8_t> data;
    data.reserve(1 + afterType.size());
    // The no-name bit is set because afterType starts with whatever name the tape has; without the
    // bit basicInputTape would put "FUZZ  " in front of it. MADL without text gives 0x01 | 0x04 =
    // 0x05.
    data.push_back(static_cast<std::uint8_t>((madl ? kMadlBit : 0) | (text ? kTextBit : 0) | kNoNameBit));
    data.insert(data.end(), afterType.begin(), afterType.end());
    return data;
}

std::string checkBasicInput(std::span<const std::uint8_t> data) {
    // Both objects live on between calls, so each call resets them: bytes of an earlier tape or
    // text of an earlier listing would otherwise end up in this check.
    static const auto file = std::make_unique<FileBuffer>();
    static StringSink sink;
    const std::vector<std::uint8_t> tape = basicInputTape(data);
    // The buffer as reading the file leaves it: zero past its end.
    file->length = std::min(tape.size(), file->bytes.size());
    std::fill(file->bytes.begin(), file->bytes.end(), std::uint8_t{0});
    std::copy_n(tape.begin(), file->length, file->bytes.begin());
    const std::optional<BasicTapeKind> kind = basicTapeKind(*file);
    if (!kind) return "not taken for a BASIC tape";

    const bool madl = !data.empty() && (data[0] & kMadlBit) != 0;
    const std::string fileName = "fuzz.lvt";
    sink.text.clear();
    std::vector<std::string> warnings;
    try {
        OutputBuffer out(sink);
        warnings = listBasicTape({"tapelist-std", madl ? kMadlDialect : kKr580Dialect, fileName}, *file, *kind, out);
    } catch (const std::exception& failure) {
        return std::string("the listing threw: ") + failure.what();
    }

    const BasicAssembly assembly = assembleBasicListing(sink.text, shippedTokenConstants());
    if (!assembly.error.empty()) return "the listing does not assemble: " + assembly.error;
    const std::vector<std::uint8_t> expected(tape.begin(), tape.begin() + static_cast<std::ptrdiff_t>(file->length));
    if (assembly.bytes != expected) {
        // This form stops at the end of the shorter sequence, so 01 02 against 01 02 03 gives
        // offset 2, and the two sizes show which one ran out.
        const auto mismatch = std::mismatch(assembly.bytes.begin(), assembly.bytes.end(), expected.begin(), expected.end());
        return "the listing assembles to other bytes, from offset " +
               std::to_string(mismatch.first - assembly.bytes.begin()) + " (" + std::to_string(assembly.bytes.size()) +
               " bytes for " + std::to_string(expected.size()) + ")";
    }

    for (const std::string& warning : warnings)
        if (warning.rfind("tapelist-std: 'fuzz.lvt': ", 0) != 0 || warning.find(" $") == std::string::npos)
            return "a warning that names no file or address: " + warning;
    if (*kind == BasicTapeKind::tokenised) {
        basic::ProgramReading reading;
        const std::span<const std::uint8_t> bytes(file->bytes.data(), file->length);
        // A tape cut inside its header is read as an empty program, since subspan with an offset
        // past the size is undefined.
        basic::readProgram(bytes.size() > kBasicHeaderSize ? bytes.subspan(kBasicHeaderSize) : bytes.subspan(0, 0),
                           reading);
        const bool stopped = reading.stop != basic::Stop::endLink;
        const bool warned = std::any_of(warnings.begin(), warnings.end(),
                                        [](const std::string& w) { return w.find(" on listed as bytes: ") != std::string::npos; });
        if (stopped != warned) return stopped ? "the lines stop without a warning" : "a warning for a whole program";
    }
    return {};
}

}  // namespace tapelist::testing
