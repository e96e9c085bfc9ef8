// The opcode tables as another program sees them: through the six exported
// functions of libtapelist-opcodes.so, loaded at run time. The expected
// contents come from a golden file written independently of the C++ table;
// the program's own copy (kOpcodeTable) is held to the same file and to the
// library. Last, the dynamic symbol tables of the library and of both
// programs must name exactly the six functions.

#include <dlfcn.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "opcode_golden.h"
#include "tables/opcode_table.h"

namespace {

using MnemonicFunction = void (*)(std::int32_t, std::uint8_t*);
using IntegerFunction = std::int32_t (*)(std::int32_t);

const std::set<std::string> kExportNames = {"GetStrKr580",   "GetStrMADL",      "Getkr580strBt",
                                            "GetStrTASM",    "Getkr580strTKT1", "Getkr580strTKT2"};

// ---------------------------------------------------------------------------
// The golden file, read once.

using GoldenEntry = tapelist::golden::OpcodeEntry;

const std::vector<GoldenEntry>& golden() {
    static const std::vector<GoldenEntry> entries =
        tapelist::golden::readOpcodeList(TAPELIST_TEST_DATA "/opcode_tables.golden");
    return entries;
}

std::string hex2(int opcode) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", opcode);
    return text;
}

// ---------------------------------------------------------------------------
// The shared library, opened once for the whole test program.

struct OpcodesLibrary {
    void* handle = nullptr;
    std::string error;
    MnemonicFunction getStrKr580 = nullptr;
    MnemonicFunction getStrMadl = nullptr;
    MnemonicFunction getStrTasm = nullptr;
    IntegerFunction getLength = nullptr;
    IntegerFunction getCycles1 = nullptr;
    IntegerFunction getCycles2 = nullptr;

    bool ready() const { return error.empty(); }
};

template <typename Function>
Function lookUp(OpcodesLibrary& lib, const char* name) {
    void* symbol = dlsym(lib.handle, name);
    if (symbol == nullptr) {
        lib.error += std::string("missing ") + name + "; ";
        return nullptr;
    }
    // The function must come from the library itself, not from this test
    // program, which links its own copy of the same functions.
    Dl_info info{};
    if (dladdr(symbol, &info) == 0 || info.dli_fname == nullptr ||
        std::strcmp(info.dli_fname, TAPELIST_OPCODES_SO) != 0) {
        lib.error += std::string(name) + " resolved outside the library; ";
    }
    return reinterpret_cast<Function>(symbol);
}

const OpcodesLibrary& library() {
    static const OpcodesLibrary lib = [] {
        OpcodesLibrary l;
        l.handle = dlopen(TAPELIST_OPCODES_SO, RTLD_NOW | RTLD_LOCAL);
        if (l.handle == nullptr) {
            const char* why = dlerror();
            l.error = why != nullptr ? why : "dlopen failed";
            return l;
        }
        l.getStrKr580 = lookUp<MnemonicFunction>(l, "GetStrKr580");
        l.getStrMadl = lookUp<MnemonicFunction>(l, "GetStrMADL");
        l.getStrTasm = lookUp<MnemonicFunction>(l, "GetStrTASM");
        l.getLength = lookUp<IntegerFunction>(l, "Getkr580strBt");
        l.getCycles1 = lookUp<IntegerFunction>(l, "Getkr580strTKT1");
        l.getCycles2 = lookUp<IntegerFunction>(l, "Getkr580strTKT2");
        return l;
    }();
    return lib;
}

#define REQUIRE_LIBRARY()                                             \
    ASSERT_TRUE(library().ready()) << TAPELIST_OPCODES_SO << ": " << library().error

#define REQUIRE_GOLDEN() \
    ASSERT_EQ(golden().size(), 256u) << "opcode_tables.golden is missing or malformed"

// The three mnemonic tables side by side: the exported function, the size of
// the caller's destination (length byte + capacity), the golden column and
// the program's own column.
struct MnemonicTable {
    const char* name;
    MnemonicFunction OpcodesLibrary::*function;
    std::size_t destinationSize;
    std::string GoldenEntry::*goldenColumn;
    std::string_view (*programEntry)(int opcode);
};

