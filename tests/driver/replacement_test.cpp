// How the real programs replace Project.asm: through symbolic links, over
// files the user may or may not write, never over the tape itself, on a
// full disk, in a folder where nothing can be removed, and synced to the
// disk in the right order. Each runs with the new file unnamed and named.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "pipeline.h"
#include "run_checks.h"

namespace tapelist::testing {
namespace {

namespace fs = std::filesystem;

// Put in place as Project.asm before a run. Finding exactly this text afterwards shows that a
// refused or failed run left the old file alone.
const std::string kEarlierListing = "earlier listing\r\nend_:\r\n";

// The expected listing, made inside the test process in the program's own dialect and without
// options. The tests that compare with it name their tape game.lvt too.
std::string gameListing(const ProgramUnderTest& program) {
    return listTape(gameTape(), program.dialect, "", "game.lvt");
}

// stat follows symbolic links, so for a link this is the mode of the file it leads to. The mask
// keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file type. A
// file that cannot be examined gives 0, the same as a file with no bits set.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The name goes into the shell line as it is, so callers pass one plain word. The shell's exit
// status is 0 when it finds the command.
bool commandExists(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// ---------------------------------------------------------------------------
// A symbolic link Project.asm stays a link; the file it leads to gets the
// listing and keeps its permission bits.

struct LinkCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> links;  // name in dir, link text
    std::string reached;                                     // the file replaced, in dir
    // Decides both the setup and the expected mode: an existing file keeps its 0640, a new one
    // gets 0644.
    bool reachedExists;
};

// Lets GoogleTest show the label in a failure rather than the bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.label; }

// The text of a link is relative to the folder that holds the link. In the chain, sub/link says
// "real.asm" and so leads to sub/real.asm, not to a real.asm beside Project.asm. The dangling link
// leads to a file that does not exist yet, and the run has to create it there.
const LinkCase kLinkCases[] = {
    {"IntoASubfolder", {{"Project.asm", "sub/real.asm"}}, "sub/real.asm", true},
    {"ChainRelativeToEachLink", {{"Project.asm", "sub/link"}, {"sub/link", "real.asm"}}, "sub/real.asm", true},
    {"UpAndDown", {{"Project.asm", "sub/../other/real.asm"}}, "other/real.asm", true},
    {"Dangling", {{"Project.asm", "sub/new.asm"}}, "sub/new.asm", false},
};

class LinkedListing : public ::testing::TestWithParam<LinkCase> {};

// Every case runs four checks in one: the link still has its text, the reached file has the
// listing, its mode is right, and no extra file is left in the top folder or in sub.
TEST_P(LinkedListing, IsWrittenToTheFileTheLinkLeadsTo) {
    const LinkCase& c = GetParam();
    for (const NewFileKind& kind : kNewFileKinds) {
        for (const ProgramUnderTest& program : kBothPrograms) {
            SCOPED_TRACE(std::string(program.name) + ", " + kind.label);
            TempDir dir;
            // Both folders are made for every case, so the expected top-level entries are the same
            // throughout. The path sub/../other also needs sub to exist before it can be resolved.
            fs::create_directories(dir.file("sub"));
            fs::create_directories(dir.file("other"));
            writeBytes(dir.file("game.lvt"), gameTape());
            // 0640 differs from the 0644 that a new file gets under the umask used below, so bits
            // that were kept can be told from bits that were newly made.
            if (c.reachedExists) {
                writeText(dir.file(c.reached), kEarlierListing);
                ::chmod(dir.file(c.reached).c_str(), 0640);
            }
            for (const auto& [name, target] : c.links) fs::create_symlink(target, dir.file(name));
            // A directory iterator gives names in no set order, so they are sorted before they are
            // compared.
            auto entriesOf = [&](const std::string& folder) {
                std::vector<std::string> names;
                for (const auto& entry : fs::directory_iterator(dir.file(folder)))
                    names.push_back(entry.path().filename().string());
                std::sort(names.begin(), names.end());
                return names;
            };
            // Taken before the run, so that it holds the links and files of the setup. For the
            // dangling case the file to be created is added: "sub/new.asm" without its first four
            // characters is "new.asm". Anything more found after the run is a leftover.
            std::vector<std::string> subEntries = entriesOf("sub");
            if (!c.reachedExists && c.reached.starts_with("sub/")) subEntries.push_back(c.reached.substr(4));
            std::sort(subEntries.begin(), subEntries.end());

            // The umask is fixed in the shell so that the mode of a new file does not depend on
            // who runs the tests: 0666 without 022 is 0644.
            RunResult result = runProgramAfter(kind.prelude + "\numask 022", program.path(), {"game.lvt"}, dir.path());
            ASSERT_EQ(result.exitStatus, 0) << result.standardError;
            EXPECT_TRUE(sameText(fileText(dir.file(c.reached)), gameListing(program)));
            EXPECT_EQ(modeOf(dir.file(c.reached)), c.reachedExists ? 0640u : 0644u);
            // read_symlink returns the stored text without following it. It would throw if the run
            // had put a regular file in place of the link.
            for (const auto& [name, target] : c.links) EXPECT_EQ(fs::read_symlink(dir.file(name)).string(), target);
            EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt", "other", "sub"}));
            EXPECT_EQ(entriesOf("sub"), subEntries);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LinkedListing, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Project.asm leads to loop and loop leads back to Project.asm, so following the links can never
// reach a file. The system reports this as too many levels, and both links must still be there
// after the run.
TEST(LinkedListing, LoopOfLinksIsAFailure) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        TempDir dir;
        writeBytes(dir.file("game.lvt"), gameTape());
        // A symbolic link may be made before its target exists, so the two can be created one
        // after the other.
        fs::create_symlink("loop", dir.file("Project.asm"));
        fs::create_symlink("Project.asm", dir.file("loop"));
        RunResult result = runProgram(program.path(), {"game.lvt"}, dir.path());
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.standardError,
                  failureLine(program, "cannot create 'Project.asm': Too many levels of symbolic links"));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt", "loop"}));
    }
}

// ---------------------------------------------------------------------------
// A Project.asm the user may not write is refused as opening it for writing
// would refuse it. Root may write any file, so the runs are made as the
// user nobody when the tests run as root.

TEST(ListingNotWritten, WhenTheUserMayNotWriteProjectAsm) {
    // Left empty when the tests already run as an ordinary user. It then also tells the code below
    // to start the program directly.
    std::vector<std::string> asUser;
    if (::geteuid() == 0) {
        if (!commandExists("setpriv")) GTEST_SKIP() << "running as root without setpriv to become another user";
        // 65534 is the usual number of the user nobody. The supplementary groups are dropped as
        // well, since the new process would otherwise keep root's groups and the access they give.
        asUser = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    struct Case {
        const char* label;
        bool throughLink;
        mode_t mode;
        bool ownedByTheUser;
    };
    // In the first two cases the user owns the file but the mode lets nobody write it. In the
    // third the mode lets the owner write, but the owner is root and the run is made as someone
    // else.
    const Case cases[] = {
        {"write-protected", false, 0444, true},
        {"write-protected, through a link", true, 0444, true},
        {"another user's, readable by all", false, 0644, false},
    };
    for (const Case& c : cases) {
        for (const ProgramUnderTest& program : kBothPrograms) {
            SCOPED_TRACE(std::string(program.name) + ", " + c.label);
            // The folder is then opened to everyone, so that the other user could create and
            // rename files in it. The refusal must therefore come from the file itself and not
            // from its folder.
            TempDir dir;
            ::chmod(dir.path().c_str(), 0777);
            writeBytes(dir.file("game.lvt"), gameTape());
            const std::string real = dir.file(c.throughLink ? "real.asm" : "Project.asm");
            writeText(real, kEarlierListing);
            ::chmod(real.c_str(), c.mode);
            // A file made by root belongs to root. It is handed over for the cases where the user
            // owns it, and left as it is for the case of another user's file.
            if (!asUser.empty() && c.ownedByTheUser) {
                ASSERT_EQ(::chown(real.c_str(), 65534, 65534), 0);
            }
            if (asUser.empty() && !c.ownedByTheUser) continue;  // no other user's file to be had
            if (c.throughLink) fs::create_symlink("real.asm", dir.file("Project.asm"));
            const std::vector<std::string> before = dir.entries();

            // setpriv takes its own options first, then the program and its arguments:
            // --reuid=65534 --regid=65534 --clear-groups, the program's path, game.lvt.
            std::vector<std::string> arguments = asUser;
            arguments.push_back(program.path());
            arguments.push_back("game.lvt");
            RunResult result = asUser.empty() ? runProgram(program.path(), {"game.lvt"}, dir.path())
                                              : runProgram("/usr/bin/setpriv", arguments, dir.path());
            EXPECT_EQ(result.exitStatus, 1);
            // The message names Project.asm even when the file that refused is real.asm behind the
            // link.
            EXPECT_EQ(result.standardError, failureLine(program, "cannot write 'Project.asm': Permission denied"));
            EXPECT_EQ(fileText(real), kEarlierListing);
            EXPECT_EQ(modeOf(real), c.mode);
            // The same entries as before also mean that no temporary file was left.
            EXPECT_EQ(dir.entries(), before);
        }
    }
}

// A file that root creates belongs to root, so a replacement that did not pass the owner and group
// on would show 0 here instead of 65534.
TEST(ListingReplacement, KeepsTheOwnerWhenRootReplacesAFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempDir dir;
    writeBytes(dir.file("game.lvt"), gameTape());
    writeText(dir.file("Project.asm"), kEarlierListing);
    ASSERT_EQ(::chown(dir.file("Project.asm").c_str(), 65534, 65534), 0);
    RunResult result = runProgram(stdProgram(), {"game.lvt"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("Project.asm").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), gameListing(kBothPrograms[0])));
}

// ---------------------------------------------------------------------------
// The tape is never replaced by its own listing, whatever names lead to it.

struct SameFileCase {
    const char* label;
    // Empty stands for the absolute path of Project.asm, which is known only once the temporary
    // folder exists.
    std::string argument;
    // Makes the tape and the names in the directory.
    void (*make)(const TempDir& dir);
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.label; }

// Comparing names would not be enough for these. "./Project.asm" is spelled differently, and a
// hard link is a second name for the same file with nothing in the path to show it. What has to be
// compared is the file that each name reaches.
const SameFileCase kSameFileCases[] = {
    {"TapeNamedProjectAsm", "Project.asm", [](const TempDir& d) { writeBytes(d.file("Project.asm"), gameTape()); }},
    {"PathWithDot", "./Project.asm", [](const TempDir& d) { writeBytes(d.file("Project.asm"), gameTape()); }},
    {"AbsolutePath", "", [](const TempDir& d) { writeBytes(d.file("Project.asm"), gameTape()); }},
    {"HardLink", "game.lvt",
     [](const TempDir& d) {
         writeBytes(d.file("game.lvt"), gameTape());
         fs::create_hard_link(d.file("game.lvt"), d.file("Project.asm"));
     }},
    {"ProjectAsmLinksToTheTape", "game.lvt",
     [](const TempDir& d) {
         writeBytes(d.file("game.lvt"), gameTape());
         fs::create_symlink("game.lvt", d.file("Project.asm"));
     }},
    {"TapeLinksToProjectAsm", "game.lvt",
     [](const TempDir& d) {
         writeBytes(d.file("Project.asm"), gameTape());
         fs::create_symlink("Project.asm", d.file("game.lvt"));
     }},
};

class TapeAsOutput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(TapeAsOutput, IsRefusedAndTheTapeKept) {
    const SameFileCase& c = GetParam();
    for (const ProgramUnderTest& program : kBothPrograms) {
        // Run without options and with /ABC, since the refusal must not depend on what is to be
        // listed.
        for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"/ABC"}}) {
            SCOPED_TRACE(std::string(program.name) + (options.empty() ? "" : " /ABC"));
            TempDir dir;
            c.make(dir);
            // Taken after make, so that the names each case sets up are part of what must be
            // unchanged.
            const std::vector<std::string> before = dir.entries();
            std::vector<std::string> arguments{c.argument.empty() ? dir.file("Project.asm") : c.argument};
            arguments.insert(arguments.end(), options.begin(), options.end());

            RunResult result = runProgram(program.path(), arguments, dir.path());
            EXPECT_EQ(result.exitStatus, 1);
            EXPECT_EQ(result.standardError,
                      failureLine(program, "cannot replace 'Project.asm': it is the tape being listed"));
            EXPECT_EQ(dir.entries(), before);
            // In every case Project.asm is the tape itself or a link to it, so reading by this
            // name gives the tape's bytes.
            EXPECT_EQ(readBytes(dir.file("Project.asm")), gameTape());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TapeAsOutput, ::testing::ValuesIn(kSameFileCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TapeAsOutput, AnEarlierListingGivenAsTheTapeIsNoLvtImage) {
    // The format check comes first: exit status 2, and the file as it was.
    TempDir dir;
    writeText(dir.file("Project.asm"), kEarlierListing);
    RunResult result = runProgram(stdProgram(), {"Project.asm"}, dir.path());
    EXPECT_EQ(result.exitStatus, 2);
    // Only the beginning is compared; whatever follows the format message is left open.
    EXPECT_TRUE(result.standardError.starts_with(kFormatMessage)) << result.standardError;
    EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
}

// ---------------------------------------------------------------------------
// An append-only folder takes the new file but lets nothing be renamed or
// removed: the failure line is followed by one that names what is left.

// Makes a folder append-only while it lives (root, and a file system that
// keeps the attribute); ok() says whether that worked.
class AppendOnly {
public:
    // The conditions are tried in order, so chattr is run only by root and only where it is
    // installed. A file system that does not support the attribute makes chattr fail, and ok_
    // stays false.
    explicit AppendOnly(const std::string& path) : path_(path) {
        ok_ = ::geteuid() == 0 && commandExists("chattr") &&
              std::system(("chattr +a '" + path_ + "' 2>/dev/null").c_str()) == 0;
    }
    // The attribute has to be gone before the folder can be deleted, so an object of this class
    // must be destroyed before the TempDir it was made for. When it was never set there is nothing
    // to undo.
    ~AppendOnly() {
        if (ok_) std::system(("chattr -a '" + path_ + "'").c_str());
    }
    bool ok() const { return ok_; }

private:
    std::string path_;
    bool ok_ = false;
};

// The rename fails first and then the removal of the new file, and the run must report both. The
// expected text is the same for both kinds, as the unnamed file is also given a temporary name
// before it is renamed.
TEST(CleanupFailure, NamesTheFileLeftBehindOnASecondLine) {
    for (const NewFileKind& kind : kNewFileKinds) {
        for (const ProgramUnderTest& program : kBothPrograms) {
            SCOPED_TRACE(std::string(program.name) + ", " + kind.label);
            TempDir dir;
            writeBytes(dir.file("game.lvt"), gameTape());
            writeText(dir.file("Project.asm"), kEarlierListing);
            // Declared outside the inner block, because the block ends the append-only state while
            // the result is still needed for the checks.
            RunResult result;
            {
                AppendOnly appendOnly(dir.path());
                if (!appendOnly.ok()) GTEST_SKIP() << "no append-only folder here (needs root and chattr)";
                result = runProgramAfter(kind.prelude, program.path(), {"game.lvt"}, dir.path());
            }
            EXPECT_EQ(result.exitStatus, 1);
            // The dots of the file names are escaped so that they match themselves. The one group
            // captures the temporary name, whose last six characters differ from run to run, and
            // the check of the folder's entries uses it.
            const std::regex expected(std::string(program.name) +
                                      ": cannot replace 'Project\\.asm': Operation not permitted\n" +
                                      program.name +
                                      ": cannot remove '(Project\\.asm\\.tapelist-[A-Za-z0-9]{6})': Operation not permitted\n");
            std::smatch match;
            ASSERT_TRUE(std::regex_match(result.standardError, match, expected)) << result.standardError;
            // The name on the second line is the one file left behind.
            EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", match[1].str(), "game.lvt"}));
            EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
        }
    }
}

// ---------------------------------------------------------------------------
// A real full disk: a small tmpfs mounted for the test.

class SmallFileSystem {
public:
    // The size is passed as a mount option, such as "size=64k". The path must be an existing
    // folder. Without root or the right to mount, mounted_ stays false and the test is skipped.
    SmallFileSystem(const std::string& path, const char* size) : path_(path) {
        mounted_ = ::geteuid() == 0 && ::mount("tapelist-test", path.c_str(), "tmpfs", 0, size) == 0;
    }
    // MNT_DETACH takes the mount away at once even if something still uses it. This has to happen
    // before the TempDir around it is deleted, which holds here because the disk is declared after
    // the folder.
    ~SmallFileSystem() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
};

TEST(ListingOnAFullDisk, LeavesTheEarlierListingAndNoTemporaryFile) {
    for (const NewFileKind& kind : kNewFileKinds) {
        for (const ProgramUnderTest& program : kBothPrograms) {
            SCOPED_TRACE(std::string(program.name) + ", " + kind.label);
            TempDir dir;
            fs::create_directory(dir.file("disk"));
            // The size must leave room for the tape and the earlier listing but not for the new
            // listing as well, so the run fails while writing. A larger tape or a different size
            // has to keep to both limits.
            SmallFileSystem disk(dir.file("disk"), "size=64k");
            if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and the right to mount)";
            // The files are written after the mount, because a mount hides what the folder held
            // before.
            const std::string folder = dir.file("disk");
            writeBytes(folder + "/big.lvt", largeTape());
            writeText(folder + "/Project.asm", kEarlierListing);

            // The prelude chooses how the new file is made. A full disk must give the same message
            // and leave the same files both ways.
            RunResult result = runProgramAfter(kind.prelude, program.path(), {"big.lvt", "/abc"}, folder);
            EXPECT_EQ(result.exitStatus, 1);
            EXPECT_EQ(result.standardError, failureLine(program, "cannot write 'Project.asm': No space left on device"));
            EXPECT_EQ(fileText(folder + "/Project.asm"), kEarlierListing);
            // Read directly from the mounted folder, since dir.entries() is about the folder above
            // it. A partly written new file would show up here as a third name.
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"Project.asm", "big.lvt"}));
        }
    }
}

