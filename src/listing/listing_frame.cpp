#include "listing/listing_frame.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "analysis/body_walk.h"
#include "platform/cp1251.h"
#include "listing/data_lines.h"
#include "listing/instruction_lines.h"
#include "listing/line_composer.h"
#include "listing/name_echo.h"
#include "listing/output_sink.h"
#include "listing/reference_comments.h"

namespace tapelist {
namespace {

using cp1251::text;

void appendLine(OutputBuffer& out, const LineText& line) { out.append(line.view()); }

// ";{ Початкова адреса: $4000 (16384) }" and its two siblings.
void appendAddressComment(OutputBuffer& out, std::string_view head, Address a) {
    LineText line;
    line.append(head);
    appendHex4(line, static_cast<std::uint16_t>(a));
    line.append(" (");
    appendDecimal(line, static_cast<std::uint16_t>(a));
    line.append(") }\r\n");
    appendLine(out, line);
}

void writeHeaderComments(const ListingContext& context) {
    OutputBuffer& out = context.out;
    LineText first;
    // A long name is cut, never the closing of the comment or the line end.
    constexpr std::string_view closing = "'}\r\n";
    first.append(text<u8";{Декомпільований файл: '">);
    appendEchoedName(first, context.inputFileName, closing.size());
    first.append(closing);
    appendLine(out, first);
    out.append(text<u8";{Формат LVT}\r\n">);
    appendAddressComment(out, text<u8";{ Початкова адреса: $">, context.header.start);
    appendAddressComment(out, text<u8";{ Кінцева адреса  : $">, context.header.end);
    appendAddressComment(out, text<u8";{ Адреса старту   : $">, context.header.run);
    // Without a label in the body an empty line more goes before use16.
    if (!context.attributes.hasLabelIn({context.header.start, context.header.end})) out.append("\r\n");
}

bool insideTape(const ListingContext& context, Address a) {
    return context.header.start <= a && a <= context.header.end;
}

bool isUsed(const std::vector<std::uint64_t>& used, Address a) {
    return (used[static_cast<std::size_t>(a) / 64] >> (a % 64) & 1) != 0;
}

// Whether a name outside the tape carries a meaning: its equate waits for
// the body to tell whether the listing uses it.
bool equatesWaitForUse(const ListingContext& context) {
    if (!context.guide.hasMeanings()) return false;
    for (const GuideName& named : context.guide.names())
        if (named.meaningListed() && !insideTape(context, named.address())) return true;
    return false;
}

// "PUTCH = $F809" for every name of an address outside the tape. A name
// with a meaning has it at the end of the line, and only when `used` (null
// when no name has one) says the listing uses it.
void writeEquates(const ListingContext& context, const std::vector<std::uint64_t>* used) {
    bool any = false;
    for (const GuideName& named : context.guide.names()) {
        if (insideTape(context, named.address())) continue;
        if (named.meaningListed() && used != nullptr && !isUsed(*used, named.address())) continue;
        LineText line;
        line.append(named.name());
        line.append(" = $");
        appendHex4(line, static_cast<std::uint16_t>(named.address()));
        if (!named.meaningListed()) {
            line.append("\r\n");
            appendLine(context.out, line);
        } else {
            composeLine(context.out, {}, line.view(), nullptr, echoedText(named.meaning()));
        }
        any = true;
    }
    if (any) context.out.append("\r\n");
}

// The statements that emit the 22 header bytes: signature and type, the
// six name bytes, then the start, end and run words.
void writeTapeHeaderStatements(const ListingContext& context, const std::vector<std::uint64_t>* used) {
    OutputBuffer& out = context.out;
    out.append("\r\nuse16\r\n");
    out.append(text<u8"db     'LVOV/2.0/Р'\r\n">);
    out.append(text<u8"; \"внутрішнє\" ім'я\r\n">);
    for (std::uint8_t byte : context.header.name) {
        LineText line;
        line.append("   db $");
        appendHex2(line, byte);
        line.append("\r\n");
        appendLine(out, line);
    }
    out.append("\r\ndw Begin_\r\ndw end_-1\r\ndw START\r\n");
    out.append(context.dialect.includeLine);
    out.append(";------------------------------------------\r\n\r\n");
    if (context.guide.hasNames()) writeEquates(context, used);
    LineText org;
    org.append("org $");
    appendHex4(org, static_cast<std::uint16_t>(context.header.start));
    org.append("\r\n");
    appendLine(out, org);
    out.append("Begin_:\r\n");
}

// The comment lines of a control file's text that does not echo as it
// stands: echoed first, a short one on the stack.
[[gnu::noinline]] void writeEchoedCommentLines(OutputBuffer& out, const RunOptions& options, std::string_view utf8) {
    constexpr std::size_t kShortText = 512;
    if (utf8.size() > kShortText) return composeCommentLines(out, options, echoedText(utf8));
    char echo[kShortText];
    composeCommentLines(out, options, std::string_view(echo, putEchoedText(echo, utf8)));
}

// The comment lines of a control file's text: "; TEXT" in Windows-1251, a
// text too long for one line on as many lines as it takes. Most texts are
// printable ASCII, which goes out as it stands.
void writeTextCommentLines(OutputBuffer& out, const RunOptions& options, std::string_view utf8) {
    if (echoesAsItStands(utf8))
        composeCommentLines(out, options, utf8);
    else
        writeEchoedCommentLines(out, options, utf8);
}

// The comment line "; TEXT" of a text of 1 to kOneCommentLine bytes, all
// printable ASCII, copied into the output block as it is checked, eight
// bytes at a time; false, with nothing written, for any other text.
bool putPlainCommentLine(OutputBuffer& out, std::string_view text) {
    const std::size_t n = text.size();
    if (n - 1 >= kOneCommentLine) return false;  // also for the empty text
    char* const line = out.reserve(n + 4);
    const char* const from = text.data();
    std::memcpy(line, "; ", 2);
    char* const to = line + 2;
    if (n >= 8) {
        std::uint64_t unprintable = 0;
        for (std::size_t at = 0; at + 8 <= n; at += 8) {
            unprintable |= unprintableBits(from + at);
            std::memcpy(to + at, from + at, 8);
        }
        // The last eight bytes again, which takes in a part of fewer than eight.
        unprintable |= unprintableBits(from + n - 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
        if (unprintable != 0) return false;
    } else {
        if (n >= 4) {
            // Four to seven: two words of four that overlap.
            std::uint32_t first, second;
            std::memcpy(&first, from, 4);
            std::memcpy(&second, from + n - 4, 4);
            std::memcpy(to, &first, 4);
            std::memcpy(to + n - 4, &second, 4);
            if ((unprintableBits4(first) | unprintableBits4(second)) != 0) return false;
        } else {
            for (std::size_t at = 0; at < n; ++at) {
                const char c = from[at];
                if (c < 0x20 || c >= 0x7F) return false;
                to[at] = c;
            }
        }
    }
    std::memcpy(to + n, "\r\n", 2);
    out.commit(n + 4);
    return true;
}

// The comment line "; TEXT" of a comment whose entry holds its text of 1
// to 8 bytes, all printable ASCII, written at `at` from the word of them at
// once (eight bytes, whatever the length, and CR LF after the text); the
// line's end, or null, with nothing written, for any other comment.
char* putHeldCommentLine(char* at, const GuideComment& comment) {
    const std::size_t n = comment.text().size();
    if (n - 1 >= GuideComment::kHeldText) return nullptr;  // also for the empty text
    const std::uint64_t bytes = comment.heldText();
    // The bytes past the text as 'A', which is printable.
    const std::uint64_t checked = bytes | (0x4141414141414141u & ~GuideComment::firstBytes(n));
    char word[8];
    std::memcpy(word, &checked, 8);
    if (unprintableBits(word) != 0) return nullptr;
    std::memcpy(at, "; ", 2);
    std::memcpy(at + 2, &bytes, 8);
    std::memcpy(at + 2 + n, "\r\n", 2);
    return at + n + 4;
}

// The comment lines of a to last, the bytes of one line, in address order
// and at each address in the order given: those of an instruction's
// operand bytes go before it with its own.
void writeCommentLines(const ListingContext& context, Address a, Address last) {
    const CommentRun comments = context.guide.commentsIn(a, last);
    OutputBuffer& out = context.out;
    if (showsColumns(context.options)) {
        for (const GuideComment* comment : comments) writeTextCommentLines(out, context.options, comment->text());
        return;
    }
    // Most often lines of printable ASCII, short enough for their entries:
    // up to kBatch of them written in one piece of the block; any other
    // comment line on its own.
    constexpr std::size_t kBatch = 64;
    constexpr std::size_t kHeldLine = 2 + GuideComment::kHeldText + 2;
    for (std::size_t i = 0; i < comments.size();) {
        const std::size_t end = i + std::min(kBatch, comments.size() - i);
        char* const from = out.reserve(kBatch * kHeldLine);
        char* at = from;
        for (char* next; i != end && (next = putHeldCommentLine(at, *comments[i])) != nullptr; ++i) at = next;
        out.commit(static_cast<std::size_t>(at - from));
        if (i == end) continue;
        const std::string_view text = comments[i++]->text();
        if (!putPlainCommentLine(out, text)) writeTextCommentLines(out, context.options, text);
    }
}

// The label line of a label that the guide says nothing about, under
// writesPlainLines() and without names: the empty line, who refers to a
// (under --xref) and "L4010:", written in place.
void writeBareLabelLine(const ListingContext& context, const PlaceNames* places, Address a) {
    if (places != nullptr) return writePlainLabelLine(context, *places, a);
    OutputBuffer& out = context.out;
    constexpr std::size_t kLabelLine = 8;  // "L4010:" and CR LF
    char* const line = out.reserve(2 + kLabelLine);
    std::memcpy(line, "\r\nL", 3);
    std::memcpy(putHex4(line + 3, static_cast<std::uint16_t>(a)), ":\r\n", 3);
    out.commit(2 + kLabelLine);
}

// An empty line, the meaning of the name given to a, the comments of a to
// last, under --xref who refers to a, and "L4010:" or the name given to a.
// plainLines is writesPlainLines() of the run.
void writeLabelLine(const ListingContext& context, const PlaceNames* places, Address a, Address last, bool plainLines) {
    const bool guideLines = context.guide.hasCommentsIn(a, last) ||
                            (context.guide.hasMeanings() && context.guide.listedMeaningAt(a) != nullptr);
    // The commonest case.
    if (plainLines && !guideLines && !context.guide.hasNames()) return writeBareLabelLine(context, places, a);
    LineText label;
    appendLabelReference(label, context, a);
    label.append(":");
    context.out.append("\r\n");
    if (context.guide.hasMeanings())
        if (const GuideName* named = context.guide.listedMeaningAt(a))
            writeTextCommentLines(context.out, context.options, named->meaning());
    if (context.guide.hasCommentsIn(a, last)) writeCommentLines(context, a, last);
    if (places != nullptr) writeReferenceComments(context, *places, a);
    composeLine(context.out, context.options, label.view());
}

// How the walk of the body looks for the guide's comment lines: not at all
// (none), near the next address with one (a few, as the gap rule adds), or
// at every address (many).
enum class CommentLook { none, next, everyAddress };

// Returns whether the walk wrote the START: label. places names the
// referring places under --xref, and is null without it.
template <CommentLook kLook>
[[gnu::noinline]] bool writeBodyLines(const ListingContext& context, const PlaceNames* places) {
    const TapeHeader& header = context.header;
    const AttributeTable& attributes = context.attributes;
    // What is the same for every line of the run, asked once.
    const bool plainLines = writesPlainLines(context);
    const bool byteByByte = listsDataByteByByte(context);
    // No label has a meaning or a name: each without comment lines is
    // written as writeLabelLine() writes it then, without asking the guide
    // about each.
    const bool bareLabels = kLook != CommentLook::everyAddress && plainLines && !context.guide.hasMeanings() &&
                            !context.guide.hasNames();
    bool wroteStart = false;
    Address i = header.start;
    bool afterData = false;  // the walk listed i - 1 as data
    // Under CommentLook::next, at most the first address from i on with
    // comment lines: an instruction is at most three bytes.
    Address nextComment = kLook == CommentLook::next ? context.guide.nextCommentFrom(i) : kAddressSpace;
    do {
        if (i == header.run) {
            context.out.append("\r\nSTART:\r\n");
            wroteStart = true;
        }
        // An instruction that would run past end, or into a data range, is
        // listed as data, so that the body is exactly the tape's bytes.
        const bool instruction = listsAsInstruction(i, context.memory, header, attributes, context.guide);
        if (bareLabels && (kLook == CommentLook::none || nextComment > i + 2)) {
            if (attributes.at(i).isLabel == 1) writeBareLabelLine(context, places, i);
        } else if (attributes.at(i).isLabel == 1 || kLook == CommentLook::everyAddress ||
                   (kLook == CommentLook::next && nextComment <= i + 2)) {
            const Address last = instruction ? i + kOpcodeLengths[context.memory.byteAt(i)] - 1 : i;
            if (attributes.at(i).isLabel == 1)
                writeLabelLine(context, places, i, last, plainLines);
            else if (kLook == CommentLook::everyAddress ? context.guide.hasCommentsIn(i, last) : nextComment <= last)
                writeCommentLines(context, i, last);
            // The comments of i..last are written: the next lies past last.
            if (kLook == CommentLook::next && nextComment <= last)
                nextComment = context.guide.nextCommentFrom(last + 1);
        }
        if (instruction) {
            i += writeInstruction(context, i, places, plainLines);
            afterData = false;
        } else {
            i += byteByByte ? writeDataByte(context, i, plainLines) : writeDataLines(context, i, afterData);
            afterData = true;
        }
    } while (i <= header.end);
    return wroteStart;
}

bool writeBody(const ListingContext& context, const PlaceNames* places) {
    const GuideLayout& guide = context.guide;
    if (!guide.hasComments()) return writeBodyLines<CommentLook::none>(context, places);
    // Comments at one address in 16 or more: a look at each address costs
    // less than finding the next.
    const auto addresses = static_cast<std::size_t>(context.header.end - context.header.start + 1);
    if (guide.commentCount() * 16 >= addresses) return writeBodyLines<CommentLook::everyAddress>(context, places);
    return writeBodyLines<CommentLook::next>(context, places);
}

}  // namespace

void generateListing(const ListingContext& context) {
    OutputBuffer& out = context.out;
    const TapeHeader& header = context.header;
    writeHeaderComments(context);
    std::optional<PlaceNames> places;
    if (context.options.referenceComments == 1 && context.references != nullptr) places.emplace(context);
    bool wroteStart = false;
    if (equatesWaitForUse(context)) {
        // The body first, into a string, noting the names it uses.
        std::vector<std::uint64_t> used(kAddressSpace / 64, 0);
        StringSink sink;
        OutputBuffer body(sink);
        const ListingContext bodyContext{context.dialect, context.options, context.inputFileName, context.header,
                                         context.memory,  context.attributes, body, context.guide,
                                         context.references, context.capture, &used};
        wroteStart = writeBody(bodyContext, places ? &*places : nullptr);
        body.flush();
        writeTapeHeaderStatements(context, &used);
        // In pieces: one append holds at most a block.
        const std::string_view text = sink.text;
        for (std::size_t at = 0; at < text.size(); at += OutputBuffer::kBlock / 2)
            out.append(text.substr(at, OutputBuffer::kBlock / 2));
    } else {
        writeTapeHeaderStatements(context, nullptr);
        wroteStart = writeBody(context, places ? &*places : nullptr);
    }
    out.append("end_:\r\n");
    // The header's run word needs START even when the walk never met it.
    if (!wroteStart) {
        LineText line;
        line.append("START = $");
        appendHex4(line, static_cast<std::uint16_t>(header.run));
        line.append("\r\n");
        appendLine(out, line);
    }
    out.flush();
}

}  // namespace tapelist
