// The control file: one directive a line, read into the guide.
//
//   c A | c A-B       code start / code range
//   b A-B [N]         bytes, N to a DB line (1..64, default 8)
//   t A-B             text
//   w A-B             words
//   p A-B             code pointers
//   d A-B             data pointers: words, each in the tape a label
//   l A NAME [; TEXT] a name for A (any address), with its meaning
//   n A               the operand or word at A stays a number
//   ; A TEXT          a comment line before the line of A
//   e A TEXT          "; TEXT" at the end of the line of A
//   include FILE      another control file
//   deep | gaps | text  switch on the deeper analysis / gap routines / text runs everywhere
//
// "#" starts a comment line, blank lines are ignored, addresses are
// hexadecimal (4010, $4010 or 0x4010) and a range A-B includes both ends.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/guide.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// A line that breaks a rule, or a file that cannot be read. what() is the
// whole message after the program name: "game.ctl:12: 'Mvi' is a mnemonic
// and cannot name 4010".
class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an include directive's file into the same guide.
class IncludeReader {
public:
    virtual ~IncludeReader() = default;
    // fileName is as written after "include"; from is the directive's place.
    virtual void include(std::string_view fileName, const GuideOrigin& from, Guide& guide) = 0;
};

// Appends the directives of text, read from the file named fileName (for
// messages), to the guide. Throws ControlError at the first line that
// breaks a rule. includes may be null: an include directive is then an error.
void parseControlText(std::string_view text, const std::string& fileName, Guide& guide,
                      IncludeReader* includes);
// The same for a file already among the guide's files, by its index.
void parseControlText(std::string_view text, std::uint32_t file, Guide& guide, IncludeReader* includes);

// Once every file is read: each name in force names one address only (a
// later name for an address replaces its earlier one). Throws the
// ControlError of the first name that is already taken.
void checkGuideNames(const Guide& guide);

// "game.ctl:12: " and the problem.
std::string placedMessage(std::string_view file, int line, std::string_view problem);
std::string placedMessage(const Guide& guide, const GuideOrigin& origin, std::string_view problem);

// The first entry of the guide that needs an address inside the tape and
// has one outside it (every entry but names); throws its ControlError.
void checkGuideFitsTape(const Guide& guide, const TapeHeader& header);

}  // namespace tapelist
