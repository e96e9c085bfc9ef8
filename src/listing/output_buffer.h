// The listing text: held in memory until it is written out in one block,
// or sent to its file block by block as it grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tapelist {

namespace platform {
class ReplacementFile;
}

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

    // A file-bound buffer holds at most this much: each time it fills, the
    // text goes to the file and the same memory is used again.
    static constexpr std::size_t kStreamBlock = 128 * 1024;

    // Holds the whole listing, up to kCapacity bytes, in memory.
    OutputBuffer();
    // Sends the text to the file block by block as it is appended; flush()
    // sends the rest. The listing never needs the text it sent back: the
    // only bytes it takes back are the header's last line end, long before
    // the first block is full.
    explicit OutputBuffer(platform::ReplacementFile& file);

    // Empties the buffer; the count starts again at 0.
    void reset() { held_ = written_ = 0; }
    // The bytes appended so far, those already sent to the file included.
    std::size_t count() const { return written_ + held_; }
    // Only ever lowers the count (the listing drops bytes from its end), and
    // only within the text not yet sent.
    void setCount(std::size_t n);
    // For i < count(), and not among the bytes already sent.
    std::uint8_t byteAt(std::size_t i) const { return static_cast<std::uint8_t>(text_[i - written_]); }
    // The text not yet sent: the whole text when the buffer has no file.
    std::string_view text() const { return {text_.get(), held_}; }

    // Appends the text; the bound above means it always fits. Should it
    // not, the run fails rather than lose or overwrite anything.
    void append(std::string_view s) {
        if (s.size() > room()) makeRoom(s.size());
        if (s.empty()) return;  // an empty text may have no data pointer
        std::memcpy(text_.get() + held_, s.data(), s.size());
        held_ += s.size();
    }

    // For writing a text in place: room for up to n bytes at the end of the
    // text, of which commit() then keeps the first ones written. The frame
    // bytes of the bound above leave room for the largest request.
    char* reserve(std::size_t n) {
        if (n > room()) makeRoom(n);
        return text_.get() + held_;
    }
    void commit(std::size_t n) { held_ += n; }

    // Sends the text not yet sent to the file, if the buffer has one.
    void flush();

private:
    std::size_t room() const { return limit_ - held_; }
    // Flushes to the file when there is one; a full buffer without a file
    // is an overflow.
    void makeRoom(std::size_t n);
    [[noreturn]] static void overflow();

    platform::ReplacementFile* file_ = nullptr;
    std::size_t limit_;
    std::unique_ptr<char[]> text_;
    std::size_t held_ = 0;     // bytes in text_
    std::size_t written_ = 0;  // bytes already sent to the file
};

}  // namespace tapelist
