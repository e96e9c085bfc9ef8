// Why the header check rejects a file, as data, and the English words for
// it that follow the file's quoted name: "'game.lvt' is a directory".
#pragma once

#include <optional>
#include <string>

#include "tape/lvt_reader.h"

namespace tapelist {

enum class TapeRejection {
    NotOpened,       // the file did not open
    TooShort,        // fewer bytes than the signature and the type byte
    WrongSignature,  // the first nine bytes are not "LVOV/2.0/"
    NotMachineCode,  // the type byte is not 0xD0
};

// Why decodeHeader rejects the buffer, which readInput filled with the file
// or left empty with the open failure; nothing when it accepts it.
std::optional<TapeRejection> tapeRejection(const FileBuffer& buffer,
                                           const std::optional<platform::OpenFailure>& openFailure);

// The words after the quoted name: ": No such file or directory",
// " is 9 bytes, shorter than the 22-byte LVT header",
// " starts with "ISKRA1080", not "LVOV/2.0/"",
// " is a BASIC program (type D3); only machine-code tapes (type D0) are
// listed, BASIC tapes with --basic".
std::string rejectionText(TapeRejection rejection, const FileBuffer& buffer,
                          const std::optional<platform::OpenFailure>& openFailure);

}  // namespace tapelist
