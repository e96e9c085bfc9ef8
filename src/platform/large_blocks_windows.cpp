// Large blocks on Windows: plain allocations. Huge pages there need a
// privilege that a user's program does not have.
#include "platform/large_blocks.h"

namespace tapelist::platform {

bool adviseHugePages(void*, std::size_t) noexcept { return false; }

MappedBlock mapLargeBlock(std::size_t bytes, HugePageAdvice) { return {::operator new(bytes == 0 ? 1 : bytes), false}; }

void unmapLargeBlock(void* data, std::size_t) noexcept { ::operator delete(data); }

void* allocateBlock(std::size_t bytes) { return ::operator new(bytes); }

void releaseBlock(void* data, std::size_t) noexcept { ::operator delete(data); }

}  // namespace tapelist::platform
