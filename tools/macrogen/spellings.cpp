/*
 * Derives the case variants of the macro names and operand words found in a set of macro cases,
 * and refuses any variant that would be ambiguous or reserved. The names and words are gathered
 * first, then entered in one registry as they stand, and only then are their variants generated
 * and claimed against that same registry. Because both kinds share it, a clash between a macro
 * name and an operand word is found as well as one within a kind.
 */
#include "spellings.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tapelist::macrogen {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A character counts as a letter when its two cases differ, so tokens such as "," or "+" get no
// spellings.
bool hasLetter(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return lowerAscii(c) != upperAscii(c); });
}

// What one text means in the file: a macro name or an operand word, and
// which of the listing's own it stands for.
enum class Kind { macroName, operandWord };
struct Meaning {
    Kind kind;
    std::string listed;
};

std::string describe(const Meaning& m) {
    return (m.kind == Kind::macroName ? "the macro name '" : "the operand word '") + m.listed + "'";
}

class SpellingRegistry {
public:
    // The listing's own names go in first, so that no other spelling can
    // take one of them.
    void addListed(Kind kind, const std::string& text) { claim(text, {kind, text}); }

    void addOtherSpellings(Kind kind, const std::string& listed, std::vector<Spelling>& into) {
        for (const std::string& text : otherSpellings(listed)) {
            if (isReservedName(text))
                throw std::runtime_error("'" + text + "', a spelling of '" + listed + "', cannot be " +
                                         (kind == Kind::macroName ? "a macro name" : "a symbolic constant"));
            if (claim(text, {kind, listed})) into.push_back({text, listed});
        }
    }

private:
    // True when the text is new; false when it already means the same.
    bool claim(const std::string& text, const Meaning& meaning) {
        // emplace leaves an existing entry alone, so on a clash "at" still holds the earlier
        // meaning. With both "Mov" and "MOV" listed, the variant "MOV" of "Mov" finds the listed
        // "MOV" and throws. The same text listed as macro name and as operand word throws too,
        // since the kinds differ.
        const auto [at, added] = meanings_.emplace(text, meaning);
        if (added) return true;
        const Meaning& earlier = at->second;
        if (earlier.kind == meaning.kind && earlier.listed == meaning.listed) return false;
        throw std::runtime_error("'" + text + "' would spell both " + describe(earlier) + " and " +
                                 describe(meaning));
    }

    std::map<std::string, Meaning> meanings_;
};

}  // namespace

// "Mov" gives "mov" and "MOV", its capital form being the name itself. "A" gives only "a", and
// "_l" only "_L", because the capital form changes just the first character and "_" has no upper
// case.
std::vector<std::string> otherSpellings(std::string_view name) {
    std::string lower(name), upper(name), capital(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperAscii);
    std::transform(capital.begin(), capital.end(), capital.begin(), lowerAscii);
    if (!capital.empty()) capital[0] = upperAscii(capital[0]);

    std::vector<std::string> spellings;
    for (const std::string& s : {lower, upper, capital})
        if (s != name && std::find(spellings.begin(), spellings.end(), s) == spellings.end())
            spellings.push_back(s);
    return spellings;
}

Spellings collectSpellings(const std::vector<MacroCase>& cases) {
    std::vector<std::string> names, words;
    // The linear search keeps the order of first use, which the returned lists and so the
    // generated file follow.
    auto addOnce = [](std::vector<std::string>& list, const std::string& text) {
        if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
    };
    for (const MacroCase& c : cases) {
        addOnce(names, c.macroName);
        for (const PatternToken& token : c.pattern)
            if (!token.isOperand && hasLetter(token.text)) addOnce(words, token.text);
    }

    SpellingRegistry registry;
    for (const std::string& name : names) registry.addListed(Kind::macroName, name);
    for (const std::string& word : words) registry.addListed(Kind::operandWord, word);
    Spellings spellings;
    for (const std::string& name : names) registry.addOtherSpellings(Kind::macroName, name, spellings.macroNames);
    for (const std::string& word : words) registry.addOtherSpellings(Kind::operandWord, word, spellings.operandWords);
    return spellings;
}

}  // namespace tapelist::macrogen
