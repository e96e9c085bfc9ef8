// A run ended by a signal leaves the earlier Project.asm as it was (or the
// complete new one, when the signal came after the rename) and no new file,
// and ends with the signal's status. SIGKILL cannot be handled: on Linux
// the new file has no name until it is complete, and a SIGKILL in the short
// time between its name and the rename leaves that name, which the next
// run for the same file removes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "pipeline.h"
#include "run_checks.h"

extern char** environ;

namespace tapelist::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kEarlierListing = "earlier listing\r\nend_:\r\n";

// The temporary name of a new Project.asm.
const std::regex kTemporaryName(R"(Project\.asm\.tapelist-[A-Za-z0-9]{6})");

struct SignalName {
    int number;
    const char* name;
};

const SignalName kHandledSignals[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};

// A started program, with the signals it may be sent at their defaults
// (a test run in the background starts with SIGINT and SIGQUIT ignored)
// and no core file for SIGQUIT.
class StartedRun {
public:
    StartedRun(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
               const std::vector<std::string>& settings) {
        std::vector<std::string> words{"/bin/sh", "-c", "ulimit -c 0; exec \"$0\" \"$@\"", program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        // The settings take the place of the same names in the environment.
        std::vector<std::string> environment(settings);
        auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=') + 1); };
        for (char** e = environ; *e != nullptr; ++e)
            if (std::none_of(settings.begin(), settings.end(),
                             [&](const std::string& s) { return nameOf(s) == nameOf(*e); }))
                environment.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults, none;
        sigemptyset(&defaults);
        sigemptyset(&none);
        for (const SignalName& s : kHandledSignals) sigaddset(&defaults, s.number);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        const int rc = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) throw std::runtime_error("cannot start " + program);
    }
    ~StartedRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    StartedRun(const StartedRun&) = delete;
    StartedRun& operator=(const StartedRun&) = delete;

    void signal(int number) const { ::kill(pid_, number); }
    // The status of waitpid.
    int wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_ = 0;
};

std::vector<std::string> shimSettings(bool named, const std::string& pauseMark,
                                      const std::string& pause = "TAPELIST_SHIM_FSYNC_PAUSE_MS") {
    std::vector<std::string> settings{"LD_PRELOAD=" TAPELIST_FILE_CALL_SHIM, pause + "=20000",
                                      "TAPELIST_SHIM_PAUSE_MARK=" + pauseMark};
    if (named) settings.push_back("TAPELIST_SHIM_NO_UNNAMED=1");
    const char* asan = std::getenv("ASAN_OPTIONS");
    settings.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                       "verify_asan_link_order=0");
    return settings;
}

bool waitFor(const std::string& path, Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (!std::filesystem::exists(path)) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::string describe(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Every signal while the complete new file waits to be synced: held there
// by the shim, the run has written all of the listing, and in the named
// case the file is there to be seen.
TEST(InterruptedRun, RemovesTheNewFileAndEndsWithTheSignal) {
    std::vector<SignalName> signals(std::begin(kHandledSignals), std::end(kHandledSignals));
    for (bool named : {false, true}) {
        for (const ProgramUnderTest& program : kBothPrograms) {
            std::vector<SignalName> sent = signals;
            if (!named) sent.push_back({SIGKILL, "SIGKILL"});
            for (const SignalName& s : sent) {
                SCOPED_TRACE(std::string(program.name) + (named ? ", named, " : ", unnamed, ") + s.name);
                TempDir dir, marks;
                writeBytes(dir.file("big.lvt"), largeTape());
                writeText(dir.file("Project.asm"), kEarlierListing);
                const std::string mark = marks.file("paused");

                StartedRun run(program.path(), {"big.lvt", "/abc"}, dir.path(), shimSettings(named, mark));
                ASSERT_TRUE(waitFor(mark, 30s)) << "the run never reached the sync";
                const std::vector<std::string> during = dir.entries();
                EXPECT_EQ(during.size(), named ? 3u : 2u);  // the named new file is there
                run.signal(s.number);
                const int status = run.wait();

                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == s.number) << describe(status);
                EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "big.lvt"}));
                EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
            }
        }
    }
}

