/*
 * Writes a tape's listing as a folder of linked HTML pages with a style sheet and pictures.
 * writeSite makes a plain listing context, builds the layout from it, and bundles both into a Site
 * that the put functions only read. A code page runs the listing's own line writers one step at a
 * time, catches their lines in CapturedLines and wraps them in table rows with links. The index
 * draws its map and tables from the same layout. Links hold because anchors, page names and
 * picture names are spelled alike where they are defined and where they are used.
 */
#include "listing/html/site_writer.h"

#include <algorithm>
#include <vector>

#include "analysis/body_walk.h"
#include "listing/data_lines.h"
#include "listing/html/graphics_picture.h"
#include "listing/html/html_text.h"
#include "listing/html/site_layout.h"
#include "listing/html/site_style.h"
#include "listing/instruction_lines.h"
#include "listing/output_sink.h"

namespace tapelist {
namespace {

using html::putAnchorName;
using html::putDecimal;
using html::putHex2;
using html::putHex4;
using html::putListingText;
using html::putReadableByte;
using html::putText;

// A page's bytes go to its file in the new folder as they are made.
class FolderFileSink final : public OutputSink {
public:
    explicit FolderFileSink(platform::ReplacementFolder::File& file) : file_(file) {}
    void write(std::string_view bytes) override { file_.write(bytes); }

private:
    // Not owned: writePage declares the file before the sink, so the file outlives it.
    platform::ReplacementFolder::File& file_;
};

// Gives writeSite a buffer to put in the listing context, which needs one although the pages take
// their text from the capture. What reaches it is dropped.
class DiscardSink final : public OutputSink {
public:
    void write(std::string_view) override {}
};

// Everything a page reads.
struct Site {
    // References only: the context and the layout live on writeSite's stack, so a Site must not be
    // kept beyond that call.
    const ListingContext& listing;
    const SiteLayout& layout;
    // Null when there is no reference table; putUsedBy then writes nothing and callsOf gives 0.
    const References* references;
};

// Checks the range itself, so it may be asked about any operand value. Ask it before putLink when
// the address may lie outside the tape, because the page lookup behind a link has no range check.
bool inTape(const Site& site, Address a) { return site.layout.shown(a); }

// A name outside the tape that the tape's lines name: the names table has it.
bool isOutsideName(const Site& site, Address a) {
    // The same test decides which operands link to the index and which rows putOutsideNames
    // writes, so a link to a name finds its row there. Loosening it in one place only would leave
    // links without a target.
    return !inTape(site, a) && site.layout.named(a) && site.listing.guide.namedAt(a) != nullptr;
}

// The meaning the tables show: the first comment line of an address, else
// the meaning given with its name.
std::string_view meaningOf(const Site& site, Address a) {
    // Only the first comment counts, even when several stand at the address. With neither a
    // comment nor a name the result is an empty view, which callers take as no meaning.
    const auto comments = site.listing.guide.commentsAt(a);
    if (!comments.empty()) return comments.front()->text();
    const GuideName* named = site.listing.guide.hasNames() ? site.listing.guide.namedAt(a) : nullptr;
    return named != nullptr ? named->meaning() : std::string_view{};
}

void putLabel(OutputBuffer& out, const Site& site, Address a) {
    LineText text;
    appendLabelReference(text, site.listing, a);
    putText(out, text.view());
}

// href="code-4000.html#a4010" for an address of the tape.
void putLink(OutputBuffer& out, const Site& site, Address a) {
    // Leaves the anchor open: the caller writes the link's text and the closing tag. The address
    // must be one the layout shows.
    out.append("<a href=\"");
    out.append(site.layout.linkTo(a));
    out.append("\">");
}

// Also leaves the anchor open. The target is n and four hex digits, as putOutsideNames writes its
// row ids: address 0033 gives index.html#n0033. A known meaning becomes the tooltip; without one
// the title attribute is left out.
void putOutsideLink(OutputBuffer& out, const Site& site, Address a) {
    out.append("<a href=\"index.html#n");
    putHex4(out, a);
    out.append("\"");
    if (const std::string_view meaning = meaningOf(site, a); !meaning.empty()) {
        out.append(" title=\"");
        putText(out, meaning);
        out.append("\"");
    }
    out.append(">");
}

// "4010" linked to its line.
void putAddressLink(OutputBuffer& out, const Site& site, Address a) {
    putLink(out, site, a);
    putHex4(out, a);
    out.append("</a>");
}

// Leaves the body open for the page's content; putTail closes it, so the two go in pairs. The
// title is escaped here, so callers pass it as plain text.
void putHead(OutputBuffer& out, std::string_view title) {
    out.append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    putText(out, title);
    out.append("</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n");
}

void putTail(OutputBuffer& out) { out.append("</body>\n</html>\n"); }

std::string tapeTitle(const Site& site) {
    return "tapelist: " + site.listing.inputFileName;
}

// ---- code pages ----

// A line's text with the addresses it names as links.
void putLineText(OutputBuffer& out, const Site& site, const LineText& text, const LineReferences& references) {
    // The first character not yet written; everything before it is already in the page.
    std::size_t at = 0;
    const std::string_view view = text.view();
    for (int i = 0; i < references.count; ++i) {
        const ReferenceSpan& span = references.spans[i];
        const bool linked = inTape(site, span.target) || isOutsideName(site, span.target);
        // A span is passed over when its target has neither a page nor a row in the index, when it
        // starts inside or before text already written (links cannot nest), or when it runs past
        // the end of the line. Its characters are not lost: they come out as plain text with the
        // next piece.
        if (!linked || span.from < at || span.from + span.length > view.size()) continue;
        putListingText(out, view.substr(at, span.from - at));
        if (inTape(site, span.target))
            putLink(out, site, span.target);
        else
            putOutsideLink(out, site, span.target);
        putListingText(out, view.substr(span.from, span.length));
        out.append("</a>");
        // For a line of 10 characters with a span at 6 of length 4, characters 0 to 5 go out
        // plain, 6 to 9 inside the link, and at becomes 10, leaving an empty rest.
        at = span.from + span.length;
    }
    // With no usable span this writes the whole line.
    putListingText(out, view.substr(at));
}

// One row per comment, with the address and byte cells left empty so that the text lines up with
// the instructions.
void putCommentRows(OutputBuffer& out, const Site& site, Address a) {
    for (const GuideComment* comment : site.listing.guide.commentsAt(a)) {
        out.append("<tr class=\"cm\"><td></td><td></td><td>; ");
        putText(out, comment->text());
        out.append("</td></tr>\n");
    }
}

// Shows the picture at twice the size graphicsSize gives: 32 by 16 becomes width 64 and height 32.
// The source name must match the one writePictures builds from the range's first address.
void putPictureRow(OutputBuffer& out, const GuideRange& range) {
    const GraphicsSize size = graphicsSize(range);
    out.append("<tr class=\"gfx\"><td></td><td></td><td><img class=\"gfx\" alt=\"graphics at ");
    putHex4(out, range.first);
    out.append("\" src=\"gfx-");
    putHex4(out, range.first);
    out.append(".png\" width=\"");
    putDecimal(out, static_cast<std::uint32_t>(size.width * 2));
    out.append("\" height=\"");
    putDecimal(out, static_cast<std::uint32_t>(size.height * 2));
    out.append("\"></td></tr>\n");
}

// Keeps the byte column narrow: a data line of 12 bytes shows 8 and an ellipsis, one of exactly 8
// shows them all and no ellipsis.
constexpr std::int32_t kBytesShown = 8;

// The lines of one step of the body walk, as the listing writes them.
class CapturedLines final : public LineCapture {
public:
    // Holds its own copy of the text, since the view passed to line() need not outlast that call.
    struct Line {
        LineText text;
        LineReferences references;
    };
    void line(Address, std::string_view text, const LineReferences& references) override {
        // Slots are reused from step to step, and the vector grows only when a step has more lines
        // than any before it. After a step of 3 lines and then one of 1, the vector still has 3
        // entries but count_ is 1.
        if (count_ == lines_.size()) lines_.emplace_back();
        // append adds to what is there, so without this reset a reused slot would keep the text of
        // an earlier step.
        lines_[count_].text.length = 0;
        lines_[count_].text.append(text);
        lines_[count_].references = references;
        ++count_;
    }
    // Forgets the lines but keeps their storage; entries from count_ on are left over from earlier
    // steps.
    void clear() { count_ = 0; }
    // Not checked against count_: the index must be below the number of lines caught since the
    // last clear().
    const Line& operator[](std::size_t i) const { return lines_[i]; }

private:
    std::vector<Line> lines_;
    std::size_t count_ = 0;
};

void putLineRow(OutputBuffer& out, const Site& site, const SiteLine& line, const CapturedLines::Line& captured) {
    const ListingContext& context = site.listing;
    out.append("<tr id=\"");
    putAnchorName(out, line.first);
    out.append("\"><td class=\"ad\">");
    putHex4(out, line.first);
    // Every byte of the line is an anchor of its own.
    for (Address a = line.first + 1; a < line.first + line.length; ++a) {
        // Only the first address is printed; the others get empty spans, so a link into the middle
        // of a line still lands on it. A line of 3 bytes at 4010 has the row id a4010 and spans
        // a4011 and a4012.
        out.append("<span id=\"");
        putAnchorName(out, a);
        out.append("\"></span>");
    }
    out.append("</td><td class=\"by\">");
    for (std::int32_t i = 0; i < std::min(line.length, kBytesShown); ++i) {
        if (i > 0) out.append(" ");
        putHex2(out, context.memory.byteAt(line.first + i));
    }
    // The three bytes are the UTF-8 form of the ellipsis character, which relies on the charset
    // declared in putHead.
    if (line.length > kBytesShown) out.append(" \xE2\x80\xA6");
    out.append("</td><td>    ");
    putLineText(out, site, captured.text, captured.references);
    // The end-of-line comments of the line's bytes.
    if (context.guide.hasLineComments())
        for (Address a = line.first; a < line.first + line.length; ++a)
            for (const GuideComment* comment : context.guide.lineCommentsAt(a)) {
                out.append("<span class=\"eol\">  ; ");
                putText(out, comment->text());
                out.append("</span>");
            }
    out.append("</td></tr>\n");
}

// Indexed by the numeric value of ReferenceKind, so the words must stay in the order of that enum.
// A kind added there needs a word here, or the lookup in putUsedBy would read past the end of the
// array.
constexpr const char* kReferenceWords[] = {"call", "jump", "conditional jump", "rst", "table jump",
                                           "word", "value", "read", "write", "patch"};

// "used by 0103 call, 0120 jump": every place that refers to a.
void putUsedBy(OutputBuffer& out, const Site& site, Address a) {
    if (site.references == nullptr) return;
    const std::span<const Reference> references = site.references->to(a);
    if (references.empty()) return;
    out.append(" <span class=\"used\">used by ");
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (i > 0) out.append(", ");
        // A referring address that is not a byte of the tape has no line to link to and is printed
        // as plain hex.
        if (inTape(site, references[i].from))
            putAddressLink(out, site, references[i].from);
        else
            putHex4(out, references[i].from);
        out.append(" ");
        out.append(kReferenceWords[static_cast<std::size_t>(references[i].kind)]);
    }
    out.append("</span>");
}

// Carries no id of its own: the anchor sits on the line row written after it, so a link to the
// address highlights the line and not the label.
void putLabelRow(OutputBuffer& out, const Site& site, Address a) {
    out.append("<tr class=\"lb\"><td></td><td></td><td>");
    putLabel(out, site, a);
    out.append(":");
    putUsedBy(out, site, a);
    out.append("</td></tr>\n");
}

void putPageNavigation(OutputBuffer& out, const Site& site, std::size_t page) {
    out.append("<nav><a href=\"index.html\">index</a>");
    // The first page has no previous link and the last no next link. With three pages, page 0 gets
    // only next, page 1 both and page 2 only previous.
    if (page > 0) {
        out.append(" | <a href=\"");
        out.append(site.layout.pageFile(page - 1));
        out.append("\">previous</a>");
    }
    if (page + 1 < site.layout.pageCount()) {
        out.append(" | <a href=\"");
        out.append(site.layout.pageFile(page + 1));
        out.append("\">next</a>");
    }
    out.append("</nav>\n");
}

// The rows before a line: START, the comments, the label with who uses it,
// and the picture at the start of a graphics range.
void putRowsBefore(OutputBuffer& out, const Site& site, const SiteLine& line) {
    const GuideLayout& guide = site.listing.guide;
    const Address a = line.first;
    // START comes in addition to a label: a run address that also has a name gets both rows, with
    // its comments between them.
    if (a == site.listing.header.run) out.append("<tr class=\"lb\"><td></td><td></td><td>START:</td></tr>\n");
    putCommentRows(out, site, a);
    if (site.listing.attributes.at(a).isLabel == 1 || (guide.hasNames() && guide.namedAt(a) != nullptr))
        putLabelRow(out, site, a);
    if (line.kind == StretchKind::graphics) {
        // A graphics range usually covers many lines, and rangeAt finds it from any of them.
        // Comparing with its first address shows the picture once, at the start, instead of before
        // each line.
        const GuideRange* range = guide.rangeAt(a);
        if (range != nullptr && range->first == a) putPictureRow(out, *range);
    }
}

void writeCodePage(OutputBuffer& out, const Site& site, std::size_t page) {
    const std::vector<SiteLine>& lines = site.layout.lines();
    // pageStarts has one entry more than there are pages, so page + 1 is a valid index for the
    // last page too, and to is one past the page's last line.
    const std::size_t from = site.layout.pageStarts()[page], to = site.layout.pageStarts()[page + 1];
    const Address first = lines[from].first;
    // The address of the last byte, not of the last line. A page is cut by where steps start, so
    // its end can lie beyond its block: a line of 3 bytes at 47FE ends at 4800.
    const Address last = lines[to - 1].first + lines[to - 1].length - 1;
    LineText title;
    title.append("code ");
    appendHex4(title, static_cast<std::uint16_t>(first));
    title.append("-");
    appendHex4(title, static_cast<std::uint16_t>(last));
    putHead(out, std::string(title.view()) + " of " + site.listing.inputFileName);
    out.append("<h1>");
    putText(out, title.view());
    out.append("</h1>\n");
    putPageNavigation(out, site, page);
    out.append("<table class=\"code\">\n");
    // The listing's own lines, a step of its walk at a time.
    CapturedLines captured;
    // A copy, so that the capture is set for this page alone and the shared context stays as it
    // was. The capture points to a local and must not be used after this function returns.
    ListingContext context = site.listing;
    context.capture = &captured;
    std::size_t inStep = 0;
    for (std::size_t i = from; i < to; ++i) {
        const SiteLine& line = lines[i];
        // The listing writers produce all lines of a step in one call, so they run only at its
        // first line; the step's later lines take the next captured entry. A page must therefore
        // begin at a step, as the layout provides, or there would be nothing captured to show.
        if (line.startsStep) {
            captured.clear();
            inStep = 0;
            // A page enters the walk part way through, so the layout's afterData tells the data
            // writer what came before the step.
            if (line.kind == StretchKind::code)
                writeInstruction(context, line.first, nullptr);
            else
                writeDataLines(context, line.first, line.afterData);
        }
        putRowsBefore(out, site, line);
        // Relies on the layout having cut the step into as many lines as the writer produced; if
        // they differed, rows would pair an address with the text of another line.
        putLineRow(out, site, line, captured[inStep++]);
    }
    out.append("</table>\n");
    putPageNavigation(out, site, page);
    putTail(out);
}

// ---- the index ----

void putFactRow(OutputBuffer& out, std::string_view name, Address value, bool link, const Site& site) {
    // The name is written without escaping, so it must be a literal that is valid HTML.
    out.append("<tr><th>");
    out.append(name);
    out.append("</th><td class=\"mono\">");
    if (link && inTape(site, value)) putLink(out, site, value);
    putHex4(out, value);
    // Must repeat the condition of the opening link, or the anchor would be closed without being
    // opened, or left open.
    if (link && inTape(site, value)) out.append("</a>");
    out.append(" (");
    putDecimal(out, static_cast<std::uint32_t>(value));
    out.append(")</td></tr>\n");
}

void putFacts(OutputBuffer& out, const Site& site) {
    const TapeHeader& header = site.listing.header;
    out.append("<table class=\"facts\">\n<tr><th>tape</th><td>");
    putText(out, site.listing.inputFileName);
    out.append("</td></tr>\n<tr><th>name</th><td class=\"mono\">");
    for (const std::uint8_t b : header.name) putReadableByte(out, b);
    out.append("</td></tr>\n");
    putFactRow(out, "start", header.start, true, site);
    putFactRow(out, "end", header.end, true, site);
    putFactRow(out, "run address", header.run, true, site);
    out.append("<tr><th>size</th><td>");
    // The end address is included: 4000 to 41FF gives 512 bytes. An end before the start gives 0;
    // the plain difference would be negative and turn into a huge number in the unsigned cast.
    putDecimal(out, static_cast<std::uint32_t>(header.end >= header.start ? header.end - header.start + 1 : 0));
    out.append(" bytes</td></tr>\n</table>\n");
}

void putPageList(OutputBuffer& out, const Site& site) {
    out.append("<h2>Code pages</h2>\n<nav class=\"pages mono\">");
    for (std::size_t page = 0; page < site.layout.pageCount(); ++page) {
        if (page > 0) out.append(" | ");
        out.append("<a href=\"");
        out.append(site.layout.pageFile(page));
        out.append("\">");
        // The link's text is where the page's first line starts, while the file is named by its
        // block, so the two can differ: a page whose first line is at 4010 is in code-4000.html.
        putHex4(out, site.layout.lines()[site.layout.pageStarts()[page]].first);
        out.append("</a>");
    }
    out.append("</nav>\n");
}

constexpr Address kMapRow = 256;
constexpr int kMapPixelsPerByte = 3;  // a row of 256 bytes is 768 pixels wide

// first and last are both included, so 4010 to 401F is 16 bytes and 48 pixels wide. linkTo must be
// a shown address.
void putMapSegment(OutputBuffer& out, const Site& site, Address first, Address last, StretchKind kind, Address linkTo) {
    out.append("<a class=\"k-");
    out.append(stretchKindName(kind));
    out.append("\" style=\"width:");
    putDecimal(out, static_cast<std::uint32_t>((last - first + 1) * kMapPixelsPerByte));
    out.append("px\" href=\"");
    out.append(site.layout.linkTo(linkTo));
    out.append("\" title=\"");
    putHex4(out, first);
    out.append("-");
    putHex4(out, last);
    out.append(" ");
    out.append(stretchKindName(kind));
    out.append("\"></a>");
}

void putMap(OutputBuffer& out, const Site& site) {
    out.append("<h2>Memory map</h2>\n<p class=\"legend\">");
    // The legend is this fixed list; a new StretchKind has to be added here to appear in it.
    for (StretchKind kind : {StretchKind::code, StretchKind::data, StretchKind::text, StretchKind::words,
                             StretchKind::graphics, StretchKind::unreached}) {
        out.append("<span class=\"k-");
        out.append(stretchKindName(kind));
        out.append("\"></span>");
        out.append(stretchKindName(kind));
    }
    out.append("</p>\n<div class=\"map\" id=\"map\">\n");
    // The row now open, or -1 before the first. A row stays open across stretches, since several
    // may share it, and is closed when a segment falls in another row. This needs the stretches in
    // address order.
    Address rowStart = -1;
    for (const Stretch& stretch : site.layout.stretches()) {
        // A stretch is cut where a row of the map ends.
        for (Address first = stretch.first; first <= stretch.last;) {
            // Integer division rounds down to the start of the row: 41F0 gives 4100.
            const Address row = first / kMapRow * kMapRow;
            if (row != rowStart) {
                if (rowStart >= 0) out.append("</div></div>\n");
                out.append("<div class=\"maprow\"><span class=\"ad\">");
                putHex4(out, row);
                out.append("</span><div class=\"mapbar\">");
                // Pads a row whose first segment starts part way in, so that columns keep their
                // addresses: a tape starting at 4010 gets 48 empty pixels. Only this gap is
                // filled; later segments line up because stretches follow each other closely.
                if (first > row) {
                    out.append("<span style=\"width:");
                    putDecimal(out, static_cast<std::uint32_t>((first - row) * kMapPixelsPerByte));
                    out.append("px\"></span>");
                }
                rowStart = row;
            }
            // A stretch from 41F0 to 4210 becomes 41F0 to 41FF and 4200 to 4210, each linked to
            // its own first address.
            const Address last = std::min(stretch.last, row + kMapRow - 1);
            putMapSegment(out, site, first, last, stretch.kind, first);
            first = last + 1;
        }
    }
    // Closes the last row; with no stretches none was opened and there is nothing to close.
    if (rowStart >= 0) out.append("</div></div>\n");
    out.append("</div>\n");
}

// Leaves the table open for the caller's rows and closing tag. The id goes to the heading, and
// with -table added to the table. Each row must have as many cells as there are columns; ids,
// heading and columns are written unescaped.
void putTableHead(OutputBuffer& out, std::string_view id, std::string_view heading,
                  std::initializer_list<std::string_view> columns) {
    out.append("<h2 id=\"");
    out.append(id);
    out.append("\">");
    out.append(heading);
    out.append("</h2>\n<table class=\"list\" id=\"");
    out.append(id);
    out.append("-table\">\n<tr>");
    for (std::string_view column : columns) {
        out.append("<th>");
        out.append(column);
        out.append("</th>");
    }
    out.append("</tr>\n");
}

void putMeaningCell(OutputBuffer& out, std::string_view meaning) {
    out.append("<td class=\"meaning\">");
    putText(out, meaning);
    out.append("</td>");
}

// The start of a routine: the run address, a call target or a named address of code.
bool isRoutineEntry(const Site& site, const SiteLine& line) {
    if (line.kind != StretchKind::code) return false;
    const Address a = line.first;
    // A label reached only by jumps does not start a routine: it stays inside the one before it
    // and counts towards that one's size.
    return a == site.listing.header.run || site.listing.attributes.at(a).callTarget == 1 ||
           (site.listing.guide.hasNames() && site.listing.guide.namedAt(a) != nullptr);
}

// How many places call a (CALL, a conditional call or RST).
std::uint32_t callsOf(const Site& site, Address a) {
    if (site.references == nullptr) return 0;
    std::uint32_t calls = 0;
    // Jumps, table jumps and data references are left out although putUsedBy lists them. Two
    // calls, one RST and one jump give 3.
    for (const Reference& reference : site.references->to(a))
        if (reference.kind == ReferenceKind::call || reference.kind == ReferenceKind::rst) ++calls;
    return calls;
}

void putRoutines(OutputBuffer& out, const Site& site) {
    putTableHead(out, "routines", "Routines", {"name", "address", "size", "calls", "meaning"});
    const std::vector<SiteLine>& lines = site.layout.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isRoutineEntry(site, lines[i])) continue;
        const Address a = lines[i].first;
        // A routine runs to the next entry or the end of its code.
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].kind == StretchKind::code && !isRoutineEntry(site, lines[j])) ++j;
        // One past the routine's last byte. j is at least i + 1, so the line before it exists.
        // Lines of 3 bytes at 4000 and 1 byte at 4003, followed by an entry at 4004, give a size
        // of 4.
        const Address end = lines[j - 1].first + lines[j - 1].length;
        out.append("<tr><td class=\"mono\">");
        putLink(out, site, a);
        // The run address counts as an entry even with no label and no name; it then appears as
        // START, the heading it has on its code page.
        if (a == site.listing.header.run && site.listing.attributes.at(a).isLabel == 0 &&
            !(site.listing.guide.hasNames() && site.listing.guide.namedAt(a) != nullptr))
            out.append("START");
        else
            putLabel(out, site, a);
        out.append("</a></td><td class=\"mono\">");
        putAddressLink(out, site, a);
        out.append("</td><td>");
        putDecimal(out, static_cast<std::uint32_t>(end - a));
        out.append("</td><td>");
        putDecimal(out, callsOf(site, a));
        out.append("</td>");
        putMeaningCell(out, meaningOf(site, a));
        out.append("</tr>\n");
    }
    out.append("</table>\n");
}

