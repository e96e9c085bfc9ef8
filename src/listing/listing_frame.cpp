#include "listing/listing_frame.h"

#include <optional>

#include "analysis/body_walk.h"
#include "platform/cp1251.h"
#include "listing/data_lines.h"
#include "listing/instruction_lines.h"
#include "listing/line_composer.h"
#include "listing/name_echo.h"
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

// "PUTCH = $F809" for every name of an address outside the tape.
void writeEquates(const ListingContext& context) {
    bool any = false;
    for (const GuideLayout::Named& named : context.guide.names()) {
        if (context.header.start <= named.address && named.address <= context.header.end) continue;
        LineText line;
        line.append(*named.name);
        line.append(" = $");
        appendHex4(line, static_cast<std::uint16_t>(named.address));
        line.append("\r\n");
        appendLine(context.out, line);
        any = true;
    }
    if (any) context.out.append("\r\n");
}

// The statements that emit the 22 header bytes: signature and type, the
// six name bytes, then the start, end and run words.
void writeTapeHeaderStatements(const ListingContext& context) {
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
    if (context.guide.hasNames()) writeEquates(context);
    LineText org;
    org.append("org $");
    appendHex4(org, static_cast<std::uint16_t>(context.header.start));
    org.append("\r\n");
    appendLine(out, org);
    out.append("Begin_:\r\n");
}

// Where a comment line of at most `room` characters ends in text from
// `from`: the whole rest when it fits; else after the last space in the
// second half of the room, which the line break then takes the place of;
// else at the room.
std::size_t commentPieceEnd(std::string_view text, std::size_t from, std::size_t room) {
    if (text.size() - from <= room) return text.size();
    const std::size_t space = text.rfind(' ', from + room);
    return space != std::string_view::npos && space > from + room / 2 ? space : from + room;
}

// The comment lines of the guide at a: "; TEXT" in Windows-1251, a text
// too long for one line on as many lines as it takes.
void writeCommentLinesAt(const ListingContext& context, Address a) {
    const std::size_t room = lineTextRoom(context.options, false) - 2;  // after "; "
    for (const GuideComment* comment : context.guide.commentsAt(a)) {
        if (comment->text.empty()) {
            composeLine(context.out, context.options, ";");
            continue;
        }
        const std::string text = echoedText(comment->text);
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = commentPieceEnd(text, from, room);
            LineText line;
            line.append("; ");
            line.append(std::string_view(text).substr(from, end - from));
            composeLine(context.out, context.options, line.view());
            from = end < text.size() && text[end] == ' ' ? end + 1 : end;
        }
    }
}

// The comment lines of a to last, the bytes of one line: those of an
// instruction's operand bytes go before it with its own.
void writeCommentLines(const ListingContext& context, Address a, Address last) {
    for (; a <= last; ++a) writeCommentLinesAt(context, a);
}

// An empty line, the comments of a to last, under --xref who refers to a,
// and "L4010:" or the name given to a.
void writeLabelLine(const ListingContext& context, const PlaceNames* places, Address a, Address last) {
    LineText label;
    appendLabelReference(label, context, a);
    label.append(":");
    context.out.append("\r\n");
    writeCommentLines(context, a, last);
    if (places != nullptr) writeReferenceComments(context, *places, a);
    composeLine(context.out, context.options, label.view());
}

// Returns whether the walk wrote the START: label. places names the
// referring places under --xref, and is null without it.
bool writeBody(const ListingContext& context, const PlaceNames* places) {
    const TapeHeader& header = context.header;
    const AttributeTable& attributes = context.attributes;
    bool wroteStart = false;
    Address i = header.start;
    bool afterData = false;  // the walk listed i - 1 as data
    do {
        if (i == header.run) {
            context.out.append("\r\nSTART:\r\n");
            wroteStart = true;
        }
        // An instruction that would run past end, or into a data range, is
        // listed as data, so that the body is exactly the tape's bytes.
        const bool instruction = listsAsInstruction(i, context.memory, header, attributes, context.guide);
        const Address last = instruction ? i + kOpcodeClasses[context.memory.byteAt(i)].length() - 1 : i;
        if (attributes.at(i).isLabel == 1)
            writeLabelLine(context, places, i, last);
        else if (context.guide.hasComments())
            writeCommentLines(context, i, last);
        if (instruction) {
            i += writeInstruction(context, i, places);
            afterData = false;
        } else {
            i += writeDataLines(context, i, afterData);
            afterData = true;
        }
    } while (i <= header.end);
    return wroteStart;
}

}  // namespace

void generateListing(const ListingContext& context) {
    OutputBuffer& out = context.out;
    const TapeHeader& header = context.header;
    writeHeaderComments(context);
    writeTapeHeaderStatements(context);
    std::optional<PlaceNames> places;
    if (context.options.referenceComments == 1 && context.references != nullptr) places.emplace(context);
    const bool wroteStart = writeBody(context, places ? &*places : nullptr);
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