// ---------------------------------------------------------------------------
// A sync that fails (the shim makes fsync fail with EIO): of the new file,
// before the rename, the old listing stays; of the folder, after the
// rename, the new listing is in place but may not survive a power cut, and
// the run says so.

TEST(SyncFailure, OfTheNewFileKeepsTheOldListing) {
    for (const NewFileKind& kind : kNewFileKinds) {
        for (const ProgramUnderTest& program : kBothPrograms) {
            SCOPED_TRACE(std::string(program.name) + ", " + kind.label);
            TempDir dir;
            writeBytes(dir.file("game.lvt"), gameTape());
            writeText(dir.file("Project.asm"), kEarlierListing);
            // A kind with an empty prelude gets the plain shim, as the failing fsync comes from
            // there. The variable is then added after a space, so the prelude has to end where one
            // more assignment can follow.
            const std::string prelude = kind.prelude.empty() ? shimPrelude("") : kind.prelude;
            RunResult result = runProgramAfter(prelude + " TAPELIST_SHIM_FSYNC_FAIL=file", program.path(), {"game.lvt"},
                                               dir.path());
            EXPECT_EQ(result.exitStatus, 1);
            EXPECT_EQ(result.standardError, failureLine(program, "cannot write 'Project.asm': Input/output error"));
            // The sync comes before the rename, so its failure leaves Project.asm as it was and
            // the new file has to be cleaned away.
            EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
            EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt"}));
        }
    }
}

