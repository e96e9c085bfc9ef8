// Large blocks on POSIX systems: anonymous mappings, aligned by mapping a
// block more and trimming the ends, advised with MADV_HUGEPAGE where the
// system has it.
#include "platform/large_blocks.h"

#include <cstdint>
#include <sys/mman.h>

namespace tapelist::platform {
namespace {

// bytes (at least one) rounded up to whole blocks; 0 when that does not fit.
std::size_t wholeBlocks(std::size_t bytes) noexcept {
    if (bytes == 0) bytes = 1;
    if (bytes > static_cast<std::size_t>(-1) - 2 * kLargeBlock) return 0;
    return (bytes + kLargeBlock - 1) / kLargeBlock * kLargeBlock;
}

}  // namespace

bool adviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
    return ::madvise(data, bytes, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

MappedBlock mapLargeBlock(std::size_t bytes, HugePageAdvice advice) {
    if (!kMapsBlocks) return {::operator new(bytes == 0 ? 1 : bytes), false};
    const std::size_t size = wholeBlocks(bytes);
    if (size == 0) throw std::bad_alloc();
    // One block more than asked for, so that an aligned start lies inside;
    // the parts before and after it go back at once.
    const std::size_t mapped = size + kLargeBlock;
    void* const raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargeBlock - 1) / kLargeBlock * kLargeBlock;
    if (aligned > start) ::munmap(raw, aligned - start);
    if (const std::uintptr_t end = start + mapped; end > aligned + size)
        ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* const data = reinterpret_cast<void*>(aligned);
    return {data, advice(data, size)};
}

void unmapLargeBlock(void* data, std::size_t bytes) noexcept {
    if (data == nullptr) return;
    if (!kMapsBlocks) {
        ::operator delete(data);
        return;
    }
    ::munmap(data, wholeBlocks(bytes));
}

namespace {
bool isMapped(std::size_t bytes) { return kHugePageLists && bytes >= kMappedFrom; }
}  // namespace

void* allocateBlock(std::size_t bytes) { return isMapped(bytes) ? mapLargeBlock(bytes).data : ::operator new(bytes); }

void releaseBlock(void* data, std::size_t bytes) noexcept {
    if (isMapped(bytes))
        unmapLargeBlock(data, bytes);
    else
        ::operator delete(data);
}

}  // namespace tapelist::platform
