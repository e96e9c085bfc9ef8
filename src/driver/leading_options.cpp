#include "driver/leading_options.h"

#include <string_view>

#include "analysis/guide.h"

namespace tapelist {
namespace {

// The options that take a value (a file, or the number of --bytes), in
// their short and long forms.
struct FileOption {
    std::string_view shortForm;  // empty when there is none
    std::string_view longForm;
};

constexpr FileOption kControl{"-c", "--control"};
constexpr FileOption kOutput{"-o", "--output"};
constexpr FileOption kWriteControl{"", "--write-control"};
constexpr FileOption kHtml{"", "--html"};
constexpr FileOption kBytes{"", "--bytes"};

// The value of such an option at arguments[i], as "-c FILE", "--control FILE"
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

// 1..64 from the decimal text, 0 when it is anything else.
int bytesPerLineOf(std::string_view text) {
    if (text.empty() || text.size() > 2) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = 10 * n + (c - '0');
    }
    return n <= kMostBytesPerLine ? n : 0;
}

// The switches without a value, and what each sets.
void setSwitch(std::string_view argument, LeadingOptions& options) {
    if (argument == "--read") {
        options.deep = options.text = options.xref = true;
        options.readBytes = true;
        return;
    }
    (argument == "--deep"   ? options.deep
     : argument == "--gaps" ? options.gaps
     : argument == "--text" ? options.text
     : argument == "--xref" ? options.xref
     : argument == "--koi7" ? options.koi7
     : argument == "--basic" ? options.basic
     : argument == "--help" ? options.help
                            : options.version) = true;
}

constexpr std::string_view kSwitches[] = {"--deep", "--gaps", "--text", "--xref", "--koi7", "--read", "--basic", "--help", "--version"};

bool isSwitch(std::string_view argument) {
    for (std::string_view name : kSwitches)
        if (argument == name) return true;
    return false;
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
        } else if (const std::size_t n = takeFile(kBytes, arguments, i, file)) {
            const int bytes = bytesPerLineOf(file);
            if (bytes == 0 && options.error.empty())
                options.error = "--bytes: '" + file + "' is not a number of bytes a line from 1 to " +
                                std::to_string(kMostBytesPerLine);
            // The last --bytes wins, and over the 8 of --read wherever that stands.
            if (bytes != 0) options.bytesPerLine = bytes;
            i += n;
        } else if (isSwitch(argument)) {
            setSwitch(argument, options);
            ++i;
        } else {
            break;
        }
    }
    return i;
}

}  // namespace tapelist
