/*
 * Sorts a loaded file by its first ten bytes alone, without looking at the name or program.
 */
#include "tape/basic_tape.h"

#include <cstring>

namespace tapelist {

std::optional<BasicTapeKind> basicTapeKind(const FileBuffer& buffer) {
    // With 9 bytes or fewer the type byte did not come from the file; 10 are enough.
    if (buffer.length <= kTypeOffset) return std::nullopt;
    if (std::memcmp(buffer.bytes.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    switch (buffer.bytes[kTypeOffset]) {
        case kBasicType: return BasicTapeKind::tokenised;
        case kBasicTextType: return BasicTapeKind::text;
        default: return std::nullopt;
    }
}

}  // namespace tapelist
