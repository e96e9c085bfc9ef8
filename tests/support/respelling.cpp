/*
 * Rewrites the case of the words in a listing's body while leaving its layout, labels and comments
 * alone. respellListing copies lines unchanged up to and including the separator, then passes each
 * later line to respellLine, which cuts it into words and sends them through respelled. Line ends
 * travel with their lines, so CR LF and a missing last newline survive.
 */
#include "respelling.h"

#include <cctype>
#include <string_view>

namespace tapelist::testing {
namespace {

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '@';
}

bool isListingLabel(std::string_view word) {
    if (word == "Begin_" || word == "START" || word == "end_") return true;
    // The match is case-sensitive: "L40FF" is a label, "L40ff" is an ordinary word and gets
    // respelled.
    if (word.size() != 5 || word[0] != 'L') return false;
    for (char c : word.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) return false;
    return true;
}

std::string respelled(std::string_view word, Spelling spelling) {
    std::string text(word);
    if (spelling == Spelling::asListed || isListingLabel(word)) return text;
    for (char& c : text)
        c = static_cast<char>(spelling == Spelling::upper ? std::toupper(static_cast<unsigned char>(c))
                                                          : std::tolower(static_cast<unsigned char>(c)));
    // The loop above has already lowered the whole word, so "MVI" becomes "mvi" and then "Mvi". A
    // word such as "_l" starts with no letter and stays lower.
    if (spelling == Spelling::capital && !text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string respellLine(std::string_view line, Respelling how) {
    // The line end is skipped first, so "L4000:\r\n" still counts as a label line.
    const std::size_t end = line.find_last_not_of("\r\n");
    if (end != std::string_view::npos && line[end] == ':') return std::string(line);
    std::string out;
    bool firstWord = true;
    std::size_t i = 0;
    while (i < line.size() && line[i] != ';') {
        if (!isWordCharacter(line[i])) {
            out += line[i++];
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && isWordCharacter(line[j])) ++j;
        // With upper/lower, "Mvi A,0FFh ; Max" becomes "MVI a,0ffh ; Max".
        out += respelled(line.substr(i, j - i), firstWord ? how.mnemonic : how.operands);
        firstWord = false;
        i = j;
    }
    out += line.substr(i);
    return out;
}

const char* spellingName(Spelling spelling) {
    switch (spelling) {
        case Spelling::asListed: return "listed";
        case Spelling::lower: return "lower";
        case Spelling::upper: return "upper";
        case Spelling::capital: return "capital";
    }
    return "?";
}

}  // namespace

std::string respellingName(Respelling how) {
    return std::string(spellingName(how.mnemonic)) + "/" + spellingName(how.operands);
}

std::string respellListing(const std::string& listing, Respelling how) {
    std::string out;
    bool inBody = false;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        end = end == std::string::npos ? listing.size() : end + 1;
        const std::string_view line(listing.data() + start, end - start);
        out += inBody ? respellLine(line, how) : std::string(line);
        // Tested after the line is copied, so the separator itself is not respelled. Without a
        // separator the listing comes back unchanged.
        if (line.starts_with(";---")) inBody = true;
        start = end;
    }
    return out;
}

}  // namespace tapelist::testing
