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

class RefusedWordShapes;

// Reads a control text that comes in pieces, line by line, into the guide,
// as parseControlText reads it whole: a line may run on from one piece
// into the next. Throws ControlError at the first line that breaks a rule.
class ControlTextParser {
public:
    // sizeHint: about how many bytes the text has in all, so that room is
    // made ahead for the entries of a large file.
    ControlTextParser(std::uint32_t file, Guide& guide, IncludeReader* includes, std::size_t sizeHint);

    // Reads the lines of the next piece; last: the text ends with it. Returns
    // how many bytes at the piece's end were left unread: the start of a
    // line that may go on, to be given again at the start of the next piece.
    // The lines left out are those ended by the piece's end or by its last
    // byte (a CR that an LF may follow).
    std::size_t parse(std::string_view piece, bool last);

private:
    void parseOne(std::string_view line, bool ascii, const char* readable, std::size_t bytesLeft);
    void keepRemark(std::string_view remark);

    Guide& guide_;
    IncludeReader* includes_;
    GuideOrigin origin_;
    std::size_t sizeHint_;
    std::size_t before_ = 0;  // the bytes of the text before this piece
    bool started_ = false;
    std::string_view remark_;  // the # line just before this one
    std::string remarkCopy_;   // the remark's characters, when its piece has gone
    // Made at the first name line: a file without names does not make them.
    const RefusedWordShapes* refused_ = nullptr;
};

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
