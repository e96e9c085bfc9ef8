// Parts of a listing's text for tests that compare lines: the body, and
// lines written with "|" for each CR LF.
#pragma once

#include <string>

namespace tapelist::testing {

// The body lines of a listing: from the line after "Begin_:" to "end_:".
inline std::string bodyOf(const std::string& listing) {
    const std::size_t from = listing.find("Begin_:\r\n") + 9;
    return listing.substr(from, listing.find("end_:") - from);
}

// The text with "|" for each line end and no CR.
inline std::string barLines(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\r' ? std::string() : c == '\n' ? std::string("|") : std::string(1, c);
    return out;
}

}  // namespace tapelist::testing
