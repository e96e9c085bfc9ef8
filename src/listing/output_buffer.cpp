#include "listing/output_buffer.h"

#include "driver/platform.h"

namespace tapelist {

// Allocated once for the whole run; appending never allocates.
OutputBuffer::OutputBuffer() : text_(new char[kCapacity]) {}

void OutputBuffer::overflow() {
    throw platform::RunFailure("the listing does not fit in its buffer");
}

void OutputBuffer::writeFile(const std::string& name) const {
    platform::replaceFile(name, text_.get(), count_);
}

}  // namespace tapelist
