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
    image.bytes.fill(0);
    // File offsets 22 .. last inclusive go to start onward.
    const std::int64_t last = std::int64_t{header.end} - header.start + 23;
    const std::int64_t fileCount = last - static_cast<std::int64_t>(kHeaderSize) + 1;
    const std::int64_t roomInImage = kAddressSpace - header.start;
    const std::int64_t roomInBuffer = static_cast<std::int64_t>(buffer.bytes.size() - kHeaderSize);
    const std::int64_t count = std::min({fileCount, roomInImage, roomInBuffer});
    if (count <= 0) return;
    std::memcpy(image.bytes.data() + header.start, buffer.bytes.data() + kHeaderSize,
                static_cast<std::size_t>(count));
}

}  // namespace tapelist
