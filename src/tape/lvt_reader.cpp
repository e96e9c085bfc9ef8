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

namespace {

// Where the program bytes and the one byte after them (file offsets 22 ..
// end - start + 23) land: count bytes from image address from. Bytes that
// would land above 0xFFFF are cut; a header with end < start - 23 places
// nothing.
struct BodyPlace {
    std::size_t from = 0;
    std::size_t count = 0;
};

BodyPlace bodyPlace(const TapeHeader& header) {
    const std::int64_t last = std::int64_t{header.end} - header.start + 23;
    const std::int64_t fileCount = last - static_cast<std::int64_t>(kHeaderSize) + 1;
    const std::int64_t roomInImage = kAddressSpace - header.start;
    const std::int64_t roomInBuffer = static_cast<std::int64_t>(FileBuffer::kCapacity - kHeaderSize);
    const std::int64_t count = std::max<std::int64_t>(0, std::min({fileCount, roomInImage, roomInBuffer}));
    return {static_cast<std::size_t>(std::clamp<std::int64_t>(header.start, 0, kAddressSpace)),
            static_cast<std::size_t>(count)};
}

// Every byte of the image outside from .. to - 1 becomes 0.
void clearAround(MemoryImage& image, std::size_t from, std::size_t to) {
    std::fill(image.bytes.begin(), image.bytes.begin() + static_cast<std::ptrdiff_t>(from), std::uint8_t{0});
    std::fill(image.bytes.begin() + static_cast<std::ptrdiff_t>(to), image.bytes.end(), std::uint8_t{0});
}

}  // namespace

std::optional<platform::OpenFailure> readInput(const std::string& fileName, FileBuffer& buffer, MemoryImage& image) {
    buffer.bodyIn = nullptr;
    std::optional<BodyPlace> place;
    platform::FilePrefix got =
        platform::readFileInParts(fileName, buffer.bytes.data(), kHeaderSize, [&](const unsigned char*) {
            TapeHeader header;
            if (!decodeHeader(buffer, header))
                return platform::NextPart{buffer.bytes.data() + kHeaderSize, buffer.bytes.size() - kHeaderSize};
            place = bodyPlace(header);
            return platform::NextPart{image.bytes.data() + place->from, place->count};
        });
    buffer.length = got.length;
    if (place) {
        // The bytes the file lacks read as 0, as they do from the buffer.
        clearAround(image, place->from, place->from + (got.length - kHeaderSize));
        buffer.bodyIn = &image;
    }
    return std::move(got.openFailure);
}

void copyBody(const FileBuffer& buffer, const TapeHeader& header, MemoryImage& image) {
    if (buffer.bodyIn != nullptr) {
        if (buffer.bodyIn != &image) image = *buffer.bodyIn;
        return;
    }
    // Only the bytes outside the body are cleared: the body is written once.
    const BodyPlace place = bodyPlace(header);
    clearAround(image, place.from, place.from + place.count);
    if (place.count > 0) std::memcpy(image.bytes.data() + place.from, buffer.bytes.data() + kHeaderSize, place.count);
}

}  // namespace tapelist
