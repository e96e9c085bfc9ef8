// A file name as a one-line report shows it: control bytes become "?".
#pragma once

#include <string>
#include <string_view>

namespace tapelist::platform {

// The characters below 0x20 and 0x7F, which a one-line message or echo
// shows as "?".
constexpr bool isControlCharacter(char32_t c) { return c < 0x20 || c == 0x7F; }

std::string shownName(std::string_view name);

}  // namespace tapelist::platform