// By the time the folder is synced the rename is done and cannot be taken back. The run therefore
// leaves the new listing in place but still ends with status 1.
TEST(SyncFailure, OfTheFolderIsReportedAfterTheRename) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir dir;
        writeBytes(dir.file("game.lvt"), gameTape());
        writeText(dir.file("Project.asm"), kEarlierListing);
        RunResult result = runProgramAfter(shimPrelude("TAPELIST_SHIM_FSYNC_FAIL=folder"), program.path(),
                                           {"game.lvt"}, dir.path());
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.standardError,
                  failureLine(program, "cannot sync the folder of 'Project.asm': Input/output error"));
        EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), gameListing(program)));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt"}));
    }
}

// ---------------------------------------------------------------------------
// Durability, as the system calls show it: the new file's data is synced
// before the file takes its name, and the folder after the rename.

std::vector<std::string> linesOf(const std::string& path) {
    // A log that cannot be opened gives an empty list. Searches in it return 0, which is also its
    // size, so the first ASSERT_LT on the result fails.
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The index of the first line from `from` on that matches, or lines.size().
std::size_t findLine(const std::vector<std::string>& lines, std::size_t from, const std::regex& pattern,
                     std::smatch* match = nullptr) {
    // A start at or past the end skips the loop and returns lines.size(). A search that begins
    // where an earlier one failed therefore fails too, and a call that is missing counts as later
    // than every call that was found.
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::smatch found;
        if (std::regex_search(lines[i], found, pattern)) {
            // Filled in only on a match, so a failed search leaves the caller's earlier match as
            // it was. The match points into the strings of lines, so lines must outlive it and
            // stay unchanged.
            if (match != nullptr) *match = found;
            return i;
        }
    }
    return lines.size();
}

