/*
 * Writes a BASIC tape as FASM source, with readable comments between the statements that carry its
 * bytes. Both generators start with the same header and end with the bytes that were not read as
 * lines, as plain DB. A tokenised line becomes a label, a DW with the next line's label and the
 * line number, and a DB with the text; a text program becomes DB statements cut at its line
 * starts. The offsets in the reading passed in count from the start of basicProgramBytes for the
 * same file.
 */
#include "listing/basic/basic_listing.h"

#include <algorithm>
#include <vector>

#include "analysis/basic/line_bytes.h"
#include "listing/basic/item_statements.h"
#include "listing/basic/shown_text.h"
#include "listing/line_text.h"
#include "listing/name_echo.h"
#include "platform/cp1251.h"
#include "tables/koi7.h"

namespace tapelist::basic {
namespace {

using cp1251::text;

// Where the last line's link points: the end link, or the bytes that are
// no line.
constexpr std::string_view kEndLabel = "ProgramEnd";
constexpr std::string_view kUnreadLabel = "NotLines";

void appendDecimalTo(std::string& line, std::uint16_t value) {
    char digits[5];
    line.append(digits, static_cast<std::size_t>(putDecimal(digits, value) - digits));
}

void appendHex4To(std::string& line, std::uint16_t value) {
    char digits[4];
    line.append(digits, static_cast<std::size_t>(putHex4(digits, value) - digits));
}

// The quoted name and what the file is; the tape header's statements: the
// signature and type byte, and the name bytes the file holds (up to six).
void writeHeader(const BasicListingInput& input, std::string_view format, bool tokens, OutputBuffer& out) {
    LineText first;
    constexpr std::string_view closing = "'}\r\n";
    first.append(text<u8";{Декомпільований файл: '">);
    appendEchoedName(first, input.inputFileName, closing.size());
    first.append(closing);
    out.append(first.view());
    out.append(format);

    // A file cut short inside the name gives fewer bytes. It must reach kBasicNameOffset at least,
    // or the unsigned subtraction would wrap.
    const std::span<const std::uint8_t> name =
        input.file.subspan(kBasicNameOffset, std::min(input.file.size(), kBasicHeaderSize) - kBasicNameOffset);
    std::string shown(text<u8";{ Ім'я: ">);
    for (std::uint8_t b : name) appendShownCharacter(shown, b);
    shown.append(" }\r\n\r\n");
    out.append(shown);
    if (tokens) out.append("include 'BasicPK01.asm'\r\n\r\n");

    {
        // The block ends this object, and with it the signature's statement, before the name bytes
        // start a statement of their own.
        ItemStatements signature(out, input.dialect, "DB");
        for (char c : kSignature) signature.character(static_cast<std::uint8_t>(c));
        signature.byte(input.file[kTypeOffset]);
    }
    {
        ItemStatements nameBytes(out, input.dialect, "DB");
        for (std::uint8_t b : name) koi7::isShown(b) ? nameBytes.character(b) : nameBytes.byte(b);
    }
    out.append(";------------------------------------------\r\n");
}

void writeBytes(OutputBuffer& out, const ListingDialect& dialect, std::span<const std::uint8_t> bytes) {
    ItemStatements statements(out, dialect, "DB");
    for (std::uint8_t b : bytes) statements.byte(b);
}

// "Line10", or "Line10_1730" for a number an earlier line has too.
class LineLabels {
public:
    LineLabels(const std::vector<ProgramLine>& lines, std::string_view endLabel)
        : repeated_(lines.size()), endLabel_(endLabel) {
        // One flag for each 16-bit line number. Lines numbered 10, 20, 10 give false, false, true:
        // the first 10 keeps the plain label and the second gets the suffix.
        std::vector<bool> seen(65536);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            repeated_[i] = seen[lines[i].number];
            seen[lines[i].number] = true;
        }
    }
    void append(std::string& label, const std::vector<ProgramLine>& lines, std::size_t i) const {
        // One past the last line is a valid index: the last line's link asks for it and gets the
        // end label.
        if (i == lines.size()) {
            label.append(endLabel_);
            return;
        }
        label.append("Line");
        appendDecimalTo(label, lines[i].number);
        if (!repeated_[i]) return;
        label.push_back('_');
        // The offset differs from line to line even where the number does not, so the address
        // keeps the labels apart.
        appendHex4To(label, static_cast<std::uint16_t>(addressOf(lines[i].offset)));
    }

private:
    std::vector<bool> repeated_;
    std::string_view endLabel_;
};

// Serves both the last line's link and the label printed after the lines; the two must agree or
// the source would not assemble.
std::string_view endLabelOf(const ProgramReading& reading) {
    return reading.stop == Stop::endLink ? kEndLabel : kUnreadLabel;
}

// The text of a line as DB items: tokens by name (an unknown one as its
// byte), characters 20..7E as quoted text, any other byte as itself, then
// the closing 00.
void writeLineText(OutputBuffer& out, const ListingDialect& dialect, std::span<const std::uint8_t> lineText) {
    ItemStatements statements(out, dialect, "DB");
    // The walk decides what is a token. 41 outside a token becomes the quoted letter A, while 0D,
    // or a token byte that isKeyword rejects, is written as a number.
    walkLineText(lineText, [&](std::size_t, std::uint8_t b, bool isToken) {
        if (isToken && isKeyword(b))
            statements.item(tokenOf(b).constant);
        else if (!isToken && b >= 0x20 && b <= 0x7E)
            statements.character(b);
        else
            statements.byte(b);
    });
    statements.byte(0);
}

void writeLines(const BasicListingInput& input, std::span<const std::uint8_t> program,
                const ProgramReading& reading, OutputBuffer& out) {
    const std::vector<ProgramLine>& lines = reading.lines;
    const LineLabels labels(lines, endLabelOf(reading));
    std::string line;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first four bytes are the link and the line number, written as DW below. With offset
        // 0 and textEnd 9 the text is the five bytes from 4 to 8.
        const std::span<const std::uint8_t> lineText =
            program.subspan(lines[i].offset + 4, lines[i].textEnd - lines[i].offset - 4);
        line.assign("\r\n; ");
        appendDecimalTo(line, lines[i].number);
        line.push_back(' ');
        appendShownLineText(line, lineText);
        line.append("\r\n");
        labels.append(line, lines, i);
        line.append(":\r\n");
        out.append(line);

        line.clear();
        // The link is written as a label, not as the address on the tape, so it follows the lines
        // if the source is edited.
        labels.append(line, lines, i + 1);
        {
            ItemStatements link(out, input.dialect, "DW");
            link.item(line);
            line.clear();
            appendDecimalTo(line, lines[i].number);
            link.item(line);
        }
        writeLineText(out, input.dialect, lineText);
    }
}

}  // namespace

