// What replacing Project.asm durably costs: the listing written through the
// programs' replacement file (synced before the rename, the folder after it)
// beside the same bytes written and renamed without any sync, the way the
// programs replaced the file before. Sizes: the listing of a full 64 KiB
// tape without options (0.4 MB) and under /ABC (5.5 MB).
//
// The files go to a folder made in the current directory, so run it from a
// directory on the disk to be measured (a tmpfs syncs nothing):
//   cd build && bench/replacement_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/output_buffer.h"
#include "platform/platform.h"

namespace {

constexpr std::size_t kBlock = tapelist::OutputBuffer::kBlock;  // as the listing sends it

class BenchFolder {
public:
    BenchFolder() {
        char pattern[] = "./replacement-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a folder here");
        path_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::vector<char> listingBytes(std::size_t size) {
    std::vector<char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = i % 64 == 62 ? '\r' : i % 64 == 63 ? '\n' : 'a' + i % 26;
    return bytes;
}

void durableReplace(benchmark::State& state) {
    const BenchFolder folder;
    const std::string name = folder.file("Project.asm");
    const std::vector<char> bytes = listingBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        tapelist::platform::ReplacementFile file(name);
        for (std::size_t at = 0; at < bytes.size(); at += kBlock)
            file.write(bytes.data() + at, std::min(kBlock, bytes.size() - at));
        file.commit();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void unsyncedReplace(benchmark::State& state) {
    const BenchFolder folder;
    const std::string name = folder.file("Project.asm");
    const std::string temporary = folder.file("Project.asm.new");
    const std::vector<char> bytes = listingBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) throw std::runtime_error("cannot create " + temporary);
        for (std::size_t at = 0; at < bytes.size(); at += kBlock)
            if (::write(fd, bytes.data() + at, std::min(kBlock, bytes.size() - at)) < 0)
                throw std::runtime_error("cannot write");
        ::close(fd);
        if (std::rename(temporary.c_str(), name.c_str()) != 0) throw std::runtime_error("cannot rename");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(durableReplace)->Arg(400'000)->Arg(5'500'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(unsyncedReplace)->Arg(400'000)->Arg(5'500'000)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
