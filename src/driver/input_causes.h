// The line that follows an input-error sentence on standard error and says
// what went wrong, in English: "tapelist-std: 'game.lvt' is a directory".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// No argument, and the default input does not open for reading and writing.
std::string noInputCause(std::string_view programName, const std::optional<platform::OpenFailure>& failure);

// The named tape, read into buffer (or not opened, for openFailure), is
// rejected by the header check.
std::string tapeCause(std::string_view programName, const std::string& fileName, const FileBuffer& buffer,
                      const std::optional<platform::OpenFailure>& openFailure);

}  // namespace tapelist
