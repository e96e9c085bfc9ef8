// The options before the tape name: control files, where the listing goes,
// the control file to write, the folder of the site, the deeper analysis, text runs, data rows,
// reference comments, the screen's reading, BASIC tapes, help and version. Only these are options, and only before the tape name; "--"
// ends them. Anything else keeps the meaning it has always had.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tapelist {

inline constexpr std::string_view kStandardOutputName = "-";

struct LeadingOptions {
    std::vector<std::string> controlFiles;         // -c, --control: applied in this order
    std::optional<std::string> outputName;         // -o, --output: "-" is standard output
    std::optional<std::string> writeControlName;   // --write-control
    std::optional<std::string> htmlFolder;         // --html: the folder of the site
    bool deep = false;                             // --deep
    bool gaps = false;                             // --gaps
    bool text = false;                             // --text
    bool xref = false;                             // --xref
    bool koi7 = false;                             // --koi7
    bool basic = false;                            // --basic: list BASIC tapes too
    int bytesPerLine = 0;                          // --bytes N: 1..64, 0 when not given
    bool readBytes = false;                        // --read: 8 bytes a line unless --bytes says
    std::string error;                             // why an option's value cannot be used
    bool help = false;                             // --help
    bool version = false;                          // --version
};

inline constexpr int kReadBytesPerLine = 8;

// The bytes a data line that --bytes or --read asks for; 0 when neither does.
inline int askedBytesPerLine(const LeadingOptions& options) {
    return options.bytesPerLine != 0 ? options.bytesPerLine : options.readBytes ? kReadBytesPerLine : 0;
}

// Reads the options from the start of the arguments and returns how many
// arguments they took ("--" included). An option that needs a file or a
// number and is the last argument is not taken as an option. --read stands
// for --deep --text --xref --bytes 8 (a --bytes of its own wins).
std::size_t readLeadingOptions(const std::vector<std::string>& arguments, LeadingOptions& options);

}  // namespace tapelist