const MnemonicTable kMnemonicTables[] = {
    {"GetStrKr580", &OpcodesLibrary::getStrKr580, 11, &GoldenEntry::kr580,
     [](int op) { return tapelist::kOpcodeTable[op].kr580.view(); }},
    {"GetStrTASM", &OpcodesLibrary::getStrTasm, 15, &GoldenEntry::tasm,
     [](int op) { return tapelist::kOpcodeTable[op].tasm.view(); }},
    {"GetStrMADL", &OpcodesLibrary::getStrMadl, 15, &GoldenEntry::madl,
     [](int op) { return tapelist::kOpcodeTable[op].madl.view(); }},
};

// Room past every destination, to see that nothing is written beyond it.
constexpr std::size_t kBufferSize = 32;
constexpr std::uint8_t kFill = 0xEE;

std::string callMnemonic(const MnemonicTable& table, std::int32_t opcode) {
    std::uint8_t buffer[kBufferSize];
    std::memset(buffer, kFill, sizeof buffer);
    (library().*table.function)(opcode, buffer);
    return std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// ---------------------------------------------------------------------------
// Contents

TEST(OpcodeTableGolden, HoldsTheExpectedCounts) {
    REQUIRE_GOLDEN();
    int byLength[4] = {};
    int tasmWithComma = 0;
    for (const GoldenEntry& e : golden()) {
        ASSERT_TRUE(e.length >= 1 && e.length <= 3);
        ++byLength[e.length];
        tasmWithComma += !e.tasm.empty() && e.tasm.back() == ',';
    }
    EXPECT_EQ(byLength[1], 208);
    EXPECT_EQ(byLength[2], 18);
    EXPECT_EQ(byLength[3], 30);
    EXPECT_EQ(tasmWithComma, 12);
}

TEST(OpcodeLibrary, MnemonicsMatchGolden) {
    REQUIRE_LIBRARY();
    REQUIRE_GOLDEN();
    for (const MnemonicTable& table : kMnemonicTables) {
        for (int op = 0; op < 256; ++op) {
            EXPECT_EQ(callMnemonic(table, op), golden()[op].*table.goldenColumn)
                << table.name << " " << hex2(op);
        }
    }
}

TEST(OpcodeLibrary, LengthsAndCyclesMatchGolden) {
    REQUIRE_LIBRARY();
    REQUIRE_GOLDEN();
    const OpcodesLibrary& lib = library();
    for (int op = 0; op < 256; ++op) {
        EXPECT_EQ(lib.getLength(op), golden()[op].length) << "Getkr580strBt " << hex2(op);
        EXPECT_EQ(lib.getCycles1(op), golden()[op].cycles) << "Getkr580strTKT1 " << hex2(op);
        EXPECT_EQ(lib.getCycles2(op), golden()[op].cycles) << "Getkr580strTKT2 " << hex2(op);
    }
}

TEST(OpcodeTableInProcess, MatchesGolden) {
    REQUIRE_GOLDEN();
    for (int op = 0; op < 256; ++op) {
        const tapelist::OpcodeInfo& info = tapelist::kOpcodeTable[op];
        const GoldenEntry& e = golden()[op];
        EXPECT_EQ(info.length, e.length) << hex2(op);
        EXPECT_EQ(info.cycles, e.cycles) << hex2(op);
        for (const MnemonicTable& table : kMnemonicTables) {
            EXPECT_EQ(table.programEntry(op), e.*table.goldenColumn) << table.name << " " << hex2(op);
        }
    }
}

TEST(OpcodeTableInProcess, MatchesLibrary) {
    REQUIRE_LIBRARY();
    const OpcodesLibrary& lib = library();
    for (int op = 0; op < 256; ++op) {
        const tapelist::OpcodeInfo& info = tapelist::kOpcodeTable[op];
        EXPECT_EQ(info.length, lib.getLength(op)) << hex2(op);
        EXPECT_EQ(info.cycles, lib.getCycles1(op)) << hex2(op);
        EXPECT_EQ(info.cycles, lib.getCycles2(op)) << hex2(op);
        for (const MnemonicTable& table : kMnemonicTables) {
            EXPECT_EQ(table.programEntry(op), callMnemonic(table, op)) << table.name << " " << hex2(op);
        }
    }
}

// Every opcode must be recognisable from its mnemonic alone, whatever case
// an assembler folds to.
TEST(OpcodeLibrary, MnemonicsAreDistinctIgnoringCase) {
    REQUIRE_LIBRARY();
    for (const MnemonicTable& table : kMnemonicTables) {
        std::set<std::string> seen;
        for (int op = 0; op < 256; ++op) {
            EXPECT_TRUE(seen.insert(lowered(callMnemonic(table, op))).second)
                << table.name << " " << hex2(op) << " repeats an earlier entry";
        }
    }
}

TEST(OpcodeTableInProcess, MnemonicsAreDistinctIgnoringCase) {
    for (const MnemonicTable& table : kMnemonicTables) {
        std::set<std::string> seen;
        for (int op = 0; op < 256; ++op) {
            EXPECT_TRUE(seen.insert(lowered(table.programEntry(op))).second)
                << table.name << " " << hex2(op) << " repeats an earlier entry";
        }
    }
}

// ---------------------------------------------------------------------------
// The destination

// Only the length byte and the copied characters change; everything after
// them, inside the destination and beyond it, keeps its bytes.
TEST(OpcodeLibrary, MnemonicWritesOnlyLengthAndCharacters) {
    REQUIRE_LIBRARY();
    for (const MnemonicTable& table : kMnemonicTables) {
        for (int op = 0; op < 256; ++op) {
            std::uint8_t buffer[kBufferSize];
            std::memset(buffer, kFill, sizeof buffer);
            (library().*table.function)(op, buffer);
            const std::string_view expected = table.programEntry(op);
            ASSERT_LE(expected.size() + 1, table.destinationSize) << table.name << " " << hex2(op);
            ASSERT_EQ(buffer[0], expected.size()) << table.name << " " << hex2(op);
            EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(buffer + 1), buffer[0]), expected)
                << table.name << " " << hex2(op);
            for (std::size_t i = 1 + expected.size(); i < kBufferSize; ++i) {
                EXPECT_EQ(buffer[i], kFill) << table.name << " " << hex2(op) << " byte " << i;
            }
        }
    }
}