std::span<const std::uint8_t> basicProgramBytes(std::span<const std::uint8_t> file) {
    return file.size() > kBasicHeaderSize ? file.subspan(kBasicHeaderSize) : std::span<const std::uint8_t>{};
}

void generateBasicListing(const BasicListingInput& input, const ProgramReading& reading, OutputBuffer& out) {
    writeHeader(input, text<u8";{Формат LVT: програма BASIC (тип D3)}\r\n">, true, out);
    out.append("\r\norg $1723\r\n");
    const std::span<const std::uint8_t> program = basicProgramBytes(input.file);
    writeLines(input, program, reading, out);

    out.append("\r\n");
    if (reading.stop != Stop::endLink && reading.stopOffset < program.size())
        out.append(text<u8"; Далі байти, що не читаються як рядки BASIC\r\n">);
    // With no lines there is no link that refers to the label, so it is left out.
    if (!reading.lines.empty()) {
        std::string label(endLabelOf(reading));
        label.append(":\r\n");
        out.append(label);
    }
    if (reading.stop == Stop::endLink) {
        ItemStatements endLink(out, input.dialect, "DW");
        endLink.item("0");
    }
    // The clamp turns a start beyond the end into an empty tail, where subspan would be undefined.
    writeBytes(out, input.dialect, program.subspan(std::min(reading.bytesFrom(), program.size())));
    out.flush();
}

void generateBasicTextListing(const BasicListingInput& input, const TextReading& reading, OutputBuffer& out) {
    writeHeader(input, text<u8";{Формат LVT: програма BASIC у тексті (тип EA)}\r\n">, false, out);
    const std::span<const std::uint8_t> program = basicProgramBytes(input.file);
    std::string comment;
    for (std::size_t i = 0; i < reading.lineStarts.size(); ++i) {
        const std::size_t from = reading.lineStarts[i];
        // Each line runs to the start of the next, the last one to textEnd: starts 0 and 12 with
        // textEnd 30 give 0 to 11 and 12 to 29.
        const std::size_t to = i + 1 < reading.lineStarts.size() ? reading.lineStarts[i + 1] : reading.textEnd;
        const std::span<const std::uint8_t> line = program.subspan(from, to - from);
        comment.assign("\r\n; ");
        // A line end would break the comment in two, so it is dropped here; the DB statements
        // below still carry it.
        for (std::uint8_t b : line)
            if (b != 0x0D && b != 0x0A) appendShownCharacter(comment, b);
        comment.append("\r\n");
        out.append(comment);
        ItemStatements statements(out, input.dialect, "DB");
        for (std::uint8_t b : line) koi7::isShown(b) ? statements.character(b) : statements.byte(b);
    }
    out.append("\r\n");
    writeBytes(out, input.dialect, program.subspan(reading.textEnd));
    out.flush();
}

}  // namespace tapelist::basic
