#include "control/name_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "control/fasm_reserved_words.h"
#include "tables/opcode_table.h"

namespace tapelist {
namespace {

std::string_view textOf(std::string_view text) { return text; }
std::string_view textOf(const ShortText<14>& text) { return text.view(); }

// A name of at most kLongestName characters in lower case, kept in place:
// a name read needs no string of its own.
class LowerName {
public:
    explicit LowerName(std::string_view text) : size_(text.size()) {
        for (std::size_t i = 0; i < size_; ++i) {
            const char c = text[i];
            chars_[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    std::string_view view() const { return {chars_.data(), size_}; }

private:
    std::array<char, kLongestName> chars_;
    std::size_t size_;
};

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Every macro the two macro files define is a mnemonic's first word, or that
// word with the _l or _w suffix of a three-byte form, or an inner-label
// marker; the one-word KR580 column is reserved as well. The opcode table
// gives the words in lower case, sorted at compile time.
bool isMnemonicWord(std::string_view lower) {
    const std::span<const ShortText<14>> words = mnemonicLeadingWords();
    auto known = [&](std::string_view word) {
        if (word == "labelp1" || word == "labelp2") return true;
        return std::binary_search(words.begin(), words.end(), word, [](const auto& x, const auto& y) {
            return textOf(x) < textOf(y);
        });
    };
    if (known(lower)) return true;
    const bool suffixed = lower.size() > 2 && (lower.ends_with("_l") || lower.ends_with("_w"));
    return suffixed && known(lower.substr(0, lower.size() - 2));
}

template <std::size_t N>
constexpr std::array<std::string_view, N> sortedWords(std::array<std::string_view, N> words) {
    std::sort(words.begin(), words.end());
    return words;
}

// The derived words packed at compile time into one text and the offsets
// of its words. A table of 2,000 string_views would cost as many
// relocations, and the pages they write, at every start of the program,
// though most runs check no name.
template <std::size_t Words, std::size_t Chars>
struct PackedWords {
    std::array<char, Chars> text{};
    std::array<std::uint16_t, Words + 1> starts{};

    static constexpr std::size_t size() { return Words; }
    constexpr std::string_view operator[](std::size_t i) const {
        return {text.data() + starts[i], static_cast<std::size_t>(starts[i + 1] - starts[i])};
    }
    // Whether the sorted words hold word.
    bool holds(std::string_view word) const {
        std::size_t low = 0, high = Words;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if ((*this)[middle] < word) low = middle + 1; else high = middle;
        }
        return low < Words && (*this)[low] == word;
    }
};

template <std::size_t N>
constexpr std::size_t charsOf(const std::array<std::string_view, N>& words) {
    std::size_t chars = 0;
    for (std::string_view word : words) chars += word.size();
    return chars;
}

template <std::size_t Chars, std::size_t N>
constexpr PackedWords<N, Chars> packed(const std::array<std::string_view, N>& words) {
    static_assert(Chars <= 0xFFFF, "the offsets are 16-bit");
    PackedWords<N, Chars> made;
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        made.starts[i] = static_cast<std::uint16_t>(at);
        for (char c : words[i]) made.text[at++] = c;
    }
    made.starts[N] = static_cast<std::uint16_t>(at);
    return made;
}

// Every word FASM reserves (derived from fasm itself), and the words it
// reads as directives only in some places and so takes as labels
// elsewhere: in preprocessing (equ, fix), inside macros (local, forward,
// reverse, common) and in the PE format (import, export, resource); and the
// 8080 registers and register pairs as the mnemonics write them. The
// derived table comes sorted (checked here: sorting its 2,000 words at
// compile time is more than clang's constant evaluation allows); the few
// place words are sorted at compile time.
static_assert(std::is_sorted(kFasmReservedWords.begin(), kFasmReservedWords.end()));
constexpr auto kFasmWords = packed<charsOf(kFasmReservedWords)>(kFasmReservedWords);
constexpr auto kPlaceWords = sortedWords(std::to_array<std::string_view>({
    "equ", "fix", "local", "forward", "reverse", "common", "import", "export", "resource",
    "a", "b", "c", "d", "e", "h", "l", "m", "psw",
}));

// The names the listing writes itself.
constexpr std::string_view kListingWords[] = {"begin_", "end_", "start"};
bool isListingWord(std::string_view lower) {
    return std::find(std::begin(kListingWords), std::end(kListingWords), lower) != std::end(kListingWords);
}

bool isAssemblerWord(std::string_view lower) {
    return kFasmWords.holds(lower) || std::binary_search(kPlaceWords.begin(), kPlaceWords.end(), lower);
}

}  // namespace

const RefusedWordShapes& refusedWordShapes() {
    static const RefusedWordShapes shapes = [] {
        RefusedWordShapes made;
        for (const ShortText<14>& word : mnemonicLeadingWords()) {
            made.add(word.view());
            made.add(std::string(word.view()) + "_l");  // and _w, of the same shape
        }
        made.add("labelp1");
        for (std::size_t i = 0; i < kFasmWords.size(); ++i) made.add(kFasmWords[i]);
        for (std::string_view word : kPlaceWords) made.add(word);
        for (std::string_view word : kListingWords) made.add(word);
        for (const char digit : std::string_view("0123456789ABCDEF")) made.add(std::string("L") + digit + "000");
        return made;
    }();
    return shapes;
}

void RefusedWordShapes::add(std::string_view word) {
    if (!word.empty() && word.size() <= kLongestName) bits_[slot(word)] |= std::uint64_t{1} << (word.size() - 1);
}

std::optional<std::string> nameProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.size() > kLongestName) return "is longer than " + std::to_string(kLongestName) + " characters";
    if (isDigit(name[0])) return "starts with a digit";
    if (!std::all_of(name.begin(), name.end(), isNameCharacter)) return "is not a name (letters, digits and _ only)";
    return wordProblem(name);
}

std::optional<std::string> wordProblem(std::string_view name) {
    // Most names have a shape that no refused word has: those need no
    // lower-case copy and no search.
    if (!refusedWordShapes().mayRefuse(name)) return std::nullopt;
    const LowerName lowerName(name);
    const std::string_view lower = lowerName.view();
    if (isMnemonicWord(lower)) return "is a mnemonic";
    if (isListingWord(lower)) return "is a name the listing uses itself";
    if (isAssemblerWord(lower)) return "is a word of the assembler";
    if (name.size() == 5 && (name[0] == 'L' || name[0] == 'l') &&
        std::all_of(name.begin() + 1, name.end(), isHexDigit))
        return "has the form of the listing's own labels";
    return std::nullopt;
}

}  // namespace tapelist