// A destination that held a longer text keeps its old characters past the
// new length.
TEST(OpcodeLibrary, ShorterMnemonicLeavesOldTailInPlace) {
    REQUIRE_LIBRARY();
    struct Case {
        MnemonicFunction OpcodesLibrary::*function;
        int longOpcode, shortOpcode;
        const char* longText;
        const char* shortText;
    };
    const Case cases[] = {
        {&OpcodesLibrary::getStrKr580, 0xF5, 0x00, "PushPSW", "Nop"},
        {&OpcodesLibrary::getStrTasm, 0xF5, 0xC9, "Push PSW", "RET"},
        {&OpcodesLibrary::getStrMadl, 0xE2, 0x27, "GotoUnNotpar", "DC"},
    };
    for (const Case& c : cases) {
        std::uint8_t buffer[kBufferSize];
        std::memset(buffer, kFill, sizeof buffer);
        (library().*c.function)(c.longOpcode, buffer);
        const std::size_t longLength = std::strlen(c.longText);
        const std::size_t shortLength = std::strlen(c.shortText);
        ASSERT_EQ(buffer[0], longLength) << c.longText;

        (library().*c.function)(c.shortOpcode, buffer);
        ASSERT_EQ(buffer[0], shortLength) << c.shortText;
        EXPECT_EQ(std::memcmp(buffer + 1, c.shortText, shortLength), 0) << c.shortText;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer + 1 + shortLength),
                              longLength - shortLength),
                  std::string(c.longText + shortLength))
            << c.shortText << " after " << c.longText;
        for (std::size_t i = 1 + longLength; i < kBufferSize; ++i) EXPECT_EQ(buffer[i], kFill);
    }
}

