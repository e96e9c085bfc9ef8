// The listing text on its way to its sink: lines are built in one block of
// memory, which goes to the sink each time it fills and once more at the end.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "listing/output_sink.h"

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
    static constexpr std::size_t kLargestListing = 65536 * kMostBytesPerAddress + kFrameBytes;

    // The block: each time it fills, the text goes to the sink and the same
    // memory is used again, so a large listing never faults in megabytes of
    // fresh memory. 32 KB: a few more writes than a larger block, but eight
    // pages to fault in where 128 KB would take 32, which a short run feels.
    static constexpr std::size_t kBlock = 32 * 1024;

    explicit OutputBuffer(OutputSink& sink);

    // Appends the text.
    void append(std::string_view s) {
        if (s.size() > room()) makeRoom(s.size());
        if (s.empty()) return;  // an empty text may have no data pointer
        std::memcpy(text_.get() + held_, s.data(), s.size());
        held_ += s.size();
    }

    // For writing a text in place: room for up to n bytes at the end of the
    // text (n is at most one line, far below the block), of which commit()
    // then keeps the first ones written.
    char* reserve(std::size_t n) {
        if (n > room()) makeRoom(n);
        return text_.get() + held_;
    }
    void commit(std::size_t n) { held_ += n; }

    // Sends the text not yet sent to the sink.
    void flush();

private:
    std::size_t room() const { return kBlock - held_; }
    // Flushes; a request larger than the whole block is a fault of the caller.
    void makeRoom(std::size_t n);

    OutputSink& sink_;
    std::unique_ptr<char[]> text_;
    std::size_t held_ = 0;  // bytes in text_, not yet sent
};

}  // namespace tapelist
