#include "control/control_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "control/address_text.h"
#include "control/directives.h"
#include "control/line_splitter.h"
#include "control/name_rules.h"
#include "platform/cp1251.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

// A space or a tab: one test of a bit, as the line loop asks it of every line.
bool isSpace(char c) {
    constexpr std::uint64_t kSpaces = std::uint64_t{1} << ' ' | std::uint64_t{1} << '\t';
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' && (kSpaces >> byte & 1) != 0;
}

// The value of each hexadecimal digit character, -1 for any other byte: a
// table, as every address of a control file is read through it.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int c = '0'; c <= '9'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    return values;
}();

int hexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// For each place of a four-digit number (the last first), the value of
// each hexadecimal digit character moved to that place, and a bit above
// the four digits for any other byte.
constexpr std::uint32_t kNotHex = 0x10000;
constexpr std::array<std::array<std::uint32_t, 256>, 4> kPlacedHexValues = [] {
    std::array<std::array<std::uint32_t, 256>, 4> values{};
    for (std::size_t place = 0; place < 4; ++place)
        for (std::size_t c = 0; c < 256; ++c)
            values[place][c] = kHexValues[c] < 0 ? kNotHex : static_cast<std::uint32_t>(kHexValues[c]) << (4 * place);
    return values;
}();

// The four hexadecimal digits at digits, or a number above FFFF when one
// is no digit: a look at a table for each, which inlines where it is read.
std::uint32_t fourHexDigitsOrAbove(const char* digits) {
    auto at = [&](std::size_t place) { return kPlacedHexValues[place][static_cast<unsigned char>(digits[3 - place])]; };
    return at(3) | at(2) | at(1) | at(0);
}

// The four hexadecimal digits at digits, or -1.
int fourHexDigits(const char* digits) {
    const std::uint32_t value = fourHexDigitsOrAbove(digits);
    return value > 0xFFFF ? -1 : static_cast<int>(value);
}

// The pieces of a message in one string.
std::string join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text.append(piece);
    return text;
}

// Shown in a message: printable ASCII as it is, anything else as "?", at most 40 characters.
std::string shown(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 40)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > 40) out += "...";
    return out;
}

// The words and addresses of one directive line, read left to right.
class LineCursor {
public:
    LineCursor(std::string_view text, const Guide& guide, const GuideOrigin& origin)
        : at_(text.data()), end_(text.data() + text.size()), guide_(guide), origin_(origin) {}

    [[noreturn]] void fail(std::string_view problem) const {
        throw ControlError(placedMessage(guide_, origin_, problem));
    }

