// Path forms shared by both platforms; only the separators differ.
#include "platform/platform.h"

#include <filesystem>
#include <system_error>

namespace tapelist::platform {
namespace {

#ifdef _WIN32
// joinPath appends the first character, so the order decides which separator joined paths get.
constexpr std::string_view kSeparators = "\\/";
#else
constexpr std::string_view kSeparators = "/";
#endif

bool isSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }

}  // namespace

bool isAbsolutePath(std::string_view path) {
    if (!path.empty() && isSeparator(path[0])) return true;
#ifdef _WIN32
    if (path.size() >= 2 && path[1] == ':') return true;  // C:\..., and C:name, which is not relative to a folder
#endif
    return false;
}

std::string folderOfPath(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    if (last == std::string_view::npos) return {};
    // A separator at index 0 is the root itself and is kept: "/game.ctl" gives "/", not "", which
    // would mean no folder.
    return std::string(path.substr(0, last == 0 ? 1 : last));
}

std::string joinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (!isSeparator(path.back())) path += kSeparators[0];
    path += name;
    return path;
}

// Compares whole parts without resolving them: "a/../b" is refused although it ends up inside,
// while "..a/b" passes. An empty path is refused too.
bool staysInside(std::string_view relativePath) {
    if (relativePath.empty() || isAbsolutePath(relativePath)) return false;
    std::size_t from = 0;
    // from may equal the size, after a trailing separator or for an empty path; that last part is
    // empty, and from then moves past the size and ends the loop.
    while (from <= relativePath.size()) {
        std::size_t to = relativePath.find_first_of(kSeparators, from);
        if (to == std::string_view::npos) to = relativePath.size();
        if (relativePath.substr(from, to - from) == "..") return false;
        from = to + 1;
    }
    return true;
}

std::size_t folderDepth(std::string_view relativeFolder) {
    std::size_t depth = 0;
    for (std::size_t from = 0; from <= relativeFolder.size();) {
        std::size_t to = relativeFolder.find_first_of(kSeparators, from);
        if (to == std::string_view::npos) to = relativeFolder.size();
        const std::string_view part = relativeFolder.substr(from, to - from);
        // Doubled or trailing separators give empty parts, which go no deeper, so "ctl//mine/."
        // counts 2.
        if (!part.empty() && part != ".") ++depth;
        from = to + 1;
    }
    return depth;
}

std::string absolutePath(const std::string& path) {
    std::error_code failure;
    // The error_code overload reports a failing system call through failure instead of throwing,
    // which lets the path be returned as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    return failure ? path : absolute.string();
}

}  // namespace tapelist::platform
