// page_toucher N: writes one byte in each of N fresh pages of memory (huge
// pages refused, so each write is a page fault of its own) and exits. For
// bench/run-user-time: the user time the kernel charges to a short process
// that does little but fault in pages shows how much of a short run's
// "user" time is the kernel's work on this machine.
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_toucher N\n");
        return 2;
    }
    const long pages = std::strtol(argv[1], nullptr, 10);
    if (pages < 0 || pages > 65536) {
        std::fprintf(stderr, "page_toucher: N must be 0 to 65536\n");
        return 2;
    }
    constexpr long kPage = 4096;
    const std::size_t size = static_cast<std::size_t>(pages > 0 ? pages : 1) * kPage;
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("page_toucher: mmap");
        return 1;
    }
#ifdef MADV_NOHUGEPAGE
    (void)::madvise(memory, size, MADV_NOHUGEPAGE);
#endif
    auto* bytes = static_cast<volatile char*>(memory);
    for (long page = 0; page < pages; ++page) bytes[page * kPage] = 1;
    return 0;
}
