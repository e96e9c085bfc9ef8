#include "listing/output_buffer.h"

#include <stdexcept>

#include "platform/platform.h"

namespace tapelist {

// Allocated once for the whole run; appending never allocates.
OutputBuffer::OutputBuffer() : limit_(kCapacity), text_(new char[kCapacity]) {}

OutputBuffer::OutputBuffer(platform::ReplacementFile& file)
    : file_(&file), limit_(kStreamBlock), text_(new char[kStreamBlock]) {}

void OutputBuffer::setCount(std::size_t n) {
    if (n >= count()) return;
    if (n < written_) throw std::logic_error("text already sent to the file cannot be taken back");
    held_ = n - written_;
}

void OutputBuffer::flush() {
    if (file_ == nullptr) return;
    file_->write(text_.get(), held_);
    written_ += held_;
    held_ = 0;
}

void OutputBuffer::makeRoom(std::size_t n) {
    flush();
    if (n > room()) overflow();
}

void OutputBuffer::overflow() {
    throw platform::RunFailure("the listing does not fit in its buffer");
}

}  // namespace tapelist