// A stretch with no label and no name shows its address here too, so the name cell is never empty
// and still links to the line.
void putStretchName(OutputBuffer& out, const Site& site, Address a) {
    const GuideLayout& guide = site.listing.guide;
    putLink(out, site, a);
    if (site.listing.attributes.at(a).isLabel == 1 || (guide.hasNames() && guide.namedAt(a) != nullptr))
        putLabel(out, site, a);
    else
        putHex4(out, a);
    out.append("</a>");
}

void putDataBlocks(OutputBuffer& out, const Site& site) {
    putTableHead(out, "data", "Data", {"name", "address", "size", "kind", "meaning"});
    for (const Stretch& stretch : site.layout.stretches()) {
        // Text has its own table in putStrings, and code is covered by the routines; unreached
        // bytes appear only on the map and the code pages.
        if (stretch.kind != StretchKind::data && stretch.kind != StretchKind::words &&
            stretch.kind != StretchKind::graphics)
            continue;
        out.append("<tr><td class=\"mono\">");
        putStretchName(out, site, stretch.first);
        out.append("</td><td class=\"mono\">");
        putAddressLink(out, site, stretch.first);
        out.append("</td><td>");
        putDecimal(out, static_cast<std::uint32_t>(stretch.last - stretch.first + 1));
        out.append("</td><td>");
        out.append(stretchKindName(stretch.kind));
        // A label inside a graphics range starts a new stretch, so one range can give several
        // rows. Only the row at the range's first address shows the picture, which covers the
        // whole range.
        if (stretch.kind == StretchKind::graphics)
            if (const GuideRange* range = site.listing.guide.rangeAt(stretch.first);
                range != nullptr && range->first == stretch.first) {
                // No width or height here: the picture appears at its own size, half of what the
                // code page shows.
                out.append("<br><img class=\"gfx\" alt=\"graphics at ");
                putHex4(out, range->first);
                out.append("\" src=\"gfx-");
                putHex4(out, range->first);
                out.append(".png\">");
            }
        out.append("</td>");
        putMeaningCell(out, meaningOf(site, stretch.first));
        out.append("</tr>\n");
    }
    out.append("</table>\n");
}

