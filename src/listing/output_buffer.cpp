#include "listing/output_buffer.h"

#include <stdexcept>

namespace tapelist {

// Allocated once for the whole run; appending never allocates.
OutputBuffer::OutputBuffer(OutputSink& sink) : sink_(sink), text_(new char[kBlock]) {}

void OutputBuffer::flush() {
    if (held_ == 0) return;
    sink_.write({text_.get(), held_});
    held_ = 0;
}

void OutputBuffer::makeRoom(std::size_t n) {
    flush();
    if (n > room()) throw std::logic_error("a text larger than the output block");
}

}  // namespace tapelist
