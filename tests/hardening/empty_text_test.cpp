// Empty texts and columns carry no data pointer; appending one must copy
// nothing (a copy from a null pointer is undefined, which the sanitizer
// build of these tests reports).
#include <gtest/gtest.h>

#include <string>

#include "listing/line_composer.h"
#include "listing/output_buffer.h"

namespace tapelist::testing {
namespace {

TEST(EmptyText, AppendingNothingLeavesTheBufferAsItWas) {
    OutputBuffer out;
    out.append("Begin_:\r\n");
    out.append(std::string_view());
    EXPECT_EQ(out.text(), "Begin_:\r\n");
}

TEST(EmptyText, LabelLineWithEmptyColumnsUnderEveryOption) {
    OutputBuffer out;
    RunOptions options{1, 1, 1, 1, 1};
    composeLine(out, options, "L4000:");
    EXPECT_EQ(out.text(), std::string(31, ' ') + "L4000:" + std::string(24, ' ') + "\r\n");
}

TEST(EmptyText, OperandByteLineWithAnEmptyTextUnderEveryOption) {
    OutputBuffer out;
    RunOptions options{1, 1, 1, 1, 1};
    const AddressAttributes nothing;
    const LineAddress at{0x4001, 0x2A, nothing};
    composeLine(out, options, std::string_view(), &at);
    EXPECT_EQ(out.text(), "{ $4001 / 16385 }{ $2A / 042 }" + std::string(35, ' ') + "{            }\r\n");
}

}  // namespace
}  // namespace tapelist::testing