// The new files complete and named, the run held in its first rename:
// SIGKILL leaves each new file under its temporary name (the listing's and
// the control file's), beside the old files as they were, and the next run
// for the same outputs removes them. SIGTERM waits until every output is in
// place, then ends the run.
struct OutputSet {
    const char* label;
    std::vector<std::string> options;
    std::vector<std::string> outputs;  // the files the run writes
};

const OutputSet kOutputSets[] = {
    {"Listing", {}, {"Project.asm"}},
    {"Output", {"-o", "out.asm"}, {"out.asm"}},
    {"OutputAndControl", {"-o", "out.asm", "--write-control", "out.ctl"}, {"out.asm", "out.ctl"}},
    {"ListingAndControl", {"--write-control", "out.ctl"}, {"Project.asm", "out.ctl"}},
};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(InterruptedRun, BetweenTheNamesAndTheRenamesLeavesWhatTheNextRunRemoves) {
    for (const OutputSet& set : kOutputSets) {
        std::vector<std::string> arguments = set.options;
        arguments.insert(arguments.end(), {"big.lvt", "/abc"});
        // What a whole run writes.
        TempDir reference;
        writeBytes(reference.file("big.lvt"), largeTape());
        StartedRun whole(stdProgram(), arguments, reference.path(), {});
        ASSERT_EQ(whole.wait(), 0);
        std::vector<std::string> finalNames{"big.lvt"};
        for (const std::string& output : set.outputs) finalNames.push_back(output);
        finalNames = sorted(finalNames);

        for (bool named : {false, true}) {
            for (const SignalName& s : {SignalName{SIGKILL, "SIGKILL"}, SignalName{SIGTERM, "SIGTERM"}}) {
                SCOPED_TRACE(std::string(set.label) + (named ? ", named, " : ", unnamed, ") + s.name);
                TempDir dir, marks;
                writeBytes(dir.file("big.lvt"), largeTape());
                for (const std::string& output : set.outputs) writeText(dir.file(output), kEarlierListing);
                const std::string mark = marks.file("paused");
                std::vector<std::string> settings = shimSettings(named, mark, "TAPELIST_SHIM_RENAME_PAUSE_MS");
                settings.push_back("TAPELIST_SHIM_RESUME_MARK=" + marks.file("resume"));
                StartedRun run(stdProgram(), arguments, dir.path(), settings);
                ASSERT_TRUE(waitFor(mark, 30s)) << "the run never reached the rename";

                // Each output's new file, whole, under its temporary name.
                std::vector<std::string> temporaries;
                for (const std::string& name : dir.entries()) {
                    if (std::find(finalNames.begin(), finalNames.end(), name) != finalNames.end()) continue;
                    temporaries.push_back(name);
                    const std::string output = name.substr(0, name.find(".tapelist-"));
                    EXPECT_TRUE(std::regex_match(name, std::regex(std::regex_replace(output, std::regex(R"(\.)"), R"(\.)") +
                                                                  R"(\.tapelist-[A-Za-z0-9]{6})")))
                        << name;
                    EXPECT_EQ(fileText(dir.file(name)), fileText(reference.file(output))) << name;
                }
                EXPECT_EQ(temporaries.size(), set.outputs.size());

                run.signal(s.number);
                writeText(marks.file("resume"), "");
                const int status = run.wait();
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == s.number) << describe(status);
                const bool killed = s.number == SIGKILL;
                for (const std::string& output : set.outputs)
                    EXPECT_EQ(fileText(dir.file(output)), killed ? kEarlierListing : fileText(reference.file(output)));
                std::vector<std::string> left = finalNames;
                if (killed) left.insert(left.end(), temporaries.begin(), temporaries.end());
                EXPECT_EQ(dir.entries(), sorted(left));

                StartedRun next(stdProgram(), arguments, dir.path(), {});
                EXPECT_EQ(next.wait(), 0);
                EXPECT_EQ(dir.entries(), finalNames);
                for (const std::string& output : set.outputs)
                    EXPECT_EQ(fileText(dir.file(output)), fileText(reference.file(output))) << output;
            }
        }
    }
}

