// Memory for the few lists of a run that can grow large: the text of a
// control file and the entries read from it. Where kHugePageLists is on, a
// block of kMappedFrom bytes or more comes straight from the system in
// whole blocks of kLargeBlock, aligned to it, with the advice to back them
// with huge pages, so that the system fills them 2 MiB at a time instead of
// taking a page fault for every 4 KiB. Other blocks come from operator new,
// as they would without this; so does every block on a system without the
// advice (Windows) and in a build with the address sanitizer, which
// watches only what operator new hands out. The advice is only advice:
// where the system refuses it, the block is used as it is.
//
// The lists that need it choose it (LargeBlockAllocator, LargeList);
// nothing else changes how it allocates.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace tapelist::platform {

// The size of a huge page on x86-64 and the smallest block the system
// gives directly.
inline constexpr std::size_t kLargeBlock = std::size_t{2} << 20;
// The smallest block that allocateBlock maps.
inline constexpr std::size_t kMappedFrom = kLargeBlock / 2;

// Whether allocateBlock maps large blocks with the huge-page advice. Off:
// on a virtual machine whose balloon gives free 2 MiB blocks back to the
// host, the huge page a run takes after a pause of a second or two is
// filled by the host again, 5-8 ms for 2 MiB against about 1 ms for 512
// small pages, so that single runs with a 4 MiB control file took 1.5-2x
// as long, while runs back to back (whose freed huge pages the next run
// takes again) were up to 2x faster. Where a huge page is cheap to fill,
// turn it on.
inline constexpr bool kHugePageLists = false;

// Whether mapLargeBlock maps its blocks from the system: not on Windows,
// nor under the address sanitizer.
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMapsBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMapsBlocks = false;
#else
inline constexpr bool kMapsBlocks = true;
#endif
#else
inline constexpr bool kMapsBlocks = true;
#endif

// Asks the system to back [data, data + bytes) with huge pages; whether it
// took the advice.
bool adviseHugePages(void* data, std::size_t bytes) noexcept;
using HugePageAdvice = bool (*)(void* data, std::size_t bytes) noexcept;

// A block mapped from the system: bytes rounded up to a whole number of
// kLargeBlock, its start aligned to kLargeBlock. huge: the advice was taken.
struct MappedBlock {
    void* data = nullptr;
    bool huge = false;
};
// Throws std::bad_alloc when the system has no room. Where blocks are not
// mapped (see above), the block comes from operator new and huge is false.
MappedBlock mapLargeBlock(std::size_t bytes, HugePageAdvice advice = adviseHugePages);
// Gives back a block that mapLargeBlock made for the same number of bytes.
void unmapLargeBlock(void* data, std::size_t bytes) noexcept;

// A block for `bytes`: mapped when kHugePageLists is on and bytes >=
// kMappedFrom, else from operator new. Give it back with releaseBlock and
// the same size.
void* allocateBlock(std::size_t bytes);
void releaseBlock(void* data, std::size_t bytes) noexcept;

// The standard allocator interface over allocateBlock, for the lists that
// can grow large. Elements need no more alignment than operator new gives.
template <class T>
struct LargeBlockAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocateBlock(count * sizeof(T)));
    }
    void deallocate(T* data, std::size_t count) noexcept { releaseBlock(data, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// A vector whose large storage comes in mapped blocks.
template <class T>
using LargeList = std::vector<T, LargeBlockAllocator<T>>;

// Bytes in one block from allocateBlock, left as the system gives them
// (not filled), so that only the pages written are touched.
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t bytes) : data_(static_cast<unsigned char*>(allocateBlock(bytes))), size_(bytes) {}
    LargeBuffer(LargeBuffer&& other) noexcept : data_(other.data_), size_(other.size_) {
        other.data_ = nullptr;
        other.size_ = 0;
    }
    LargeBuffer& operator=(LargeBuffer&& other) noexcept {
        LargeBuffer moved(std::move(other));
        std::swap(data_, moved.data_);
        std::swap(size_, moved.size_);
        return *this;
    }
    ~LargeBuffer() {
        if (data_ != nullptr) releaseBlock(data_, size_);
    }

    unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace tapelist::platform
