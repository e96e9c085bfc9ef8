#include "listing/data_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "analysis/body_walk.h"
#include "listing/line_composer.h"
#include "listing/name_echo.h"
#include "listing/screen_text.h"

namespace tapelist {
namespace {

constexpr std::size_t kWordsPerLine = 4;
// Text ranges: up to 32 characters a line.
constexpr std::int32_t kTextPerLine = 32;
// Runs the text switch finds: up to 64 characters a line, ended after a
// space where one lies in the line.
constexpr std::int32_t kWordTextPerLine = 64;

// Whether a line that started before a must end before it.
inline bool breaksBefore(const ListingContext& context, Address a) {
    const AddressAttributes& attributes = context.attributes.at(a);
    return a == context.header.run || attributes.isLabel == 1 ||
           (context.guide.hasComments() && !context.guide.commentsAt(a).empty()) ||
           (context.guide.hasLineComments() && !context.guide.lineCommentsAt(a).empty()) ||
           (attributes.isCode == 1 &&
            listsAsInstruction(a, context.memory, context.header, context.attributes, context.guide));
}

// Whether the line at a may go on to a + 1: a + 1 is in the tape, in the
// same guide range, and no break lies before it.
bool continuesTo(const ListingContext& context, Address a, const GuideRange* range) {
    return a < context.header.end && context.guide.rangeAt(a + 1) == range && !breaksBefore(context, a + 1);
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

std::string_view bytesAt(const ListingContext& context, Address a, std::int32_t count) {
    return {reinterpret_cast<const char*>(context.memory.bytes.data() + a), static_cast<std::size_t>(count)};
}

std::int32_t writeSingleByte(const ListingContext& context, Address a) {
    return writeDataByte(context, a, writesPlainLines(context));
}

// The text of a list line: the head, the items, the tail; and, for a
// capture, where each item names its target (word lines only).
LineText listLine(const ListingDialect& dialect, std::string_view head, std::span<const LineText> items,
                  std::span<const Address> targets, LineReferences& references) {
    LineText text;
    text.append(head);
    for (std::size_t i = 0; i < items.size(); ++i) {
        appendListItem(text, dialect, i == 0, items[i].view());
        if (!targets.empty()) references.add(text.length - items[i].length, items[i].length, targets[i]);
    }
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
// out evenly among them: "DB $01, $02" or "DB $01" and "DB $02". targets
// are the words of a word line, for a capture; empty otherwise.
void writeListLines(const ListingContext& context, Address a, std::string_view head, std::span<const LineText> items,
                    std::int32_t step, std::span<const Address> targets = {}) {
    const std::size_t room = lineTextRoom(context.options, true);
    const ListingDialect& dialect = context.dialect;
    std::size_t lines = 0;
    for (std::size_t from = 0; from < items.size(); ++lines)
        from += itemsThatFit(dialect, head, items.subspan(from), items.size(), room);
    const std::size_t share = (items.size() + lines - 1) / lines;
    for (std::size_t from = 0; from < items.size();) {
        const std::size_t n = itemsThatFit(dialect, head, items.subspan(from), share, room);
        LineReferences references;
        const LineText line = listLine(dialect, head, items.subspan(from, n),
                                       targets.empty() ? targets : targets.subspan(from, n), references);
        writeBodyLine(context, a + static_cast<std::int32_t>(from) * step, line.view(), references);
        from += n;
    }
}

// A byte list that fits on one line, the common case, written straight
// into the line's text (in place in the output under writesPlainLines()):
// what writeListLines() writes for it.
bool writeOneByteListLine(const ListingContext& context, Address a, std::int32_t count) {
    const ListingDialect& dialect = context.dialect;
    const auto n = static_cast<std::size_t>(count);
    constexpr std::size_t kItem = 3;  // "$0A"
    const std::size_t length = dialect.byteListHead.size() + n * kItem +
                               (n - 1) * dialect.listSeparator.size() + dialect.listTail.size();
    const bool plainLines = writesPlainLines(context);
    // Without a column a line's text has the whole line but its CR LF.
    if (length > (plainLines ? kMostLineBytes - 2 : lineTextRoom(context.options, true))) return false;
    LineText text;
    char* const line = plainLines ? context.out.reserve(length + 2) : text.chars;
    char* p = line;
    const std::string_view head = dialect.byteListHead;
    const std::string_view separator = dialect.listSeparator;
    copyShort(p, head.data(), head.size());
    p += head.size();
    const std::uint8_t* bytes = context.memory.bytes.data() + a;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            copyShort(p, separator.data(), separator.size());
            p += separator.size();
        }
        *p++ = '$';
        p = putHex2(p, bytes[i]);
    }
    const std::string_view tail = dialect.listTail;
    copyShort(p, tail.data(), tail.size());
    p += tail.size();
    if (plainLines) {
        std::memcpy(p, "\r\n", 2);
        context.out.commit(length + 2);
    } else {
        text.length = static_cast<std::uint8_t>(length);
        writeBodyLine(context, a, text.view());
    }
    return true;
}

std::int32_t writeByteList(const ListingContext& context, Address a, std::int32_t count) {
    count = std::min<std::int32_t>(count, kMostBytesPerLine);
    if (count == 1) return writeSingleByte(context, a);
    if (writeOneByteListLine(context, a, count)) return count;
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
    std::array<Address, kWordsPerLine> values{};
    for (std::int32_t i = 0; i < words; ++i) {
        const Address value = context.memory.word(a + 2 * i);
        values[static_cast<std::size_t>(i)] = value;
        LineText& item = items[static_cast<std::size_t>(i)];
        if (!context.guide.isNumber(a + 2 * i) && isReferenceByName(context, value)) {
            appendLabelReference(item, context, value);
        } else {
            item.append("$");
            appendHex4(item, static_cast<std::uint16_t>(value));
        }
    }
    const auto n = static_cast<std::size_t>(words);
    writeListLines(context, a, context.dialect.wordListHead, std::span<const LineText>(items.data(), n), 2,
                   context.capture != nullptr ? std::span<const Address>(values.data(), n) : std::span<const Address>());
    return 2 * words;
}

// One DB 'text' line, and under --koi7 the screen's reading after it
// where the screen shows other letters than ASCII.
std::int32_t writeText(const ListingContext& context, Address a, std::int32_t count) {
    const std::string_view printable = bytesAt(context, a, count);
    LineText text;
    appendTextLine(text, context.dialect, printable);
    if (context.options.screenReading == 1 && hasCyrillic(printable)) {
        text.append(" ; ");
        appendScreenReading(text, printable);
    }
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

// The printable run from a that one stretch of data lines may hold: up to
// a byte that is not printable, a break or another range.
std::int32_t freeRun(const ListingContext& context, Address a, const GuideRange* range) {
    Address end = a;
    while (isPrintable(context.memory.byteAt(end)) && continuesTo(context, end, range)) ++end;
    return isPrintable(context.memory.byteAt(end)) ? end - a + 1 : end - a;
}

// The length of the run from a that the text switch lists as text, 0 when
// the run there does not look like words.
std::int32_t wordRunAt(const ListingContext& context, Address a, const GuideRange* range) {
    if (!isPrintable(context.memory.byteAt(a)) || !mayStartWords(bytesAt(context, a, context.header.end - a + 1)))
        return 0;
    const std::int32_t run = freeRun(context, a, range);
    return looksLikeWords(bytesAt(context, a, run)) ? run : 0;
}

// The text lines of a run that looks like words: up to 64 characters each,
// a line that would be longer ended after its last space.
std::int32_t writeWordText(const ListingContext& context, Address a, std::int32_t run) {
    for (std::int32_t done = 0; done < run;) {
        std::int32_t take = std::min(run - done, kWordTextPerLine);
        if (take < run - done) {
            const std::string_view line = bytesAt(context, a + done, take);
            const std::size_t space = line.find_last_of(' ');
            if (space != std::string_view::npos && space > 0) take = static_cast<std::int32_t>(space) + 1;
        }
        done += writeText(context, a + done, take);
    }
    return run;
}

// Data that no range decides, under --bytes N: up to N bytes a line, and
// under the text switch a line also ends before a run that looks like words.
std::int32_t writeByteRow(const ListingContext& context, Address a, const GuideRange* range) {
    const std::int32_t most = context.options.bytesPerLine;
    Address end = a;
    while (end - a + 1 < most && continuesTo(context, end, range)) {
        const Address next = end + 1;
        if (context.options.textRuns == 1 && !isPrintable(context.memory.byteAt(end)) &&
            isPrintable(context.memory.byteAt(next)) && wordRunAt(context, next, range) > 0)
            break;
        end = next;
    }
    return writeByteList(context, a, end - a + 1);
}

}  // namespace

const GuideName* noteReferencedName(const ListingContext& context, Address a) {
    const GuideName* name = context.guide.namedAt(a);
    if (name != nullptr && context.usedNames != nullptr)
        (*context.usedNames)[static_cast<std::size_t>(a) / 64] |= std::uint64_t{1} << (a % 64);
    return name;
}

void writeCommentedBodyLine(const ListingContext& context, Address a, std::string_view text, std::int32_t covered) {
    const LineAddress columns{a, context.memory.byteAt(a), context.attributes.at(a)};
    composeLine(context.out, context.options, text, &columns, lineComments(context, a, a + covered - 1));
}

std::string lineComments(const ListingContext& context, Address first, Address last) {
    std::string joined;
    if (!context.guide.hasLineComments()) return joined;
    for (Address a = first; a <= last; ++a)
        for (const GuideComment* comment : context.guide.lineCommentsAt(a)) {
            if (!joined.empty()) joined += " ; ";
            joined += echoedText(comment->text());
        }
    return joined;
}

std::int32_t writeDataLines(const ListingContext& context, Address a, bool afterData) {
    if (listsDataByteByByte(context)) return writeSingleByte(context, a);

    const GuideRange* range = context.guide.rangeAt(a);
    // One byte to a line, as without a guide (the ranges a written control file holds).
    if (range != nullptr && (range->kind == RangeKind::bytes || range->kind == RangeKind::graphics) &&
        range->bytesPerLine == 1)
        return writeSingleByte(context, a);
    if (range != nullptr && range->kind != RangeKind::code) {
        auto available = [&](std::int32_t most) { return lineEnd(context, a, context.header.end, most) - a + 1; };
        switch (range->kind) {
            case RangeKind::bytes:
            case RangeKind::graphics:
                return writeByteList(context, a, available(range->bytesPerLine));
            case RangeKind::words:
            case RangeKind::pointers:
            case RangeKind::dataPointers: {
                const std::int32_t bytes = available(2 * static_cast<std::int32_t>(kWordsPerLine));
                if (bytes < 2) return writeSingleByte(context, a);
                return writeWordList(context, a, bytes / 2);
            }
            case RangeKind::text: {
                // The printable bytes first, so that a byte that is not
                // printable costs no look ahead for the line's end.
                const Address last = std::min(context.header.end, a + kTextPerLine);
                const std::int32_t printable = printableRun(context, a, last);
                if (printable == 0) return writeSingleByte(context, a);
                const std::int32_t run = lineEnd(context, a, last, printable) - a + 1;
                return writeText(context, a, textTake(run, 1));
            }
            case RangeKind::code: break;
        }
    }
    if (context.options.textRuns == 1) {
        // A run is judged from its first byte only: the rest of a run that
        // did not look like words stays data.
        const bool insideRun = afterData && a > context.header.start && isPrintable(context.memory.byteAt(a - 1)) &&
                               context.guide.rangeAt(a - 1) == range && !breaksBefore(context, a);
        if (!insideRun)
            if (const std::int32_t run = wordRunAt(context, a, range)) return writeWordText(context, a, run);
    }
    if (context.options.bytesPerLine > 1) return writeByteRow(context, a, range);
    return writeSingleByte(context, a);
}

}  // namespace tapelist
