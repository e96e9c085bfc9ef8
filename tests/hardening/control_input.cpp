/*
 * Puts fuzzed control text through the parser and holds what comes out to fixed rules; each check
 * returns the first fault as text, or an empty string. Both entry points share one reading step,
 * where a refused text passes as long as its error message is well formed. The guided check loads
 * the tape once to learn its header, moves the guide's entries into that span, loads again under
 * the guide and lists. It then reads back the control file the run writes and expects the same
 * listing.
 */
#include "control_input.h"

#include <algorithm>
#include <map>

#include "control/control_parser.h"
#include "control/control_writer.h"
#include "control/name_rules.h"
#include "listing_checks.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

constexpr const char* kFileName = "fuzz.ctl";
constexpr int kDeepestInclude = 3;

// Every include reads the same text again, to a depth of three.
class SameTextIncludes final : public IncludeReader {
public:
    explicit SameTextIncludes(std::string_view text) : text_(text) {}
    void include(std::string_view, const GuideOrigin& from, Guide& guide) override {
        // The outermost parse is not counted, so the text is open at most four times (depth_ 0 to
        // 3) before the next include throws. Without the limit, a text that includes anything
        // would recurse until the stack ran out.
        if (depth_ >= kDeepestInclude) throw ControlError(placedMessage(guide, from, "includes nest too deep"));
        ++depth_;
        parseControlText(text_, kFileName, guide, this);
        // A throw from the nested parse skips this step, so a reader is not reusable after an
        // error; read makes a new one for each text.
        --depth_;
    }

private:
    // Only a view: the text must stay alive as long as the reader, across every nested parse.
    std::string_view text_;
    int depth_ = 0;
};

// "fuzz.ctl:N: " and a problem without control bytes.
std::string messageFault(const std::string& message) {
    const std::string head = std::string(kFileName) + ":";
    if (message.rfind(head, 0) != 0) return "the error does not start with the file name: " + message;
    std::size_t at = head.size();
    while (at < message.size() && message[at] >= '0' && message[at] <= '9') ++at;
    // With "fuzz.ctl:12: x" the head is 9 characters and the digits end at 11, where ": " must
    // follow. If at has not moved, there was no digit at all.
    if (at == head.size() || message.compare(at, 2, ": ") != 0) return "the error names no line: " + message;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // below 0x20.
    for (char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the error holds a control byte";
    return "";
}

// Reads the text into the guide; an error's message is checked, and the
// guide left empty.
std::string read(std::string_view text, Guide& guide, bool& readWhole) {
    SameTextIncludes includes(text);
    try {
        parseControlText(text, kFileName, guide, &includes);
        // Inside the same try, so an error about names must have the same "fuzz.ctl:N: " form as
        // one from the parser.
        checkGuideNames(guide);
        readWhole = true;
        return "";
    } catch (const ControlError& error) {
        // An empty return covers both a whole reading and a well-reported error; this flag is what
        // tells them apart.
        readWhole = false;
        guide = Guide{};
        return messageFault(error.what());
    }
}

std::string guideFault(const Guide& guide) {
    for (const GuideRange& r : guide.ranges) {
        const Address first = r.first, last = r.last;
        if (first < 0 || first > last || last > 0xFFFF) return "a range out of order or of the space";
        if (r.bytesPerLine < 1 || r.bytesPerLine > kMostBytesPerLine) return "a byte count out of 1..64";
    }
    // A later name for an address replaces the earlier one, so uniqueness is checked only on the
    // names left standing. With A at $4000, then B at $4000, then A at $5000, the map holds B and
    // A once each, which is no fault.
    std::map<Address, std::string_view> inForce;
    for (const GuideName& n : guide.names) {
        if (n.address() < 0 || n.address() > 0xFFFF) return "a name's address out of the space";
        if (nameProblem(n.name())) return "a name that breaks the name rules: " + std::string(n.name());
        inForce[n.address()] = n.name();
    }
    std::map<std::string, Address> owners;
    for (const auto& [address, name] : inForce)
        if (!owners.emplace(std::string(name), address).second) return "a name in force for two addresses: " + std::string(name);
    // The layout decides each address by the last range over it.
    if (guide.ranges.size() <= 16) {
        // Each address is tested against every range, which is why guides with more than 16 ranges
        // skip this comparison.
        const GuideLayout layout(guide);
        for (Address a = 0; a < kAddressSpace; ++a) {
            const GuideRange* last = nullptr;
            for (const GuideRange& r : guide.ranges)
                if (r.first <= a && a <= r.last) last = &r;
            // Compares pointers, not contents: the layout must hand back the guide's own range,
            // and null where no range covers the address.
            if (layout.rangeAt(a) != last) return "the layout does not take the last range at " + hex4(a);
        }
    }
    return "";
}

// Ranges, comments, end-of-line comments and numbers outside start..end
// moved into it (to start when start > end): every entry the run checks
// against the tape.
void moveIntoTape(Guide& guide, const TapeHeader& header) {
    const Address size = header.end >= header.start ? header.end - header.start + 1 : 1;
    auto inside = [&](Address a) {
        // For a tape at $4000..$40FF the size is $100, so $1234 becomes $4000 + $34 = $4034. With
        // start > end the size is 1 and the remainder 0, which gives start.
        return header.start <= a && a <= header.end ? a : header.start + a % size;
    };
    for (GuideRange& r : guide.ranges) {
        r.first = inside(r.first);
        r.last = inside(r.last);
        // The two ends move separately and can change order: on that same tape $12F0..$1310
        // becomes $40F0..$4010, which is turned round to $4010..$40F0.
        if (r.last < r.first) std::swap(r.first, r.last);
    }
    for (GuideComment& c : guide.comments) c.moveTo(inside(c.address()));
    for (GuideComment& c : guide.lineComments) c.moveTo(inside(c.address()));
    for (GuideNumber& n : guide.numbers) n.address = inside(n.address);
}

// Works on a copy, so the input's own options still apply to the listing that is compared at the
// end.
RunOptions withColumns(RunOptions options) {
    options.showAddress = 1;
    options.showBytes = 1;
    return options;
}

}  // namespace