TEST(DurableReplace, SyncsTheDataBeforeTheRenameAndTheFolderAfterIt) {
    if (!commandExists("strace")) GTEST_SKIP() << "strace is not installed";
    for (const NewFileKind& kind : kNewFileKinds) {
        SCOPED_TRACE(kind.label);
        // The log goes into a folder of its own, apart from the one where the program works.
        TempDir dir, trace;
        writeBytes(dir.file("game.lvt"), gameTape());
        writeText(dir.file("Project.asm"), kEarlierListing);
        const std::string log = trace.file("calls");
        // The shell replaces itself with strace, which starts the program given as $0 with its
        // arguments. The exit status seen here is then that of the program.
        RunResult result = runProgramAfter(
            // The leak checker of a sanitized program cannot work under ptrace.
            kind.prelude + "\nexport ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"" +
                "\nexec strace -o '" + log + "' -e trace=open,openat,fsync,fdatasync,linkat,rename,renameat,renameat2,close \"$0\" \"$@\"",
            stdProgram(), {"game.lvt"}, dir.path());
        // Some containers forbid tracing. strace then fails with a message that mentions PTRACE,
        // and that is a reason to skip, not a failure of the program.
        if (result.exitStatus != 0 && result.standardError.find("PTRACE") != std::string::npos)
            GTEST_SKIP() << "strace cannot trace here: " << result.standardError;
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), gameListing(kBothPrograms[0])));

        const std::vector<std::string> calls = linesOf(log);
        std::smatch match;
        // Matches a successful open of either kind: with O_TMPFILE, or with the temporary name.
        // The third group is the descriptor, so a line that ends in "= 4" gives "4". A failed open
        // ends in -1 and an error text and does not match.
        const std::size_t created =
            findLine(calls, 0, std::regex(R"(open(at)?\(.*(O_TMPFILE|"Project\.asm\.tapelist-[A-Za-z0-9]{6}").* = (\d+)$)"), &match);
        ASSERT_LT(created, calls.size()) << "the new file is never opened";
        // Copied out now, because match is used again for the folder below.
        const std::string fd = match[3];
        // In this pattern " +" stands for one or more spaces, as strace pads the text before the
        // equals sign. Either fsync or fdatasync of the new file's descriptor will do.
        const std::size_t synced = findLine(calls, created, std::regex("^f(data)?sync\\(" + fd + "\\) += 0"));
        // Any of the three rename calls is accepted, from the temporary name to Project.asm, and
        // only with the result 0.
        const std::size_t renamed =
            findLine(calls, created, std::regex(R"(^rename(at2?)?\(.*"Project\.asm\.tapelist-[A-Za-z0-9]{6}".*"Project\.asm".* = 0)"));
        // Searched from the rename on, so an open of the folder before it does not count. The
        // folder is "." because Project.asm is given without one.
        const std::size_t folderOpened =
            findLine(calls, renamed, std::regex(R"(^open(at)?\(.*"\.", O_RDONLY.*O_DIRECTORY.* = (\d+)$)"), &match);
        ASSERT_LT(folderOpened, calls.size()) << "the folder is never opened after the rename";
        const std::size_t folderSynced = findLine(calls, folderOpened, std::regex("^fsync\\(" + match[2].str() + "\\) += 0"));
        // If the data was not synced at all, synced is calls.size(), which is not less than
        // renamed, so this fails as well.
        EXPECT_LT(synced, renamed) << "the data is not synced before the rename";
        EXPECT_LT(renamed, calls.size()) << "no rename of the new file over Project.asm";
        EXPECT_LT(folderSynced, calls.size()) << "the folder is not synced after the rename";
        // An unnamed file first gets its temporary name by linkat from /proc/self/fd, and the
        // rename follows. The order must be sync, link, rename, so that no name ever leads to data
        // not yet on the disk.
        if (std::string(kind.label) == "unnamed") {
            const std::size_t linked = findLine(calls, created, std::regex(R"(^linkat\(.*"/proc/self/fd/)" + fd + R"(".* = 0)"));
            EXPECT_LT(synced, linked) << "the unnamed file is named before its data is synced";
            EXPECT_LT(linked, renamed);
        }
    }
}

