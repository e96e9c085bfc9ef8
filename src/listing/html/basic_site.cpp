/*
 * Renders a BASIC tape as one HTML page built in memory and then stored beside its style sheet. A
 * tape read as numbered lines becomes a table with anchors and links, a tape read as text becomes
 * a table of plain lines, and with neither reading the page has its heading only. For numbered
 * lines the index of line numbers is complete before the first row is written, because a link may
 * lead forward as well as back. Shown characters are gathered in Windows-1251 and become escaped
 * UTF-8 when they are put into the page.
 */
#include "listing/html/basic_site.h"

#include <vector>

#include "analysis/basic/line_bytes.h"
#include "listing/basic/basic_listing.h"
#include "listing/basic/shown_text.h"
#include "listing/html/html_text.h"
#include "listing/html/site_style.h"
#include "listing/output_sink.h"

namespace tapelist::basic {
namespace {

using html::putDecimal;
using html::putHex2;
using html::putHex4;
using html::putListingText;
using html::putText;

// The page is made in memory and written whole.
class TextSink final : public OutputSink {
public:
    std::string text;
    void write(std::string_view bytes) override { text.append(bytes); }
};

// The tokens after which a line number names a line to go to.
constexpr std::uint8_t kGotoToken = 0x88;
constexpr std::uint8_t kGosubToken = 0x8C;
constexpr std::uint8_t kThenToken = 0xC0;

// Which line numbers the program has, and the first line of each.
class LineIndex {
public:
    // The table has a slot for each 16-bit number, so a lookup is a plain index. Only an empty
    // slot is filled: with two lines numbered 10 at positions 3 and 7, the slot keeps 3.
    explicit LineIndex(const std::vector<ProgramLine>& lines) : first_(65536, kNone) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (first_[lines[i].number] == kNone) first_[lines[i].number] = i;
    }
    // Takes 32 bits so that a number beyond the table, such as 65536 or 70000, is answered with
    // false instead of being cut down to some other line's number.
    bool has(std::uint32_t number) const { return number < first_.size() && first_[number] != kNone; }
    bool isFirst(std::uint16_t number, std::size_t line) const { return first_[number] == line; }

private:
    // The largest size_t, which no position in the vector of lines can equal.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> first_;
};

// A line's text as LIST shows it, the numbers after GOTO, GOSUB and THEN
// (and after the commas of ON ... GOTO 10,20) linked to their lines.
class LineTextWriter {
public:
    LineTextWriter(OutputBuffer& out, const LineIndex& index) : out_(out), index_(index) {}

    // In GOTO 10,20 the token sets expecting_, the digits gather in number_, and the comma closes
    // 10 and sets expecting_ again, so 20 is linked too. After THEN listing_ is false, so a comma
    // there brings no second number.
    void write(std::span<const std::uint8_t> text) {
        walkLineText(text, [&](std::size_t, std::uint8_t b, bool isToken) {
            const bool digit = !isToken && b >= '0' && b <= '9';
            // Has to run before the byte itself is handled: it puts the number ahead of that byte
            // in the output and sets afterNumber_, which the comma test below reads.
            if (!digit) endNumber();
            if (isToken) {
                // Any other token clears both flags, so digits after it are ordinary text.
                expecting_ = b == kGotoToken || b == kGosubToken || b == kThenToken;
                listing_ = b == kGotoToken || b == kGosubToken;
                if (isKeyword(b))
                    pending_.append(tokenOf(b).keyword);
                else
                    appendShownCharacter(pending_, b);
                return;
            }
            // The digits are held back from pending_ until the number is complete, since only then
            // is it known whether it becomes a link.
            if (digit && expecting_) {
                number_.push_back(static_cast<char>(b));
                return;
            }
            // A space leaves expecting_ as it is, so GOTO 100 and GOTO100 give the same link; any
            // other character ends the wait for a number.
            if (b == ',' && afterNumber_ && listing_) expecting_ = true;
            else if (b != ' ') expecting_ = false;
            afterNumber_ = false;
            appendShownCharacter(pending_, b);
        });
        // A number at the very end of the line has no following byte to close it.
        endNumber();
        putListingText(out_, pending_);
        pending_.clear();
    }

private:
    void endNumber() {
        if (number_.empty()) return;
        std::uint32_t value = 0;
        // More than five digits give 65536, which the index never has. The limit also keeps the
        // sum small: five digits reach 99999 at most.
        for (char c : number_) value = number_.size() <= 5 ? 10 * value + static_cast<std::uint32_t>(c - '0') : 65536;
        if (index_.has(value)) {
            // The link goes straight to out_, so the text before it must be written first to stay
            // before it.
            putListingText(out_, pending_);
            pending_.clear();
            // The target is made from the value and the link text from the digits as typed: 0010
            // leads to l10 and is still shown as 0010.
            out_.append("<a href=\"#l");
            putDecimal(out_, value);
            out_.append("\">");
            out_.append(number_);
            out_.append("</a>");
        } else {
            // No such line: the digits join the surrounding text and are written with it.
            pending_.append(number_);
        }
        number_.clear();
        expecting_ = false;
        afterNumber_ = true;
    }