// A string's bytes: printable ones as they are, others as $0D.
void putStringReading(OutputBuffer& out, const Site& site, const Stretch& stretch) {
    for (Address a = stretch.first; a <= stretch.last; ++a) {
        // Passes on the screenReading option, so the same bytes may read differently here than in
        // the tape name, which putFacts writes without it.
        putReadableByte(out, site.listing.memory.byteAt(a), site.listing.options.screenReading == 1);
    }
}

void putStrings(OutputBuffer& out, const Site& site) {
    putTableHead(out, "strings", "Strings", {"name", "address", "size", "text"});
    for (const Stretch& stretch : site.layout.stretches()) {
        // A labelled line inside a string starts a new stretch, so such a string appears as
        // several rows, each with its own part of the text.
        if (stretch.kind != StretchKind::text) continue;
        out.append("<tr><td class=\"mono\">");
        putStretchName(out, site, stretch.first);
        out.append("</td><td class=\"mono\">");
        putAddressLink(out, site, stretch.first);
        out.append("</td><td>");
        putDecimal(out, static_cast<std::uint32_t>(stretch.last - stretch.first + 1));
        out.append("</td><td class=\"mono\">");
        putStringReading(out, site, stretch);
        out.append("</td></tr>\n");
    }
    out.append("</table>\n");
}