// No caller passes a value outside 0..255; if one does, the mnemonic
// functions write an empty text and the integer functions return 0.
TEST(OpcodeLibrary, OpcodeOutOfRangeGivesEmptyTextAndZero) {
    REQUIRE_LIBRARY();
    const OpcodesLibrary& lib = library();
    for (std::int32_t op : {-1, 256, INT32_MIN, INT32_MAX}) {
        for (const MnemonicTable& table : kMnemonicTables) {
            std::uint8_t buffer[kBufferSize];
            std::memset(buffer, kFill, sizeof buffer);
            (lib.*table.function)(op, buffer);
            EXPECT_EQ(buffer[0], 0) << table.name << " " << op;
            for (std::size_t i = 1; i < kBufferSize; ++i) {
                EXPECT_EQ(buffer[i], kFill) << table.name << " " << op << " byte " << i;
            }
        }
        EXPECT_EQ(lib.getLength(op), 0) << op;
        EXPECT_EQ(lib.getCycles1(op), 0) << op;
        EXPECT_EQ(lib.getCycles2(op), 0) << op;
    }
}

// ---------------------------------------------------------------------------
// Exports

struct ImageSymbols {
    std::string error;
    // Defined dynamic symbols other than copies (below), as "TYPE name".
    std::set<std::string> defined;
    // Objects of a shared library (glibc's stderr, say) that the linker
    // copied into a program because the program's code refers to them
    // directly. The linker, not the program, defines them, and only so that
    // the library's own references bind to the copy; they are imports.
    std::set<std::string> copied;
};

std::string withoutVersion(std::string name) {
    if (std::size_t at = name.find('@'); at != std::string::npos) name.erase(at);
    return name;
}

bool startsWithDigit(const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

// Reads the dynamic symbol table and the dynamic relocations with readelf,
// whose output (unlike nm's) gives each symbol's type and shows which
// symbols are copy-relocated.
ImageSymbols readImageSymbols(const std::string& path) {
    ImageSymbols result;
    const std::string command = "readelf --dyn-syms --relocs --wide '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        result.error = "cannot run readelf";
        return result;
    }
    std::string output;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    if (pclose(pipe) != 0) {
        result.error = "readelf failed: " + output;
        return result;
    }

    struct Symbol {
        std::string type, name;
    };
    std::vector<Symbol> defined;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        // Symbol table row: "Num: Value Size Type Bind Vis Ndx Name[@version]"
        if (f.size() >= 8 && f[0].back() == ':' && startsWithDigit(f[0])) {
            if (f[6] != "UND") defined.push_back({f[3], withoutVersion(f[7])});
            continue;
        }
        // Relocation row: "Offset Info Type Value Name + Addend"
        if (f.size() >= 5 && f[2].size() > 5 && f[2].ends_with("_COPY")) {
            result.copied.insert(withoutVersion(f[4]));
        }
    }
    for (const Symbol& s : defined) {
        if (!result.copied.contains(s.name)) result.defined.insert(s.type + " " + s.name);
    }
    return result;
}

std::string joinedList(const std::set<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
    return list;
}

struct ExportingImage {
    const char* what;
    const char* path;
};

void PrintTo(const ExportingImage& image, std::ostream* os) { *os << image.what; }

class ExportList : public ::testing::TestWithParam<ExportingImage> {};

// The six table functions, as functions, and no other symbol that the
// image defines itself.
TEST_P(ExportList, ExportsExactlyTheSixTableFunctions) {
    const ImageSymbols symbols = readImageSymbols(GetParam().path);
    ASSERT_TRUE(symbols.error.empty()) << GetParam().path << ": " << symbols.error;
    std::set<std::string> expected;
    for (const std::string& name : kExportNames) expected.insert("FUNC " + name);
    EXPECT_EQ(symbols.defined, expected)
        << GetParam().what << " exports: " << joinedList(symbols.defined)
        << (symbols.copied.empty() ? "" : "; copy-relocated imports, not counted: ")
        << joinedList(symbols.copied);
}

INSTANTIATE_TEST_SUITE_P(Images, ExportList,
                         ::testing::Values(ExportingImage{"library", TAPELIST_OPCODES_SO},
                                           ExportingImage{"tapelist-std", TAPELIST_STD_PROGRAM},
                                           ExportingImage{"tapelist-alg", TAPELIST_ALG_PROGRAM}),
                         [](const ::testing::TestParamInfo<ExportingImage>& info) {
                             switch (info.index) {
                                 case 0: return std::string("Library");
                                 case 1: return std::string("StdProgram");
                                 default: return std::string("AlgProgram");
                             }
                         });

}  // namespace
