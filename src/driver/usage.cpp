/*
 * Builds the texts for --help and --version as strings that the caller writes to standard output.
 * The help is one fixed body with a few places filled from the program name, the dialect and the
 * macro folder, which macroFolderOf finds beforehand by probing the data folders. The build can
 * set the version and the fallback folder, and the target platform decides at compile time which
 * advice on reassembly follows the option list.
 */
#include "driver/usage.h"

#include "platform/platform.h"

#ifndef TAPELIST_VERSION
// Must be a string literal, because versionText joins it to its neighbours by literal
// concatenation; a build that defines the macro has to include the quotes.
#define TAPELIST_VERSION "unknown"
#endif
#ifndef TAPELIST_MACRO_DIR
// Used when no data folder holds the macro file; a build for another install prefix defines its
// own.
#define TAPELIST_MACRO_DIR "/usr/local/share/tapelist"
#endif

namespace tapelist {
namespace {

// Where the macro files are and how to check the listing. The Windows zip
// holds the macro files beside the two programs and no tapelist-verify.
void appendReassembly(std::string& text, const ListingDialect& dialect, std::string_view macroFolder) {
#if defined(_WIN32)
    (void)macroFolder;
    // The folder argument is not used here, as the text sends the reader to the program's own
    // folder; only the file to copy depends on the dialect.
    const std::string_view macroFile = dialect.macroFile;
    text.append(
        "Macro files for reassembly: MacroKR580.asm and MacroMADL.asm, in the folder\n"
        "of this program. Copy ");
    text.append(macroFile);
    text.append(
        " beside Project.asm, then reassemble with\n"
        "FASM: fasm -m 262144 Project.asm TAPE\n"
        "(BasicPK01.asm, in the same folder, for the listing of a BASIC tape.)\n");
#else
    text.append("Macro files for reassembly: ").append(macroFolder).append("\n");
    text.append("Check a round trip with: tapelist-verify");
    // The verify command must be told the dialect: an algebraic listing adds --alg, the other adds
    // nothing.
    text.append(dialect.algebraic ? " --alg" : "");
    text.append(" [--basic] TAPE\n");
#endif
}

}  // namespace

// Built by appending to one string: an expression like "text" + name would
// instantiate a library operator that the linker then exports from the
// program.
std::string macroFolderOf(const std::vector<std::string>& dataFolders, const ListingDialect& dialect) {
    // The dialect's own file is what counts: a folder with only the other dialect's macro file is
    // passed over.
    for (const std::string& folder : dataFolders)
        if (platform::isRegularFile(platform::joinPath(folder, dialect.macroFile))) return folder;
    // Returned without a look at the disk, so the help can name a folder that does not hold the
    // file.
    return TAPELIST_MACRO_DIR;
}

std::string usageText(std::string_view programName, const ListingDialect& dialect, std::string_view macroFolder) {
    const bool alg = dialect.algebraic;
    std::string text;
    text.append("Usage: ").append(programName).append(" [OPTION]... [TAPE] [OPTION-WORD]\n");
    text.append("       ").append(programName).append(" --help | --version\n");
    text.append(
        "\n"
        "Lists an LVT tape image of 8080 (KR580) machine code for the PK-01 \"Lvov\"\n"
        "as FASM source that assembles back into the same tape image, with ");
    text.append(alg ? "algebraic\nMADL mnemonics (include 'MacroMADL.asm').\n"
                    : "Intel-style\nKR580 mnemonics (include 'MacroKR580.asm').\n");
    // These lines are the same for both dialects. The default names are written out here, not
    // taken from kDefaultInputName and kOutputName, so a change there must be repeated here.
    text.append(
        "\n"
        "TAPE         the tape image to list; without it, _res.LVT\n"
        "OPTION-WORD  a word with a '/' in it; its letters (either case) switch on:\n"
        "               A  address column          B  byte column, operand-byte lines\n"
        "               C  cross-reference column  L  _l form of label operands\n"
        "               W  _w form of plain 16-bit operands\n"
        "             e.g. /ABC; a single argument with '/' that names a file is the TAPE\n"
        "\n"
        "Options, only before TAPE (-- ends them):\n"
        "  -c, --control FILE        apply a control file (code, data, text, words,\n"
        "                            names, comments); repeatable, applied in order;\n"
        "                            e.g. -c lvov-pk01.ctl for the ROM names\n"
        "  -o, --output FILE         write the listing to FILE; - is standard output\n"
        "      --write-control FILE  also write a control file of what this run found\n"
        "      --html DIR            also write a browsable site of the tape to DIR\n"
        "      --deep                look further for code\n"
        "      --gaps                also list as code the small routines between code\n"
        "                            that nothing refers to\n"
        "      --text                list runs in data that look like words as DB 'text'\n"
        "      --bytes N             list data no range decides N bytes a line (1-64)\n"
        "      --koi7                end text lines with their reading on the screen\n"
        "      --xref                name the places that refer to each label before it\n"
        "      --read                the same as --deep --text --xref --bytes 8\n"
        "      --basic               list a BASIC tape (type D3, or EA as text) as\n"
        "                            its lines (include 'BasicPK01.asm')\n"
        "\n"
        "Output: Project.asm in the current directory (Windows-1251, CR LF), replaced\n"
        "whole or left as it was.\n");
    appendReassembly(text, dialect, macroFolder);
    text.append(
        "\n"
        "Exit status: 0 listed; 1 a file could not be read or written (the reason is\n"
        "on standard error); 2 no tape given and no _res.LVT, not an LVT\n"
        "machine-code image (a sentence, then the cause, on standard error), or a\n"
        "control file that cannot be read or breaks a rule, or --write-control with\n"
        "--basic.\n"
        "Arguments that are ignored are named in warnings on standard error.\n"
        "A file named --help can be listed as ./--help.\n");
    return text;
}

std::string versionText(std::string_view programName) {
    std::string text(programName);
    text.append(" " TAPELIST_VERSION "\n");
    return text;
}

}  // namespace tapelist