void putOutsideNames(OutputBuffer& out, const Site& site) {
    putTableHead(out, "names", "Names outside the tape", {"name", "address", "meaning"});
    for (const GuideName& named : site.listing.guide.names()) {
        // Leaves out names that lie on the tape, which have their own lines, and names that no
        // line of the tape mentions.
        if (!isOutsideName(site, named.address())) continue;
        out.append("<tr id=\"n");
        putHex4(out, named.address());
        out.append("\"><td class=\"mono\">");
        putText(out, named.name());
        out.append("</td><td class=\"mono\">");
        putHex4(out, named.address());
        out.append("</td>");
        putMeaningCell(out, named.meaning());
        out.append("</tr>\n");
    }
    out.append("</table>\n");
}

void writeIndexPage(OutputBuffer& out, const Site& site) {
    putHead(out, tapeTitle(site));
    out.append("<h1>");
    putText(out, site.listing.inputFileName);
    out.append("</h1>\n");
    putFacts(out, site);
    putMap(out, site);
    putPageList(out, site);
    putRoutines(out, site);
    putDataBlocks(out, site);
    putStrings(out, site);
    putOutsideNames(out, site);
    putTail(out);
}

// Makes one page from start to end: write receives the buffer, whose bytes pass through the sink
// into the file. The three objects are declared in the order they depend on each other, so they
// are destroyed in the reverse order.
template <typename Write>
void writePage(platform::ReplacementFolder& folder, const std::string& fileName, Write&& write) {
    platform::ReplacementFolder::File file(folder, fileName);
    FolderFileSink sink(file);
    OutputBuffer out(sink);
    write(out);
    // Must come before close: bytes still held in the buffer would otherwise miss the file.
    out.flush();
    file.close();
}

