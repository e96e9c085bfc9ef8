// The directive words of a control file: one table that the parser reads
// and the writer writes from.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/guide.h"

namespace tapelist {

enum class Directive : std::uint8_t { range, name, number, comment, lineComment, include, deep, gaps, text, xref, koi7, bytes };

struct DirectiveWord {
    std::string_view word;
    Directive directive;
    RangeKind range = RangeKind::code;  // of a range directive
    std::string_view meaning = {};      // in the key line of a written control file; empty to leave it out
};

inline constexpr DirectiveWord kDirectiveWords[] = {
    {"c", Directive::range, RangeKind::code, "code"},
    {"b", Directive::range, RangeKind::bytes, "bytes"},
    {"t", Directive::range, RangeKind::text, "text"},
    {"w", Directive::range, RangeKind::words, "words"},
    {"p", Directive::range, RangeKind::pointers, "code pointers"},
    // Not in the key line, which stays as it was before graphics.
    {"g", Directive::range, RangeKind::graphics},
    // Nor are the directives made for reading.
    {"d", Directive::range, RangeKind::dataPointers},
    {"l", Directive::name, RangeKind::code, "name"},
    {"n", Directive::number},
    {";", Directive::comment, RangeKind::code, "comment"},
    {"e", Directive::lineComment},
    {"include", Directive::include},
    {"deep", Directive::deep},
    {"gaps", Directive::gaps},
    {"text", Directive::text},
    {"xref", Directive::xref},
    {"koi7", Directive::koi7},
    {"bytes", Directive::bytes},
};

// For each first character, the entries whose word starts with it (a bit
// for each): every line of a control file is looked up, and most words
// are told apart by their first character.
inline constexpr std::array<std::uint32_t, 256> kDirectivesByFirstCharacter = [] {
    static_assert(std::size(kDirectiveWords) <= 32);
    std::array<std::uint32_t, 256> entries{};
    for (std::size_t i = 0; i < std::size(kDirectiveWords); ++i)
        entries[static_cast<unsigned char>(kDirectiveWords[i].word[0])] |= std::uint32_t{1} << i;
    return entries;
}();

// The entry of a word as written in a control file, or null.
constexpr const DirectiveWord* directiveNamed(std::string_view word) {
    if (word.empty()) return nullptr;
    for (std::uint32_t candidates = kDirectivesByFirstCharacter[static_cast<unsigned char>(word[0])]; candidates != 0;
         candidates &= candidates - 1) {
        const DirectiveWord& entry = kDirectiveWords[std::countr_zero(candidates)];
        if (entry.word.size() != word.size()) continue;
        // The first characters are the same; the words are short, compared in place.
        std::size_t i = 1;
        while (i < word.size() && entry.word[i] == word[i]) ++i;
        if (i == word.size()) return &entry;
    }
    return nullptr;
}

// The word of a directive other than a range, and the letter of a range.
constexpr std::string_view wordOf(Directive directive) {
    for (const DirectiveWord& entry : kDirectiveWords)
        if (entry.directive == directive) return entry.word;
    return {};
}
constexpr std::string_view wordOf(RangeKind range) {
    for (const DirectiveWord& entry : kDirectiveWords)
        if (entry.directive == Directive::range && entry.range == range) return entry.word;
    return {};
}

// Every word, for a message: "c, b, t, w, p, d, l, n, ;, e, include, deep, text".
inline std::string directiveWordList() {
    std::string list;
    for (const DirectiveWord& entry : kDirectiveWords) list.append(list.empty() ? "" : ", ").append(entry.word);
    return list;
}

// The key line's words with their meanings: "c code, b bytes, ..., ; comment".
inline std::string directiveKey() {
    std::string key;
    for (const DirectiveWord& entry : kDirectiveWords)
        if (!entry.meaning.empty()) key.append(key.empty() ? "" : ", ").append(entry.word).append(" ").append(entry.meaning);
    return key;
}

}  // namespace tapelist
