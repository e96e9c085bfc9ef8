#include "control/covered_comments.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/body_walk.h"
#include "listing/line_text.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

// The warnings, written into a piece of memory as they are made and handed
// on a piece of about kPiece bytes at a time.
class WarningPieces {
public:
    explicit WarningPieces(const std::function<void(std::string_view)>& write) : write_(write), text_(kPiece, '\0') {}
    ~WarningPieces() = default;
    WarningPieces(const WarningPieces&) = delete;
    WarningPieces& operator=(const WarningPieces&) = delete;

    // Room for a warning of at most n bytes, where it is to be written.
    char* reserve(std::size_t n) {
        if (used_ + n > text_.size()) {
            flush();
            if (n > text_.size()) text_.resize(n);
        }
        return text_.data() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
    void flush() {
        if (used_ > 0) write_(std::string_view(text_.data(), used_));
        used_ = 0;
    }

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    const std::function<void(std::string_view)>& write_;
    std::string text_;
    std::size_t used_ = 0;
};

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

}  // namespace

void writeCoveredCommentWarnings(const Guide& guide, const GuideLayout& layout, const MemoryImage& memory,
                                 const TapeHeader& header, const AttributeTable& attributes, std::string_view prefix,
                                 const std::function<void(std::string_view)>& write) {
    // The deep analysis puts its own comments before the first instruction
    // of a routine: only the guide's own can be covered.
    if (guide.comments.empty() && guide.lineComments.empty()) return;
    if (!layout.hasComments() && !layout.hasLineComments()) return;
    WarningPieces pieces(write);
    // The start of each file's lines, the prefix and the file's name as a
    // message shows it, made once for the file.
    const std::size_t files = guide.files.size();
    std::vector<std::string> heads(files);
    constexpr std::string_view kAddress = ": the comment's address ";
    constexpr std::string_view kInside = " is inside the instruction at ";
    constexpr std::string_view kIt = "; it ";
    constexpr std::size_t kNumbers = 16 + 4 + 4;  // the line number, ':' and the two addresses
    auto warn = [&](const GuideComments& list, const GuideComment* comment, Address inner, Address a,
                    std::string_view where) {
        const GuideOrigin origin = list.originOf(comment);
        const std::uint32_t file = origin.file;
        std::string_view head = prefix;
        if (file < files) {
            std::string& made = heads[file];
            if (made.empty()) made = std::string(prefix) + platform::shownName(guide.files[file]);
            head = made;
        }
        // "HEAD:12: the comment's address 4011 is inside the instruction
        // at 4010; it WHERE", written where it goes.
        char* at = pieces.reserve(head.size() + kAddress.size() + kInside.size() + kIt.size() + where.size() + kNumbers + 1);
        at = put(at, head);
        *at++ = ':';
        at = std::to_chars(at, at + 16, origin.line).ptr;
        at = put(at, kAddress);
        at = putHex4(at, static_cast<std::uint16_t>(inner));
        at = put(at, kInside);
        at = putHex4(at, static_cast<std::uint16_t>(a));
        at = put(at, kIt);
        at = put(at, where);
        *at++ = '\n';
        pieces.commit(at);
    };
    constexpr std::string_view kBefore = "goes before that instruction";
    constexpr std::string_view kEnds = "ends that instruction's line";
    forEachListedInstruction(memory, header, attributes, layout, [&](Address a, std::int32_t length) {
        for (Address inner = a + 1; inner < a + length; ++inner) {
            for (const GuideComment* comment : layout.commentsAt(inner)) warn(guide.comments, comment, inner, a, kBefore);
            if (layout.hasLineComments())
                for (const GuideComment* comment : layout.lineCommentsAt(inner)) warn(guide.lineComments, comment, inner, a, kEnds);
        }
    });
    pieces.flush();
}

}  // namespace tapelist
