#include "control/control_writer.h"

#include "analysis/body_walk.h"
#include "analysis/instruction_cover.h"
#include "control/address_text.h"
#include "control/directives.h"
#include "platform/shown_name.h"

#include <algorithm>

namespace tapelist {
namespace {

// How one data byte is described: by its guide range, as a plain byte, or not at all.
struct DataDescription {
    const GuideRange* range = nullptr;  // the guide's data range deciding it
    bool plain = false;                 // "b A-B 1"
    bool operator==(const DataDescription&) const = default;
};

void appendLine(std::string& text, std::string_view line) {
    text.append(line);
    text.push_back('\n');
}

void appendRange(std::string& text, RangeKind kind, Address first, Address last, int perLine, int palette = -1) {
    std::string line(wordOf(kind));
    line += ' ';
    line += hex4(first);
    if (last != first || kind != RangeKind::code) {
        line += '-';
        line += hex4(last);
    }
    if (kind == RangeKind::bytes || kind == RangeKind::graphics) line += ' ' + std::to_string(perLine);
    if (kind == RangeKind::graphics && palette >= 0) line += ' ' + hex4(palette).substr(2);
    appendLine(text, line);
}

// Whether text holds line as a whole line.
bool holdsLine(std::string_view text, std::string_view line) {
    for (std::size_t at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\n' || text[end] == '\r'))
            return true;
    }
    return false;
}

// "; A TEXT" or "e A TEXT", or the word and address alone for an empty text.
std::string commentLine(Directive directive, Address a, std::string_view comment) {
    std::string line(wordOf(directive));
    line.append(" ").append(hex4(a));
    if (!comment.empty()) line.append(" ").append(comment);
    return line;
}

}  // namespace

std::string controlFileText(const std::string& tapeName, const TapeHeader& header, const MemoryImage& memory,
                            const AttributeTable& attributes, const GuideLayout& guide,
                            const ControlSwitches& switches, const References* /*references*/,
                            const GivenControl& given) {
    // Whether an entry came from a given file, which the pieces bring back.
    auto isGiven = [&](const GuideOrigin& origin) { return origin.file < given.files; };
    auto decidedByGiven = [&](Address a) {
        const GuideRange* range = guide.rangeAt(a);
        return range != nullptr && isGiven(range->origin);
    };

    // A file that replaces a given one starts with that file's own text.
    std::string text;
    if (given.replacedText.empty()) {
        appendLine(text, "# tapelist control file for '" + platform::shownName(tapeName) + "': " + hex4(header.start) +
                             ".." + hex4(header.end) + ", run address " + hex4(header.run));
        appendLine(text, "# " + directiveKey() + " (see man tapelist)");
    }
    for (const std::string& piece : given.pieces) {
        text += piece;
        if (!text.empty() && text.back() != '\n') text.push_back('\n');
    }
    const std::size_t foundFrom = text.size();
    // A switch a given file holds is not written again.
    if (switches.deep && !given.switches.deep) appendLine(text, wordOf(Directive::deep));
    if (switches.gaps && !given.switches.gaps) appendLine(text, wordOf(Directive::gaps));
    if (switches.text && !given.switches.text) appendLine(text, wordOf(Directive::text));
    if (switches.xref && !given.switches.xref) appendLine(text, wordOf(Directive::xref));
    if (switches.koi7 && !given.switches.koi7) appendLine(text, wordOf(Directive::koi7));
    if (switches.bytesPerLine > 1 && switches.bytesPerLine != given.switches.bytesPerLine)
        appendLine(text, std::string(wordOf(Directive::bytes)) + " " + std::to_string(switches.bytesPerLine));

    // The body as the listing cuts it: runs of instructions and runs of data
    // bytes with the same description. A run that a given file decides
    // already is not written again.
    Address i = header.start;
    while (i <= header.end) {
        if (listsAsInstruction(i, memory, header, attributes, guide)) {
            const Address first = i;
            Address last = i;
            bool allGiven = true;
            while (i <= header.end && listsAsInstruction(i, memory, header, attributes, guide)) {
                const std::int32_t length = kOpcodeClasses[memory.byteAt(i)].length();
                for (std::int32_t k = 0; k < length; ++k) allGiven = allGiven && decidedByGiven(i + k);
                last = i + length - 1;
                i += length;
            }
            if (!allGiven) appendRange(text, RangeKind::code, first, last, 0);
            continue;
        }
        auto describe = [&](Address a) {
            DataDescription d;
            const GuideRange* range = guide.rangeAt(a);
            if (range != nullptr && range->kind != RangeKind::code)
                d.range = range;
            else
                // A byte of a decoded instruction that the listing does not
                // show stays without a directive, so that the tracer may
                // decode that instruction again.
                d.plain = decodedInstructionCovering(a, memory, attributes) == kNoInstruction;
            return d;
        };
        const DataDescription d = describe(i);
        const Address first = i;
        // A guide range's run ends where the range stops deciding.
        const Address limit = d.range != nullptr ? guide.runEnd(i) : header.end;
        while (i <= limit && !listsAsInstruction(i, memory, header, attributes, guide) && describe(i) == d) ++i;
        if (d.range != nullptr) {
            if (!isGiven(d.range->origin)) appendRange(text, d.range->kind, first, i - 1, d.range->bytesPerLine,
                                                          d.range->palette);
        } else if (d.plain) {
            // Under the text switch or bytes N a b range would keep text
            // lines or rows out of these bytes, so the line is only a
            // remark then.
            if (switches.text || switches.bytesPerLine > 1) text += "# ";
            appendRange(text, RangeKind::bytes, first, i - 1, 1);
        }
    }

    // The names, numbers and comments in force that no given file holds.
    const std::string name(wordOf(Directive::name));
    for (const GuideName& named : guide.names()) {
        if (isGiven(named.origin())) continue;
        std::string line = name + " " + hex4(named.address()) + " ";
        line.append(named.name());
        if (named.meaningListed()) line.append(" ; ").append(named.meaning());
        appendLine(text, line);
    }
    for (Address a = header.start; a <= header.end; ++a)
        if (attributes.at(a).isLabel == 1 && guide.namedAt(a) == nullptr)
            appendLine(text, "# " + name + " " + hex4(a) + " L" + hex4(a));
    // The body walk visits start even when start > end.
    const Address lastVisited = std::max(header.start, header.end);
    for (Address a = header.start; a <= lastVisited; ++a)
        for (const GuideComment* comment : guide.commentsAt(a))
            if (!isGiven(guide.commentOrigin(comment)))
                appendLine(text, commentLine(Directive::comment, a, comment->text()));
    for (const GuideComment* comment : guide.lineComments())
        if (!isGiven(guide.lineCommentOrigin(comment)))
            appendLine(text, commentLine(Directive::lineComment, comment->address(), comment->text()));
    for (const GuideNumber& number : guide.numbers())
        if (!isGiven(number.origin)) appendLine(text, std::string(wordOf(Directive::number)) + " " + hex4(number.address));

    if (given.replacedText.empty()) return text;
    // Below a file's own text, a remark it holds already ("# l 4010 L4010",
    // "# b ...") is not written again, and the findings have a heading.
    std::string found;
    for (std::size_t from = foundFrom; from < text.size();) {
        const std::size_t end = text.find('\n', from) + 1;
        const std::string_view line = std::string_view(text).substr(from, end - from - 1);
        if (line.empty() || line.front() != '#' || !holdsLine(given.replacedText, line))
            found.append(text, from, end - from);
        from = end;
    }
    text.resize(foundFrom);
    if (!found.empty()) text += "# found by tapelist in '" + platform::shownName(tapeName) + "':\n" + found;
    return text;
}

}  // namespace tapelist