void writePictures(platform::ReplacementFolder& folder, const ListingContext& context) {
    for (const GuideRange& range : context.guide.ranges()) {
        // Compares addresses of objects, not contents: a range is drawn only if the guide's lookup
        // at its first address gives that very range. If two ranges start at one address they
        // would share a file name, and this keeps the one the pages refer to.
        if (range.kind != RangeKind::graphics || context.guide.rangeAt(range.first) != &range) continue;
        LineText name;
        name.append("gfx-");
        appendHex4(name, static_cast<std::uint16_t>(range.first));
        name.append(".png");
        folder.writeFile(name.view(), graphicsPicture(context.memory, range));
    }
}

}  // namespace

void writeSite(const SiteSources& sources, platform::ReplacementFolder& folder) {
    // The pages show addresses and bytes in columns of their own; the
    // listing's text comes without its annotation columns. The lines' texts
    // are made in place, never through the context's buffer.
    RunOptions options = sources.options;
    // Changes the local copy only, and must happen before the context is built from it. With these
    // columns on, the captured text would repeat the addresses and bytes that putLineRow writes in
    // cells of their own.
    options.showAddress = options.showBytes = options.showXref = 0;
    DiscardSink discard;
    OutputBuffer unused(discard);
    const ListingContext plain{sources.dialect, options, sources.inputFileName, sources.header,
                               sources.memory,  sources.attributes, unused, sources.guide, sources.references};
    // Built from the same context that the pages are written with, so the layout's cut into lines
    // fits what the listing writers produce in writeCodePage.
    const SiteLayout layout(plain);
    const Site site{plain, layout, sources.references};

    folder.writeFile("style.css", kSiteStyle);
    // The lambdas capture by reference, which works because writePage calls them before it
    // returns.
    writePage(folder, "index.html", [&](OutputBuffer& out) { writeIndexPage(out, site); });
    for (std::size_t page = 0; page < layout.pageCount(); ++page)
        writePage(folder, layout.pageFile(page), [&](OutputBuffer& out) { writeCodePage(out, site, page); });
    writePictures(folder, plain);
}

}  // namespace tapelist
