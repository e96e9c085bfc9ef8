// The outputs of a run on the real programs: every case where an output
// would reach the tape, a control file read in the run or another output
// is refused before anything is written; a failure of one output leaves
// every old file as it was; FIFOs, devices and standard output are written
// in place; long names work. Each case gives the exit status, the message
// and every file left afterwards with its contents.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "pipeline.h"
#include "run_checks.h"

namespace tapelist::testing {
namespace {

const std::string kOldListing = "old listing\r\n";
const std::string kOldOutput = "old output\r\n";
const std::string kControl = "# names\nl 4000 Main\n";
const std::string kIncluded = "# more names\nl 4001 More\n";

// What a file must hold afterwards. The listing and the control file of
// the demo tape stand for the new bytes of a run.
const std::string kNewListing = "<the new listing>";
const std::string kNewControl = "<the new control file>";

struct OutputCase {
    const char* label;
    std::string prelude;                 // shell commands before the run (standard output)
    std::vector<std::string> arguments;  // demo.lvt is the tape
    int exitStatus;
    std::string message;                 // after "tapelist-std: "; "" for none
    std::vector<std::pair<std::string, std::string>> left;  // every regular file afterwards
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.label; }

// Each case starts from these files: symbolic links to x.asm and inc.ctl,
// a hard link to x.asm, and a socket.
void prepare(const TempDir& dir) {
    writeBytes(dir.file("demo.lvt"), demoTape());
    writeText(dir.file("Project.asm"), kOldListing);
    writeText(dir.file("x.asm"), kOldOutput);
    writeText(dir.file("my.ctl"), kControl + "include inc.ctl\n");
    writeText(dir.file("inc.ctl"), kIncluded);
    std::filesystem::create_symlink("x.asm", dir.file("link.asm"));
    std::filesystem::create_symlink("inc.ctl", dir.file("inc.link"));
    std::filesystem::create_hard_link(dir.file("x.asm"), dir.file("hard.asm"));
}

const std::vector<std::pair<std::string, std::string>> kUntouched = {
    {"Project.asm", kOldListing}, {"demo.lvt", "<the tape>"}, {"hard.asm", kOldOutput},
    {"inc.ctl", kIncluded},       {"my.ctl", kControl + "include inc.ctl\n"}, {"x.asm", kOldOutput}};

std::vector<std::pair<std::string, std::string>> untouchedAnd(std::vector<std::pair<std::string, std::string>> changed) {
    std::vector<std::pair<std::string, std::string>> left = kUntouched;
    for (const auto& file : changed) {
        // Not a structured binding: clang before 16 captures none in a lambda.
        auto at = std::find_if(left.begin(), left.end(), [&](const auto& entry) { return entry.first == file.first; });
        if (at != left.end()) at->second = file.second;
        else left.emplace_back(file.first, file.second);
    }
    std::sort(left.begin(), left.end());
    return left;
}

const OutputCase kOutputCases[] = {
    {"SameNameTwice", "", {"-o", "x.asm", "--write-control", "x.asm", "demo.lvt"}, 1,
     "cannot write both 'x.asm' and 'x.asm': they are the same file", kUntouched},
    {"SameFileThroughASymbolicLink", "", {"-o", "x.asm", "--write-control", "link.asm", "demo.lvt"}, 1,
     "cannot write both 'x.asm' and 'link.asm': they are the same file", kUntouched},
    {"SameFileThroughAHardLink", "", {"-o", "hard.asm", "--write-control", "x.asm", "demo.lvt"}, 1,
     "cannot write both 'hard.asm' and 'x.asm': they are the same file", kUntouched},
    {"SameNewFile", "", {"-o", "new.asm", "--write-control", "./new.asm", "demo.lvt"}, 1,
     "cannot write both 'new.asm' and './new.asm': they are the same file", kUntouched},
    {"ListingOverTheControlFile", "", {"-c", "my.ctl", "-o", "my.ctl", "demo.lvt"}, 1,
     "cannot replace 'my.ctl': it is the control file 'my.ctl' read in this run", kUntouched},
    {"ControlOverAnIncludedFile", "", {"-c", "my.ctl", "--write-control", "inc.ctl", "demo.lvt"}, 1,
     "cannot replace 'inc.ctl': it is the control file 'inc.ctl' read in this run", kUntouched},
    {"ProjectAsmReadAsControlFile", "cp inc.ctl Project.asm", {"-c", "Project.asm", "demo.lvt"}, 1,
     "cannot replace 'Project.asm': it is the control file 'Project.asm' read in this run",
     untouchedAnd({{"Project.asm", kIncluded}})},
    {"ListingThroughALinkToAnIncludedFile", "", {"-c", "my.ctl", "-o", "inc.link", "demo.lvt"}, 1,
     "cannot replace 'inc.link': it is the control file 'inc.ctl' read in this run", kUntouched},
    {"ControlOverTheTape", "", {"--write-control", "demo.lvt", "demo.lvt"}, 1,
     "cannot replace 'demo.lvt': it is the tape being listed", kUntouched},
    {"StandardOutputAppendedToTheTape", "exec >> demo.lvt", {"-o", "-", "demo.lvt"}, 1,
     "cannot write standard output: it is the tape being listed", kUntouched},
    {"StandardOutputAppendedToTheControlFile", "exec >> inc.ctl", {"-c", "my.ctl", "-o", "-", "demo.lvt"}, 1,
     "cannot write standard output: it is the control file 'inc.ctl' read in this run", kUntouched},
    {"StandardOutputIsTheOtherOutput", "exec > x.asm", {"-o", "x.asm", "--write-control", "-", "demo.lvt"}, 1,
     "cannot write both 'x.asm' and standard output: they are the same file", untouchedAnd({{"x.asm", ""}, {"hard.asm", ""}})},
    {"ControlFileInAMissingFolder", "", {"--write-control", "nodir/x.ctl", "demo.lvt"}, 1,
     "cannot create 'nodir/x.ctl': No such file or directory", kUntouched},
    {"ControlFileOnAFullDevice", "", {"--write-control", "/dev/full", "demo.lvt"}, 1,
     "cannot write '/dev/full': No space left on device", kUntouched},
    {"ListingOnAFullDevice", "", {"-o", "/dev/full", "--write-control", "x.asm", "demo.lvt"}, 1,
     "cannot write '/dev/full': No space left on device", kUntouched},
    {"BothWritten", "", {"-o", "x.asm", "--write-control", "new.ctl", "demo.lvt"}, 0, "",
     untouchedAnd({{"x.asm", kNewListing}, {"new.ctl", kNewControl}})},
    {"ListingToNull", "", {"-o", "/dev/null", "--write-control", "/dev/null", "demo.lvt"}, 0, "", kUntouched},
    {"ListingToTheSocket", "", {"-o", "sock", "demo.lvt"}, 1, "cannot write 'sock': No such device or address",
     kUntouched},
};

// Every regular file of the folder and what it holds, the tape as
// "<the tape>" when it is unchanged and the new files as their markers.
std::vector<std::pair<std::string, std::string>> filesLeft(const TempDir& dir, const std::string& listing,
                                                          const std::string& control) {
    std::vector<std::pair<std::string, std::string>> left;
    for (const std::string& name : dir.entries()) {
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(name)))) continue;
        std::string text = fileText(dir.file(name));
        if (name == "demo.lvt" && readBytes(dir.file(name)) == demoTape()) text = "<the tape>";
        if (text == listing) text = kNewListing;
        if (text == control) text = kNewControl;
        left.emplace_back(name, text);
    }
    return left;
}

