/*
 * Works out the pages of the site by running the listing's own writers over the tape and capturing
 * the lines they produce. Each captured line gets its address, length and kind; lines are grouped
 * into pages by the address block in which their step starts, and neighbouring lines of one kind
 * are joined into stretches. The addresses that the lines refer to are marked on the way. File
 * names and links are then made from the finished page table.
 */
#include "listing/html/site_layout.h"

#include "analysis/body_walk.h"
#include "listing/data_lines.h"
#include "listing/instruction_lines.h"

namespace tapelist {
namespace {

bool isDataTarget(const AddressAttributes& at) {
    return (at.lxiTarget | at.ldaTarget | at.staTarget | at.lhldTarget | at.shldTarget) != 0;
}

// The three word-like kinds share one stretch kind. The constructor handles code ranges itself and
// does not pass them here.
StretchKind rangeKind(RangeKind kind) {
    switch (kind) {
        case RangeKind::bytes: return StretchKind::data;
        case RangeKind::text: return StretchKind::text;
        case RangeKind::words:
        case RangeKind::pointers:
        case RangeKind::dataPointers: return StretchKind::words;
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

namespace {

// The addresses and texts of the lines of one step.
class StepLines final : public LineCapture {
public:
    struct Line {
        Address first;
        bool text;  // a DB 'text' line
    };
    // named is the layout's own table and keeps its marks from step to step, while the lines are
    // cleared before each step.
    StepLines(const ListingDialect& dialect, std::vector<std::uint8_t>& named)
        : textHead_(dialect.textHead), named_(named) {}
    void line(Address a, std::string_view text, const LineReferences& references) override {
        // Only the address and whether the text begins with the dialect's text head are kept. A
        // text shorter than the head compares unequal.
        lines_.push_back({a, text.substr(0, textHead_.size()) == textHead_});
        for (int i = 0; i < references.count; ++i)
            if (references.spans[i].target >= 0 && references.spans[i].target < kAddressSpace)
                named_[static_cast<std::size_t>(references.spans[i].target)] = 1;
    }
    std::vector<Line>& lines() { return lines_; }

private:
    std::string_view textHead_;
    std::vector<std::uint8_t>& named_;
    std::vector<Line> lines_;
};

}  // namespace

// page_ holds 0 both for the first page and for an address that no line covers; shown_ tells the
// two apart.
SiteLayout::SiteLayout(const ListingContext& listing)
    : page_(kAddressSpace, 0), shown_(kAddressSpace, 0), named_(kAddressSpace, 0) {
    const TapeHeader& header = listing.header;
    StepLines step(listing.dialect, named_);
    // A copy, so that setting the capture leaves the caller's context as it was.
    ListingContext context = listing;
    context.capture = &step;
    // Data that no range describes is data from a label that an access
    // names up to the next code, and unreached otherwise.
    bool accessed = false;
    bool afterData = false;
    Address i = header.start;
    Address block = -1;  // of the page being laid out
    do {
        step.lines().clear();
        const bool instruction = listsAsInstruction(i, context.memory, header, context.attributes, context.guide);
        // Both writers return the number of bytes they covered, which must be above zero for the
        // loop to move on.
        const std::int32_t covered = instruction ? writeInstruction(context, i, nullptr) : writeDataLines(context, i, afterData);
        // A step that starts in a new block starts a page; a step may run
        // over whole blocks (a long text), which then have no page.
        if (i / kPageSpan != block) {
            // Has to come before the step's lines are added, so that the page start is the index
            // of the first of them.
            block = i / kPageSpan;
            pageStarts_.push_back(lines_.size());
        }
        const std::size_t page = pageStarts_.size() - 1;
        for (std::size_t k = 0; k < step.lines().size(); ++k) {
            const Address first = step.lines()[k].first;
            // A line reaches to the start of the next, and the last one to the end of the step: a
            // step of 20 bytes at 4000 with lines at 4000 and 4010 gives lengths 16 and 4.
            const Address next = k + 1 < step.lines().size() ? step.lines()[k + 1].first : i + covered;
            SiteLine line{first, next - first, StretchKind::code, k == 0, afterData};
            if (!instruction) {
                const AddressAttributes& at = context.attributes.at(first);
                // Changes at labels only, so lines without a label take over the answer of the
                // last label before them. A range of the guide comes before both this and the text
                // test.
                if (at.isLabel == 1) accessed = isDataTarget(at);
                const GuideRange* range = context.guide.rangeAt(first);
                if (range != nullptr && range->kind != RangeKind::code)
                    line.kind = rangeKind(range->kind);
                else if (step.lines()[k].text)
                    line.kind = StretchKind::text;  // a run of the text switch
                else
                    line.kind = accessed ? StretchKind::data : StretchKind::unreached;
            } else {
                accessed = false;
            }
            // The second bound keeps a line that runs past the top of memory inside the tables.
            // Page numbers are stored in a byte, so kPageSpan must not give more than 256 pages.
            for (Address a = first; a < next && a < kAddressSpace; ++a) {
                page_[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(page);
                shown_[static_cast<std::size_t>(a)] = 1;
            }
            // Outside code a label also opens a new stretch, even when the kind stays the same;
            // code runs on across its labels.
            const bool startsStretch = stretches_.empty() || stretches_.back().kind != line.kind ||
                                       (line.kind != StretchKind::code && context.attributes.at(first).isLabel == 1);
            if (startsStretch) stretches_.push_back({first, next - 1, line.kind});
            else stretches_.back().last = next - 1;
            lines_.push_back(line);
        }
        afterData = !instruction;
        i += covered;
    } while (i <= header.end);
    // A closing entry, so that the lines of page p lie between pageStarts_[p] and pageStarts_[p +
    // 1], for the last page too.
    pageStarts_.push_back(lines_.size());
}

std::string SiteLayout::pageFile(std::size_t page) const {
    // Rounded down to the block's start, because the first line of a page may lie inside the block
    // when an earlier step ran into it.
    const Address block = (lines_[pageStarts_[page]].first / kPageSpan) * kPageSpan;
    LineText name;
    name.append("code-");
    appendHex4(name, static_cast<std::uint16_t>(block));
    name.append(".html");
    return std::string(name.view());
}

std::string SiteLayout::linkTo(Address a) const {
    LineText anchor;
    // The same form as putAnchorName writes: address 4010 gives #a4010.
    anchor.append("#a");
    appendHex4(anchor, static_cast<std::uint16_t>(a));
    return pageFile(pageOf(a)) + std::string(anchor.view());
}

}  // namespace tapelist
