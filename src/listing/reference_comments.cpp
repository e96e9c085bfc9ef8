#include "listing/reference_comments.h"

#include <string_view>

#include "listing/data_lines.h"
#include "listing/line_composer.h"

namespace tapelist {
namespace {

// What each kind of reference says before its places, in the order the
// groups are written.
struct KindWords {
    ReferenceKind kind;
    std::string_view head;
};
constexpr KindWords kKindWords[] = {
    {ReferenceKind::call, "; called from: "},
    {ReferenceKind::rst, "; called by RST from: "},
    {ReferenceKind::jump, "; jumped to from: "},
    {ReferenceKind::conditionalJump, "; jumped to on a condition from: "},
    {ReferenceKind::tableJump, "; jumped to through the table at: "},
    {ReferenceKind::word, "; a word at: "},
    {ReferenceKind::value, "; loaded by: "},
    {ReferenceKind::read, "; read by: "},
    {ReferenceKind::write, "; written by: "},
    {ReferenceKind::patch, "; patched by: "},
};

// Comment lines are wrapped well below the line length a listing allows.
constexpr std::size_t kMostCommentLength = 100;
constexpr std::string_view kContinuation = ";     ";

void writeComment(const ListingContext& context, const LineText& line) {
    composeLine(context.out, context.options, line.view());
}

}  // namespace

PlaceNames::PlaceNames(const ListingContext& context) {
    const TapeHeader& header = context.header;
    if (header.end < header.start) return;
    const std::size_t size = static_cast<std::size_t>(header.end - header.start + 1);
    nearest_.resize(size);
    // The attributes of the tape lie side by side; names are looked up only
    // when the guide has any.
    const AddressAttributes* attributes = &context.attributes.at(header.start);
    const bool names = context.guide.hasNames();
    const std::size_t run = static_cast<std::size_t>(header.run - header.start);
    std::uint16_t last = 0;
    if (names) {
        for (std::size_t i = 0; i < size; ++i) {
            if (attributes[i].isLabel == 1 || i == run ||
                context.guide.nameAt(header.start + static_cast<Address>(i)) != nullptr)
                last = static_cast<std::uint16_t>(i);
            nearest_[i] = last;
        }
        return;
    }
    // Without names only the labels and the run address count: the loop
    // is split at the run address so that its body is a select.
    std::uint16_t* nearest = nearest_.data();
    auto fill = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            last = attributes[i].isLabel == 1 ? static_cast<std::uint16_t>(i) : last;
            nearest[i] = last;
        }
    };
    if (run < size) {
        fill(0, run);
        last = static_cast<std::uint16_t>(run);
        nearest[run] = last;
        fill(run + 1, size);
    } else {
        fill(0, size);
    }
}

void PlaceNames::append(LineText& text, const ListingContext& context, Address place) const {
    const TapeHeader& header = context.header;
    if (place < header.start || place > header.end || nearest_.empty()) {
        text.append("$");
        appendHex4(text, static_cast<std::uint16_t>(place));
        return;
    }
    const Address label = header.start + nearest_[static_cast<std::size_t>(place - header.start)];
    // "L4010+123" written in place, the common case, where there is room.
    constexpr std::size_t kLongestPlainPlace = 11;
    if (context.attributes.at(label).isLabel == 1 && !context.guide.hasNames() &&
        text.length + kLongestPlainPlace <= LineText::capacity()) {
        char* p = text.chars + text.length;
        *p++ = 'L';
        p = putHex4(p, static_cast<std::uint16_t>(label));
        if (place != label) {
            *p++ = '+';
            p = putDecimal(p, static_cast<std::uint16_t>(place - label));
        }
        text.length = static_cast<std::uint8_t>(p - text.chars);
        return;
    }
    if (isReferenceByName(context, label))
        appendLabelReference(text, context, label);
    else
        text.append(label == header.run ? "START" : "Begin_");
    if (place != label) {
        text.append("+");
        appendDecimal(text, static_cast<std::uint16_t>(place - label));
    }
}

void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target) {
    if (context.references == nullptr) return;
    const std::span<const Reference> references = context.references->to(target);
    if (references.empty()) return;
    unsigned kinds = 0;  // a bit for each kind present
    for (const Reference& reference : references) kinds |= 1u << static_cast<unsigned>(reference.kind);
    for (const KindWords& group : kKindWords) {
        if ((kinds & (1u << static_cast<unsigned>(group.kind))) == 0) continue;
        LineText line;
        line.append(group.head);
        bool first = true;
        for (const Reference& reference : references) {
            if (reference.kind != group.kind) continue;
            const std::size_t before = line.length;
            if (!first) line.append(", ");
            places.append(line, context, reference.from);
            // A place that takes the line past the width starts the next line.
            if (!first && line.length > kMostCommentLength) {
                LineText next;
                next.append(kContinuation);
                next.append(line.view().substr(before + 2));
                line.length = static_cast<std::uint8_t>(before);
                line.append(",");
                writeComment(context, line);
                line = next;
            }
            first = false;
        }
        writeComment(context, line);
    }
}

}  // namespace tapelist
