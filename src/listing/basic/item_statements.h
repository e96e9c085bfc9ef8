// DB and DW statements of mixed items, as the BASIC listing writes them:
// names and numbers, and runs of characters as quoted texts,
// "DB tkPRINT, '"HI"', $00" (KR580) or "DB(tkPRINT), '"HI"', ($00);" (MADL).
// A statement that grows long is ended and the next items go on to a new
// one, so that every line stays short.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "listing/dialects.h"
#include "listing/output_buffer.h"

namespace tapelist::basic {

class ItemStatements {
public:
    // keyword is "DB" or "DW".
    ItemStatements(OutputBuffer& out, const ListingDialect& dialect, std::string_view keyword);
    ~ItemStatements() { finish(); }
    ItemStatements(const ItemStatements&) = delete;
    ItemStatements& operator=(const ItemStatements&) = delete;

    // A name or a number: "tkPRINT", "Line20", "10".
    void item(std::string_view text);
    // A byte as "$0D".
    void byte(std::uint8_t value);
    // One character 20..7E of a quoted text; consecutive ones share it.
    void character(std::uint8_t value);
    // Ends the statement being written, if any.
    void finish();

private:
    void startItem(bool quoted);
    void closeText();

    OutputBuffer& out_;
    const ListingDialect& dialect_;
    std::string_view keyword_;
    std::string line_;
    bool inText_ = false;
};

}  // namespace tapelist::basic
