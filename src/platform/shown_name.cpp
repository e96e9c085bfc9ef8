/*
 * Swaps control bytes one for one, so "a\nb" becomes "a?b", same length.
 */
#include "platform/shown_name.h"

namespace tapelist::platform {

std::string shownName(std::string_view name) {
    std::string shown(name);
    for (char& c : shown)
        if (isControlCharacter(static_cast<unsigned char>(c))) c = '?';
    return shown;
}

}  // namespace tapelist::platform
