#include "listing/reference_comments.h"

#include <algorithm>
#include <string_view>

#include "listing/data_lines.h"
#include "listing/line_composer.h"

namespace tapelist {
namespace {

// What each kind of reference says before its places, in the order the
// groups are written.
struct KindWords {
    ReferenceKind kind;
    std::string_view words;
};
constexpr KindWords kKindWords[] = {
    {ReferenceKind::call, "called from"},
    {ReferenceKind::rst, "called by RST from"},
    {ReferenceKind::jump, "jumped to from"},
    {ReferenceKind::conditionalJump, "jumped to on a condition from"},
    {ReferenceKind::tableJump, "jumped to through the table at"},
    {ReferenceKind::word, "a word at"},
    {ReferenceKind::value, "loaded by"},
    {ReferenceKind::read, "read by"},
    {ReferenceKind::write, "written by"},
    {ReferenceKind::patch, "patched by"},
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
    for (Address a = header.start; a <= header.end; ++a)
        if (a == header.start || a == header.run || isReferenceByName(context, a)) labels_.push_back(a);
}

void PlaceNames::append(LineText& text, const ListingContext& context, Address place) const {
    const auto after = std::upper_bound(labels_.begin(), labels_.end(), place);
    if (after == labels_.begin() || place > context.header.end) {
        text.append("$");
        appendHex4(text, static_cast<std::uint16_t>(place));
        return;
    }
    const Address label = *(after - 1);
    if (isReferenceByName(context, label))
        appendLabelReference(text, context, label);
    else
        text.append(label == context.header.run ? "START" : "Begin_");
    if (place != label) {
        text.append("+");
        appendDecimal(text, static_cast<std::uint16_t>(place - label));
    }
}

void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target) {
    if (context.references == nullptr) return;
    const std::span<const Reference> references = context.references->to(target);
    if (references.empty()) return;
    for (const KindWords& group : kKindWords) {
        LineText line;
        bool first = true;
        for (const Reference& reference : references) {
            if (reference.kind != group.kind) continue;
            LineText place;
            places.append(place, context, reference.from);
            if (first) {
                line.append("; ");
                line.append(group.words);
                line.append(": ");
            } else if (line.length + 2 + place.length > kMostCommentLength) {
                line.append(",");
                writeComment(context, line);
                line = LineText{};
                line.append(kContinuation);
            } else {
                line.append(", ");
            }
            line.append(place.view());
            first = false;
        }
        if (!first) writeComment(context, line);
    }
}

}  // namespace tapelist
