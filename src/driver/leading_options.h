// The options before the tape name: control files, where the listing goes,
// the control file to write, the folder of the site, the deeper analysis and text runs, help and
// version. Only these are options, and only before the tape name; "--"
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
    bool text = false;                             // --text
    bool help = false;                             // --help
    bool version = false;                          // --version
};

// Reads the options from the start of the arguments and returns how many
// arguments they took ("--" included). An option that needs a file and is
// the last argument is not taken as an option.
std::size_t readLeadingOptions(const std::vector<std::string>& arguments, LeadingOptions& options);

}  // namespace tapelist