// A run that still lives holds its new file: a second run for the same
// listing meanwhile leaves it alone, and the first puts it in place.
TEST(InterruptedRun, TheNextRunLeavesTheNewFileOfARunThatLives) {
    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        TempDir dir, marks;
        writeBytes(dir.file("big.lvt"), largeTape());
        writeText(dir.file("Project.asm"), kEarlierListing);
        const std::string mark = marks.file("paused");
        std::vector<std::string> settings = shimSettings(named, mark, "TAPELIST_SHIM_RENAME_PAUSE_MS");
        settings.push_back("TAPELIST_SHIM_RESUME_MARK=" + marks.file("resume"));
        StartedRun held(stdProgram(), {"big.lvt"}, dir.path(), settings);
        ASSERT_TRUE(waitFor(mark, 30s)) << "the run never reached the rename";
        const std::vector<std::string> during = dir.entries();
        ASSERT_EQ(during.size(), 3u);

        StartedRun second(stdProgram(), {"big.lvt"}, dir.path(), {});
        EXPECT_EQ(second.wait(), 0);
        EXPECT_EQ(dir.entries(), during);
        EXPECT_EQ(fileText(dir.file("Project.asm")), listTape(largeTape(), kKr580Dialect, "", "big.lvt"));

        writeText(marks.file("resume"), "");
        EXPECT_EQ(held.wait(), 0);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "big.lvt"}));
    }
}

// Signals at random points of runs on a 64 KiB tape under /ABC (a listing
// of about 5.5 MB): before, while and after the listing is written. The
// points come from a seeded generator, spread over the time a run takes
// here; every outcome a point can have is judged, so the verdict does not
// depend on where a signal lands. Four directories take the runs in turn,
// to keep the whole test short.
TEST(InterruptedRun, AtRandomPointsLeavesTheOldListingOrTheWholeNewOne) {
    TapeSpec spec;
    spec.start = 0x0000;
    spec.end = 0xFFFF;
    spec.run = 0x0000;
    spec.body.resize(0x10000);
    std::mt19937 random(15);
    for (std::uint8_t& byte : spec.body) byte = static_cast<std::uint8_t>(random());
    const std::vector<std::uint8_t> tape = makeTape(spec);
    const std::string newListing = listTape(tape, kKr580Dialect, "/ABC", "big.lvt");

    constexpr int kWorkers = 4;
    std::vector<std::unique_ptr<TempDir>> dirs;
    for (int i = 0; i < kWorkers; ++i) {
        dirs.push_back(std::make_unique<TempDir>());
        writeBytes(dirs.back()->file("big.lvt"), tape);
    }

    // How long a whole run takes here: the signals are spread over it.
    std::vector<Clock::duration> times;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        StartedRun run(stdProgram(), {"big.lvt", "/ABC"}, dirs[0]->path(), {});
        ASSERT_EQ(run.wait(), 0);
        times.push_back(Clock::now() - start);
    }
    std::sort(times.begin(), times.end());
    const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(times[2] * 5 / 4);

    std::vector<std::string> namedSettings{"LD_PRELOAD=" TAPELIST_FILE_CALL_SHIM, "TAPELIST_SHIM_NO_UNNAMED=1"};
    const char* asan = std::getenv("ASAN_OPTIONS");
    namedSettings.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                            "verify_asan_link_order=0");

    // Each kind of new file with each signal, 30 times, at random delays.
    struct Job {
        bool named;
        SignalName signal;
        std::chrono::microseconds delay;
    };
    std::vector<Job> jobs;
    for (bool named : {false, true}) {
        std::vector<SignalName> sent(std::begin(kHandledSignals), std::end(kHandledSignals));
        if (!named) sent.push_back({SIGKILL, "SIGKILL"});
        for (const SignalName& s : sent)
            for (int i = 0; i < 30; ++i)
                jobs.push_back({named, s, std::chrono::microseconds(random() % (spread.count() + 1))});
    }
    std::shuffle(jobs.begin(), jobs.end(), random);

    std::mutex lock;
    std::vector<std::string> faults;
    std::map<std::string, int> killed;  // runs ended by the signal, by kind and signal
    int leftForTheNextRun = 0;          // SIGKILLs between the name and the rename
    std::atomic<std::size_t> next{0};
    auto work = [&](const TempDir& dir) {
        const std::string listing = dir.file("Project.asm");
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            const Job& job = jobs[j];
            const std::string what = std::string(job.named ? "named, " : "unnamed, ") + job.signal.name +
                                     " after " + std::to_string(job.delay.count()) + " us: ";
            writeText(listing, kEarlierListing);
            StartedRun run(stdProgram(), {"big.lvt", "/ABC"}, dir.path(),
                           job.named ? namedSettings : std::vector<std::string>{});
            std::this_thread::sleep_for(job.delay);
            run.signal(job.signal.number);
            const int status = run.wait();

            const bool signalled = WIFSIGNALED(status) && WTERMSIG(status) == job.signal.number;
            const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            std::string fault;
            if (!signalled && !finished) fault = describe(status);
            // A SIGKILL between the name and the rename leaves the whole new
            // listing under its temporary name, and nothing else can be left.
            bool temporaryLeft = false;
            for (const std::string& name : dir.entries()) {
                if (name == "Project.asm" || name == "big.lvt") continue;
                if (job.signal.number == SIGKILL && !temporaryLeft && std::regex_match(name, kTemporaryName) &&
                    fileText(dir.file(name)) == newListing) {
                    temporaryLeft = true;
                    continue;
                }
                fault += " left " + name;
                std::filesystem::remove(dir.file(name));  // so that the next runs are judged alone
            }
            // A signal after the rename finds the new listing in place.
            const std::string left = fileText(listing);
            if (left != kEarlierListing && left != newListing)
                fault += " Project.asm of " + std::to_string(left.size()) + " bytes";
            if (temporaryLeft) {
                // The next run removes it.
                StartedRun next(stdProgram(), {"big.lvt", "/ABC"}, dir.path(), {});
                if (const int nextStatus = next.wait(); !WIFEXITED(nextStatus) || WEXITSTATUS(nextStatus) != 0)
                    fault += " the next run ended with " + describe(nextStatus);
                if (dir.entries() != std::vector<std::string>{"Project.asm", "big.lvt"})
                    fault += " the next run left " + std::to_string(dir.entries().size()) + " names";
            }
            std::lock_guard<std::mutex> held(lock);
            if (!fault.empty()) faults.push_back(what + fault);
            leftForTheNextRun += temporaryLeft;
            killed[std::string(job.named ? "named " : "unnamed ") + job.signal.name] += signalled;
        }
    };
    std::vector<std::thread> workers;
    for (const auto& dir : dirs) workers.emplace_back(work, std::cref(*dir));
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(faults, std::vector<std::string>{});
    RecordProperty("LeftForTheNextRun", leftForTheNextRun);
    EXPECT_EQ(killed.size(), 9u);
    for (const auto& [which, count] : killed) EXPECT_GT(count, 0) << which << ": no run was ended by the signal";
}