    // Each step reads the position into a local, which stays in a register.
    void skipSpaces() {
        const char* at = at_;
        while (at != end_ && isSpace(*at)) ++at;
        at_ = at;
    }
    bool atEnd() {
        skipSpaces();
        return at_ == end_;
    }
    // The next run of characters up to a space (or up to `stop`).
    std::string_view word(char stop = ' ') {
        skipSpaces();
        const char* const from = at_;
        const char* at = from;
        while (at != end_ && !isSpace(*at) && *at != stop) ++at;
        at_ = at;
        return {from, static_cast<std::size_t>(at - from)};
    }
    // Whether the next character past the spaces is c; it is taken if so.
    bool takes(char c) {
        skipSpaces();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    // Everything left on the line, without the spaces around it.
    std::string_view rest() {
        skipSpaces();
        const char* last = end_;
        while (last != at_ && isSpace(last[-1])) --last;
        const std::string_view left(at_, static_cast<std::size_t>(last - at_));
        at_ = end_;
        return left;
    }

    // 4010, $4010 or 0x4010, at most 0xFFFF.
    Address address() {
        skipSpaces();
        const char* const from = at_;
        const char* const end = end_;
        const char* at = from;
        if (at != end && *at == '$')
            ++at;
        else if (end - at > 1 && at[0] == '0' && (at[1] | 0x20) == 'x')
            at += 2;
        const char* const digitsFrom = at;
        std::uint32_t value = 0;
        // Four digits and no fifth, as most addresses are written, at once;
        // any other form digit by digit.
        if (end - at >= 4) {
            const int four = fourHexDigits(at);
            if (four >= 0 && (end - at == 4 || hexValue(at[4]) < 0)) {
                value = static_cast<std::uint32_t>(four);
                at += 4;
            }
        }
        for (int digit = 0; at != end && (digit = hexValue(*at)) >= 0; ++at) {
            value = value * 16 + static_cast<std::uint32_t>(digit);
            if (value > 0xFFFF) failAddress(from, "address '", "' is above FFFF");
        }
        if (at == digitsFrom) {
            if (spanFrom(from).empty()) fail("an address is missing");
            failAddress(from, "'", "' is not a hexadecimal address");
        }
        if (at != end && !isSpace(*at) && *at != '-') failAddress(from, "'", "' is not a hexadecimal address");
        at_ = at;
        return static_cast<Address>(value);
    }

    // A or A-B; a single address is the range A-A.
    std::pair<Address, Address> range(bool singleAllowed) {
        // " AAAA-BBBB", as written control files have it, at once.
        if (end_ - at_ >= 10 && at_[0] == ' ' && at_[5] == '-' && (end_ - at_ == 10 || isSpace(at_[10]))) {
            const int first = fourHexDigits(at_ + 1);
            const int last = fourHexDigits(at_ + 6);
            if (first >= 0 && last >= first) {
                at_ += 10;
                return {first, last};
            }
        }
        const Address first = address();
        skipSpaces();
        if (at_ == end_ || *at_ != '-') {
            if (!singleAllowed) fail("a range A-B is needed, not a single address");
            return {first, first};
        }
        ++at_;
        const Address last = address();
        if (last < first) fail(join({"the range ", hex4(first), "-", hex4(last), " ends before it starts"}));
        return {first, last};
    }

    void expectEnd() {
        if (!atEnd()) fail(join({"unexpected '", shown(rest()), "' at the end of the line"}));
    }

private:
    // The message about the address token that starts at from.
    [[noreturn]] void failAddress(const char* from, std::string_view before, std::string_view after) const {
        fail(join({before, shown(spanFrom(from)), after}));
    }

    // From `from` up to the next space: the token being read, for messages.
    std::string_view spanFrom(const char* from) const {
        const char* to = from;
        while (to != end_ && !isSpace(*to)) ++to;
        return {from, static_cast<std::size_t>(to - from)};
    }

    const char* at_;
    const char* end_;
    const Guide& guide_;  // the file name, looked up only for a message
    const GuideOrigin& origin_;
};

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        if (!cp1251::decodeUtf8(text, pos, cp)) return false;
    }
    return true;
}

