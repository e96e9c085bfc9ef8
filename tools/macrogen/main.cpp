// tapelist-macrogen: writes the FASM macro file of a listing dialect.
//
//   tapelist-macrogen std|alg|basic            the file on standard output
//   tapelist-macrogen std|alg|basic FILE       the file written to FILE
//   tapelist-macrogen --check std|alg|basic FILE
//                                        exit 0 when FILE holds exactly that text
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "basic_token_file.h"
#include "macro_cases.h"
#include "macro_file.h"

namespace {

using namespace tapelist;

// Picks the text to generate by exact, case-sensitive name: "std" and "alg" collect the cases of
// their dialect and pass them to the macro writer, while "basic" needs no cases. An unknown name
// throws std::invalid_argument rather than std::runtime_error, because main answers that type with
// the usage text and exit code 2.
std::string macroFileText(const std::string& dialectName) {
    if (dialectName == "std")
        return macrogen::writeMacroFile("MacroKR580.asm: the KR580 dialect of tapelist-std",
                                        macrogen::collectMacroCases(kKr580Dialect));
    if (dialectName == "alg")
        return macrogen::writeMacroFile("MacroMADL.asm: the MADL dialect of tapelist-alg",
                                        macrogen::collectMacroCases(kMadlDialect));
    if (dialectName == "basic") return macrogen::writeBasicTokenFile();
    throw std::invalid_argument("unknown dialect '" + dialectName + "' (std, alg or basic)");
}

std::string readFile(const std::string& path) {
    // Binary mode keeps line endings as they are on disk, so the --check comparison is byte for
    // byte.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Output is buffered, so a write error may show only at the flush. A failed open is caught
    // here too, since the stream then stays in its failed state.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

int usage() {
    std::cerr << "usage: tapelist-macrogen std|alg|basic [FILE]\n"
                 "       tapelist-macrogen --check std|alg|basic FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (first == "--check" && argc == 4) {
            if (readFile(argv[3]) == macroFileText(argv[2])) return 0;
            std::cerr << argv[3] << " is not what the tables and the dialect give; "
                      << "write it again with: cmake --build BUILD --target macros\n";
            return 1;
        }
        if (argc == 2) {
            std::cout << macroFileText(first);
            return std::cout.flush() ? 0 : 1;
        }
        // The text is built before writeFile opens anything, so an unknown dialect or a failed
        // generation leaves an existing FILE untouched. "--check std" without a file also lands
        // here and ends in the usage text, because "--check" is no dialect.
        if (argc == 3) {
            writeFile(argv[2], macroFileText(first));
            return 0;
        }
        return usage();
    } catch (const std::invalid_argument& e) {
        std::cerr << "tapelist-macrogen: " << e.what() << "\n";
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "tapelist-macrogen: " << e.what() << "\n";
        return 1;
    }
}
