// Whole files read into a buffer of their own size: every byte, up to the
// capacity asked for, from regular files small and large and from a FIFO,
// whose size no one knows before it ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "program_runner.h"

namespace tapelist::platform {
namespace {

std::string patterned(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i * 131 % 26);
    return text;
}

std::string bytesOf(const FileBytes& read) { return {reinterpret_cast<const char*>(read.bytes.data()), read.length}; }

struct FileCase {
    const char* label;
    std::size_t size;
    std::size_t capacity;
};

TEST(FileBytes, RegularFilesComeWholeUpToTheCapacity) {
    const FileCase cases[] = {
        {"empty", 0, 100},
        {"one byte", 1, 100},
        {"a page less one", 4095, 1 << 20},
        {"past a large block", kLargeBlock + 3, 3 * kLargeBlock},
        {"exactly the capacity", 5000, 5000},
        {"longer than the capacity", 3 * kLargeBlock, kLargeBlock + 1},
    };
    testing::TempDir dir;
    for (const FileCase& c : cases) {
        const std::string text = patterned(c.size);
        std::ofstream(dir.file("f"), std::ios::binary) << text;
        const FileBytes read = readFileBytes(dir.file("f"), c.capacity);
        EXPECT_FALSE(read.openFailure) << c.label;
        EXPECT_EQ(bytesOf(read), text.substr(0, c.capacity)) << c.label;
        // Room for the file and one byte more, so that its end is seen; no
        // more than the capacity.
        EXPECT_LE(read.bytes.size(), std::max<std::size_t>(1, std::min(c.size + 1, c.capacity))) << c.label;
    }
}

TEST(FileBytes, AFifoIsReadOnceToItsEnd) {
    testing::TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = patterned(200000);
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << text; });
    const FileBytes read = readFileBytes(fifo, 1 << 20);
    writer.join();
    EXPECT_FALSE(read.openFailure);
    EXPECT_EQ(bytesOf(read), text);
}

TEST(FileBytes, AMissingFileSaysWhy) {
    testing::TempDir dir;
    const FileBytes read = readFileBytes(dir.file("none"), 100);
    ASSERT_TRUE(read.openFailure);
    EXPECT_EQ(read.openFailure->problem, OpenProblem::Missing);
    EXPECT_EQ(read.length, 0u);
}

}  // namespace
}  // namespace tapelist::platform