int bytesPerLine(LineCursor& cursor) {
    if (cursor.atEnd()) return kDefaultBytesPerLine;
    const std::string_view count = cursor.word();
    int value = 0;
    for (char c : count) {
        if (c < '0' || c > '9' || value > kMostBytesPerLine) {
            value = -1;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMostBytesPerLine)
        cursor.fail(join({"'", shown(count), "' bytes to a line: give a count from 1 to ", std::to_string(kMostBytesPerLine)}));
    return value;
}

// A palette byte after a graphics range: 8F, $8F or 0x8F.
int paletteByte(LineCursor& cursor) {
    const std::string_view word = cursor.word();
    std::string_view digits = word;
    if (!digits.empty() && digits[0] == '$')
        digits.remove_prefix(1);
    else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    int value = 0;
    for (char c : digits) value = hexValue(c) < 0 || value > 0xFF ? 0x100 : value * 16 + hexValue(c);
    if (digits.empty() || value > 0xFF)
        cursor.fail(join({"'", shown(word), "' is not a palette byte: give the value for port C1, 00 to FF"}));
    return value;
}

// The meaning a "# NAME: meaning" remark gives the name, "" when the
// remark is about something else.
std::string_view meaningFrom(std::string_view remark, std::string_view name) {
    if (remark.empty()) return {};
    remark.remove_prefix(1);
    while (!remark.empty() && isSpace(remark.front())) remark.remove_prefix(1);
    if (remark.substr(0, name.size()) != name || remark.substr(name.size(), 1) != ":") return {};
    remark.remove_prefix(name.size() + 1);
    while (!remark.empty() && isSpace(remark.front())) remark.remove_prefix(1);
    while (!remark.empty() && isSpace(remark.back())) remark.remove_suffix(1);
    return remark;
}

// meaning: the TEXT of "l A NAME ; TEXT"; else the remark (the # line just
// before) may give one.
void addName(Guide& guide, Address address, std::string_view name, std::string_view meaning,
             std::string_view remark, const GuideOrigin& origin, LineCursor& cursor) {
    if (name.empty()) cursor.fail("a name is missing after the address");
    if (const std::optional<std::string> problem = nameProblem(name))
        cursor.fail(join({"'", shown(name), "' ", *problem, " and cannot name ", hex4(address)}));
    guide.giveName(GuideName(address, !meaning.empty(), origin, guide.texts.keep(name),
                             guide.texts.keep(meaning.empty() ? meaningFrom(remark, name) : meaning)));
}

// ascii: the line holds no byte above 7F, so it is UTF-8 as it stands;
// remark: the # line just before it.
// Out of line: the quick readers that call it stay small.
[[gnu::noinline]] void parseLine(std::string_view line, bool ascii, std::string_view remark, GuideOrigin origin,
                                 Guide& guide, IncludeReader* includes) {
    LineCursor cursor(line, guide, origin);
    if (!ascii && !isValidUtf8(line)) cursor.fail("the line is not ASCII or UTF-8 text");
    const std::string_view word = cursor.word();
    const DirectiveWord* directive = directiveNamed(word);
    if (directive == nullptr) cursor.fail(join({"'", shown(word), "' is not a directive (", directiveWordList(), ")"}));
    switch (directive->directive) {
        case Directive::range: {
            const RangeKind kind = directive->range;
            const auto [first, last] = cursor.range(kind == RangeKind::code);
            GuideRange range{kind, first, last, kDefaultBytesPerLine, origin};
            if (kind == RangeKind::bytes) range.bytesPerLine = bytesPerLine(cursor);
            if (kind == RangeKind::graphics) {
                if (cursor.atEnd())
                    cursor.fail(join({"graphics need the bytes of a row: g A-B W, W from 1 to ",
                                      std::to_string(kMostBytesPerLine)}));
                range.bytesPerLine = bytesPerLine(cursor);
                if (!cursor.atEnd()) range.palette = paletteByte(cursor);
            }
            cursor.expectEnd();
            guide.ranges.push_back(std::move(range));
            break;
        }
        case Directive::name: {
            // "l A NAME" or "l A NAME ; TEXT", the name's meaning.
            const Address address = cursor.address();
            const std::string_view name = cursor.word(';');
            const std::string_view meaning = cursor.takes(';') ? cursor.rest() : std::string_view();
            cursor.expectEnd();
            addName(guide, address, name, meaning, remark, origin, cursor);
            break;
        }
        case Directive::number: {
            const Address address = cursor.address();
            cursor.expectEnd();
            guide.numbers.push_back({address, origin});
            break;
        }
        case Directive::comment:
        case Directive::lineComment: {
            const Address address = cursor.address();
            const std::string_view text = cursor.rest();
            (directive->directive == Directive::comment ? guide.comments : guide.lineComments)
                .push_back(address, text.size() <= GuideComment::kHeldText ? text : guide.texts.keep(text), origin);
            break;
        }
        case Directive::include: {
            const std::string_view fileName = cursor.rest();
            if (fileName.empty()) cursor.fail("a file name is missing after include");
            if (includes == nullptr) cursor.fail("include is not available here");
            includes->include(fileName, origin, guide);
            break;
        }
        case Directive::deep:
        case Directive::gaps:
        case Directive::text:
        case Directive::xref:
        case Directive::koi7:
            cursor.expectEnd();
            (directive->directive == Directive::deep   ? guide.deep
             : directive->directive == Directive::gaps ? guide.gaps
             : directive->directive == Directive::text ? guide.text
             : directive->directive == Directive::xref ? guide.xref
                                                       : guide.koi7) = true;
            break;
        case Directive::bytes:
            guide.bytesPerLine = bytesPerLine(cursor);
            cursor.expectEnd();
            break;
    }
}

// The lines most large control files are made of, read at once: "l AAAA
// NAME" and "; AAAA TEXT" with one space after the directive and four
// digits. Each returns false, having changed nothing, for any other shape
// and for a line with something wrong in it: parseLine reads those and
// says what is wrong.

// "c AAAA", a code start of four digits ("K AAAA-BBBB" ranges are taken
// before by readQuickLine).
bool readPlainCodeLine(std::string_view line, const GuideOrigin& origin, Guide& guide) {
    if (line.size() != 6 || line[1] != ' ') return false;
    const DirectiveWord* const directive = directiveNamed(line.substr(0, 1));
    if (directive == nullptr || directive->directive != Directive::range || directive->range != RangeKind::code)
        return false;
    const int first = fourHexDigits(line.data() + 2);
    if (first < 0) return false;
    guide.ranges.push_back({RangeKind::code, first, first, kDefaultBytesPerLine, origin});
    return true;
}

// "l AAAA NAME", the name running to the end of the line; remark is the
// # line just before it. The bytes up to readable may be read.
bool readPlainNameLine(std::string_view line, const char* readable, const RefusedWordShapes& refused,
                       std::string_view remark, const GuideOrigin& origin, Guide& guide) {
    if (line.size() < 8 || line[1] != ' ' || line[6] != ' ') return false;
    const int address = fourHexDigits(line.data() + 2);
    if (address < 0) return false;
    // The name's characters are looked at once, sixteen at a time: the name
    // ends where the line does (its end is no name character), or the line
    // is not of this shape. A name that may be refused is left to the
    // general reader, which says why.
    const std::string_view name = line.substr(7);
    if (name.size() > kLongestName || nameCharactersFrom(name.data(), readable) < name.size() ||
        (name[0] >= '0' && name[0] <= '9') || refused.mayRefuse(name))
        return false;
    // Most name lines follow no # line. The name's characters are kept as
    // the entry is given.
    guide.giveName(GuideName(address, false, origin, name,
                             remark.empty() ? std::string_view() : guide.texts.keep(meaningFrom(remark, name))),
                   readable);
    return true;
}

// "; AAAA TEXT" in ASCII. The bytes up to readable may be read. Inlined
// into the line loop, where most lines of a large file of comments are
// read by it.
[[gnu::always_inline]] inline bool readPlainCommentLine(std::string_view line, bool ascii, const char* readable,
                                                        const GuideOrigin& origin, Guide& guide) {
    const std::size_t size = line.size();
    const char* const at = line.data();
    if (!ascii || size < 6 || at[1] != ' ') return false;
    const int address = fourHexDigits(at + 2);
    if (address < 0) return false;
    // The text without the spaces around it; most start and end with a
    // word, one space after the address.
    const char* from = at + 6;
    const char* to = at + size;
    if (from != to) {
        if (!isSpace(*from)) return false;
        ++from;
        // A byte with no bits but those of 29 may be a space (20 or 09):
        // only then are the spaces looked for, one by one.
        auto maySpace = [](char c) { return (static_cast<unsigned char>(c) | 0x29u) == 0x29u; };
        if (from != to && (maySpace(*from) || maySpace(to[-1]))) [[unlikely]] {
            while (from != to && isSpace(*from)) ++from;
            while (to != from && isSpace(to[-1])) --to;
        }
    }
    // A short text goes into the entry itself, in one move where eight
    // bytes can be read.
    const auto length = static_cast<std::size_t>(to - from);
    if (length <= GuideComment::kHeldText && std::less_equal<const char*>()(from + GuideComment::kHeldText, readable))
        guide.comments.pushHeld(address, GuideComment::heldWord(from, length), length, origin);
    else
        guide.comments.push_back(address, length <= GuideComment::kHeldText ? std::string_view(from, length)
                                                                          : guide.texts.keep({from, length}, readable),
                                 origin);
    return true;
}

// Room for as many entries as the rest of a large text can hold (a line of
// their kind takes at least `shortest` bytes), made when the list is full:
// a large file of names or comments is not copied as its list grows, and
// the pages of the room it does not use are never touched.
// most: the list never holds more.
template <class List>
void roomAhead(List& list, std::size_t bytesLeft, std::size_t shortest, std::size_t most = static_cast<std::size_t>(-1)) {
    constexpr std::size_t kLargeText = 64 * 1024;
    if (list.size() < list.capacity() || list.size() >= most || bytesLeft < kLargeText) return;
    list.reserve(std::min(most, std::max(2 * list.capacity(), list.size() + bytesLeft / shortest + 1)));
}

// Whether the list of names has room for one more, or holds one for each
// address (and so takes no more).
bool namesHaveRoom(const Guide& guide) {
    return guide.names.size() < guide.names.capacity() || guide.names.size() >= static_cast<std::size_t>(kAddressSpace);
}

// The same for the names, which are one for each address at most, and for
// the table of who holds them.
[[gnu::noinline]] void roomForNames(Guide& guide, std::size_t bytesLeft) {
    constexpr std::size_t kShortest = 6;  // "l 0 a" and its end
    if (namesHaveRoom(guide)) return;
    roomAhead(guide.names, bytesLeft, kShortest, static_cast<std::size_t>(kAddressSpace));
    guide.heldNames.reserve(guide.names, guide.names.capacity());
}

// The range kind of each first character of a range line, -1 for the
// others and for graphics (whose row width follows): the quick reader's
// table.
constexpr std::array<std::int8_t, 256> kQuickRangeKinds = [] {
    std::array<std::int8_t, 256> kinds{};
    kinds.fill(-1);
    for (const DirectiveWord& entry : kDirectiveWords)
        if (entry.directive == Directive::range && entry.range != RangeKind::graphics)
            kinds[static_cast<unsigned char>(entry.word[0])] = static_cast<std::int8_t>(entry.range);
    return kinds;
}();

// The four bytes at bytes as one number, the first lowest: at run time in
// one load.
constexpr std::uint32_t fourBytes(const char* bytes) {
    if (!std::is_constant_evaluated()) {
        std::uint32_t word;
        std::memcpy(&word, bytes, 4);
        if constexpr (std::endian::native == std::endian::big)
            word = (word >> 24) | (word >> 8 & 0xFF00) | (word << 8 & 0xFF0000) | (word << 24);
        return word;
    }
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[3])) << 24;
}

