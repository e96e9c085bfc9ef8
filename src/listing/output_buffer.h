// The listing text, held in memory until it is written out in one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tapelist {

class OutputBuffer {
public:
    // The largest listing any tape can produce under any options. A body
    // address costs at most 146 bytes, under A, B and C with a label line on
    // every address (all widths below are reached by the longest texts):
    //   label line        2 + 15 + 11 + 35            + 2 =  65   (CR LF, columns, "L0000:" padded)
    //   data line         17 + 13 + 35 + 14           + 2 =  81   (address col 17, byte col 13)
    //   = 146 for a data byte with its label; an instruction of 3 bytes:
    //   label 65 + two inner markers 2 * 65 + instruction and two
    //   operand-byte lines 3 * 81 = 438 = 3 * 146; 2 bytes: 65 + 65 + 2 * 81.
    // The body walk visits at most 65,536 addresses (instructions that would
    // run past end are listed as data). The header comments take at most
    // 255 + 4 * 44 bytes, the fixed statements under 300, START: and the
    // "START =" line 10 + 13, end_: 7; 4,096 bytes cover them all.
    static constexpr std::size_t kMostBytesPerAddress = 146;
    static constexpr std::size_t kFrameBytes = 4096;
    static constexpr std::size_t kCapacity = 65536 * kMostBytesPerAddress + kFrameBytes;

    OutputBuffer();

    void reset() { count_ = 0; }
    std::size_t count() const { return count_; }
    // Only ever lowers the count (the listing drops bytes from its end).
    void setCount(std::size_t n) { if (n < count_) count_ = n; }
    std::uint8_t byteAt(std::size_t i) const { return static_cast<std::uint8_t>(text_[i]); }
    std::string_view text() const { return {text_.get(), count_}; }

    // Appends the text; the bound above means it always fits. Should it
    // not, the run fails rather than lose or overwrite anything.
    void append(std::string_view s) {
        if (s.size() > kCapacity - count_) overflow();
        if (s.empty()) return;  // an empty text may have no data pointer
        std::memcpy(text_.get() + count_, s.data(), s.size());
        count_ += s.size();
    }

    // For writing a text in place: room for up to n bytes at the end of the
    // text, of which commit() then keeps the first ones written. The frame
    // bytes of the bound above leave room for the largest request.
    char* reserve(std::size_t n) {
        if (n > kCapacity - count_) overflow();
        return text_.get() + count_;
    }
    void commit(std::size_t n) { count_ += n; }

    // Replaces the named file with the text (created even when empty).
    void writeFile(const std::string& name) const;

private:
    [[noreturn]] static void overflow();
    std::unique_ptr<char[]> text_;
    std::size_t count_ = 0;
};

}  // namespace tapelist
