// Reading a whole file into a buffer of its own size, on every system.
#include <algorithm>

#include "platform/platform.h"

namespace tapelist::platform {

FileBytes readFileBytes(const std::string& name, std::size_t capacity) {
    // A file of no known size (a FIFO, a device) can be read only once:
    // it gets the whole capacity.
    const std::optional<std::uint64_t> size = regularFileSize(name);
    std::size_t room = size ? static_cast<std::size_t>(std::min<std::uint64_t>(capacity, *size + 1)) : capacity;
    for (;;) {
        FileBytes read{LargeBuffer(std::max<std::size_t>(room, 1)), 0, std::nullopt};
        FilePrefix got = readFilePrefix(name, read.bytes.data(), room);
        read.length = got.length;
        read.openFailure = std::move(got.openFailure);
        if (read.openFailure || got.length < room || room == capacity || !size) return read;
        room = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, std::uint64_t{2} * room));
    }
}

}  // namespace tapelist::platform
