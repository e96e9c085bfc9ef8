/*
 * Builds the new folder beside the target and swaps it in by renaming, so the name never shows a
 * half-written folder. The constructor fixes an absolute target path, File or writeFile() fills
 * the new folder, then complete(), putInPlace() and settle() run in that order. Until committed_
 * is set, the destructor deletes the new folder, so a throw before the swap undoes the work. An
 * error from syncing the parent waits in parentSync_, because by then the swap has already
 * happened.
 */
#include "platform/replacement_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/folder_steps.h"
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
    // For "out/site" and kind "old" this tries "out/.site.tapelist-old-1", then "-2" and so on.
    // symlink_status doesn't follow links, so a dangling link also counts as taken.
    for (int n = 1;; ++n) {
        const fs::path candidate = folder / ("." + base + ".tapelist-" + std::string(kind) + "-" + std::to_string(n));
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate.string();
    }
}

}  // namespace

// Compares whole path parts, so "/a/site2" is not inside "/a/site", as a plain text prefix would
// suggest. A path that cannot be resolved counts as outside.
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
    // An absolute path gives even a bare "site" a parent folder to sync, and a later change of
    // working directory cannot move the target.
    target_ = fs::absolute(target, error).string();
    folder_steps::removeLeftovers(target_);
    folder_ = folder_steps::makeNew(target_, name_);
}

ReplacementFolder::~ReplacementFolder() {
    if (committed_) return;
    const InterruptsWait held;
    // Removal errors go into this code and are dropped, since a destructor must not throw.
    std::error_code error;
    fs::remove_all(folder_.path, error);
    folder_steps::release(folder_);
}

ReplacementFolder::File::File(const ReplacementFolder& folder, std::string_view fileName)
    : path_((fs::path(folder.folder_.path) / fs::path(fileName)).string()) {
    folder_steps::watchFile(std::string(fileName));
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr)
        throw RunFailure("cannot write '" + folder.name_ + "': cannot create '" + std::string(fileName) + "'");
}

// Closes the stream only when close() was not reached; an error here is lost, so callers need
// close() to learn of one.
ReplacementFolder::File::~File() {
    if (file_ != nullptr) std::fclose(file_);
}

void ReplacementFolder::File::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        throw RunFailure("cannot write '" + path_ + "'");
}

void ReplacementFolder::File::close() {
    // Cleared before anything can throw, so the destructor does not close the stream a second
    // time.
    std::FILE* file = file_;
    file_ = nullptr;
    const bool synced = folder_steps::syncFile(file);
    // fclose stands first in the condition, so the stream is closed even when the sync failed.
    if (std::fclose(file) != 0 || !synced) throw RunFailure("cannot write '" + path_ + "'");
}

void ReplacementFolder::writeFile(std::string_view fileName, std::string_view bytes) const {
    File file(*this, fileName);
    file.write(bytes);
    file.close();
}

void ReplacementFolder::complete() {
    if (const int error = folder_steps::syncFolder(folder_.path); error != 0)
        fail("cannot sync the new folder of", name_, std::error_code(error, std::generic_category()));
}

bool ReplacementFolder::putInPlace() {
    std::error_code error;
    const fs::path target(target_);
    const InterruptsWait held;
    if (fs::exists(fs::symlink_status(target, error))) {
        if (!fs::is_directory(target, error))
            throw RunFailure("cannot replace '" + name_ + "': it is not a folder");
        const int exchanged = folder_steps::exchange(folder_.path, target_);
        if (exchanged == 0) {
            aside_ = folder_.path;  // the old folder, under the new one's name
        } else if (exchanged != folder_steps::kCannotExchange) {
            fail("cannot replace", name_, std::error_code(exchanged, std::generic_category()));
        } else {
            // Two renames, the old folder held meanwhile so that no cleaner
            // of another run takes it for a leftover.
            const long old = folder_steps::hold(target_);
            aside_ = freeSibling(target, "old");
            fs::rename(target, aside_, error);
            if (!error) fs::rename(folder_.path, target, error);
            if (error) {
                // If the second rename failed, aside_ exists and goes back to the target name; if
                // the first failed, there is nothing to undo. The separate code keeps the original
                // error for the message.
                std::error_code back;
                if (fs::exists(fs::symlink_status(aside_, back))) fs::rename(aside_, target, back);
                folder_steps::letGo(old);
                aside_.clear();
                fail("cannot replace", name_, error);
            }
            folder_steps::letGo(old);
        }
    } else {
        fs::rename(folder_.path, target, error);
        if (error) fail("cannot replace", name_, error);
    }
    // Set as soon as the swap is done, so the destructor leaves folder_.path alone from here on.
    committed_ = true;
    folder_steps::release(folder_);
    // The swap is made durable before the old folder goes, so that after a
    // crash the name holds the old site or the whole new one. The signals
    // still wait, so that a run they end leaves no old folder behind.
    parentSync_ = folder_steps::syncFolder(fs::path(target_).parent_path().string());
    if (!aside_.empty()) fs::remove_all(aside_, error);
    aside_.clear();
    return true;
}

// Meaningful only after putInPlace(); a failure thrown here leaves the new folder in place.
void ReplacementFolder::settle() {
    if (parentSync_ != 0)
        fail("cannot sync the folder of", name_, std::error_code(parentSync_, std::generic_category()));
}

void ReplacementFolder::commit() {
    complete();
    putInPlace();
    settle();
}

}  // namespace tapelist::platform
