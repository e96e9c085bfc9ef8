#include "listing/reference_comments.h"

#include <algorithm>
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
static_assert(kReferenceHeadBlock <= kMostLine);

}  // namespace

constexpr std::array<ReferenceHead, kReferenceKinds> kReferenceHeads = [] {
    std::array<ReferenceHead, kReferenceKinds> heads{};
    for (const KindWords& words : kKindWords) {
        ReferenceHead& head = heads[static_cast<std::size_t>(words.kind)];
        for (std::size_t i = 0; i < words.head.size(); ++i) head.text[i] = words.head[i];
        head.length = static_cast<std::uint8_t>(words.head.size());
    }
    return heads;
}();
static_assert(kReferenceKinds == kKinds);
static_assert(std::ranges::all_of(kKindWords, [](const KindWords& k) { return k.head.size() <= kReferenceHeadBlock; }));
static_assert(kMostOneReferenceLine >= kReferenceHeadBlock);

namespace {

// Where the comment lines are written: in place in the output when the
// options show no columns, else in a text that composeLine() lays out.
class CommentLine {
public:
    CommentLine(const ListingContext& context, bool inPlace) : context_(context), inPlace_(inPlace) {}

    // The start of a new line, room for kMostLine characters.
    char* begin() {
        begin_ = inPlace_ ? context_.out.reserve(kMostLine + 2) : text_.chars;
        return begin_;
    }
    // Writes the line begun, which ends at end.
    void end(char* end) {
        const auto length = static_cast<std::size_t>(end - begin_);
        if (inPlace_) {
            std::memcpy(end, "\r\n", 2);
            context_.out.commit(length + 2);
            return;
        }
        text_.length = static_cast<std::uint8_t>(length);
        composeLine(context_.out, context_.options, text_.view());
    }

private:
    const ListingContext& context_;
    const bool inPlace_;
    char* begin_ = nullptr;
    LineText text_;
};

char* putText(char* p, std::string_view s) {
    copyShort(p, s.data(), s.size());
    return p + s.size();
}

// The lines of group g: its head and the places of its kind, a line that a
// place would take past the width ended before that place.
void writeGroup(const ListingContext& context, const PlaceNames& places, std::size_t g,
                std::span<const Reference> references, CommentLine& line) {
    const ReferenceKind kind = kKindWords[g].kind;
    const ReferenceHead& head = kReferenceHeads[static_cast<std::size_t>(kind)];
    char* begin = line.begin();
    std::memcpy(begin, head.text, kReferenceHeadBlock);
    char* firstPlace = begin + head.length;  // where the line's first place goes
    char* p = firstPlace;
    for (const Reference& reference : references) {
        if (reference.kind != kind) continue;
        char* const before = p;
        if (p != firstPlace) {
            std::memcpy(p, ", ", 2);
            p += 2;
        }
        p = places.put(p, context, reference.from);
        // A place that takes the line past the width starts the next line.
        if (before != firstPlace && static_cast<std::size_t>(p - begin) > kMostCommentLength) {
            char place[PlaceNames::kLongestPlace];
            const auto length = static_cast<std::size_t>(p - (before + 2));
            std::memcpy(place, before + 2, length);
            *before = ',';
            line.end(before + 1);
            begin = line.begin();
            p = putText(begin, kContinuation);
            firstPlace = p;
            std::memcpy(p, place, length);
            p += length;
        }
    }
    line.end(p);
}

}  // namespace

PlaceNames::PlaceNames(const ListingContext& context) : all_(context.references) {
    const std::span<const std::uint16_t> targets = all_->orderedTargets();
    targets_ = next_ = targets.data();
    targetsEnd_ = targets.data() + targets.size();
    references_ = all_->orderedReferences().data();
    const TapeHeader& header = context.header;
    start_ = header.start;
    plain_ = !context.guide.hasNames();
    const RunOptions& options = context.options;
    linesInPlace_ = options.showAddress == 0 && options.showBytes == 0 && options.showXref == 0;
    if (header.end < header.start) return;
    size_ = static_cast<std::uint32_t>(header.end - header.start + 1);
    const std::size_t words = (size_ + 63) / 64;
    anchors_.assign(words, 0);
    // The attributes of the tape lie side by side.
    context.attributes.labelBits(header.start, size_, anchors_.data());
    auto mark = [&](std::uint32_t offset) { anchors_[offset / 64] |= std::uint64_t{1} << (offset % 64); };
    if (header.run >= header.start && header.run <= header.end) mark(static_cast<std::uint32_t>(header.run - header.start));
    // Names are looked up only when the guide has any.
    if (!plain_)
        for (std::uint32_t i = 0; i < size_; ++i)
            if (context.guide.namedAt(header.start + static_cast<Address>(i)) != nullptr) mark(i);
    before_.resize(words);
    std::uint32_t last = 0;
    for (std::size_t w = 0; w < words; ++w) {
        before_[w] = last;
        if (anchors_[w] != 0)
            last = static_cast<std::uint32_t>(w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(anchors_[w])));
    }
}

char* PlaceNames::putNamed(char* p, const ListingContext& context, Address place) const {
    const TapeHeader& header = context.header;
    if (place < header.start || place > header.end || size_ == 0) {
        *p++ = '$';
        return putHex4(p, static_cast<std::uint16_t>(place));
    }
    const Address label = header.start + static_cast<Address>(nearestOffset(static_cast<std::uint32_t>(place - header.start)));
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

namespace {

// The lines of every group of the references, in the order of kKindWords.
[[gnu::noinline]] void writeGroups(const ListingContext& context, const PlaceNames& places,
                                   std::span<const Reference> references) {
    unsigned groups = 0;  // a bit for each group present, in the order of kKindWords
    for (const Reference& reference : references)
        groups |= 1u << kGroupOfKind[static_cast<std::size_t>(reference.kind)];
    CommentLine line(context, places.linesInPlace());
    for (; groups != 0; groups &= groups - 1)
        writeGroup(context, places, static_cast<std::size_t>(std::countr_zero(groups)), references, line);
}

}  // namespace


void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target) {
    const std::span<const Reference> references = places.referencesTo(target);
    if (references.empty()) return;
    if (references.size() != 1 || !places.linesInPlace()) return writeGroups(context, places, references);
    // One place, the commonest: what writeGroup() writes for it, its
    // group's head and the place on one line, in place.
    char* const line = context.out.reserve(kMostOneReferenceLine);
    context.out.commit(static_cast<std::size_t>(putOneReferenceLine(line, context, places, references[0]) - line));
}

void writeLabelLineWithGroups(const ListingContext& context, const PlaceNames& places, Address label,
                              std::span<const Reference> references) {
    OutputBuffer& out = context.out;
    std::memcpy(out.reserve(2), "\r\n", 2);
    out.commit(2);
    writeGroups(context, places, references);
    char* const line = out.reserve(kPlainLabelLine);
    line[0] = 'L';
    std::memcpy(putHex4(line + 1, static_cast<std::uint16_t>(label)), ":\r\n", 3);
    out.commit(kPlainLabelLine);
}

}  // namespace tapelist
