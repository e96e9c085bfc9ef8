// A hand-built listing context for tests that call the line composer or
// writeInstruction directly: memory, attributes and options set by the test,
// and the text appended so far.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/attribute_table.h"
#include "driver/command_line.h"
#include "listing/dialects.h"
#include "listing/listing_context.h"
#include "listing/output_buffer.h"
#include "string_sink.h"

namespace tapelist::testing {

struct ListingSetup {
    MemoryImage memory;
    AttributeTable attributes;
    TapeHeader header;
    RunOptions options;
    std::string inputFileName = "test.lvt";
    StringSink sink;
    OutputBuffer out{sink};

    // The tables are large: always on the heap.
    static std::unique_ptr<ListingSetup> make(const std::string& optionWord = "") {
        auto setup = std::make_unique<ListingSetup>();
        parseOptionWord(optionWord, setup->options);
        setup->header.start = 0;
        setup->header.end = 0xFFFF;
        return setup;
    }

    void put(Address at, const std::vector<std::uint8_t>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) memory.bytes[at + i] = bytes[i];
    }
    // A label with no kind of reference: only isLabel is set.
    void label(Address a) { attributes.markLabel(a, {0, 0xFFFF}); }

    ListingContext context(const ListingDialect& dialect) {
        return ListingContext{dialect, options, inputFileName, header, memory, attributes, out};
    }
    std::string text() {
        out.flush();
        return sink.text;
    }
};

}  // namespace tapelist::testing