// The switch each directive word of four letters sets.
struct QuickSwitch {
    std::uint32_t word;
    bool Guide::*flag;
};
constexpr QuickSwitch kQuickSwitches[] = {
    {fourBytes("deep"), &Guide::deep}, {fourBytes("gaps"), &Guide::gaps}, {fourBytes("text"), &Guide::text},
    {fourBytes("xref"), &Guide::xref}, {fourBytes("koi7"), &Guide::koi7},
};
static_assert(std::size(kQuickSwitches) == 5);

// The switch whose word starts with each character (their first letters
// differ), -1 for the others.
constexpr std::array<std::int8_t, 256> kQuickSwitchOf = [] {
    std::array<std::int8_t, 256> of{};
    of.fill(-1);
    for (std::size_t i = 0; i < std::size(kQuickSwitches); ++i) {
        std::int8_t& entry = of[kQuickSwitches[i].word & 0xFF];
        if (entry >= 0) throw "two switch words start with the same letter";
        entry = static_cast<std::int8_t>(i);
    }
    return of;
}();

// The lines large control files are mostly made of, read in a few steps:
// "K AAAA-BBBB" (and "b AAAA-BBBB N"), a switch word alone and "include
// NAME". False, having changed nothing, for any other line and for any of
// these with something unusual in it: the general reader reads those.
inline bool readQuickLine(std::string_view line, bool ascii, const GuideOrigin& origin, Guide& guide,
                          IncludeReader* includes) {
    const std::size_t size = line.size();
    const char* const at = line.data();
    if (size >= 11 && at[1] == ' ' && at[6] == '-') {
        const int kind = kQuickRangeKinds[static_cast<unsigned char>(at[0])];
        if (kind < 0) return false;
        int bytesPerLine = kDefaultBytesPerLine;
        if (size != 11) {
            if (static_cast<RangeKind>(kind) != RangeKind::bytes || size > 14 || size < 13 || at[11] != ' ') return false;
            const int tens = size == 14 ? at[12] - '0' : 0;
            const int ones = at[size - 1] - '0';
            if (tens < 0 || tens > 9 || ones < 0 || ones > 9) return false;
            bytesPerLine = tens * 10 + ones;
            if (bytesPerLine < 1 || bytesPerLine > kMostBytesPerLine) return false;
        }
        const std::uint32_t first = fourHexDigitsOrAbove(at + 2);
        const std::uint32_t last = fourHexDigitsOrAbove(at + 7);
        if ((first | last) > 0xFFFF || last < first) return false;
        guide.ranges.push_back({static_cast<RangeKind>(kind), static_cast<Address>(first), static_cast<Address>(last),
                                bytesPerLine, origin});
        return true;
    }
    if (size == 4) {
        const int quick = kQuickSwitchOf[static_cast<unsigned char>(at[0])];
        if (quick < 0 || kQuickSwitches[quick].word != fourBytes(at)) return false;
        guide.*kQuickSwitches[quick].flag = true;
        return true;
    }
    constexpr std::string_view kInclude = "include";
    if (size > kInclude.size() + 1 && ascii && includes != nullptr && line.starts_with(kInclude) &&
        isSpace(at[kInclude.size()])) {
        std::size_t from = kInclude.size() + 1;
        std::size_t to = size;
        while (from != to && isSpace(at[from])) ++from;
        while (to != from && isSpace(at[to - 1])) --to;
        if (from == to) return false;
        includes->include(line.substr(from, to - from), origin, guide);
        return true;
    }
    return false;
}

