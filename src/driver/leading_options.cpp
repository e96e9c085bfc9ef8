#include "driver/leading_options.h"

#include <string_view>

namespace tapelist {
namespace {

// The options that take a file, in their short and long forms.
struct FileOption {
    std::string_view shortForm;  // empty when there is none
    std::string_view longForm;
};

constexpr FileOption kControl{"-c", "--control"};
constexpr FileOption kOutput{"-o", "--output"};
constexpr FileOption kWriteControl{"", "--write-control"};
constexpr FileOption kHtml{"", "--html"};

// The file of a file option at arguments[i], as "-c FILE", "--control FILE"
// or "--control=FILE"; how many arguments it took, 0 when it is not this option.
std::size_t takeFile(const FileOption& option, const std::vector<std::string>& arguments, std::size_t i,
                     std::string& file) {
    const std::string_view argument = arguments[i];
    if (argument == option.longForm || (!option.shortForm.empty() && argument == option.shortForm)) {
        if (i + 1 >= arguments.size()) return 0;
        file = arguments[i + 1];
        return 2;
    }
    if (argument.size() > option.longForm.size() + 1 && argument.substr(0, option.longForm.size()) == option.longForm &&
        argument[option.longForm.size()] == '=') {
        file = std::string(argument.substr(option.longForm.size() + 1));
        return 1;
    }
    return 0;
}

}  // namespace

std::size_t readLeadingOptions(const std::vector<std::string>& arguments, LeadingOptions& options) {
    std::size_t i = 0;
    while (i < arguments.size()) {
        const std::string& argument = arguments[i];
        if (argument == "--") return i + 1;
        std::string file;
        if (const std::size_t n = takeFile(kControl, arguments, i, file)) {
            options.controlFiles.push_back(file);
            i += n;
        } else if (const std::size_t n = takeFile(kOutput, arguments, i, file)) {
            options.outputName = file;
            i += n;
        } else if (const std::size_t n = takeFile(kWriteControl, arguments, i, file)) {
            options.writeControlName = file;
            i += n;
        } else if (const std::size_t n = takeFile(kHtml, arguments, i, file)) {
            options.htmlFolder = file;
            i += n;
        } else if (argument == "--deep" || argument == "--text" || argument == "--help" || argument == "--version") {
            (argument == "--deep" ? options.deep : argument == "--text" ? options.text
             : argument == "--help" ? options.help : options.version) = true;
            ++i;
        } else {
            break;
        }
    }
    return i;
}

}  // namespace tapelist
