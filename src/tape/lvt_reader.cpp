#include "tape/lvt_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace tapelist {

std::optional<platform::OpenFailure> readInput(const std::string& fileName, FileBuffer& buffer) {
    platform::FilePrefix got = platform::readFilePrefix(fileName, buffer.bytes.data(), buffer.bytes.size());
    buffer.length = got.length;
    return std::move(got.openFailure);
}

bool decodeHeader(const FileBuffer& buffer, TapeHeader& header) {
    const std::uint8_t* b = buffer.bytes.data();
    if (std::memcmp(b, kSignature.data(), kSignature.size()) != 0) return false;
    if (b[kTypeOffset] != kMachineCodeType) return false;
    std::copy(b + 10, b + 16, header.name.begin());
    header.start = b[16] + 256 * b[17];
    header.end = b[18] + 256 * b[19];
    header.run = b[20] + 256 * b[21];
    return true;
}

void copyBody(const FileBuffer& buffer, const TapeHeader& header, MemoryImage& image) {
    // File offsets 22 .. last inclusive go to start onward; every other
    // byte of the image is 0. Only the bytes outside the body are cleared:
    // the body is written once.
    const std::int64_t last = std::int64_t{header.end} - header.start + 23;
    const std::int64_t fileCount = last - static_cast<std::int64_t>(kHeaderSize) + 1;
    const std::int64_t roomInImage = kAddressSpace - header.start;
    const std::int64_t roomInBuffer = static_cast<std::int64_t>(buffer.bytes.size() - kHeaderSize);
    const std::int64_t count = std::max<std::int64_t>(0, std::min({fileCount, roomInImage, roomInBuffer}));
    const auto from = static_cast<std::size_t>(std::clamp<std::int64_t>(header.start, 0, kAddressSpace));
    const auto to = from + static_cast<std::size_t>(count);
    std::fill(image.bytes.begin(), image.bytes.begin() + static_cast<std::ptrdiff_t>(from), std::uint8_t{0});
    std::fill(image.bytes.begin() + static_cast<std::ptrdiff_t>(to), image.bytes.end(), std::uint8_t{0});
    if (count > 0) std::memcpy(image.bytes.data() + from, buffer.bytes.data() + kHeaderSize, static_cast<std::size_t>(count));
}

}  // namespace tapelist
