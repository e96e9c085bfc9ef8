#include "control/name_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "tables/opcode_table.h"

namespace tapelist {
namespace {

std::string_view textOf(std::string_view text) { return text; }
std::string_view textOf(const ShortText<14>& text) { return text.view(); }

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

// Every macro the two macro files define is a mnemonic's first word, or that
// word with the _l or _w suffix of a three-byte form, or an inner-label
// marker; the one-word KR580 column is reserved as well. The opcode table
// gives the words in lower case, sorted at compile time.
bool isMnemonicWord(const std::string& lower) {
    const std::span<const ShortText<14>> words = mnemonicLeadingWords();
    auto known = [&](std::string_view word) {
        if (word == "labelp1" || word == "labelp2") return true;
        return std::binary_search(words.begin(), words.end(), word, [](const auto& x, const auto& y) {
            return textOf(x) < textOf(y);
        });
    };
    if (known(lower)) return true;
    const bool suffixed = lower.size() > 2 && (lower.ends_with("_l") || lower.ends_with("_w"));
    return suffixed && known(std::string_view(lower).substr(0, lower.size() - 2));
}

template <std::size_t N>
constexpr std::array<std::string_view, N> sortedWords(std::array<std::string_view, N> words) {
    std::sort(words.begin(), words.end());
    return words;
}

// FASM's directives, operators, size and register names (as it reads them in
// any case), sorted at compile time. Words that an earlier rule refuses are
// not repeated here: the mnemonics ax, di and rp, the listing's own frame
// labels, and the numbered registers (cr0, dr7 and the like).
constexpr auto kAssemblerWordList = sortedWords(std::to_array<std::string_view>({
    // data and layout
    "db", "dw", "du", "dd", "dp", "df", "dq", "dt", "rb", "rw", "rd", "rf", "rq", "rt",
    "file", "equ", "org", "label", "align", "times", "virtual", "load", "store", "from", "at", "as",
    "use16", "use32", "use64", "format", "section", "segment", "entry", "stack", "heap", "data",
    "include", "display", "err", "assert", "public", "extrn", "import", "export", "resource",
    // preprocessor and control
    "macro", "struc", "purge", "restore", "restruc", "if", "else", "end", "while", "repeat",
    "break", "local", "forward", "reverse", "common", "irp", "irps", "irpv", "match", "rept",
    "fix", "define", "postpone", "used", "defined", "definite", "eqtype", "relativeto", "ptr",
    // operators
    "mod", "shl", "shr", "and", "or", "xor", "not", "rva", "plt", "bsf", "bsr", "eq",
    // sizes
    "byte", "word", "dword", "fword", "pword", "qword", "tbyte", "tword", "dqword", "xword",
    "qqword", "yword", "dqqword", "zword", "near", "far", "short",
    // x86 registers
    "al", "cl", "dl", "bl", "ah", "ch", "dh", "bh", "cx", "dx", "bx", "sp", "bp", "si",
    "eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi", "es", "cs", "ss", "ds", "fs", "gs",
    "rax", "rcx", "rdx", "rbx", "rsp", "rbp", "rsi", "rdi", "spl", "bpl", "sil", "dil", "rip", "eip",
    "st",
    // 8080 registers and register pairs as the mnemonics write them
    "a", "b", "c", "d", "e", "h", "l", "m", "psw",
}));

// Register families with numbers: st0..st7, mm0..mm7, xmm0..xmm31 and so on,
// r8..r15 with their b, w, d, l forms, k0..k7, tr0..tr7.
bool isNumberedRegister(const std::string& lower) {
    for (std::string_view family : {"st", "mm", "xmm", "ymm", "zmm", "k", "tr", "cr", "dr", "r", "bnd"}) {
        if (lower.size() <= family.size() || lower.compare(0, family.size(), family) != 0) continue;
        std::size_t n = family.size();
        while (n < lower.size() && isDigit(lower[n])) ++n;
        if (n == family.size()) continue;
        const std::string_view rest = std::string_view(lower).substr(n);
        if (rest.empty() || (family == "r" && (rest == "b" || rest == "w" || rest == "d" || rest == "l")))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> nameProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.size() > kLongestName) return "is longer than " + std::to_string(kLongestName) + " characters";
    if (isDigit(name[0])) return "starts with a digit";
    if (!std::all_of(name.begin(), name.end(), isNameCharacter))
        return "is not a name (letters, digits and _ only)";
    const std::string lower = lowerCase(name);
    if (isMnemonicWord(lower)) return "is a mnemonic";
    if (lower == "begin_" || lower == "end_" || lower == "start") return "is a name the listing uses itself";
    if (std::binary_search(kAssemblerWordList.begin(), kAssemblerWordList.end(), std::string_view(lower)) ||
        isNumberedRegister(lower))
        return "is a word of the assembler";
    if (name.size() == 5 && (name[0] == 'L' || name[0] == 'l') &&
        std::all_of(name.begin() + 1, name.end(), isHexDigit))
        return "has the form of the listing's own labels";
    return std::nullopt;
}

}  // namespace tapelist
