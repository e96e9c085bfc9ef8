// The round trip whatever the control file: every corpus tape, listed by
// each program under control files made up for it (random mixes of every
// directive), assembles back into the tape under each option word for
// assembling; and listing again under the control file a run wrote gives
// the same listing, on the whole corpus.
#include <gtest/gtest.h>

#include "control_generator.h"
#include "corpus.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// The corpus tapes whose start is not after their end (the others have no
// address a control file may name but start).
const std::vector<CorpusTape>& corpus() {
    static const std::vector<CorpusTape> tapes = [] {
        std::vector<CorpusTape> kept;
        for (CorpusTape& tape : roundTripCorpus()) {
            const std::vector<std::uint8_t> image = tapeImage(tape.bytes);
            if (image.size() > 22) kept.push_back(std::move(tape));
        }
        return kept;
    }();
    return tapes;
}

std::int32_t wordAt(const std::vector<std::uint8_t>& tape, std::size_t at) { return tape[at] | (tape[at + 1] << 8); }

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

constexpr int kControlFilesPerTape = 3;
// And as many more with the directives made for reading (n, d, e, l ; TEXT).
constexpr int kReadingControlFilesPerTape = 2;

// Control file `seed` of the tape: the first kControlFilesPerTape without
// the directives made for reading, the next ones with them.
GeneratedControl controlFile(std::int32_t start, std::int32_t end, std::size_t tape, int seed) {
    return generateControl(start, end, tape * 100 + static_cast<std::uint64_t>(seed), seed >= kControlFilesPerTape);
}

class GuidedRoundTrip : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {};

TEST_P(GuidedRoundTrip, AssemblesBackIntoTheTape) {
    ASSERT_TRUE(fasmFound());
    const CorpusTape& tape = corpus()[std::get<0>(GetParam())];
    const ListingProgram& program = kListingPrograms[std::get<1>(GetParam())];
    const std::int32_t start = wordAt(tape.bytes, 16), end = wordAt(tape.bytes, 18);
    for (int seed = 0; seed < kControlFilesPerTape + kReadingControlFilesPerTape; ++seed) {
        const GeneratedControl control = controlFile(start, end, std::get<0>(GetParam()), seed);
        SCOPED_TRACE("control file:\n" + control.main + "part.ctl:\n" + control.included);
        for (const std::string word : {"", "/L", "/W", "/LW"}) {
            SCOPED_TRACE("option word '" + word + "'");
            TempDir dir;
            writeBytes(dir.file("tape.lvt"), tape.bytes);
            writeText(dir.file("game.ctl"), control.main);
            writeText(dir.file("part.ctl"), control.included);
            const ListedAssembly result = listAndAssemble(dir.path(), program, {"-c", "game.ctl"}, word);
            ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
            ASSERT_TRUE(result.assembly.succeeded) << result.assembly.messages;
            EXPECT_TRUE(sameBytes(result.assembly.bytes, tapeImage(tape.bytes)));
        }
    }
}

// Without and with a made-up control file: the control file a run writes
// lists the tape again byte for byte, plain and annotated; without one it
// describes the whole listing itself, with one it includes the given file.
// Written over the given file, that file lists the same again, and a
// second run over it changes no byte of it.
TEST_P(GuidedRoundTrip, AWrittenControlFileListsTheSameAgain) {
    const CorpusTape& tape = corpus()[std::get<0>(GetParam())];
    const ListingProgram& program = kListingPrograms[std::get<1>(GetParam())];
    const std::int32_t start = wordAt(tape.bytes, 16), end = wordAt(tape.bytes, 18);
    for (int seed = -1; seed < kControlFilesPerTape + kReadingControlFilesPerTape; ++seed) {
        const GeneratedControl control = seed < 0 ? GeneratedControl{} : controlFile(start, end, std::get<0>(GetParam()), seed);
        SCOPED_TRACE("control file:\n" + control.main + "part.ctl:\n" + control.included);
        for (const std::string word : {"", "/ABC"}) {
            TempDir dir;
            writeBytes(dir.file("tape.lvt"), tape.bytes);
            writeText(dir.file("game.ctl"), control.main);
            writeText(dir.file("part.ctl"), control.included);
            std::vector<std::string> first{"-c", "game.ctl", "--write-control", "found.ctl", "tape.lvt"};
            if (seed < 0) first.erase(first.begin(), first.begin() + 2);
            if (!word.empty()) first.push_back(word);
            const RunResult written = runProgram(program.path(), first, dir.path());
            ASSERT_EQ(written.exitStatus, 0) << written.standardError;
            const std::string listing = text(readBytes(dir.file("Project.asm")));

            std::vector<std::string> again{"-c", "found.ctl", "tape.lvt"};
            if (!word.empty()) again.push_back(word);
            const RunResult relisted = runProgram(program.path(), again, dir.path());
            ASSERT_EQ(relisted.exitStatus, 0) << relisted.standardError;
            EXPECT_TRUE(sameText(text(readBytes(dir.file("Project.asm"))), listing))
                << word << "\nfound.ctl:\n" << text(readBytes(dir.file("found.ctl")));
            if (seed < 0) continue;

            std::vector<std::string> over{"-c", "game.ctl", "--write-control", "game.ctl", "tape.lvt"};
            if (!word.empty()) over.push_back(word);
            ASSERT_EQ(runProgram(program.path(), over, dir.path()).exitStatus, 0);
            const std::string once = text(readBytes(dir.file("game.ctl")));
            EXPECT_EQ(once.rfind(control.main, 0), 0u) << once;
            ASSERT_EQ(runProgram(program.path(), over, dir.path()).exitStatus, 0);
            EXPECT_TRUE(sameText(text(readBytes(dir.file("game.ctl"))), once));
            EXPECT_TRUE(sameText(text(readBytes(dir.file("Project.asm"))), listing)) << word << "\ngame.ctl:\n" << once;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, GuidedRoundTrip,
                         ::testing::Combine(::testing::Range<std::size_t>(0, corpus().size()),
                                            ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<GuidedRoundTrip::ParamType>& info) {
                             return corpus()[std::get<0>(info.param)].name + "_" +
                                    kListingPrograms[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace tapelist::testing