std::string described(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string text;
    for (const auto& [name, contents] : files)
        text += name + " (" + std::to_string(contents.size()) + " bytes): " + contents.substr(0, 40) + "\n";
    return text;
}

// A socket in the folder, as a server would leave it.
void makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

class RunOutputs : public ::testing::TestWithParam<OutputCase> {};

TEST_P(RunOutputs, AreCheckedMadeAndPutInPlaceTogether) {
    const OutputCase& c = GetParam();
    const ProgramUnderTest& program = kBothPrograms[0];
    TempDir reference;
    writeBytes(reference.file("demo.lvt"), demoTape());
    ASSERT_EQ(runProgram(program.path(), {"--write-control", "demo.ctl", "demo.lvt"}, reference.path()).exitStatus, 0);
    const std::string listing = fileText(reference.file("Project.asm"));
    const std::string control = fileText(reference.file("demo.ctl"));

    TempDir dir;
    prepare(dir);
    makeSocket(dir.file("sock"));
    const RunResult result = runProgramAfter(c.prelude, program.path(), c.arguments, dir.path());
    EXPECT_EQ(result.exitStatus, c.exitStatus);
    EXPECT_EQ(result.standardError, c.message.empty() ? "" : failureLine(program, c.message));
    const auto left = filesLeft(dir, listing, control);
    EXPECT_EQ(left, c.left) << described(left);
    // No other name: the links and the socket stay what they were.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.asm")));
    EXPECT_TRUE(std::filesystem::is_socket(dir.file("sock")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("inc.link")));
    EXPECT_EQ(dir.entries().size(), c.left.size() + 3);
    // The devices written stay the system's devices.
    for (const char* device : {"/dev/null", "/dev/full"})
        EXPECT_TRUE(std::filesystem::is_character_file(device)) << device << " is no longer a device: a run replaced it";
}