// The range lines that follow one, read straight from the text from pos
// on while they have the plain shapes: "K AAAA-BBBB" and "b AAAA-BBBB N",
// each ended by LF, CR LF or CR, with at least 16 bytes of the text from
// its start (so that its end is never the text's last byte). Each is
// given as readQuickLine gives it, its line counted in origin; returns
// where the first line not read starts. Large files of ranges are mostly
// such runs: a line costs a few steps, past the line splitter.
[[gnu::noinline]] std::size_t readRangeRun(std::string_view text, std::size_t pos, GuideOrigin& origin, Guide& guide) {
    constexpr std::size_t kLookedAt = 16;
    const char* const base = text.data();
    const std::size_t size = text.size();
    GuideOrigin at = origin;
    while (size - pos >= kLookedAt) {
        const char* const line = base + pos;
        if (line[1] != ' ' || line[6] != '-') break;
        const int kind = kQuickRangeKinds[static_cast<unsigned char>(line[0])];
        if (kind < 0) break;
        std::size_t length = 11;
        int bytesPerLine = kDefaultBytesPerLine;
        if (line[11] == ' ') {
            const int tens = line[12] - '0';
            const int ones = line[13] - '0';
            if (static_cast<RangeKind>(kind) != RangeKind::bytes || tens < 0 || tens > 9) break;
            const bool two = ones >= 0 && ones <= 9;
            bytesPerLine = two ? tens * 10 + ones : tens;
            length = two ? 14 : 13;
            if (bytesPerLine < 1 || bytesPerLine > kMostBytesPerLine) break;
        }
        const char end = line[length];
        if (end != '\n' && end != '\r') break;
        const std::uint32_t first = fourHexDigitsOrAbove(line + 2);
        const std::uint32_t last = fourHexDigitsOrAbove(line + 7);
        if ((first | last) > 0xFFFF || last < first) break;
        ++at.line;
        guide.ranges.push_back({static_cast<RangeKind>(kind), static_cast<Address>(first), static_cast<Address>(last),
                                bytesPerLine, at});
        pos += length + (end == '\r' && line[length + 1] == '\n' ? 2 : 1);
    }
    origin = at;
    return pos;
}

}  // namespace

