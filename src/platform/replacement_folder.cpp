#include "platform/replacement_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace tapelist::platform {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void fail(std::string_view action, const std::string& name, const std::error_code& error) {
    throw RunFailure(std::string(action) + " '" + name + "': " + error.message());
}

// A name beside the target that no file has yet: ".NAME.tapelist-KIND-N".
std::string freeSibling(const fs::path& target, std::string_view kind) {
    const fs::path folder = target.parent_path();
    const std::string base = target.filename().string();
    for (int n = 1;; ++n) {
        const fs::path candidate = folder / ("." + base + ".tapelist-" + std::string(kind) + "-" + std::to_string(n));
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate.string();
    }
}

}  // namespace

bool isInsideFolder(const std::string& path, const std::string& folder) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error) return false;
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty() && std::next(o) == outer.end()) break;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

ReplacementFolder::ReplacementFolder(const std::string& name) : name_(name), target_(name) {
    std::error_code error;
    fs::path target(name);
    if (target.filename().empty()) target = target.parent_path();  // "site/"
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        target = fs::canonical(target, error);
        if (error) fail("cannot follow the link", name_, error);
    }
    target_ = target.string();
    temporary_ = freeSibling(fs::absolute(target, error), "new");
    if (!fs::create_directory(temporary_, error)) {
        if (!error) error = std::make_error_code(std::errc::file_exists);
        fail("cannot make a folder beside", name_, error);
    }
}

ReplacementFolder::~ReplacementFolder() {
    if (committed_) return;
    std::error_code error;
    fs::remove_all(temporary_, error);
}

ReplacementFolder::File::File(const ReplacementFolder& folder, std::string_view fileName)
    : path_((fs::path(folder.temporary_) / fs::path(fileName)).string()) {
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr)
        throw RunFailure("cannot write '" + folder.name_ + "': cannot create '" + std::string(fileName) + "'");
}

ReplacementFolder::File::~File() {
    if (file_ != nullptr) std::fclose(file_);
}

void ReplacementFolder::File::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        throw RunFailure("cannot write '" + path_ + "'");
}

void ReplacementFolder::File::close() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) throw RunFailure("cannot write '" + path_ + "'");
}

void ReplacementFolder::writeFile(std::string_view fileName, std::string_view bytes) const {
    File file(*this, fileName);
    file.write(bytes);
    file.close();
}

void ReplacementFolder::commit() {
    std::error_code error;
    const fs::path target(target_);
    std::string aside;
    if (fs::exists(fs::symlink_status(target, error))) {
        if (!fs::is_directory(target, error))
            throw RunFailure("cannot replace '" + name_ + "': it is not a folder");
        aside = freeSibling(fs::absolute(target, error), "old");
        fs::rename(target, aside, error);
        if (error) fail("cannot replace", name_, error);
    }
    fs::rename(temporary_, target, error);
    if (error) {
        std::error_code back;
        if (!aside.empty()) fs::rename(aside, target, back);
        fail("cannot replace", name_, error);
    }
    committed_ = true;
    if (!aside.empty()) fs::remove_all(aside, error);
}

}  // namespace tapelist::platform
