// Where the listing text goes: the new Project.asm in the programs (a
// string in the tests).
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tapelist {

class OutputSink {
public:
    // Takes the next bytes of the listing; a failure is a RunFailure.
    virtual void write(std::string_view bytes) = 0;

protected:
    ~OutputSink() = default;
};

// An output file of the run: the new file that replaces the old listing
// when it is complete, or a device written in place.
class FileSink final : public OutputSink {
public:
    explicit FileSink(platform::OutputFile& file) : file_(file) {}
    void write(std::string_view bytes) override { file_.write(bytes.data(), bytes.size()); }

private:
    platform::OutputFile& file_;
};

// A string: the body of a listing whose equates wait for what it uses, and
// the listings of the tests.
class StringSink final : public OutputSink {
public:
    std::string text;
    void write(std::string_view bytes) override { text.append(bytes); }
};

// Standard output ("-o -"): the text goes out as it is made.
class StandardOutputSink final : public OutputSink {
public:
    void write(std::string_view bytes) override { platform::writeToStandardOutput(bytes); }
};

}  // namespace tapelist
