// A file name as a one-line report shows it: control bytes become "?".
#pragma once

#include <string>
#include <string_view>

namespace tapelist::platform {

std::string shownName(std::string_view name);

}  // namespace tapelist::platform
