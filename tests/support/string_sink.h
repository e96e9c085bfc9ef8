// The listing collected in a string, for the tests and the fuzzers.
#pragma once

#include <string>
#include <string_view>

#include "listing/output_sink.h"

namespace tapelist::testing {

struct StringSink final : OutputSink {
    std::string text;
    void write(std::string_view bytes) override { text.append(bytes); }
};

}  // namespace tapelist::testing
