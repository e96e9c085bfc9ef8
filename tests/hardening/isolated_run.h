// The whole run in process through the programs' own ListingRun, but with
// every table in a heap block of its own: the address sanitizer then reports a read or a
// write just past the end of any one table, which neighbouring members of
// one struct would hide from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide.h"
#include "driver/listing_run.h"
#include "listing/dialects.h"
#include "listing/output_buffer.h"
#include "listing/run_options.h"
#include "tape/lvt_reader.h"
#include "string_sink.h"

namespace tapelist::testing {

// A tape file as its header (up to 22 bytes) and the bytes after it, which
// need not lie next to the header: a fuzz input can make the header and
// leave the body where it is.
struct TapeBytes {
    std::array<std::uint8_t, kHeaderSize> head{};
    std::size_t headLength = 0;
    std::span<const std::uint8_t> body;  // from file offset 22 on; empty unless the head is whole

    std::size_t size() const { return headLength + body.size(); }
    // Byte i of the file; 0 past its end.
    std::uint8_t at(std::size_t i) const {
        if (i < headLength) return head[i];
        return i >= kHeaderSize && i - kHeaderSize < body.size() ? body[i - kHeaderSize] : 0;
    }
    static TapeBytes of(std::span<const std::uint8_t> file);
};

struct IsolatedRun {
    std::unique_ptr<FileBuffer> file = std::make_unique<FileBuffer>();
    std::unique_ptr<MemoryImage> memory = std::make_unique<MemoryImage>();
    std::unique_ptr<AttributeTable> attributes = std::make_unique<AttributeTable>();
    std::unique_ptr<References> references = std::make_unique<References>();
    // The listing's text, kept from run to run so that its memory is reused.
    std::unique_ptr<StringSink> sink = std::make_unique<StringSink>();
    std::unique_ptr<OutputBuffer> out = std::make_unique<OutputBuffer>(*sink);
    TapeHeader header;
    bool accepted = false;  // the header check passed
    std::unique_ptr<ListingRun> run;  // the run of the last load

    // Takes the first 100,001 bytes as the file, decodes, copies and traces,
    // under the guide when one is given (it must outlive the next list()),
    // the switches or the guide's directives in force. A guide that reaches past
    // the tape is a ControlError.
    void load(const TapeBytes& tape, const ControlSwitches& switches = {}, const Guide* guide = nullptr);
    void load(std::span<const std::uint8_t> tape) { load(TapeBytes::of(tape)); }
    // Lists the loaded tape into sink; the text stays valid until the next run.
    std::string_view list(const ListingDialect& dialect, const RunOptions& options,
                          const std::string& fileName);
};

}  // namespace tapelist::testing
