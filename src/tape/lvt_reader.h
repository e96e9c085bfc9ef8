// LVT tape images: reading the file, checking and decoding the 22-byte
// header, and placing the program bytes into the 64 KiB memory image.
//
//   offset  size  field
//        0     9  "LVOV/2.0/"
//        9     1  file type; 0xD0 is a machine-code program
//       10     6  internal name, any bytes
//       16     2  start address (little-endian)
//       18     2  end address, of the last program byte
//       20     2  run address
//       22     .  program bytes for start..end
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "tape/memory_image.h"

namespace tapelist {

inline constexpr std::size_t kHeaderSize = 22;
inline constexpr std::string_view kSignature = "LVOV/2.0/";
inline constexpr std::size_t kTypeOffset = 9;
inline constexpr std::uint8_t kMachineCodeType = 0xD0;

// The first bytes of the input file; zero past the end of the file.
struct FileBuffer {
    static constexpr std::size_t kCapacity = 100'001;
    std::array<std::uint8_t, kCapacity> bytes{};
    std::size_t length = 0;  // bytes that came from the file
    // The image that readInput read the program bytes into, when it did:
    // then bytes holds the header only, and copyBody has nothing to copy.
    const MemoryImage* bodyIn = nullptr;
};

struct TapeHeader {
    std::array<std::uint8_t, 6> name{' ', ' ', ' ', ' ', ' ', ' '};
    Address start = 0;
    Address end = 0;
    Address run = 0;
};

// Fills the buffer from the start of the named file. A file that cannot be
// opened leaves the buffer empty, and the header check then rejects it;
// the result says why it did not open.
std::optional<platform::OpenFailure> readInput(const std::string& fileName, FileBuffer& buffer);

// The same, except that the program bytes of a machine-code tape go
// straight to their place in the image, which is cleared around them, as
// copyBody would leave it: the buffer holds the header only, so its pages
// are not touched. Any other file fills the buffer as above.
std::optional<platform::OpenFailure> readInput(const std::string& fileName, FileBuffer& buffer, MemoryImage& image);

// True when the buffer starts with an LVT machine-code header; then the
// header is decoded into it. Otherwise the header is left unchanged.
bool decodeHeader(const FileBuffer& buffer, TapeHeader& header);

// Clears the image and copies the program bytes and the one byte after them
// (file offsets 22 .. end - start + 23) to start onward. Bytes that would
// land above 0xFFFF are cut; a header with end < start - 23 copies nothing.
// Where readInput read them into an image already, they come from there.
void copyBody(const FileBuffer& buffer, const TapeHeader& header, MemoryImage& image);

}  // namespace tapelist
