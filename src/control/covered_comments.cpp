#include "control/covered_comments.h"

#include "analysis/body_walk.h"
#include "control/address_text.h"
#include "control/control_parser.h"

namespace tapelist {

std::vector<std::string> coveredCommentWarnings(const Guide& guide, const GuideLayout& layout,
                                                const MemoryImage& memory, const TapeHeader& header,
                                                const AttributeTable& attributes) {
    std::vector<std::string> warnings;
    // The deep analysis puts its own comments before the first instruction
    // of a routine: only the guide's own can be covered.
    if (guide.comments.empty() && guide.lineComments.empty()) return warnings;
    if (!layout.hasComments() && !layout.hasLineComments()) return warnings;
    forEachListedInstruction(memory, header, attributes, layout, [&](Address a, std::int32_t length) {
        for (Address inner = a + 1; inner < a + length; ++inner) {
            auto warn = [&](const GuideComment* comment, std::string_view where) {
                warnings.push_back(placedMessage(guide, comment->origin,
                                                 "the comment's address " + hex4(inner) +
                                                     " is inside the instruction at " + hex4(a) + "; it " +
                                                     std::string(where)));
            };
            for (const GuideComment* comment : layout.commentsAt(inner)) warn(comment, "goes before that instruction");
            if (layout.hasLineComments())
                for (const GuideComment* comment : layout.lineCommentsAt(inner))
                    warn(comment, "ends that instruction's line");
        }
    });
    return warnings;
}

}  // namespace tapelist
