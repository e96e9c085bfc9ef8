#include "control/covered_comments.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "analysis/body_walk.h"
#include "listing/line_text.h"
#include "platform/shown_name.h"

namespace tapelist {
std::string coveredCommentWarnings(const Guide& guide, const GuideLayout& layout, const MemoryImage& memory,
                                   const TapeHeader& header, const AttributeTable& attributes,
                                   std::string_view prefix) {
    std::string text;
    // The deep analysis puts its own comments before the first instruction
    // of a routine: only the guide's own can be covered.
    if (guide.comments.empty() && guide.lineComments.empty()) return text;
    if (!layout.hasComments() && !layout.hasLineComments()) return text;
    // Each file's name as a message shows it, made once for the file.
    std::vector<std::string> shownFiles(guide.files.size());
    std::vector<bool> shown(guide.files.size(), false);
    auto warn = [&](const GuideComment* comment, Address inner, Address a, std::string_view where) {
        text.append(prefix);
        const std::uint32_t file = comment->origin.file;
        if (file < guide.files.size()) {
            if (!shown[file]) {
                shownFiles[file] = platform::shownName(guide.files[file]);
                shown[file] = true;
            }
            text.append(shownFiles[file]);
        }
        // The rest of the line in one piece: the line number, the two
        // addresses and the fixed words.
        constexpr std::string_view kAddress = ": the comment's address ";
        constexpr std::string_view kInside = " is inside the instruction at ";
        char rest[128];
        char* at = rest;
        *at++ = ':';
        at = std::to_chars(at, rest + 16, comment->origin.line).ptr;
        at = std::copy(kAddress.begin(), kAddress.end(), at);
        at = putHex4(at, static_cast<std::uint16_t>(inner));
        at = std::copy(kInside.begin(), kInside.end(), at);
        at = putHex4(at, static_cast<std::uint16_t>(a));
        at = std::copy_n("; it ", 5, at);
        text.append(rest, at).append(where).append("\n");
    };
    forEachListedInstruction(memory, header, attributes, layout, [&](Address a, std::int32_t length) {
        for (Address inner = a + 1; inner < a + length; ++inner) {
            for (const GuideComment* comment : layout.commentsAt(inner)) warn(comment, inner, a, "goes before that instruction");
            if (layout.hasLineComments())
                for (const GuideComment* comment : layout.lineCommentsAt(inner))
                    warn(comment, inner, a, "ends that instruction's line");
        }
    });
    return text;
}

}  // namespace tapelist