    OutputBuffer& out_;
    const LineIndex& index_;
    std::string pending_;  // shown text not yet written, in Windows-1251
    std::string number_;   // the digits of a line number being read
    bool expecting_ = false;    // a line number may come next
    bool listing_ = false;      // after GOTO or GOSUB, where a comma brings another
    bool afterNumber_ = false;  // right after a line number
};

void putHead(OutputBuffer& out, const std::string& fileName) {
    out.append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>tapelist: ");
    putText(out, fileName);
    out.append("</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n<h1>");
    putText(out, fileName);
    out.append("</h1>\n");
}

void putShown(OutputBuffer& out, std::span<const std::uint8_t> bytes) {
    std::string shown;
    for (std::uint8_t b : bytes) appendShownCharacter(shown, b);
    putListingText(out, shown);
}

void putFacts(OutputBuffer& out, const BasicSiteSources& sources, std::string_view kind, std::size_t lines) {
    out.append("<table class=\"facts\">\n<tr><th>tape</th><td>");
    putText(out, sources.inputFileName);
    out.append("</td></tr>\n<tr><th>name</th><td class=\"mono\">");
    // The name runs to the end of the header, or to the end of a file shorter than that. The file
    // must hold at least kBasicNameOffset bytes, or the length would wrap around.
    putShown(out, sources.file.subspan(kBasicNameOffset,
                                       std::min(sources.file.size(), kBasicHeaderSize) - kBasicNameOffset));
    out.append("</td></tr>\n<tr><th>kind</th><td>");
    out.append(kind);
    out.append("</td></tr>\n<tr><th>lines</th><td>");
    putDecimal(out, static_cast<std::uint32_t>(lines));
    out.append("</td></tr>\n</table>\n");
}

// The bytes from offset on, sixteen to a row with the address of the first.
void putBytes(OutputBuffer& out, std::span<const std::uint8_t> program, std::size_t from, std::string_view heading) {
    // With nothing left over, the heading is left out along with the table.
    if (from >= program.size()) return;
    out.append("<h2>");
    out.append(heading);
    out.append("</h2>\n<table class=\"code\">\n");
    // The last row may be short: 40 bytes make rows of 16, 16 and 8.
    for (std::size_t row = from; row < program.size(); row += 16) {
        out.append("<tr><td class=\"by\">");
        putHex4(out, addressOf(row));
        out.append("</td><td>");
        for (std::size_t i = row; i < program.size() && i < row + 16; ++i) {
            out.append(i == row ? "$" : " $");
            putHex2(out, program[i]);
        }
        out.append("</td></tr>\n");
    }
    out.append("</table>\n");
}

void putProgram(OutputBuffer& out, const BasicSiteSources& sources, std::span<const std::uint8_t> program) {
    const ProgramReading& reading = *sources.program;
    putFacts(out, sources, "BASIC program (type D3)", reading.lines.size());
    const LineIndex index(reading.lines);
    out.append("<h2>Program</h2>\n<table class=\"code\">\n");
    for (std::size_t i = 0; i < reading.lines.size(); ++i) {
        const ProgramLine& line = reading.lines[i];
        // The first line of a number is where its links lead.
        if (index.isFirst(line.number, i)) {
            // A repeated number gets an id made from its address instead, so that l10 stands on
            // one row only.
            out.append("<tr id=\"l");
            putDecimal(out, line.number);
        } else {
            out.append("<tr id=\"a");
            putHex4(out, addressOf(line.offset));
        }
        out.append("\"><td class=\"by\">");
        putHex4(out, addressOf(line.offset));
        out.append("</td><td>");
        putDecimal(out, line.number);
        out.append("</td><td>");
        // The text starts four bytes into the line: offset 16 and textEnd 26 leave 6 bytes. A new
        // writer for each line keeps a GOTO at the end of one line from linking digits in the
        // next.
        LineTextWriter(out, index).write(program.subspan(line.offset + 4, line.textEnd - line.offset - 4));
        out.append("</td></tr>\n");
    }
    out.append("</table>\n");
    putBytes(out, program, reading.bytesFrom(),
             reading.stop == Stop::endLink ? "After the end link" : "Bytes that are no lines");
}

void putTextProgram(OutputBuffer& out, const BasicSiteSources& sources, std::span<const std::uint8_t> program) {
    const TextReading& reading = *sources.text;
    putFacts(out, sources, "BASIC program saved as text (type EA)", reading.lineStarts.size());
    out.append("<h2>Program</h2>\n<table class=\"code\">\n");
    for (std::size_t i = 0; i < reading.lineStarts.size(); ++i) {
        const std::size_t from = reading.lineStarts[i];
        // A line ends where the next one starts, and the last one at textEnd.
        const std::size_t to = i + 1 < reading.lineStarts.size() ? reading.lineStarts[i + 1] : reading.textEnd;
        out.append("<tr><td>");
        std::string shown;
        // Line ends are dropped because the table row already separates the lines.
        for (std::uint8_t b : program.subspan(from, to - from))
            if (b != 0x0D && b != 0x0A) appendShownCharacter(shown, b);
        putListingText(out, shown);
        out.append("</td></tr>\n");
    }
    out.append("</table>\n");
    putBytes(out, program, reading.textEnd, "After the text");
}

}  // namespace

void writeBasicSite(const BasicSiteSources& sources, platform::ReplacementFolder& folder) {
    TextSink sink;
    {
        // The inner scope ends the buffer's life before sink.text is read; the flush at its end
        // moves what is still buffered into the sink.
        OutputBuffer out(sink);
        putHead(out, sources.inputFileName);
        const std::span<const std::uint8_t> program = basicProgramBytes(sources.file);
        if (sources.program != nullptr)
            putProgram(out, sources, program);
        else if (sources.text != nullptr)
            putTextProgram(out, sources, program);
        out.append("</body>\n</html>\n");
        out.flush();
    }
    folder.writeFile("style.css", kSiteStyle);
    folder.writeFile("index.html", sink.text);
}

}  // namespace tapelist::basic
