// The output buffer sends its text to its sink in blocks as it grows: the
// sink must get exactly the bytes appended, in order, never more than a
// block at a time; bound to a replacement file, the named file changes only
// at commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "listing/output_buffer.h"
#include "program_runner.h"
#include "string_sink.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Lines of growing length, the way the listing appends them, through
// both append and reserve/commit, far past one block. Returns the text.
std::string appendLines(OutputBuffer& out, std::size_t bytes) {
    std::string expected;
    for (std::size_t i = 0; expected.size() < bytes; ++i) {
        const std::string line = std::to_string(i) + std::string(i % 97, '.') + "\r\n";
        if (i % 2 == 0) {
            out.append(line);
        } else {
            char* at = out.reserve(300);
            line.copy(at, line.size());
            out.commit(line.size());
        }
        expected += line;
    }
    return expected;
}

// Remembers the size of every block it was sent.
struct BlockSizes final : OutputSink {
    std::vector<std::size_t> sizes;
    std::string text;
    void write(std::string_view bytes) override {
        sizes.push_back(bytes.size());
        text.append(bytes);
    }
};

TEST(StreamedOutput, SinkGetsEveryByteInBlocks) {
    BlockSizes sink;
    OutputBuffer out(sink);
    const std::string expected = appendLines(out, 3 * OutputBuffer::kBlock + 12345);
    // Nothing is held back beyond one block, and nothing is lost at flush.
    EXPECT_GE(sink.sizes.size(), 3u);
    EXPECT_GT(sink.text.size() + OutputBuffer::kBlock, expected.size());
    out.flush();
    out.flush();  // a second flush sends nothing more
    EXPECT_EQ(sink.text, expected);
    EXPECT_LE(*std::max_element(sink.sizes.begin(), sink.sizes.end()), OutputBuffer::kBlock);
    EXPECT_EQ(std::count(sink.sizes.begin(), sink.sizes.end(), 0u), 0);
}

TEST(StreamedOutput, FileHoldsWhatTheStringHolds) {
    StringSink text;
    OutputBuffer inMemory(text);
    const std::string expected = appendLines(inMemory, 3 * OutputBuffer::kBlock + 12345);
    inMemory.flush();
    EXPECT_EQ(text.text, expected);

    TempDir dir;
    platform::ReplacementFile file(dir.file("Project.asm"));
    FileSink sink(file);
    OutputBuffer streamed(sink);
    appendLines(streamed, 3 * OutputBuffer::kBlock + 12345);
    streamed.flush();
    file.commit();
    EXPECT_EQ(readText(dir.file("Project.asm")), expected);
}

TEST(StreamedOutput, RequestLargerThanTheBlockIsAFault) {
    StringSink sink;
    OutputBuffer out(sink);
    out.append("kept\r\n");
    EXPECT_THROW(out.reserve(OutputBuffer::kBlock + 1), std::logic_error);
    EXPECT_EQ(sink.text, "kept\r\n");  // what was appended before went out first
}

TEST(ReplacementFile, NamedFileChangesOnlyAtCommit) {
    TempDir dir;
    const std::string name = dir.file("Project.asm");
    writeBytes(name, {'o', 'l', 'd'});
    {
        platform::ReplacementFile file(name);
        file.write("new", 3);
        EXPECT_EQ(readText(name), "old");
        // The new file has no name yet on Linux, and one beside the old one elsewhere.
        EXPECT_LE(dir.entries().size(), 2u);
        EXPECT_EQ(dir.entries()[0], "Project.asm");
        file.commit();
    }
    EXPECT_EQ(readText(name), "new");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Project.asm"});
}

TEST(ReplacementFile, LeftUncommittedLeavesNothingBehind) {
    TempDir dir;
    const std::string name = dir.file("Project.asm");
    writeBytes(name, {'o', 'l', 'd'});
    {
        platform::ReplacementFile file(name);
        file.write("half a listing", 14);
    }
    EXPECT_EQ(readText(name), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Project.asm"});
}

TEST(ReplacementFile, CommittedWithNothingWrittenIsAnEmptyFile) {
    TempDir dir;
    platform::ReplacementFile file(dir.file("Project.asm"));
    FileSink sink(file);
    OutputBuffer out(sink);
    out.flush();
    file.commit();
    EXPECT_EQ(readText(dir.file("Project.asm")), "");
}

}  // namespace
}  // namespace tapelist::testing