INSTANTIATE_TEST_SUITE_P(Cases, RunOutputs, ::testing::ValuesIn(kOutputCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.label); });

// A FIFO is written in place, as `cat > fifo` writes it: the reader gets
// the whole listing and the FIFO stays a FIFO.
TEST(RunOutputsInPlace, AFifoGetsTheListing) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir dir;
        writeBytes(dir.file("demo.lvt"), demoTape());
        ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
        std::string received;
        std::thread reader([&] {
            std::ifstream fifo(dir.file("fifo"), std::ios::binary);
            received.assign(std::istreambuf_iterator<char>(fifo), std::istreambuf_iterator<char>());
        });
        const RunResult result = runProgram(program.path(), {"-o", "fifo", "demo.lvt"}, dir.path());
        reader.join();
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(received, listTape(demoTape(), program.dialect, "", "demo.lvt"));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"demo.lvt", "fifo"}));
        struct stat info {};
        ASSERT_EQ(::stat(dir.file("fifo").c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
}

// -o /dev/stdout and -o - into a pipe, and both outputs to standard
// output one after the other.
TEST(RunOutputsInPlace, StandardOutputInAPipe) {
    // The run's status through the pipe, which takes cat's.
    const std::string piped = "s=$( { { \"$0\" \"$@\"; echo $? >&3; } | cat >&4; } 3>&1 ) 4>&1; exit $s";
    const std::string listing = listTape(demoTape(), kKr580Dialect, "", "demo.lvt");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-o", "/dev/stdout", "demo.lvt"}, {"-o", "-", "demo.lvt"}}) {
        TempDir dir;
        writeBytes(dir.file("demo.lvt"), demoTape());
        const RunResult result = runProgramAfter(piped, stdProgram(), arguments, dir.path());
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        EXPECT_TRUE(sameText(result.standardOutput, listing));
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"demo.lvt"});
    }
    TempDir dir;
    writeBytes(dir.file("demo.lvt"), demoTape());
    const RunResult both = runProgramAfter(piped, stdProgram(), {"-o", "-", "--write-control", "-", "demo.lvt"}, dir.path());
    EXPECT_EQ(both.exitStatus, 0) << both.standardError;
    EXPECT_TRUE(both.standardOutput.starts_with(listing));
    EXPECT_TRUE(both.standardOutput.substr(listing.size()).starts_with("#")) << both.standardOutput.substr(listing.size(), 80);
}

// A name of up to 255 bytes, as long as the file system allows, works as
// the listing's, and the new file's temporary name fits beside it.
TEST(RunOutputsLongNames, UpToTheLongestNameTheFolderTakes) {
    const std::string listing = listTape(demoTape(), kKr580Dialect, "", "demo.lvt");
    for (std::size_t length : {240u, 248u, 249u, 250u, 252u, 254u, 255u}) {
        for (const NewFileKind& kind : kNewFileKinds) {
            SCOPED_TRACE(std::to_string(length) + ", " + kind.label);
            TempDir dir;
            writeBytes(dir.file("demo.lvt"), demoTape());
            const std::string name(length, 'n');
            writeText(dir.file(name), kOldOutput);
            const RunResult result = runProgramAfter(kind.prelude, stdProgram(), {"-o", name, "demo.lvt"}, dir.path());
            EXPECT_EQ(result.exitStatus, 0) << result.standardError;
            EXPECT_TRUE(sameText(fileText(dir.file(name)), listing));
            EXPECT_EQ(dir.entries(), (std::vector<std::string>{"demo.lvt", name}));
        }
    }
}

}  // namespace
}  // namespace tapelist::testing
