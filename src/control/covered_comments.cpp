#include "control/covered_comments.h"

#include "analysis/body_walk.h"
#include "control/address_text.h"
#include "control/control_parser.h"

namespace tapelist {

std::vector<std::string> coveredCommentWarnings(const Guide& guide, const GuideLayout& layout,
                                                const MemoryImage& memory, const TapeHeader& header,
                                                const AttributeTable& attributes) {
    std::vector<std::string> warnings;
    if (!layout.hasComments()) return warnings;
    forEachListedInstruction(memory, header, attributes, layout, [&](Address a, std::int32_t length) {
        for (Address inner = a + 1; inner < a + length; ++inner)
            for (const GuideComment* comment : layout.commentsAt(inner))
                warnings.push_back(placedMessage(guide, comment->origin,
                                                 "the comment's address " + hex4(inner) +
                                                     " is inside the instruction at " + hex4(a) +
                                                     "; it goes before that instruction"));
    });
    return warnings;
}

}  // namespace tapelist
