// Listing a BASIC tape (--basic): the program read as lines, the listing
// written, and the warnings that say where the bytes stopped making sense.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/command_line.h"
#include "listing/dialects.h"
#include "listing/output_buffer.h"
#include "platform/replacement_folder.h"
#include "tape/basic_tape.h"
#include "tape/lvt_reader.h"

namespace tapelist {

struct BasicRun {
    std::string_view programName;  // for the warnings: "tapelist-std"
    const ListingDialect& dialect;
    const std::string& inputFileName;
};

// The warning that what the line asks of a machine-code listing (the option
// word, --deep, --text, --bytes, --koi7, --xref, control files) leaves a
// BASIC listing as it is; nothing when it asks none of it.
std::vector<std::string> unusedOptionWarnings(std::string_view programName, const CommandLine& line);

// Lists the BASIC tape held in file into out, and writes its site into the
// new folder when one is given. Returns the warning lines for standard
// error: "tapelist-std: 'prog.lvt': from $1730 on listed as bytes: the link
// of the line at $1730 points back to $1723".
std::vector<std::string> listBasicTape(const BasicRun& run, const FileBuffer& file, BasicTapeKind kind,
                                       OutputBuffer& out, platform::ReplacementFolder* site = nullptr);

}  // namespace tapelist
