/*
 * Items gather in one pending line, which goes to the output buffer only when finish() ends it.
 * Names, numbers and bytes pass through item(), which first closes an open quoted text; characters
 * extend that text. The destructor calls finish() too, so the buffer must outlive the object.
 */
#include "listing/basic/item_statements.h"

#include "listing/line_text.h"

namespace tapelist::basic {
namespace {

// A statement longer than this takes no further item; a text item goes on
// to the next statement only when the line reaches kLongestLine.
constexpr std::size_t kLongStatement = 72;
constexpr std::size_t kLongestLine = 120;

}  // namespace

ItemStatements::ItemStatements(OutputBuffer& out, const ListingDialect& dialect, std::string_view keyword)
    : out_(out), dialect_(dialect), keyword_(keyword) {
    line_.reserve(2 * kLongestLine);
}

void ItemStatements::startItem(bool quoted) {
    if (line_.size() >= kLongStatement) finish();
    if (line_.empty()) {
        line_.append(keyword_);
        // "DB(", "DB ", "DB '".
        if (quoted || dialect_.itemOpen.empty()) line_.push_back(' ');
    } else {
        line_.append(", ");
    }
}

void ItemStatements::closeText() {
    if (!inText_) return;
    line_.push_back('\'');
    inText_ = false;
}

void ItemStatements::item(std::string_view text) {
    closeText();
    startItem(false);
    line_.append(dialect_.itemOpen);
    line_.append(text);
    line_.append(dialect_.itemClose);
}

void ItemStatements::byte(std::uint8_t value) {
    char digits[3] = {'$'};
    putHex2(digits + 1, value);
    item(std::string_view(digits, 3));
}

void ItemStatements::character(std::uint8_t value) {
    // At 120 characters the closing quote brings the line to 121, so startItem() finds it past 72,
    // ends it and repeats the keyword before the text reopens.
    if (inText_ && line_.size() >= kLongestLine) closeText();
    if (!inText_) {
        startItem(true);
        line_.push_back('\'');
        inText_ = true;
    }
    line_.push_back(static_cast<char>(value));
    if (value == '\'') line_.push_back('\'');
}

void ItemStatements::finish() {
    closeText();
    // Nothing is pending after an earlier finish(), so a repeated call writes no empty statement.
    if (line_.empty()) return;
    line_.append(dialect_.statementTail);
    line_.append("\r\n");
    out_.append(line_);
    line_.clear();
}

}  // namespace tapelist::basic
