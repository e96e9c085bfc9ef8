#include "control/control_files.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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

// The bytes of the control file at path, in a buffer of their own size;
// message(problem) makes the ControlError.
template <class Message>
platform::FileBytes readControlFile(const std::string& path, const Message& message) {
    platform::FileBytes read;
    try {
        read = platform::readFileBytes(path, kLargestControlFile + 1);
    } catch (const platform::RunFailure& failure) {
        throw ControlError(message(failure.what()));
    }
    if (read.openFailure) throw ControlError(message("cannot open the control file: " + read.openFailure->reason));
    if (read.length > kLargestControlFile)
        throw ControlError(message("the control file is larger than " + std::to_string(kLargestControlFile / kMiB) + " MiB"));
    return read;
}

// Reads the control files of a run and their includes. A file included
// again is read from the disk once and parsed again each time, its
// directives applying again in their new place; the text parsed in the
// whole run, repeats included, is held to kLargestControlFile, so that
// includes that fan out end with an error instead of taking exponential time.
class FileReader final : public IncludeReader {
public:
    explicit FileReader(const std::vector<std::string>& dataFolders) : dataFolders_(dataFolders) {}

    // A file named on the command line.
    void readNamed(const std::string& name, Guide& guide) {
        const std::optional<std::string> path = locate(name, {});
        if (!path)
            throw ControlError(platform::shownName(name) + ": " + notFound(name).value_or("there is no such control file"));
        readFirst(*path, guide, [&](std::string_view problem) { return platform::shownName(name) + ": " + std::string(problem); });
    }

