#include "listing/html/site_layout.h"

#include "analysis/body_walk.h"
#include "listing/data_lines.h"

namespace tapelist {
namespace {

bool isDataTarget(const AddressAttributes& at) {
    return (at.lxiTarget | at.ldaTarget | at.staTarget | at.lhldTarget | at.shldTarget) != 0;
}

StretchKind rangeKind(RangeKind kind) {
    switch (kind) {
        case RangeKind::bytes: return StretchKind::data;
        case RangeKind::text: return StretchKind::text;
        case RangeKind::words:
        case RangeKind::pointers: return StretchKind::words;
        case RangeKind::graphics: return StretchKind::graphics;
        case RangeKind::code: break;
    }
    return StretchKind::unreached;
}

}  // namespace

const char* stretchKindName(StretchKind kind) {
    switch (kind) {
        case StretchKind::code: return "code";
        case StretchKind::data: return "data";
        case StretchKind::text: return "text";
        case StretchKind::words: return "words";
        case StretchKind::graphics: return "graphics";
        case StretchKind::unreached: break;
    }
    return "unreached";
}

SiteLayout::SiteLayout(const ListingContext& context)
    : page_(kAddressSpace, 0), shown_(kAddressSpace, 0) {
    const TapeHeader& header = context.header;
    // Data that no range describes is data from a label that an access
    // names up to the next code, and unreached otherwise.
    bool accessed = false;
    Address i = header.start;
    const Address firstBlock = header.start / kPageSpan;
    do {
        SiteLine line{i, 1, StretchKind::code};
        if (listsAsInstruction(i, context.memory, header, context.attributes, context.guide)) {
            line.length = kOpcodeClasses[context.memory.byteAt(i)].length();
            accessed = false;
        } else {
            LineText text;
            line.length = appendDataLineText(text, context, i);
            const AddressAttributes& at = context.attributes.at(i);
            if (at.isLabel == 1) accessed = isDataTarget(at);
            const GuideRange* range = context.guide.rangeAt(i);
            if (range != nullptr && range->kind != RangeKind::code)
                line.kind = rangeKind(range->kind);
            else if (line.length > 1)
                line.kind = StretchKind::text;  // a printable run of the text switch
            else
                line.kind = accessed ? StretchKind::data : StretchKind::unreached;
        }
        const std::size_t page = static_cast<std::size_t>(i / kPageSpan - firstBlock);
        if (pageStarts_.size() <= page) pageStarts_.resize(page + 1, lines_.size());
        for (Address a = i; a < i + line.length && a < kAddressSpace; ++a) {
            page_[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(page);
            shown_[static_cast<std::size_t>(a)] = 1;
        }
        const bool startsStretch = stretches_.empty() || stretches_.back().kind != line.kind ||
                                   (line.kind != StretchKind::code && context.attributes.at(i).isLabel == 1);
        if (startsStretch) stretches_.push_back({i, i + line.length - 1, line.kind});
        else stretches_.back().last = i + line.length - 1;
        lines_.push_back(line);
        i += line.length;
    } while (i <= header.end);
    pageStarts_.push_back(lines_.size());
}

std::string SiteLayout::pageFile(std::size_t page) const {
    const Address block = (lines_[pageStarts_[page]].first / kPageSpan) * kPageSpan;
    LineText name;
    name.append("code-");
    appendHex4(name, static_cast<std::uint16_t>(block));
    name.append(".html");
    return std::string(name.view());
}

std::string SiteLayout::linkTo(Address a) const {
    LineText anchor;
    anchor.append("#a");
    appendHex4(anchor, static_cast<std::uint16_t>(a));
    return pageFile(pageOf(a)) + std::string(anchor.view());
}

}  // namespace tapelist