// The site of --html DIR is replaced whole as well. The old site is a
// folder with one page; the new one has index.html. Besides DIR a run may
// leave only ".DIR.tapelist-new-N" or "-old-N" folders, and only when
// SIGKILL ended it (with the new listing's temporary file); the next run
// removes them.
const std::string kOldPage = "<p>the old site</p>\n";
const std::regex kSiteLeftover(R"(\.site\.tapelist-(new|old)-[0-9]+)");

void writeOldSite(const TempDir& dir) {
    std::filesystem::create_directory(dir.file("site"));
    writeText(dir.file("site/old.html"), kOldPage);
}

// "old", "new", or what else the folder holds.
std::string siteState(const TempDir& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("site"), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    if (names == std::vector<std::string>{"old.html"} && fileText(dir.file("site/old.html")) == kOldPage) return "old";
    if (std::count(names.begin(), names.end(), "index.html") == 1 &&
        std::count(names.begin(), names.end(), "old.html") == 0 &&
        std::filesystem::file_size(dir.file("site/index.html")) > 0)
        return "new";
    std::string what = "site of";
    for (const std::string& name : names) what += " " + name;
    return what;
}

// The names beside the site and the tape other than Project.asm.
std::vector<std::string> othersBesideTheSite(const TempDir& dir) {
    std::vector<std::string> others;
    for (const std::string& name : dir.entries())
        if (name != "site" && name != "big.lvt" && name != "Project.asm") others.push_back(name);
    return others;
}

