#include "control/covered_comments.h"

#include <array>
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
    // After the line number, each warning is one of two texts of the same
    // length with the two addresses put in: made once, copied whole.
    static constexpr std::string_view kAddress = ": the comment's address ";
    static constexpr std::string_view kInside = " is inside the instruction at ";
    static constexpr std::string_view kIt = "; it ";
    static constexpr std::string_view kBefore = "goes before that instruction";
    static constexpr std::string_view kEnds = "ends that instruction's line";
    static_assert(kBefore.size() == kEnds.size());
    constexpr std::size_t kTail = kAddress.size() + 4 + kInside.size() + 4 + kIt.size() + kBefore.size() + 1;
    constexpr std::size_t kInnerAt = kAddress.size();
    constexpr std::size_t kAt = kInnerAt + 4 + kInside.size();
    using Tail = std::array<char, kTail>;
    constexpr auto tailOf = [](std::string_view where) {
        Tail tail{};
        std::size_t at = 0;
        for (const std::string_view piece : {kAddress, std::string_view("0000"), kInside, std::string_view("0000"), kIt, where,
                                             std::string_view("\n")})
            for (const char c : piece) tail[at++] = c;
        return tail;
    };
    static constexpr Tail kBeforeTail = tailOf(kBefore);
    static constexpr Tail kEndsTail = tailOf(kEnds);
    constexpr std::size_t kLineDigits = 10;
    // The head of a file's lines, the last one asked for at hand.
    std::uint32_t lastFile = static_cast<std::uint32_t>(-1);
    std::string_view lastHead = prefix;
    auto headOf = [&](std::uint32_t file) {
        if (file == lastFile) return lastHead;
        std::string_view head = prefix;
        if (file < files) {
            std::string& made = heads[file];
            if (made.empty()) made = std::string(prefix) + platform::shownName(guide.files[file]);
            head = made;
        }
        lastFile = file;
        lastHead = head;
        return head;
    };
    // "HEAD:12: the comment's address 4011 is inside the instruction at
    // 4010; it WHERE" for each comment at inner, written where it goes.
    auto warn = [&](const GuideComments& list, const CommentRun& comments, Address inner, Address a, const Tail& kind) {
        Tail tail = kind;
        putHex4(tail.data() + kInnerAt, static_cast<std::uint16_t>(inner));
        putHex4(tail.data() + kAt, static_cast<std::uint16_t>(a));
        for (const GuideComment* comment : comments) {
            const GuideOrigin origin = list.originOf(comment);
            const std::string_view head = headOf(origin.file);
            char* at = pieces.reserve(head.size() + 1 + kLineDigits + kTail);
            at = put(at, head);
            *at++ = ':';
            at = putLargeDecimal(at, static_cast<std::uint32_t>(origin.line));
            std::memcpy(at, tail.data(), kTail);
            pieces.commit(at + kTail);
        }
    };
    forEachListedInstruction(memory, header, attributes, layout, [&](Address a, std::int32_t length) {
        for (Address inner = a + 1; inner < a + length; ++inner) {
            if (const CommentRun comments = layout.commentsAt(inner); !comments.empty())
                warn(guide.comments, comments, inner, a, kBeforeTail);
            if (layout.hasLineComments())
                if (const CommentRun comments = layout.lineCommentsAt(inner); !comments.empty())
                    warn(guide.lineComments, comments, inner, a, kEndsTail);
        }
    });
    pieces.flush();
}

}  // namespace tapelist