std::string placedMessage(std::string_view file, int line, std::string_view problem) {
    // The message stays one line.
    return join({platform::shownName(file), ":", std::to_string(line), ": ", problem});
}

std::string placedMessage(const Guide& guide, const GuideOrigin& origin, std::string_view problem) {
    return placedMessage(guide.fileOf(origin), origin.line, problem);
}

void parseControlText(std::string_view text, const std::string& fileName, Guide& guide,
                      IncludeReader* includes) {
    parseControlText(text, guide.startOfFile(fileName).file, guide, includes);
}

void parseControlText(std::string_view text, std::uint32_t file, Guide& guide, IncludeReader* includes) {
    ControlTextParser(file, guide, includes, text.size()).parse(text, true);
}

ControlTextParser::ControlTextParser(std::uint32_t file, Guide& guide, IncludeReader* includes, std::size_t sizeHint)
    : guide_(guide), includes_(includes), origin_{file, 0}, sizeHint_(sizeHint) {}

std::size_t ControlTextParser::parse(std::string_view piece, bool last) {
    if (piece.empty()) {
        // Nothing to read (an empty file, included many times in some).
        started_ = started_ || last;
        return 0;
    }
    const std::string_view whole = piece;
    if (!started_) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // in UTF-8
        if (!last && piece.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(piece)) return piece.size();
        started_ = true;
        if (piece.starts_with(kByteOrderMark)) piece.remove_prefix(kByteOrderMark.size());
        // A range line takes four bytes at least: room for every range of
        // the text at once, so that no range is copied as the list grows
        // (room that stays unused is never touched). Growing at least
        // twofold keeps many small includes linear.
        const std::size_t most = guide_.ranges.size() + sizeHint_ / 4;
        if (most > guide_.ranges.capacity()) guide_.ranges.reserve(std::max(most, 2 * guide_.ranges.capacity()));
    }
    const char* const readable = piece.data() + piece.size();
    const std::size_t textBytes = std::max(sizeHint_, before_ + whole.size());
    // The line and the remark in locals, which stay in registers while the
    // entries are stored; parseOne reads and sets the members.
    GuideOrigin origin = origin_;
    std::string_view remark = remark_;
    LineSplitter lines(piece);
    while (!lines.done()) {
        const LineSplitter::Line next = lines.next();
        if (!last && lines.done()) {
            // The line may go on in the next piece: it is read there. The
            // remark stays, its piece does not.
            origin_ = origin;
            keepRemark(remark);
            const std::size_t read = static_cast<std::size_t>(next.text.data() - whole.data());
            before_ += read;
            return whole.size() - read;
        }
        ++origin.line;
        // Blank lines and # lines, most of some large files, at once.
        const char* from = next.text.data();
        const char* const to = from + next.text.size();
        while (from != to && isSpace(*from)) ++from;
        if (from == to) {
            remark = {};
            continue;
        }
        const std::string_view line(from, static_cast<std::size_t>(to - from));
        if (*from == '#') {
            remark = line;
            origin.line += lines.skipRemarkRun();
            continue;
        }
        // A comment line while its list has room (parseOne makes it).
        if (*from == ';' && guide_.comments.size() < guide_.comments.capacity() &&
            readPlainCommentLine(line, next.ascii, readable, origin, guide_)) {
            remark = {};
            continue;
        }
        // A name line while its list has room (parseOne makes it, and the
        // look at refused words).
        if (*from == 'l' && refused_ != nullptr && namesHaveRoom(guide_) &&
            readPlainNameLine(line, readable, *refused_, remark, origin, guide_)) {
            remark = {};
            continue;
        }
        if (readQuickLine(line, next.ascii, origin, guide_, includes_)) {
            remark = {};
            if (line.size() >= 11 && line[6] == '-') {
                // A range line: those after it are most often ranges too.
                const std::size_t start = lines.position();
                const std::size_t past = readRangeRun(piece, start, origin, guide_);
                if (past != start) lines.skipTo(past);
            }
            continue;
        }
        origin_ = origin;
        remark_ = remark;
        parseOne(line, next.ascii, readable, textBytes - before_ - static_cast<std::size_t>(from - whole.data()));
        remark = {};
    }
    origin_ = origin;
    before_ += whole.size();
    if (last)
        remark_ = remark;
    else
        keepRemark(remark);
    return 0;
}