const std::vector<std::string> kSiteRun{"--html", "site", "big.lvt", "/abc"};

// Every signal while the site is being written, held at the sync of its
// first file: the handled ones remove the new folder and end the run with
// the signal; SIGKILL leaves the new folder, and the next run removes it.
TEST(InterruptedSite, HeldAtTheFirstSyncLeavesTheOldSite) {
    std::vector<SignalName> sent(std::begin(kHandledSignals), std::end(kHandledSignals));
    sent.push_back({SIGKILL, "SIGKILL"});
    for (const ProgramUnderTest& program : kBothPrograms) {
        for (const SignalName& s : sent) {
            SCOPED_TRACE(std::string(program.name) + ", " + s.name);
            TempDir dir, marks;
            writeBytes(dir.file("big.lvt"), largeTape());
            writeOldSite(dir);
            const std::string mark = marks.file("paused");

            StartedRun run(program.path(), kSiteRun, dir.path(), shimSettings(false, mark));
            ASSERT_TRUE(waitFor(mark, 30s)) << "the run never reached the sync";
            EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{".site.tapelist-new-1"});
            run.signal(s.number);
            const int status = run.wait();

            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == s.number) << describe(status);
            EXPECT_EQ(siteState(dir), "old");
            if (s.number == SIGKILL)
                EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{".site.tapelist-new-1"});
            else
                EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{});

            StartedRun next(program.path(), kSiteRun, dir.path(), {});
            EXPECT_EQ(next.wait(), 0);
            EXPECT_EQ(siteState(dir), "new");
            EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{});
        }
    }
}

// Held at the first rename, every output complete and synced: SIGKILL
// leaves the old site and the whole new one beside it, which the next run
// removes; SIGTERM waits until every output is in place, then ends the run
// with the new site in place and nothing beside it.
TEST(InterruptedSite, HeldAtTheFirstRenameLeavesOneWholeSite) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        for (const SignalName& s : {SignalName{SIGKILL, "SIGKILL"}, SignalName{SIGTERM, "SIGTERM"}}) {
            SCOPED_TRACE(std::string(program.name) + ", " + s.name);
            TempDir dir, marks;
            writeBytes(dir.file("big.lvt"), largeTape());
            writeOldSite(dir);
            const std::string mark = marks.file("paused");
            std::vector<std::string> settings = shimSettings(false, mark, "TAPELIST_SHIM_RENAME_PAUSE_MS");
            settings.push_back("TAPELIST_SHIM_RESUME_MARK=" + marks.file("resume"));

            StartedRun run(program.path(), kSiteRun, dir.path(), settings);
            ASSERT_TRUE(waitFor(mark, 30s)) << "the run never reached the rename";
            run.signal(s.number);
            writeText(marks.file("resume"), "");
            const int status = run.wait();

            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == s.number) << describe(status);
            if (s.number == SIGKILL) {
                EXPECT_EQ(siteState(dir), "old");
                // and the new listing under its temporary name
                const std::vector<std::string> others = othersBesideTheSite(dir);
                ASSERT_EQ(others.size(), 2u);
                EXPECT_EQ(others[0], ".site.tapelist-new-1");
                EXPECT_TRUE(std::regex_match(others[1], kTemporaryName)) << others[1];
                EXPECT_TRUE(std::filesystem::exists(dir.file(".site.tapelist-new-1/index.html")));
            } else {
                EXPECT_EQ(siteState(dir), "new");
                EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{});
            }
            StartedRun next(program.path(), kSiteRun, dir.path(), {});
            EXPECT_EQ(next.wait(), 0);
            EXPECT_EQ(siteState(dir), "new");
            EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{});
        }
    }
}

