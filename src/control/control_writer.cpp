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

}  // namespace

std::string controlFileText(const std::string& tapeName, const TapeHeader& header, const MemoryImage& memory,
                            const AttributeTable& attributes, const GuideLayout& guide,
                            const ControlSwitches& switches, const References* /*references*/) {
    std::string text;
    appendLine(text, "# tapelist control file for '" + platform::shownName(tapeName) + "': " + hex4(header.start) + ".." +
                         hex4(header.end) + ", run address " + hex4(header.run));
    appendLine(text, "# " + directiveKey() + " (see man tapelist)");
    if (switches.deep) appendLine(text, wordOf(Directive::deep));
    if (switches.text) appendLine(text, wordOf(Directive::text));
    if (switches.xref) appendLine(text, wordOf(Directive::xref));
    if (switches.koi7) appendLine(text, wordOf(Directive::koi7));
    if (switches.bytesPerLine > 1)
        appendLine(text, std::string(wordOf(Directive::bytes)) + " " + std::to_string(switches.bytesPerLine));

    // The body as the listing cuts it: runs of instructions and runs of data
    // bytes with the same description.
    Address i = header.start;
    while (i <= header.end) {
        if (listsAsInstruction(i, memory, header, attributes, guide)) {
            const Address first = i;
            Address last = i;
            while (i <= header.end && listsAsInstruction(i, memory, header, attributes, guide)) {
                const std::int32_t length = kOpcodeClasses[memory.byteAt(i)].length();
                last = i + length - 1;
                i += length;
            }
            appendRange(text, RangeKind::code, first, last, 0);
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
        if (d.range != nullptr)
            appendRange(text, d.range->kind, first, i - 1, d.range->bytesPerLine, d.range->palette);
        else if (d.plain) {
            // Under the text switch or bytes N a b range would keep text
            // lines or rows out of these bytes, so the line is only a
            // remark then.
            if (switches.text || switches.bytesPerLine > 1) text += "# ";
            appendRange(text, RangeKind::bytes, first, i - 1, 1);
        }
    }

    for (const GuideLayout::Named& named : guide.names())
        appendLine(text, std::string(wordOf(Directive::name)) + " " + hex4(named.address) + " " + *named.name);
    for (Address a = header.start; a <= header.end; ++a)
        if (attributes.at(a).isLabel == 1 && guide.nameAt(a) == nullptr)
            appendLine(text, "# " + std::string(wordOf(Directive::name)) + " " + hex4(a) + " L" + hex4(a));
    // The body walk visits start even when start > end.
    for (Address a = header.start; a <= std::max(header.start, header.end); ++a)
        for (const GuideComment* comment : guide.commentsAt(a))
            appendLine(text, std::string(wordOf(Directive::comment)) + " " + hex4(a) +
                                 (comment->text.empty() ? "" : " " + comment->text));
    return text;
}

}  // namespace tapelist
