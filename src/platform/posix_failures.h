// The failure lines of the POSIX platform files: "cannot read 'x': reason".
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/shown_name.h"

namespace tapelist::platform::posix {

inline std::string failureText(std::string_view action, const std::string& name, int error) {
    std::string what(action);
    what += " '";
    what += shownName(name);  // the report is one line per failure
    what += "': ";
    what += std::strerror(error);
    return what;
}

[[noreturn]] inline void fail(std::string_view action, const std::string& name, int error) {
    throw RunFailure(failureText(action, name, error));
}

}  // namespace tapelist::platform::posix