// The site of --html: every file synced before it is closed, the new
// folder after the last of them, then swapped with the old site in one
// step, and the folder holding both synced after the swap, before the old
// site is removed.
TEST(DurableReplace, SyncsTheSiteFilesAndFolderBeforeTheSwapAndTheParentAfterIt) {
    if (!commandExists("strace")) GTEST_SKIP() << "strace is not installed";
    TempDir dir, trace;
    writeBytes(dir.file("game.lvt"), gameTape());
    // An old site is needed for there to be a swap at all, and old.html marks it: the file must be
    // gone afterwards, and its removal is looked for in the log.
    std::filesystem::create_directory(dir.file("site"));
    writeText(dir.file("site/old.html"), "old\n");
    const std::string log = trace.file("calls");
    RunResult result = runProgramAfter(
        "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\""
        "\nexec strace -o '" + log + "' -e trace=open,openat,fsync,fdatasync,rename,renameat,renameat2,close,unlink,unlinkat \"$0\" \"$@\"",
        stdProgram(), {"--html", "site", "game.lvt"}, dir.path());
    if (result.exitStatus != 0 && result.standardError.find("PTRACE") != std::string::npos)
        GTEST_SKIP() << "strace cannot trace here: " << result.standardError;
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(std::filesystem::exists(dir.file("site/index.html")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("site/old.html")));

    const std::vector<std::string> calls = linesOf(log);
    // The patterns below expect absolute paths with symbolic links resolved, so the temporary
    // folder's path is brought to that form first.
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    const std::string newFolder = folder + "/.site.tapelist-new-1";
    // Puts a backslash before each character that has a meaning in a pattern, so that a path
    // matches only itself: "/tmp/a.b" becomes "/tmp/a\.b". In the replacement text, $& stands for
    // the character found.
    auto quotedPattern = [](const std::string& path) { return std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"); };
    // RENAME_EXCHANGE swaps the two names in one step, so the name site always leads to a whole
    // site, the old or the new.
    const std::size_t swapped = findLine(
        calls, 0, std::regex("^renameat2\\(AT_FDCWD, \"" + quotedPattern(newFolder) + "\", AT_FDCWD, \"" +
                             quotedPattern(folder + "/site") + "\", RENAME_EXCHANGE\\) = 0"));
    ASSERT_LT(swapped, calls.size()) << "the new site is not swapped with the old one in one step";

    // Each file of the new folder: synced, then closed, before the swap.
    int files = 0;
    std::size_t lastFileSynced = 0;
    // The first group is the file's name within the new folder, the second its descriptor.
    const std::regex fileOpened("^openat\\(AT_FDCWD, \"" + quotedPattern(newFolder) + "/([^\"]+)\", O_WRONLY\\|O_CREAT.* = (\\d+)$");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        std::smatch match;
        if (!std::regex_search(calls[i], match, fileOpened)) continue;
        ++files;
        const std::string fd = match[2];
        // Descriptor numbers are used again once closed, so both searches start at this open. With
        // the open at 10, fsync(5) at 12 and close(5) at 13, the check is 12 < 13. If this file
        // were not synced, the search could find only a later file's fsync, which comes after this
        // close, and the check would fail.
        const std::size_t synced = findLine(calls, i, std::regex("^fsync\\(" + fd + "\\) += 0"));
        const std::size_t closed = findLine(calls, i, std::regex("^close\\(" + fd + "\\) += 0"));
        EXPECT_LT(synced, closed) << match[1] << " is not synced before it is closed";
        EXPECT_LT(closed, swapped) << match[1];
        // Keeps the latest of the syncs, because the folder's own sync must come after all of
        // them.
        lastFileSynced = std::max(lastFileSynced, synced);
    }
    // Without this the loop would pass when the pattern matched no line at all.
    EXPECT_GE(files, 2) << "the new site's files are not seen";

    std::smatch match;
    // Starts at the last file's sync, since an earlier sync of the folder might not cover every
    // file in it.
    const std::size_t newOpened = findLine(
        calls, lastFileSynced, std::regex("^openat\\(AT_FDCWD, \"" + quotedPattern(newFolder) + "\", O_RDONLY.*O_DIRECTORY.* = (\\d+)$"), &match);
    ASSERT_LT(newOpened, calls.size()) << "the new folder is not opened after its files are synced";
    const std::size_t newSynced = findLine(calls, newOpened, std::regex("^fsync\\(" + match[1].str() + "\\) += 0"));
    EXPECT_LT(newSynced, swapped) << "the new folder is not synced before the swap";

    // Looked for after the swap, because a sync made before it would not cover the exchanged
    // names.
    const std::size_t parentOpened = findLine(
        calls, swapped, std::regex("^openat\\(AT_FDCWD, \"" + quotedPattern(folder) + "\", O_RDONLY.*O_DIRECTORY.* = (\\d+)$"), &match);
    ASSERT_LT(parentOpened, calls.size()) << "the folder holding the site is not opened after the swap";
    const std::size_t parentSynced = findLine(calls, parentOpened, std::regex("^fsync\\(" + match[1].str() + "\\) += 0"));
    ASSERT_LT(parentSynced, calls.size()) << "the folder holding the site is not synced after the swap";
    // After the swap the old files lie under the other folder name, so the pattern asks for
    // old.html in any folder.
    const std::size_t oldRemoved = findLine(calls, swapped, std::regex("^unlinkat?\\(.*old\\.html\".* = 0"));
    ASSERT_LT(oldRemoved, calls.size()) << "the old site is not removed";
    // If the old site were removed first, a power cut could undo the swap and leave the name site
    // leading to a folder already emptied.
    EXPECT_LT(parentSynced, oldRemoved) << "the old site is removed before the swap is durable";
}

}  // namespace
}  // namespace tapelist::testing
