// The fixture programs of tests/data/deep are checked in with their tapes
// and true code maps; here fasm assembles each source again and both must
// come out exactly as checked in. With TAPELIST_UPDATE_DEEP_FIXTURES set,
// the test writes them instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "code_map.h"
#include "deep_fixtures.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

Address wordAt(const std::vector<std::uint8_t>& tape, std::size_t offset) {
    return tape[offset] + 256 * tape[offset + 1];
}

class DeepFixtureSource : public ::testing::TestWithParam<const char*> {};

TEST_P(DeepFixtureSource, AssemblesToTheCheckedInTapeAndCodeMap) {
    ASSERT_TRUE(fasmFound());
    const std::string name = GetParam();
    TempDir dir;
    for (const std::string& file : {name + ".asm", std::string("markers.inc")})
        copyFile(testData("deep/" + file), dir.file(file));
    copyFile(macroFile("MacroKR580.asm"), dir.file("MacroKR580.asm"));
    const Assembly assembly = assemble(dir.path(), name + ".asm");
    ASSERT_TRUE(assembly.succeeded) << assembly.messages;
    ASSERT_GE(assembly.bytes.size(), 22u);
    const std::string map = codeMapText(
        codeMapFromMarkers(assembly.messages, wordAt(assembly.bytes, 16), wordAt(assembly.bytes, 18)),
        name + ".asm");

    if (std::getenv("TAPELIST_UPDATE_DEEP_FIXTURES") != nullptr) {
        writeBytes(testData("deep/" + name + ".lvt"), assembly.bytes);
        std::ofstream(testData("deep/" + name + ".map"), std::ios::binary) << map;
        GTEST_SKIP() << "wrote " << name << ".lvt and " << name << ".map";
    }
    EXPECT_TRUE(sameBytes(assembly.bytes, readBytes(testData("deep/" + name + ".lvt"))));
    EXPECT_TRUE(matchesGolden(map, "deep/" + name + ".map"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DeepFixtureSource, ::testing::ValuesIn(kDeepFixtures),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tapelist::testing
