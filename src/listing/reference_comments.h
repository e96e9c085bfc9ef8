// The comment lines before a label that name every place referring to it,
// grouped by kind: "; called from: Main+5, L4100", "; read by: L4010+3".
// A place is named by the nearest label at or before it and an offset.
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <span>
#include <vector>

#include "listing/line_text.h"
#include "listing/listing_context.h"

namespace tapelist {

// For every address of the tape, the nearest address at or before it that
// a place can be named by: a label or name inside the tape, START where the
// run address has no label, or Begin_ at the start where nothing else is.
class PlaceNames {
public:
    // The most characters put() writes: a name and "+65535".
    static constexpr std::size_t kLongestPlace = 72;

    // context.references is set.
    explicit PlaceNames(const ListingContext& context);
    // Writes at p "Main+5", "L4100", "START+2"; "$F809" for a place outside
    // the tape. Returns the end of what it wrote.
    char* put(char* p, const ListingContext& context, Address place) const {
        const auto offset = static_cast<std::uint32_t>(place - start_);
        if (plain_ && offset < size_) {
            const Address label = start_ + nearestOffset(offset);
            if (context.attributes.at(label).isLabel == 1) {
                *p++ = 'L';
                p = putHex4(p, static_cast<std::uint16_t>(label));
                if (place == label) return p;
                *p++ = '+';
                return putDecimal(p, static_cast<std::uint16_t>(place - label));
            }
        }
        return putNamed(p, context, place);
    }

    // The references to a (context.references->to(a)), found by going on
    // from the last answer when asked in the order of the addresses, as
    // the body walk does.
    std::span<const Reference> referencesTo(Address a) const {
        const std::uint16_t* t = next_;
        const auto key = static_cast<std::uint16_t>(a);
        if (static_cast<std::uint32_t>(a) >= kAddressSpace || (t != targets_ && t[-1] >= key)) return all_->to(a);
        while (t != targetsEnd_ && *t < key) ++t;
        const std::uint16_t* const first = t;
        while (t != targetsEnd_ && *t == key) ++t;
        next_ = t;
        return {references_ + (first - targets_), static_cast<std::size_t>(t - first)};
    }

private:
    // put() for the places that a name, START or Begin_ names, or that lie
    // outside the tape.
    char* putNamed(char* p, const ListingContext& context, Address place) const;

    // The offset from the start of the nearest address at or before offset
    // that names places; 0 where there is none.
    std::uint32_t nearestOffset(std::uint32_t offset) const {
        const std::uint32_t word = offset / 64;
        const std::uint64_t atOrBelow = anchors_[word] & (~std::uint64_t{0} >> (63 - offset % 64));
        return atOrBelow != 0 ? word * 64 + 63 - static_cast<std::uint32_t>(std::countl_zero(atOrBelow))
                              : before_[word];
    }

public:
    // Whether the options show no columns, so that comment lines are
    // written in place in the output.
    bool linesInPlace() const { return linesInPlace_; }

private:
    Address start_ = 0;
    std::uint32_t size_ = 0;  // the addresses of the tape
    bool linesInPlace_ = false;
    bool plain_ = false;      // the guide names nothing: every label is "L" and its address
    // The references of the run in order, with their targets, and the
    // first target above the last that referencesTo() answered for.
    const References* all_ = nullptr;
    const std::uint16_t* targets_ = nullptr;
    const std::uint16_t* targetsEnd_ = nullptr;
    const Reference* references_ = nullptr;
    mutable const std::uint16_t* next_ = nullptr;
    // A bit for each offset from the start whose address names places, 64 a word.
    std::vector<std::uint64_t> anchors_;
    // For each word of anchors_, the last such offset in the words before it, 0 when none.
    std::vector<std::uint32_t> before_;
};

// Writes the comment lines for the references to target, none when nothing
// refers to it. A line that would pass 100 characters goes on in a line
// of its own.
void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target);

// The head of a kind's comment line ("; called from: "), by the kind's
// number, in a block of the same size for every kind, copied whole.
constexpr std::size_t kReferenceKinds = 10;
constexpr std::size_t kReferenceHeadBlock = 40;
struct ReferenceHead {
    char text[kReferenceHeadBlock];
    std::uint8_t length;
};
extern const std::array<ReferenceHead, kReferenceKinds> kReferenceHeads;
// The most a comment line of one place takes with its CR LF: the head and
// the place.
constexpr std::size_t kMostOneReferenceLine = kReferenceHeadBlock + PlaceNames::kLongestPlace + 2;
// "L4010:" and CR LF.
constexpr std::size_t kPlainLabelLine = 8;

// Writes at p, with room for kMostOneReferenceLine, the comment line of a
// single reference: its kind's head, the place and CR LF. Returns the end.
inline char* putOneReferenceLine(char* p, const ListingContext& context, const PlaceNames& places,
                                 const Reference& reference) {
    const ReferenceHead& head = kReferenceHeads[static_cast<std::size_t>(reference.kind)];
    std::memcpy(p, head.text, kReferenceHeadBlock);
    char* const end = places.put(p + head.length, context, reference.from);
    std::memcpy(end, "\r\n", 2);
    return end + 2;
}

// writePlainLabelLine() for a label with the comment lines of more than
// one place, or with columns.
void writeLabelLineWithGroups(const ListingContext& context, const PlaceNames& places, Address label,
                              std::span<const Reference> references);

// The label line of a run that writes plain lines and names nothing: an
// empty line, the comment lines for the references to label, and "L4010:".
// No place or one, the commonest, at once in place.
inline void writePlainLabelLine(const ListingContext& context, const PlaceNames& places, Address label) {
    const std::span<const Reference> references = places.referencesTo(label);
    if (references.size() > 1 || !places.linesInPlace())
        return writeLabelLineWithGroups(context, places, label, references);
    OutputBuffer& out = context.out;
    char* const line = out.reserve(2 + kMostOneReferenceLine + kPlainLabelLine);
    std::memcpy(line, "\r\n", 2);
    char* const p = references.empty() ? line + 2 : putOneReferenceLine(line + 2, context, places, references[0]);
    p[0] = 'L';
    std::memcpy(putHex4(p + 1, static_cast<std::uint16_t>(label)), ":\r\n", 3);
    out.commit(static_cast<std::size_t>(p + kPlainLabelLine - line));
}

}  // namespace tapelist
