/*
 * Judges a tape file by its signature and type byte, and words the verdict for the user.
 * tapeRejection turns the buffer and the open failure into a reason, or into nothing for a
 * machine-code tape. rejectionText then picks a helper for that reason and builds the words from
 * the same two inputs. No state is kept between the two calls, so the reason must be passed back
 * with the buffer and failure it came from.
 */
#include "tape/tape_rejection.h"

#include <cstring>

#include "tape/basic_tape.h"

namespace tapelist {
namespace {

struct TapeType {
    std::uint8_t code;
    const char* what;
    const char* listedWith;  // how the programs list it after all, or ""
};

// The file types of the machine's tape routines.
constexpr TapeType kTapeTypes[] = {
    {kMachineCodeType, "a machine-code program", ""},
    {kBasicType, "a BASIC program", ", BASIC tapes with --basic"},
    {kBasicTextType, "a BASIC program saved as text", ", BASIC tapes with --basic"},
};

// Only the low eight bits count: 0xD3 gives "D3" and 0x05 gives "05".
std::string hex2(unsigned value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

// Printable ASCII as it is, anything else (and the quote and backslash) as \xHH.
std::string quotedBytes(const std::uint8_t* bytes, std::size_t count) {
    std::string text = "\"";
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = bytes[i];
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\')
            text += static_cast<char>(b);
        else
            text += "\\x" + hex2(b);
    }
    return text + "\"";
}

std::string typeText(std::uint8_t type) {
    // A match in the loop replaces this fallback row, so a type that the table lacks still gets a
    // description and its number.
    TapeType kind{type, "a tape of another kind", ""};
    for (const TapeType& known : kTapeTypes)
        if (known.code == type) kind = known;
    return std::string(" is ") + kind.what + " (type " + hex2(type) + "); only machine-code tapes (type " +
           hex2(kMachineCodeType) + ") are listed" + kind.listedWith;
}

std::string openText(const platform::OpenFailure& failure) {
    if (failure.problem == platform::OpenProblem::Directory) return " is a directory";
    return ": " + failure.reason;
}

std::string lengthText(std::size_t length) {
    if (length == 0) return " is empty";
    return " is " + std::to_string(length) + (length == 1 ? " byte" : " bytes") + ", shorter than the " +
           std::to_string(kHeaderSize) + "-byte LVT header";
}

}  // namespace

std::optional<TapeRejection> tapeRejection(const FileBuffer& buffer,
                                           const std::optional<platform::OpenFailure>& openFailure) {
    const std::uint8_t* b = buffer.bytes.data();
    // The signature and the type byte are read before any length check, so bytes must reach past
    // both even when length is 0.
    const bool hasSignature = std::memcmp(b, kSignature.data(), kSignature.size()) == 0;
    if (hasSignature && b[kTypeOffset] == kMachineCodeType) return std::nullopt;
    // Comes before the length check because a file that did not open leaves the buffer empty and
    // would be called too short.
    if (openFailure) return TapeRejection::NotOpened;
    // The type byte has index kTypeOffset, so a length equal to that is still one byte short.
    if (buffer.length <= kTypeOffset) return TapeRejection::TooShort;
    if (!hasSignature) return TapeRejection::WrongSignature;
    return TapeRejection::NotMachineCode;
}

std::string rejectionText(TapeRejection rejection, const FileBuffer& buffer,
                          const std::optional<platform::OpenFailure>& openFailure) {
    switch (rejection) {
        case TapeRejection::NotOpened:
            return openText(openFailure.value_or(platform::OpenFailure{}));
        case TapeRejection::TooShort:
            return lengthText(buffer.length);
        case TapeRejection::WrongSignature:
            return " starts with " + quotedBytes(buffer.bytes.data(), kSignature.size()) + ", not \"" +
                   std::string(kSignature) + "\"";
        case TapeRejection::NotMachineCode:
            return typeText(buffer.bytes[kTypeOffset]);
    }
    return {};
}

}  // namespace tapelist