// The remark as the member, in a copy of its own when it is in the piece
// just read.
void ControlTextParser::keepRemark(std::string_view remark) {
    remark_ = remark;
    if (!remark_.empty() && remark_.data() != remarkCopy_.data()) {
        remarkCopy_.assign(remark_);
        remark_ = remarkCopy_;
    }
}

// One directive line of the text, without its end and the spaces before
// it; readable: the bytes up to there may be read; bytesLeft: about how
// many bytes the text has from the line on.
void ControlTextParser::parseOne(std::string_view line, bool ascii, const char* readable, std::size_t bytesLeft) {
    Guide& guide = guide_;
    const GuideOrigin origin = origin_;
    if (line[0] == 'l') {
        if (!namesHaveRoom(guide)) roomForNames(guide, bytesLeft);
        if (refused_ == nullptr) [[unlikely]]
            refused_ = &refusedWordShapes();
        if (readPlainNameLine(line, readable, *refused_, remark_, origin, guide)) {
            remark_ = {};
            return;
        }
    } else if (line[0] == ';') {
        roomAhead(guide.comments, bytesLeft, 4);  // "; 0" and its end
        if (readPlainCommentLine(line, ascii, readable, origin, guide)) {
            remark_ = {};
            return;
        }
    } else if (readPlainCodeLine(line, origin, guide)) {
        remark_ = {};
        return;
    }
    parseLine(line, ascii, remark_, origin, guide, includes_);
    remark_ = {};
}

