// Empty texts and columns carry no data pointer; appending one must copy
// nothing (a copy from a null pointer is undefined, which the sanitizer
// build of these tests reports).
#include <gtest/gtest.h>

#include <string>

#include "listing/line_composer.h"
#include "listing/output_buffer.h"
#include "string_sink.h"

namespace tapelist::testing {
namespace {

// The text of what the calls appended, through a fresh buffer.
template <typename Appends>
std::string appended(Appends appends) {
    StringSink sink;
    OutputBuffer out(sink);
    appends(out);
    out.flush();
    return sink.text;
}

TEST(EmptyText, AppendingNothingLeavesTheBufferAsItWas) {
    EXPECT_EQ(appended([](OutputBuffer& out) {
                  out.append("Begin_:\r\n");
                  out.append(std::string_view());
              }),
              "Begin_:\r\n");
    // Nothing appended at all: nothing reaches the sink.
    EXPECT_EQ(appended([](OutputBuffer& out) { out.append(std::string_view()); }), "");
}

TEST(EmptyText, LabelLineWithEmptyColumnsUnderEveryOption) {
    RunOptions options{1, 1, 1, 1, 1};
    EXPECT_EQ(appended([&](OutputBuffer& out) { composeLine(out, options, "L4000:"); }), std::string(31, ' ') + "L4000:" + std::string(24, ' ') + "\r\n");
}

TEST(EmptyText, OperandByteLineWithAnEmptyTextUnderEveryOption) {
    RunOptions options{1, 1, 1, 1, 1};
    const AddressAttributes nothing;
    const LineAddress at{0x4001, 0x2A, nothing};
    EXPECT_EQ(appended([&](OutputBuffer& out) { composeLine(out, options, std::string_view(), &at); }), "{ $4001 / 16385 }{ $2A / 042 }" + std::string(35, ' ') + "{            }\r\n");
}

}  // namespace
}  // namespace tapelist::testing
