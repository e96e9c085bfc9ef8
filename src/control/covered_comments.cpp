#include "control/covered_comments.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "analysis/body_walk.h"
#include "listing/line_text.h"
#include "platform/shown_name.h"

namespace tapelist {
void writeCoveredCommentWarnings(const Guide& guide, const GuideLayout& layout, const MemoryImage& memory,
                                 const TapeHeader& header, const AttributeTable& attributes, std::string_view prefix,
                                 const std::function<void(std::string_view)>& write) {
    // The deep analysis puts its own comments before the first instruction
    // of a routine: only the guide's own can be covered.
    if (guide.comments.empty() && guide.lineComments.empty()) return;
    if (!layout.hasComments() && !layout.hasLineComments()) return;
    // The lines are written a piece of about kPiece bytes at a time.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string text;
    text.reserve(kPiece + 512);
    // The start of each file's lines, the prefix and the file's name as a
    // message shows it, made once for the file.
    std::vector<std::string> heads(guide.files.size());
    auto warn = [&](const GuideComment* comment, Address inner, Address a, std::string_view where) {
        const std::uint32_t file = comment->origin.file;
        if (file < guide.files.size()) {
            std::string& head = heads[file];
            if (head.empty()) head = std::string(prefix) + platform::shownName(guide.files[file]);
            text.append(head);
        } else {
            text.append(prefix);
        }
        // The rest of the line in one piece: the line number, the two
        // addresses and the words.
        constexpr std::string_view kAddress = ": the comment's address ";
        constexpr std::string_view kInside = " is inside the instruction at ";
        constexpr std::string_view kIt = "; it ";
        char rest[160];
        char* at = rest;
        *at++ = ':';
        at = std::to_chars(at, rest + 16, comment->origin.line).ptr;
        at = std::copy(kAddress.begin(), kAddress.end(), at);
        at = putHex4(at, static_cast<std::uint16_t>(inner));
        at = std::copy(kInside.begin(), kInside.end(), at);
        at = putHex4(at, static_cast<std::uint16_t>(a));
        at = std::copy(kIt.begin(), kIt.end(), at);
        at = std::copy(where.begin(), where.end(), at);
        *at++ = '\n';
        text.append(rest, at);
        if (text.size() >= kPiece) {
            write(text);
            text.clear();
        }
    };
    forEachListedInstruction(memory, header, attributes, layout, [&](Address a, std::int32_t length) {
        for (Address inner = a + 1; inner < a + length; ++inner) {
            for (const GuideComment* comment : layout.commentsAt(inner)) warn(comment, inner, a, "goes before that instruction");
            if (layout.hasLineComments())
                for (const GuideComment* comment : layout.lineCommentsAt(inner))
                    warn(comment, inner, a, "ends that instruction's line");
        }
    });
    if (!text.empty()) write(text);
}

}  // namespace tapelist