void checkGuideNames(const Guide& guide) {
    // A later name for the same address replaces the earlier one; a name
    // stays unique among the names in force. The names were checked as
    // they were given; the first one taken is the error.
    if (const std::optional<TakenName>& taken = guide.takenName)
        throw ControlError(placedMessage(guide, taken->origin, join({"'", taken->name, "' already names ", hex4(taken->holder)})));
}


void checkGuideFitsTape(const Guide& guide, const TapeHeader& header) {
    const std::string tape = join({hex4(header.start), "..", hex4(header.end)});
    auto inside = [&](Address a) { return header.start <= a && a <= header.end; };
    // A range's and a comment's addresses are held in 16 bits: on a tape of
    // the whole space every one lies inside.
    const bool wholeSpace = header.start <= 0 && header.end >= kAddressSpace - 1;
    // Otherwise the lowest and highest address of all the ranges first, in
    // a few steps a range; only when one lies outside is it looked for.
    std::uint32_t lowest = 0xFFFF;
    std::uint32_t highest = 0;
    if (!wholeSpace)
        for (const GuideRange& range : guide.ranges) {
            lowest = std::min<std::uint32_t>(lowest, std::min(range.first, range.last));
            highest = std::max<std::uint32_t>(highest, std::max(range.first, range.last));
        }
    if (!wholeSpace && !guide.ranges.empty() &&
        (!inside(static_cast<Address>(lowest)) || !inside(static_cast<Address>(highest))))
        for (const GuideRange& range : guide.ranges)
            if (!inside(range.first) || !inside(range.last))
                throw ControlError(placedMessage(guide, range.origin, join({"the range ", hex4(range.first), "-",
                                                                         hex4(range.last), " is not inside the tape ", tape})));
    // A comment's addresses are first looked at without a branch, a
    // thousand at a time, and the first outside is found only in a stretch
    // that has one.
    for (const GuideComments* comments : {&guide.comments, &guide.lineComments}) {
        if (wholeSpace) break;
        const auto low = static_cast<std::uint32_t>(header.start);
        const auto span = static_cast<std::uint32_t>(header.end - header.start);
        constexpr std::size_t kStretch = 1024;
        for (const GuideComment* from = comments->begin(); from != comments->end();) {
            const GuideComment* const to = from + std::min<std::size_t>(kStretch, static_cast<std::size_t>(comments->end() - from));
            bool outside = header.end < header.start;
            for (const GuideComment* c = from; c != to; ++c)
                outside |= static_cast<std::uint32_t>(c->address()) - low > span;
            if (outside)
                for (const GuideComment* c = from; c != to; ++c)
                    if (!inside(c->address()))
                        throw ControlError(placedMessage(guide, comments->originOf(c),
                                                         join({"the comment's address ", hex4(c->address()),
                                                               " is not inside the tape ", tape})));
            from = to;
        }
    }
    for (const GuideNumber& number : guide.numbers)
        if (!inside(number.address))
            throw ControlError(placedMessage(guide, number.origin, join({"the number's address ", hex4(number.address),
                                                                      " is not inside the tape ", tape})));
}

}  // namespace tapelist
