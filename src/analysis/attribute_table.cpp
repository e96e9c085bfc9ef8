#include "analysis/attribute_table.h"

namespace tapelist {

bool AttributeTable::hasLabelIn(LabelRange range) const {
    for (Address a = range.start; a <= range.end && inSpace(a); ++a)
        if (records_[static_cast<std::size_t>(a)].isLabel == 1) return true;
    return false;
}

}  // namespace tapelist
