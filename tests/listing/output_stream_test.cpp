// An output buffer bound to a file sends its text in blocks as it grows:
// the file must end up with exactly the text that a buffer holding all of
// it would write, and the named file changes only at commit.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "listing/output_buffer.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string readText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Lines of growing length, the way the listing appends them, through
// both append and reserve/commit, far past one block.
void appendLines(OutputBuffer& out, std::size_t bytes) {
    for (std::size_t i = 0; out.count() < bytes; ++i) {
        const std::string line = std::to_string(i) + std::string(i % 97, '.') + "\r\n";
        if (i % 2 == 0) {
            out.append(line);
        } else {
            char* at = out.reserve(300);
            line.copy(at, line.size());
            out.commit(line.size());
        }
    }
}

TEST(StreamedOutput, FileHoldsWhatTheWholeBufferHolds) {
    TempDir dir;
    OutputBuffer whole;
    appendLines(whole, 3 * OutputBuffer::kStreamBlock + 12345);

    platform::ReplacementFile file(dir.file("Project.asm"));
    OutputBuffer streamed(file);
    appendLines(streamed, 3 * OutputBuffer::kStreamBlock + 12345);
    EXPECT_EQ(streamed.count(), whole.count());
    EXPECT_LT(streamed.text().size(), OutputBuffer::kStreamBlock);
    streamed.flush();
    file.commit();
    EXPECT_EQ(readText(dir.file("Project.asm")), std::string(whole.text()));
}

TEST(StreamedOutput, TakesBackOnlyTextNotYetSent) {
    TempDir dir;
    platform::ReplacementFile file(dir.file("Project.asm"));
    OutputBuffer out(file);
    out.append("header\r\n\r\n");
    out.setCount(out.count() - 2);  // the trim of the listing frame
    EXPECT_EQ(out.byteAt(out.count() - 1), '\n');
    appendLines(out, OutputBuffer::kStreamBlock + 1);
    const std::size_t sent = out.count() - out.text().size();
    ASSERT_GT(sent, 0u);
    EXPECT_THROW(out.setCount(sent - 1), std::logic_error);
    out.setCount(sent + 1);
    EXPECT_EQ(out.count(), sent + 1);
    out.flush();
    file.commit();
    const std::string text = readText(dir.file("Project.asm"));
    EXPECT_EQ(text.size(), sent + 1);
    EXPECT_EQ(text.substr(0, 8), "header\r\n");
    EXPECT_NE(text.substr(8, 2), "\r\n");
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
    OutputBuffer out(file);
    out.flush();
    file.commit();
    EXPECT_EQ(readText(dir.file("Project.asm")), "");
}

}  // namespace
}  // namespace tapelist::testing