std::string checkControlInput(std::span<const std::uint8_t> data) {
    const std::string text(data.begin(), data.end());
    Guide guide;
    bool readWhole = false;
    if (std::string fault = read(text, guide, readWhole); !fault.empty()) return fault;
    return readWhole ? guideFault(guide) : "";
}

std::string checkGuidedInput(IsolatedRun& run, std::span<const std::uint8_t> data) {
    try {
        // The stated length is cut to the bytes really there: 05 01 asks for 261, but with 10
        // bytes after it the text is 10 long and the tape input empty. Fewer than two bytes give
        // an empty text.
        const std::size_t length = data.size() >= 2 ? std::min<std::size_t>(data[0] | (data[1] << 8), data.size() - 2) : 0;
        const std::string text(data.begin() + std::min<std::size_t>(2, data.size()),
                               data.begin() + std::min<std::size_t>(2, data.size()) + static_cast<std::ptrdiff_t>(length));
        const TapeInput input = splitTapeInput(data.subspan(std::min(data.size(), 2 + length)));

        Guide guide;
        bool readWhole = false;
        // A text refused with a proper message does not end the check: the guide is then empty and
        // the tape is still listed under it.
        if (std::string fault = read(text, guide, readWhole); !fault.empty()) return fault;
        // This load has no guide; it only shows whether the tape is accepted and fills in the
        // header that moveIntoTape needs.
        run.load(input.tape);
        if (!run.accepted) return "";
        moveIntoTape(guide, run.header);
        const RunOptions options = input.options;
        try {
            run.load(input.tape, {}, &guide);
        } catch (const ControlError& error) {
            // A tape that ends before it starts takes no entry that needs an
            // address inside it: the run refuses the guide.
            if (run.header.start <= run.header.end) return std::string("a guide moved into the tape does not fit: ") + error.what();
            return messageFault(error.what());
        }
        if (std::string fault = checkAttributes(*run.attributes, run.header, true); !fault.empty()) return fault;
        // Copied into a string because list returns a view of the sink, which the next list call
        // clears.
        const std::string listing(run.list(*input.dialect, options, input.fileName));
        if (std::string fault = checkListingFrame(listing, run.header); !fault.empty()) return fault;
        const std::string columns(run.list(*input.dialect, withColumns(options), input.fileName));
        if (std::string fault = checkBodyCoversTape(columns, run.header, *run.memory); !fault.empty())
            return "under the guide, " + fault;

        // The control file the run writes gives the same listing again.
        const std::string written = run.run->controlText(input.fileName);
        Guide again;
        try {
            parseControlText(written, "written.ctl", again, nullptr);
            checkGuideNames(again);
        } catch (const ControlError& error) {
            return std::string("the written control file does not read: ") + error.what();
        }
        run.load(input.tape, {}, &again);
        if (std::string(run.list(*input.dialect, options, input.fileName)) != listing)
            return "the written control file gives another listing";
        return "";
    } catch (const std::exception& failure) {
        // Standard exceptions become fault text, so they are reported together with the input like
        // any broken rule.
        return std::string("the run failed: ") + failure.what();
    }
}

std::vector<std::uint8_t> joinGuidedInput(const std::string& control, std::span<const std::uint8_t> tapeInput) {
    // The length has to fit the two bytes in front. A longer text is cut at 65,535; otherwise the
    // stored length would wrap and the rest of the text would be read as tape input.
    const std::size_t length = std::min<std::size_t>(control.size(), 0xFFFF);
    std::vector<std::uint8_t> data;
    data.reserve(2 + length + tapeInput.size());
    data.push_back(static_cast<std::uint8_t>(length));
    data.push_back(static_cast<std::uint8_t>(length >> 8));
    data.insert(data.end(), control.begin(), control.begin() + static_cast<std::ptrdiff_t>(length));
    data.insert(data.end(), tapeInput.begin(), tapeInput.end());
    return data;
}

}  // namespace tapelist::testing