    void include(std::string_view fileName, const GuideOrigin& from, Guide& guide) override {
        if (depth_ >= kDeepestInclude)
            throw ControlError(placedMessage(guide, from, "includes nest deeper than " + std::to_string(kDeepestInclude) +
                                                              " files (does a file include itself?)"));
        auto message = [&](std::string_view problem) {
            return placedMessage(guide, from, quoted(fileName) + ": " + std::string(problem));
        };
        // A name included again from the same file is the file read before:
        // no lookup of its folder, its path or its text.
        const auto known = included_.find(std::pair(from.file, fileName));
        if (known != included_.end()) {
            ++depth_;
            parse(*known->second, guide, message);
            --depth_;
            return;
        }
        const std::string name(fileName);
        const std::string folder = platform::folderOfPath(guide.fileOf(from));
        const std::optional<std::string> path = locate(name, folder);
        if (!path) {
            const std::optional<std::string> standing = notFound(directPath(name, folder));
            throw ControlError(placedMessage(guide, from, standing ? quoted(name) + ": " + *standing
                                                                   : "there is no control file " + quoted(name)));
        }
        ++depth_;
        const auto before = files_.find(*path);
        if (before != files_.end()) {
            included_.emplace(std::pair(from.file, name), &before->second);
            parse(before->second, guide, message);
        } else {
            const ReadFile* const file = &readFirst(*path, guide, message);
            included_.emplace(std::pair(from.file, name), file);
        }
        --depth_;
    }

private:
    // Orders (file index, name) pairs, the name as a string or a view.
    struct ByFileAndName {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.first != b.first) return a.first < b.first;
            return std::string_view(a.second) < std::string_view(b.second);
        }
    };

    // A file read before: its path, its index among the guide's files and,
    // when it came in one piece, its text (held by the guide). A larger
    // file is read from the disk again when it is parsed again.
    struct ReadFile {
        std::string path;
        std::uint32_t file = 0;
        std::optional<std::string_view> text;
    };

    static std::string directPath(const std::string& name, const std::string& folder) {
        return platform::isAbsolutePath(name) ? name : platform::joinPath(folder, name);
    }

    // What stands at a name's own place instead of a control file, when
    // something does: a directory, or a FIFO, device or socket.
    static std::optional<std::string> notFound(const std::string& direct) {
        switch (platform::fileKind(direct)) {
            case platform::FileKind::directory: return "is a directory, not a control file";
            case platform::FileKind::other: return "is not a regular file (a FIFO, a device or a socket)";
            default: return std::nullopt;
        }
    }

    // The file a name stands for: relative names are taken from the
    // including file's folder, then from the data folders. Each name is
    // looked up once for each folder.
    const std::optional<std::string>& locate(const std::string& name, const std::string& folder) {
        const auto [place, added] = located_.try_emplace(folder + '\0' + name);
        if (added) place->second = lookUp(name, folder);
        return place->second;
    }

    std::optional<std::string> lookUp(const std::string& name, const std::string& folder) const {
        const std::string direct = directPath(name, folder);
        if (platform::isRegularFile(direct)) return direct;
        if (!platform::staysInside(name)) return std::nullopt;
        for (const std::string& data : dataFolders_) {
            const std::string inData = platform::joinPath(data, name);
            if (platform::isRegularFile(inData)) return inData;
        }
        return std::nullopt;
    }

    // Reads the file at path for the first time, into a new entry among
    // the guide's files, and parses it.
    template <class Message>
    const ReadFile& readFirst(const std::string& path, Guide& guide, Message message) {
        ReadFile& file = files_.emplace(path, ReadFile{path, 0, std::nullopt}).first->second;
        file.file = guide.startOfFile(path).file;
        stream(file, guide, message);
        return file;
    }

    // Parses a file read before again.
    template <class Message>
    void parse(const ReadFile& file, Guide& guide, Message message) {
        if (!file.text) {
            stream(file, guide, message);
            return;
        }
        count(file.text->size(), message);
        parseControlText(*file.text, file.file, guide, this);
    }

    // Counts size more bytes parsed in the run; throws when that is more than
    // the run may parse.
    template <class Message>
    void count(std::size_t size, Message message) {
        if (size > kLargestControlFile - parsed_)
            throw ControlError(message("the control files of this run come to more than " +
                                       std::to_string(kLargestControlFile / kMiB) +
                                       " MiB, repeated includes counted (is a file included again and again?)"));
        // Each file read counts at least one byte, so that empty files
        // included again and again reach the limit as well.
        parsed_ += std::max<std::size_t>(size, 1);
    }

    // Reads the file from the disk in pieces through one buffer and parses
    // each as it comes, so that a large file touches no more memory than a
    // piece. A file that fits in one piece is held whole by the guide, as
    // are the pieces of a line longer than one: the texts kept from them
    // stay where they stand.
    template <class Message>
    void stream(const ReadFile& entry, Guide& guide, Message message) {
        const std::string& path = entry.path;
        auto io = [&](auto step) {
            try {
                return step();
            } catch (const platform::RunFailure& failure) {
                throw ControlError(message(failure.what()));
            }
        };
        std::optional<platform::InputFile> input;
        io([&] { input.emplace(path); });
        if (input->openFailure())
            throw ControlError(message("cannot open the control file: " + input->openFailure()->reason));
        const std::size_t size = static_cast<std::size_t>(
            std::min<std::uint64_t>(platform::regularFileSize(path).value_or(0), kLargestControlFile + 1));
        if (size > kLargestControlFile) throw ControlError(message(largerMessage()));
        count(size, message);
        std::size_t counted = std::max<std::size_t>(size, 1);
        // One byte more than the file, so that its end is seen in one read.
        platform::LargeBuffer buffer(std::min(size + 1, kControlPiece));
        ControlTextParser parser(entry.file, guide, this, size);
        bool held = false;  // the buffer is the guide's
        std::size_t filled = 0;  // bytes in the buffer
        std::size_t total = 0;   // bytes read
        for (bool first = true;; first = false) {
            unsigned char* const to = buffer.data();
            const std::size_t room = buffer.size() - filled;
            const std::size_t got = io([&] { return input->read(to + filled, room); });
            total += got;
            filled += got;
            // A file that grew while it was read.
            if (total > kLargestControlFile) throw ControlError(message(largerMessage()));
            if (total > counted) {
                count(total - counted, message);
                counted = total;
            }
            const bool last = got < room;
            if ((last && first) || buffer.size() > kControlPiece) {
                guide.texts.hold(std::move(buffer), filled);
                held = true;
            }
            const std::string_view text(reinterpret_cast<const char*>(to), filled);
            if (last && first) files_.find(path)->second.text = text;
            const std::size_t left = parser.parse(text, last);
            if (last) break;
            if (held || left == filled) {
                // A line as long as the buffer takes room for the rest of
                // the file as its size says, at least twice its own.
                const std::size_t rest = size > total ? size - total : 0;
                const std::size_t next =
                    left == filled ? std::min(kLargestControlFile + 1, std::max(2 * left, left + rest + 1)) : std::max(kControlPiece, 2 * left);
                platform::LargeBuffer larger(next);
                std::memcpy(larger.data(), to + filled - left, left);
                buffer = std::move(larger);
                held = false;
            } else {
                std::memmove(to, to + filled - left, left);
            }
            filled = left;
        }
        io([&] { input->close(); });
    }

    static std::string largerMessage() {
        return "the control file is larger than " + std::to_string(kLargestControlFile / kMiB) + " MiB";
    }

    const std::vector<std::string>& dataFolders_;
    std::map<std::string, std::optional<std::string>> located_;  // folder, NUL, name: the file found
    std::map<std::string, ReadFile> files_;                      // by path; nodes stay in place
    // The file each include line's name found, by the including file's index and the name.
    std::map<std::pair<std::uint32_t, std::string>, const ReadFile*, ByFileAndName> included_;
    std::size_t parsed_ = 0;  // bytes parsed in the run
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
    const platform::FileBytes read = readControlFile(name, [&](std::string_view problem) {
        return platform::shownName(name) + ": " + std::string(problem);
    });
    return std::string(reinterpret_cast<const char*>(read.bytes.data()), read.length);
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