// What a run killed between the two renames of a system without a swap in
// one step leaves: the old site aside and no site. The next run that writes
// the site gives the old one its name back first, then replaces it; an old
// folder beside a site that exists is removed.
TEST(InterruptedSite, TheNextRunTakesCareOfAnOldSiteLeftAside) {
    for (bool siteThere : {false, true}) {
        SCOPED_TRACE(siteThere ? "beside a site" : "without a site");
        TempDir dir;
        writeBytes(dir.file("big.lvt"), largeTape());
        std::filesystem::create_directory(dir.file(".site.tapelist-old-1"));
        writeText(dir.file(".site.tapelist-old-1/old.html"), kOldPage);
        if (siteThere) writeOldSite(dir);
        StartedRun next(stdProgram(), kSiteRun, dir.path(), {});
        EXPECT_EQ(next.wait(), 0);
        EXPECT_EQ(siteState(dir), "new");
        EXPECT_EQ(othersBesideTheSite(dir), std::vector<std::string>{});
    }
}

// Signals at random points of runs that write a site: the site is the old
// one or the whole new one, and after the next run nothing else is there.
TEST(InterruptedSite, AtRandomPointsLeavesTheOldSiteOrTheWholeNewOne) {
    constexpr int kWorkers = 4;
    std::vector<std::unique_ptr<TempDir>> dirs;
    for (int i = 0; i < kWorkers; ++i) {
        dirs.push_back(std::make_unique<TempDir>());
        writeBytes(dirs.back()->file("big.lvt"), largeTape());
    }
    std::vector<Clock::duration> times;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        StartedRun run(stdProgram(), kSiteRun, dirs[0]->path(), {});
        ASSERT_EQ(run.wait(), 0);
        times.push_back(Clock::now() - start);
    }
    // The signals fall within the fastest of those runs, so that most come
    // before the end even when the runs get quicker as the machine calms.
    std::sort(times.begin(), times.end());
    const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(times[0]);

    struct Job {
        SignalName signal;
        std::chrono::microseconds delay;
    };
    std::mt19937 random(22);
    std::vector<Job> jobs;
    std::vector<SignalName> sent(std::begin(kHandledSignals), std::end(kHandledSignals));
    sent.push_back({SIGKILL, "SIGKILL"});
    for (const SignalName& s : sent)
        for (int i = 0; i < 20; ++i) jobs.push_back({s, std::chrono::microseconds(random() % (spread.count() + 1))});
    std::shuffle(jobs.begin(), jobs.end(), random);

    std::mutex lock;
    std::vector<std::string> faults;
    std::map<std::string, int> killed;
    std::atomic<std::size_t> next{0};
    auto work = [&](const TempDir& dir) {
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            const Job& job = jobs[j];
            const std::string what =
                std::string(job.signal.name) + " after " + std::to_string(job.delay.count()) + " us: ";
            std::error_code error;
            std::filesystem::remove_all(dir.file("site"), error);
            writeOldSite(dir);
            StartedRun run(stdProgram(), kSiteRun, dir.path(), {});
            std::this_thread::sleep_for(job.delay);
            run.signal(job.signal.number);
            const int status = run.wait();
            const bool signalled = WIFSIGNALED(status) && WTERMSIG(status) == job.signal.number;
            const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            std::string fault;
            if (!signalled && !finished) fault = describe(status);
            if (const std::string state = siteState(dir); state != "old" && state != "new") fault += " " + state;
            for (const std::string& name : othersBesideTheSite(dir))
                if (job.signal.number != SIGKILL ||
                    !(std::regex_match(name, kSiteLeftover) || std::regex_match(name, kTemporaryName)))
                    fault += " left " + name;
            StartedRun after(stdProgram(), kSiteRun, dir.path(), {});
            if (const int afterStatus = after.wait(); afterStatus != 0)
                fault += " the next run ended with " + describe(afterStatus);
            if (siteState(dir) != "new") fault += " the next run left " + siteState(dir);
            for (const std::string& name : othersBesideTheSite(dir)) {
                fault += " the next run left " + name;
                std::filesystem::remove_all(dir.file(name), error);
            }
            std::lock_guard<std::mutex> held(lock);
            if (!fault.empty()) faults.push_back(what + fault);
            killed[job.signal.name] += signalled;
        }
    };
    std::vector<std::thread> workers;
    for (const auto& dir : dirs) workers.emplace_back(work, std::cref(*dir));
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(killed.size(), 5u);
    for (const auto& [which, count] : killed) EXPECT_GT(count, 0) << which << ": no run was ended by the signal";
}

}  // namespace
}  // namespace tapelist::testing
