// The failure lines of the POSIX platform files: "cannot read 'x': reason".
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tapelist::platform::posix {

// The report is one line per failure, so a control byte in a name is
// shown as "?".
inline std::string shownName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return shown;
}

inline std::string failureText(std::string_view action, const std::string& name, int error) {
    std::string what(action);
    what += " '";
    what += shownName(name);
    what += "': ";
    what += std::strerror(error);
    return what;
}

[[noreturn]] inline void fail(std::string_view action, const std::string& name, int error) {
    throw RunFailure(failureText(action, name, error));
}

}  // namespace tapelist::platform::posix
