#include "listing/reference_comments.h"

#include <array>
#include <bit>
#include <cstring>
#include <span>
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
constexpr std::size_t kKinds = std::size(kKindWords);

// For each kind, by its number, where its group stands in kKindWords.
constexpr auto kGroupOfKind = [] {
    std::array<std::uint8_t, kKinds> group{};
    for (std::size_t g = 0; g < kKinds; ++g) group[static_cast<std::size_t>(kKindWords[g].kind)] = static_cast<std::uint8_t>(g);
    return group;
}();

// Comment lines are wrapped well below the line length a listing allows.
constexpr std::size_t kMostCommentLength = 100;
constexpr std::string_view kContinuation = ";     ";
// The most a comment line holds before its CR LF: a line just short of the
// width, a separator and the longest place.
constexpr std::size_t kMostLine = kMostCommentLength + 2 + PlaceNames::kLongestPlace;
static_assert(kMostLine <= LineText::capacity());

// Where the comment lines are written: in place in the output when the
// options show no columns, else in a text that composeLine() lays out.
class CommentLine {
public:
    explicit CommentLine(const ListingContext& context)
        : out_(context.out),
          options_(context.options),
          inPlace_(options_.showAddress == 0 && options_.showBytes == 0 && options_.showXref == 0) {}

    // The start of a new line, room for kMostLine characters.
    char* begin() {
        begin_ = inPlace_ ? out_.reserve(kMostLine + 2) : text_.chars;
        return begin_;
    }
    // Writes the line begun, which ends at end.
    void end(char* end) {
        const auto length = static_cast<std::size_t>(end - begin_);
        if (inPlace_) {
            std::memcpy(end, "\r\n", 2);
            out_.commit(length + 2);
            return;
        }
        text_.length = static_cast<std::uint8_t>(length);
        composeLine(out_, options_, text_.view());
    }

private:
    OutputBuffer& out_;
    const RunOptions& options_;
    const bool inPlace_;
    char* begin_ = nullptr;
    LineText text_;
};

char* putText(char* p, std::string_view s) {
    copyShort(p, s.data(), s.size());
    return p + s.size();
}

// The lines of one group: its head and the places of its kind, a line
// that a place would take past the width ended before that place.
void writeGroup(const ListingContext& context, const PlaceNames& places, const KindWords& group,
                std::span<const Reference> references, CommentLine& line) {
    char* begin = line.begin();
    char* p = putText(begin, group.head);
    bool first = true;
    for (const Reference& reference : references) {
        if (reference.kind != group.kind) continue;
        char* const before = p;
        if (!first) p = putText(p, ", ");
        p = places.put(p, context, reference.from);
        // A place that takes the line past the width starts the next line.
        if (!first && static_cast<std::size_t>(p - begin) > kMostCommentLength) {
            char place[PlaceNames::kLongestPlace];
            const auto length = static_cast<std::size_t>(p - (before + 2));
            std::memcpy(place, before + 2, length);
            *before = ',';
            line.end(before + 1);
            begin = line.begin();
            p = putText(begin, kContinuation);
            std::memcpy(p, place, length);
            p += length;
        }
        first = false;
    }
    line.end(p);
}

}  // namespace

PlaceNames::PlaceNames(const ListingContext& context) {
    const TapeHeader& header = context.header;
    start_ = header.start;
    plain_ = !context.guide.hasNames();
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

char* PlaceNames::putNamed(char* p, const ListingContext& context, Address place) const {
    const TapeHeader& header = context.header;
    if (place < header.start || place > header.end || nearest_.empty()) {
        *p++ = '$';
        return putHex4(p, static_cast<std::uint16_t>(place));
    }
    const Address label = header.start + nearest_[static_cast<std::size_t>(place - header.start)];
    if (isReferenceByName(context, label)) {
        LineText name;
        appendLabelReference(name, context, label);
        p = putText(p, name.view());
    } else {
        p = putText(p, label == header.run ? "START" : "Begin_");
    }
    if (place == label) return p;
    *p++ = '+';
    return putDecimal(p, static_cast<std::uint16_t>(place - label));
}

void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target) {
    if (context.references == nullptr) return;
    const std::span<const Reference> references = context.references->to(target);
    if (references.empty()) return;
    unsigned groups = 0;  // a bit for each group present, in the order of kKindWords
    for (const Reference& reference : references)
        groups |= 1u << kGroupOfKind[static_cast<std::size_t>(reference.kind)];
    CommentLine line(context);
    for (; groups != 0; groups &= groups - 1)
        writeGroup(context, places, kKindWords[std::countr_zero(groups)], references, line);
}

}  // namespace tapelist
