// Listings as a user might edit them: the words of the instruction lines
// written in another case, the labels left as they are.
#pragma once

#include <string>

namespace tapelist::testing {

enum class Spelling { asListed, lower, upper, capital };

// How the instruction lines are respelled: the first word (the mnemonic)
// one way, the words after it (register names, _l, _w, numbers) another.
struct Respelling {
    Spelling mnemonic;
    Spelling operands;
};

// "upper/lower": a name for test traces and benchmark files.
std::string respellingName(Respelling how);

// The listing with every line after its "; ----" separator respelled:
// label lines ("L4000:") stay, and so do the listing's labels (L and four
// hexadecimal digits, Begin_, START, end_) wherever they stand. Whatever
// follows a ";" on a line stays too.
std::string respellListing(const std::string& listing, Respelling how);

}  // namespace tapelist::testing
