#include "listing/data_lines.h"

#include <algorithm>
#include <array>
#include <span>

#include "analysis/body_walk.h"
#include "listing/line_composer.h"

namespace tapelist {
namespace {

constexpr std::size_t kWordsPerLine = 4;
constexpr std::int32_t kTextPerLine = 32;
// Outside text ranges, the text switch takes runs of at least this many.
constexpr std::int32_t kShortestTextRun = 4;

bool isPrintable(std::uint8_t b) { return b >= 0x20 && b <= 0x7E; }

bool annotated(const RunOptions& options) {
    return options.showAddress == 1 || options.showBytes == 1 || options.showXref == 1;
}

// Whether a line that started before a must end before it.
bool breaksBefore(const ListingContext& context, Address a) {
    return a == context.header.run || context.attributes.at(a).isLabel == 1 ||
           !context.guide.commentsAt(a).empty() ||
           listsAsInstruction(a, context.memory, context.header, context.attributes, context.guide);
}

// The last address a line of at most `most` bytes from a may reach: up to
// `last`, within the guide range of a, stopping before a break.
Address lineEnd(const ListingContext& context, Address a, Address last, std::int32_t most) {
    const GuideRange* range = context.guide.rangeAt(a);
    last = std::min(last, a + most - 1);
    Address end = a;
    while (end < last && context.guide.rangeAt(end + 1) == range && !breaksBefore(context, end + 1)) ++end;
    return end;
}

std::int32_t writeSingleByte(const ListingContext& context, Address a) {
    LineText text;
    appendDataByte(text, context.dialect, context.memory.byteAt(a));
    writeBodyLine(context, a, text.view());
    return 1;
}

// The text of a list line: the head, the items, the tail.
LineText listLine(const ListingDialect& dialect, std::string_view head, std::span<const LineText> items) {
    LineText text;
    text.append(head);
    for (std::size_t i = 0; i < items.size(); ++i) appendListItem(text, dialect, i == 0, items[i].view());
    text.append(dialect.listTail);
    return text;
}

// How many of the items, from the first, a list line holds within `room`
// bytes of text: at least one (no item is longer than a name).
std::size_t itemsThatFit(const ListingDialect& dialect, std::string_view head, std::span<const LineText> items,
                         std::size_t most, std::size_t room) {
    std::size_t length = head.size() + dialect.listTail.size() + items[0].length;
    std::size_t n = 1;
    while (n < items.size() && n < most) {
        length += dialect.listSeparator.size() + items[n].length;
        if (length > room) break;
        ++n;
    }
    return n;
}

// One list line of the items, each `step` bytes of the tape from a, or, if
// that line would not fit, as few lines as hold them with the items shared
// out evenly among them: "DB $01, $02" or "DB $01" and "DB $02".
void writeListLines(const ListingContext& context, Address a, std::string_view head, std::span<const LineText> items,
                    std::int32_t step) {
    const std::size_t room = lineTextRoom(context.options, true);
    const ListingDialect& dialect = context.dialect;
    std::size_t lines = 0;
    for (std::size_t from = 0; from < items.size(); ++lines)
        from += itemsThatFit(dialect, head, items.subspan(from), items.size(), room);
    const std::size_t share = (items.size() + lines - 1) / lines;
    for (std::size_t from = 0; from < items.size();) {
        const std::size_t n = itemsThatFit(dialect, head, items.subspan(from), share, room);
        writeBodyLine(context, a + static_cast<std::int32_t>(from) * step, listLine(dialect, head, items.subspan(from, n)).view());
        from += n;
    }
}

std::int32_t writeByteList(const ListingContext& context, Address a, std::int32_t count) {
    count = std::min<std::int32_t>(count, kMostBytesPerLine);
    if (count == 1) return writeSingleByte(context, a);
    std::array<LineText, kMostBytesPerLine> items;
    for (std::int32_t i = 0; i < count; ++i) {
        LineText& item = items[static_cast<std::size_t>(i)];
        item.append("$");
        appendHex2(item, context.memory.byteAt(a + i));
    }
    writeListLines(context, a, context.dialect.byteListHead,
                   std::span<const LineText>(items.data(), static_cast<std::size_t>(count)), 1);
    return count;
}

std::int32_t writeWordList(const ListingContext& context, Address a, std::int32_t words) {
    std::array<LineText, kWordsPerLine> items;
    for (std::int32_t i = 0; i < words; ++i) {
        const Address value = context.memory.word(a + 2 * i);
        LineText& item = items[static_cast<std::size_t>(i)];
        if (isReferenceByName(context, value)) {
            appendLabelReference(item, context, value);
        } else {
            item.append("$");
            appendHex4(item, static_cast<std::uint16_t>(value));
        }
    }
    writeListLines(context, a, context.dialect.wordListHead,
                   std::span<const LineText>(items.data(), static_cast<std::size_t>(words)), 2);
    return 2 * words;
}

std::int32_t writeText(const ListingContext& context, Address a, std::int32_t count) {
    char printable[kTextPerLine];
    for (std::int32_t i = 0; i < count; ++i) printable[i] = static_cast<char>(context.memory.byteAt(a + i));
    LineText text;
    appendTextLine(text, context.dialect, std::string_view(printable, static_cast<std::size_t>(count)));
    writeBodyLine(context, a, text.view());
    return count;
}

std::int32_t printableRun(const ListingContext& context, Address a, Address last) {
    std::int32_t n = 0;
    while (a + n <= last && isPrintable(context.memory.byteAt(a + n))) ++n;
    return n;
}

// How much of a printable run of `run` bytes the next text line takes, so
// that what is left is never shorter than `shortest`.
std::int32_t textTake(std::int32_t run, std::int32_t shortest) {
    if (run <= kTextPerLine) return run;
    return run - kTextPerLine < shortest ? run - shortest : kTextPerLine;
}

}  // namespace

void appendLabelReference(LineText& text, const ListingContext& context, Address a) {
    if (context.guide.hasNames())
        if (const std::string* name = context.guide.nameAt(a)) {
            text.append(*name);
            return;
        }
    text.append("L");
    appendHex4(text, static_cast<std::uint16_t>(a));
}

std::int32_t writeDataLines(const ListingContext& context, Address a) {
    if (annotated(context.options) || (!context.guide.hasRanges() && context.options.textRuns == 0))
        return writeSingleByte(context, a);

    const GuideRange* range = context.guide.rangeAt(a);
    // One byte to a line, as without a guide (the ranges a written control file holds).
    if (range != nullptr && range->kind == RangeKind::bytes && range->bytesPerLine == 1)
        return writeSingleByte(context, a);
    if (range != nullptr && range->kind != RangeKind::code) {
        auto available = [&](std::int32_t most) { return lineEnd(context, a, context.header.end, most) - a + 1; };
        switch (range->kind) {
            case RangeKind::bytes:
                return writeByteList(context, a, available(range->bytesPerLine));
            case RangeKind::words:
            case RangeKind::pointers: {
                const std::int32_t bytes = available(2 * static_cast<std::int32_t>(kWordsPerLine));
                if (bytes < 2) return writeSingleByte(context, a);
                return writeWordList(context, a, bytes / 2);
            }
            case RangeKind::text: {
                const Address last = lineEnd(context, a, context.header.end, kTextPerLine + 1);
                const std::int32_t run = printableRun(context, a, last);
                if (run == 0) return writeSingleByte(context, a);
                return writeText(context, a, textTake(run, 1));
            }
            case RangeKind::code: break;
        }
    }
    if (context.options.textRuns == 1) {
        if (!isPrintable(context.memory.byteAt(a))) return writeSingleByte(context, a);
        const Address last = lineEnd(context, a, context.header.end, kTextPerLine + kShortestTextRun);
        const std::int32_t run = printableRun(context, a, last);
        if (run >= kShortestTextRun) return writeText(context, a, textTake(run, kShortestTextRun));
    }
    return writeSingleByte(context, a);
}

}  // namespace tapelist
