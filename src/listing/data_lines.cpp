#include "listing/data_lines.h"

#include <algorithm>

#include "analysis/body_walk.h"
#include "listing/line_composer.h"
#include "listing/name_echo.h"

namespace tapelist {
namespace {

constexpr std::int32_t kWordsPerLine = 4;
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
           (context.guide.hasLineComments() && !context.guide.lineCommentsAt(a).empty()) ||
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

std::int32_t writeByteList(const ListingContext& context, Address a, std::int32_t count) {
    if (count == 1) return writeSingleByte(context, a);
    LineText text;
    text.append(context.dialect.byteListHead);
    for (std::int32_t i = 0; i < count; ++i) {
        LineText item;
        item.append("$");
        appendHex2(item, context.memory.byteAt(a + i));
        appendListItem(text, context.dialect, i == 0, item.view());
    }
    text.append(context.dialect.listTail);
    writeBodyLine(context, a, text.view());
    return count;
}

std::int32_t writeWordList(const ListingContext& context, Address a, std::int32_t words) {
    LineText text;
    text.append(context.dialect.wordListHead);
    for (std::int32_t i = 0; i < words; ++i) {
        const Address value = context.memory.word(a + 2 * i);
        LineText item;
        if (!context.guide.isNumber(a + 2 * i) && isReferenceByName(context, value)) {
            appendLabelReference(item, context, value);
        } else {
            item.append("$");
            appendHex4(item, static_cast<std::uint16_t>(value));
        }
        appendListItem(text, context.dialect, i == 0, item.view());
    }
    text.append(context.dialect.listTail);
    writeBodyLine(context, a, text.view());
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

const std::string* referencedName(const ListingContext& context, Address a) {
    if (!context.guide.hasNames()) return nullptr;
    const std::string* name = context.guide.nameAt(a);
    if (name != nullptr && context.usedNames != nullptr)
        (*context.usedNames)[static_cast<std::size_t>(a) / 64] |= std::uint64_t{1} << (a % 64);
    return name;
}

void appendLabelReference(LineText& text, const ListingContext& context, Address a) {
    if (const std::string* name = referencedName(context, a)) {
        text.append(*name);
        return;
    }
    text.append("L");
    appendHex4(text, static_cast<std::uint16_t>(a));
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
            joined += echoedText(comment->text);
            if (a != first && context.movedComments != nullptr) context.movedComments->push_back(comment);
        }
    return joined;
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
            case RangeKind::pointers:
            case RangeKind::dataPointers: {
                const std::int32_t bytes = available(2 * kWordsPerLine);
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
