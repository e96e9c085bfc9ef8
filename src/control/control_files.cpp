#include "control/control_files.h"

#include <algorithm>
#include <memory>
#include <vector>
#include <optional>

#include "control/control_parser.h"
#include "platform/platform.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

// Includes may nest this deep; a file that includes itself reaches it.
constexpr int kDeepestInclude = 16;
// The message about a larger file counts whole MiB.
constexpr std::size_t kMiB = std::size_t{1} << 20;
static_assert(kLargestControlFile % kMiB == 0);

// A file name in a message, which stays one line.
std::string quoted(std::string_view name) { return "'" + platform::shownName(name) + "'"; }

// The text of the control file at path, read into buffer (room for
// kLargestControlFile + 1 bytes); message(problem) makes the ControlError.
template <class Message>
std::string_view readControlFile(const std::string& path, unsigned char* buffer, const Message& message) {
    platform::FilePrefix read;
    try {
        read = platform::readFilePrefix(path, buffer, kLargestControlFile + 1);
    } catch (const platform::RunFailure& failure) {
        throw ControlError(message(failure.what()));
    }
    if (read.openFailure) throw ControlError(message("cannot open the control file: " + read.openFailure->reason));
    if (read.length > kLargestControlFile)
        throw ControlError(message("the control file is larger than " + std::to_string(kLargestControlFile / kMiB) + " MiB"));
    return {reinterpret_cast<const char*>(buffer), read.length};
}

class FileReader final : public IncludeReader {
public:
    explicit FileReader(const std::vector<std::string>& dataFolders) : dataFolders_(dataFolders) {}

    // A file named on the command line.
    void readNamed(const std::string& name, Guide& guide) {
        const std::optional<std::string> path = locate(name, {});
        if (!path) throw ControlError(platform::shownName(name) + ": there is no such control file");
        read(*path, guide, [&](std::string_view problem) { return platform::shownName(name) + ": " + std::string(problem); });
    }

    void include(std::string_view fileName, const GuideOrigin& from, Guide& guide) override {
        if (depth_ >= kDeepestInclude)
            throw ControlError(placedMessage(guide, from, "includes nest deeper than " + std::to_string(kDeepestInclude) +
                                                              " files (does a file include itself?)"));
        const std::string name(fileName);
        const std::optional<std::string> path = locate(name, platform::folderOfPath(guide.fileOf(from)));
        if (!path) throw ControlError(placedMessage(guide, from, "there is no control file " + quoted(name)));
        ++depth_;
        read(*path, guide, [&](std::string_view problem) {
            return placedMessage(guide, from, quoted(name) + ": " + std::string(problem));
        });
        --depth_;
    }

private:
    // The file a name stands for: relative names are taken from the
    // including file's folder, then from the data folders.
    std::optional<std::string> locate(const std::string& name, const std::string& folder) const {
        const std::string direct = platform::isAbsolutePath(name) ? name : platform::joinPath(folder, name);
        if (platform::isRegularFile(direct)) return direct;
        if (!platform::staysInside(name)) return std::nullopt;
        for (const std::string& data : dataFolders_) {
            const std::string inData = platform::joinPath(data, name);
            if (platform::isRegularFile(inData)) return inData;
        }
        return std::nullopt;
    }

    template <class Message>
    void read(const std::string& path, Guide& guide, Message message) {
        // A buffer for each depth of includes, so that the text of an
        // including file stays in place while its include is read. Left
        // uninitialised: only the pages a file fills are touched.
        const auto depth = static_cast<std::size_t>(depth_);
        if (buffers_.size() <= depth) buffers_.resize(depth + 1);
        if (!buffers_[depth]) buffers_[depth].reset(new unsigned char[kLargestControlFile + 1]);
        parseControlText(readControlFile(path, buffers_[depth].get(), message), path, guide, this);
    }

    const std::vector<std::string>& dataFolders_;
    std::vector<std::unique_ptr<unsigned char[]>> buffers_;
    int depth_ = 0;
};

}  // namespace

std::vector<std::string> dataFolders(const std::string& programFolder) {
    if (programFolder.empty()) return {};
    // The parent is named as such, so that a folder shown to the user reads
    // /usr/share/tapelist rather than /usr/bin/../share/tapelist.
    std::string parent = platform::folderOfPath(programFolder);
    if (parent.empty()) parent = platform::joinPath(programFolder, "..");
    return {platform::joinPath(platform::joinPath(parent, "share"), "tapelist"),
            platform::joinPath(platform::joinPath(programFolder, "share"), "tapelist"), programFolder};
}

std::string includeNameFor(const std::string& givenName, const std::string& writtenName) {
    const std::string folder = platform::folderOfPath(writtenName);
    if (folder.empty() || platform::isAbsolutePath(givenName) || !platform::isRegularFile(givenName)) return givenName;
    if (platform::staysInside(folder)) {
        std::string path = givenName;
        for (std::size_t up = platform::folderDepth(folder); up > 0; --up) path = platform::joinPath("..", path);
        return path;
    }
    return platform::absolutePath(givenName);
}

namespace {

// The whole text of a control file.
std::string readControlText(const std::string& name) {
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kLargestControlFile + 1]);
    return std::string(readControlFile(name, buffer.get(), [&](std::string_view problem) {
        return platform::shownName(name) + ": " + std::string(problem);
    }));
}

}  // namespace

GivenControl givenControl(const std::vector<std::string>& names, const std::string& writtenName, const Guide& guide) {
    GivenControl given;
    given.files = static_cast<std::uint32_t>(guide.files.size());
    given.switches = switchesInForce(guide, {});
    for (const std::string& name : names) {
        if (writtenName != "-" && platform::isSameFile(name, writtenName)) {
            given.replacedText = readControlText(name);
            given.pieces.push_back(given.replacedText);
            continue;
        }
        const std::string included = includeNameFor(name, writtenName);
        // The include line is read back up to its end, without the spaces around the name.
        const bool oneLine = std::none_of(included.begin(), included.end(), [](char c) {
            return platform::isControlCharacter(static_cast<unsigned char>(c));
        });
        if (!oneLine || included.front() == ' ' || included.back() == ' ')
            throw ControlError(platform::shownName(name) + ": this name cannot stand on an include line of the written control file");
        given.pieces.push_back("include " + included);
    }
    return given;
}

void readControlFiles(const std::vector<std::string>& names, const std::vector<std::string>& folders, Guide& guide) {
    FileReader reader(folders);
    for (const std::string& name : names) reader.readNamed(name, guide);
    checkGuideNames(guide);
}

}  // namespace tapelist
