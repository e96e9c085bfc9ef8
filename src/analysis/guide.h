// What the user (or a deeper analysis) tells the listing that tracing alone
// cannot see: code starts and ranges, data ranges and how to list them,
// names for addresses with their meanings, comment lines, end-of-line
// comments and operands that stay numbers. Every list keeps the order the
// entries were given in; where two ranges overlap, the later one wins.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/held_names.h"
#include "analysis/kept_text.h"
#include "platform/large_blocks.h"
#include "platform/short_copy.h"
#include "tape/memory_image.h"

namespace tapelist {

enum class RangeKind : std::uint8_t {
    code,      // traced from its first address and from every address no instruction covers
    bytes,     // data, never decoded, bytesPerLine bytes to a DB line
    text,      // data: runs of printable ASCII as DB 'text', other bytes as DB $xx
    words,     // data: DW lines, words that name a labelled address written as the label
    pointers,  // as words, and every word inside the tape is code, traced
    graphics,  // data: a picture in the screen's format, bytesPerLine bytes a row; listed as bytes
    dataPointers,  // as words, and every word inside the tape is labelled, not traced
};

// Where an entry came from, for error messages: "game.ctl:12". The file is
// an index into Guide::files, so that the entries of one file share its name.
struct GuideOrigin {
    std::uint32_t file = 0;
    int line = 0;
};

template <class Entry>
using GuideList = platform::LargeList<Entry>;

inline constexpr int kDefaultBytesPerLine = 8;
inline constexpr int kMostBytesPerLine = 64;

// 16 bytes: a control file of 4 MiB holds up to 350,000 of them. Made
// as {kind, first, last, bytesPerLine, origin, palette}, the later ones
// left out as needed; the members lie in another order, the small ones
// last. The addresses are held in 16 bits, as every address is.
struct GuideRange {
    GuideRange() = default;
    GuideRange(RangeKind kind, Address first, Address last, int bytesPerLine = kDefaultBytesPerLine,
               GuideOrigin origin = {}, int palette = -1)
        : origin(origin),
          first(static_cast<std::uint16_t>(first)),
          last(static_cast<std::uint16_t>(last)),
          kind(kind),
          bytesPerLine(static_cast<std::uint8_t>(bytesPerLine)),
          palette(static_cast<std::int16_t>(palette)) {}

    GuideOrigin origin;
    std::uint16_t first = 0;
    std::uint16_t last = 0;  // included; first == last for a single address
    RangeKind kind = RangeKind::code;
    std::uint8_t bytesPerLine = kDefaultBytesPerLine;  // bytes and graphics: 1..kMostBytesPerLine
    std::int16_t palette = -1;  // graphics: the byte written to port C1, or -1 for the screen's default
};
static_assert(sizeof(GuideRange) == 16);

// A name given to an address, with its meaning, in 32 bytes (a large
// control file makes tens of thousands): the name and meaning are views of
// the characters the guide keeps (Guide::texts), or of texts that last as
// long, held as their starts and lengths.
class GuideName {
public:
    // The longest name and meaning an entry holds: far beyond those the
    // control files may give (the name rules allow 64 characters, and the
    // run reads 4 MiB in all).
    static constexpr std::size_t kLongestName = 127;
    static constexpr std::size_t kLongestMeaning = (std::size_t{1} << 24) - 1;

    GuideName() = default;
    // meaningListed: the meaning was given as "; TEXT" on the l line, and
    // the listing writes it too. meaning: the TEXT of "l A NAME ; TEXT",
    // or else from a "# NAME: meaning" line just before it (the site shows
    // either); empty when there is none. Throws std::length_error for an
    // address outside 0000..FFFF or a text past the limits above.
    GuideName(Address address, bool meaningListed, const GuideOrigin& origin, std::string_view name,
              std::string_view meaning = {})
        : origin_(origin),
          name_(name.data()),
          meaning_(meaning.data()),
          meaningLength_(static_cast<std::uint32_t>(meaning.size())),
          address_(static_cast<std::uint16_t>(address)),
          nameLength_(static_cast<std::uint8_t>(name.size() | (meaningListed ? kListedBit : 0))) {
        static_assert(kAddressSpace == 1 << 16);
        if ((static_cast<std::uint32_t>(address) >> 16 | name.size() >> 7 | meaning.size() >> 24) != 0) [[unlikely]]
            refuse();
    }

    Address address() const { return address_; }
    bool meaningListed() const { return (nameLength_ & kListedBit) != 0; }
    const GuideOrigin& origin() const { return origin_; }
    std::string_view name() const { return {name_, static_cast<std::size_t>(nameLength_ & ~kListedBit)}; }
    std::string_view meaning() const { return {meaning_, meaningLength_}; }
    // Whether the name's characters were copied into the guide's own
    // room (Guide::texts), which a later name may take again.
    bool ownsRoom() const { return ownsRoom_; }
    // The same entry with its name's characters at another place.
    void moveName(const char* characters, bool ownsRoom) {
        name_ = characters;
        ownsRoom_ = ownsRoom;
    }

private:
    static constexpr std::uint8_t kListedBit = 0x80;
    [[noreturn, gnu::cold, gnu::noinline]] static void refuse() {
        throw std::length_error("a name outside the address space or too long to hold");
    }

    GuideOrigin origin_;
    const char* name_ = nullptr;
    const char* meaning_ = nullptr;
    std::uint32_t meaningLength_ = 0;
    std::uint16_t address_ = 0;
    std::uint8_t nameLength_ = 0;  // the length in the low 7 bits, kListedBit for meaningListed
    bool ownsRoom_ = false;
};
static_assert(sizeof(GuideName) <= 32);

// "n A": the operand of the instruction at A, or the word at A, is written
// as a number and makes no label.
struct GuideNumber {
    Address address = 0;
    GuideOrigin origin;
};

// An entry whose name another address held when it was given: it changed
// nothing, and the guide's names are not to be used.
struct TakenName {
    GuideOrigin origin;
    std::string_view name;
    Address holder = 0;
};

// A comment line ("; A TEXT") or end-of-line comment ("e A TEXT") in 16
// bytes, as a control file of 4 MiB makes up to a million: its text (a
// short one in the entry itself, a longer one as where it starts), and its
// length, line and address packed in one word. The file of its origin is
// kept by the list that holds it (GuideComments), as long stretches of a
// list come from one file.
class GuideComment {
public:
    // The longest text and the last line an entry holds: far beyond those of
    // any control file the run reads (4 MiB in all).
    static constexpr std::size_t kLongestText = (std::size_t{1} << 24) - 1;
    static constexpr int kLastLine = (1 << 24) - 1;
    // The longest text the entry holds in itself, copied: the room of the
    // place where a longer one starts.
    static constexpr std::size_t kHeldText = 8;

    // text: without the "; ", in UTF-8 or ASCII as given. One of up to
    // kHeldText bytes is copied into the entry, whose text() is then a view
    // of the entry (valid while it stays where it is); a longer one must be
    // characters the guide keeps (Guide::texts) or a text that lasts as
    // long. Throws std::length_error for an address outside 0000..FFFF, a
    // text or line past the limits above.
    GuideComment(Address address, std::string_view text, int line) : fields_(fieldsOf(address, text.size(), line)) {
        hold(text);
    }
    // The same for a text of at most kHeldText bytes given as a word: its
    // bytes as they lie in memory, those past its end zero (see heldWord).
    GuideComment(Address address, std::uint64_t heldText, std::size_t size, int line)
        : text_(heldText), fields_(fieldsOf(address, size, line)) {}

    // The first n bytes (at most kHeldText) of the eight at bytes as they lie
    // in memory, the others zero: a word for the constructor above.
    static std::uint64_t heldWord(const char* bytes, std::size_t n) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word & firstBytes(n);
    }
    // Of a word whose bytes lie in memory, the bits of the first n bytes (n
    // at most kHeldText).
    static std::uint64_t firstBytes(std::size_t n) {
        if (n >= kHeldText) return ~std::uint64_t{0};
        return std::endian::native == std::endian::little ? (std::uint64_t{1} << (8 * n)) - 1
                                                          : ~(~std::uint64_t{0} >> (8 * n));
    }
    // A held text's bytes as they lie in memory, those past its end zero:
    // only for a text of at most kHeldText bytes.
    std::uint64_t heldText() const { return text_; }

    Address address() const { return static_cast<Address>(fields_ & 0xFFFF); }
    std::string_view text() const {
        const auto size = static_cast<std::size_t>(fields_ >> 16 & kLongestText);
        if (size <= kHeldText) return {reinterpret_cast<const char*>(&text_), size};
        const char* start;
        std::memcpy(&start, &text_, sizeof start);
        return {start, size};
    }
    // The line of its file it was given on (0 for one made without a file).
    int line() const { return static_cast<int>(fields_ >> 40); }
    void moveTo(Address address) { fields_ = fieldsOf(address, text().size(), line()); }

private:
    // The packed word; throws std::length_error for what it cannot hold.
    static std::uint64_t fieldsOf(Address address, std::size_t size, int line) {
        // Taken as unsigned, a negative one is too large as well: the bits
        // above each field's are all zero or one is not.
        static_assert(kAddressSpace == 1 << 16 && kLongestText == (1u << 24) - 1 && kLastLine == (1 << 24) - 1);
        if ((static_cast<std::uint32_t>(address) >> 16 | size >> 24 | static_cast<std::uint32_t>(line) >> 24) != 0)
            [[unlikely]] refuse();
        return static_cast<std::uint64_t>(address) | static_cast<std::uint64_t>(size) << 16 |
               static_cast<std::uint64_t>(line) << 40;
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void refuse() {
        throw std::length_error("a comment outside the address space or too long to hold");
    }
    // A short text's bytes, or a longer one's start.
    void hold(std::string_view text) {
        const char* const from = text.data();
        if (text.size() > kHeldText) {
            std::memcpy(&text_, &from, sizeof from);
        } else {
            char bytes[kHeldText] = {};
            copyShort(bytes, from, text.size());
            std::memcpy(&text_, bytes, sizeof bytes);
        }
    }

    static_assert(sizeof(const char*) <= kHeldText && sizeof(std::uint64_t) == kHeldText);
    // A short text's bytes as they lie in memory, or a longer one's start.
    std::uint64_t text_ = 0;
    std::uint64_t fields_;  // the address in bits 0-15, the text's length in 16-39, the line in 40-63
};
static_assert(sizeof(GuideComment) == 16);

// Comments in the order given, with the file of each one's origin: a
// stretch of the list that comes from one file shares one entry for it.
class GuideComments {
public:
    void push_back(Address address, std::string_view text, const GuideOrigin& origin) {
        if (origin.file != lastFile_) [[unlikely]] startStretch(origin.file);
        entries_.emplace_back(address, text, origin.line);
    }
    // The same for a short text given as a word (see GuideComment::heldWord).
    void pushHeld(Address address, std::uint64_t heldText, std::size_t size, const GuideOrigin& origin) {
        if (origin.file != lastFile_) [[unlikely]] startStretch(origin.file);
        entries_.emplace_back(address, heldText, size, origin.line);
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return entries_.capacity(); }
    void reserve(std::size_t count) { entries_.reserve(count); }
    const GuideComment& operator[](std::size_t i) const { return entries_[i]; }
    GuideComment& operator[](std::size_t i) { return entries_[i]; }
    const GuideComment* begin() const { return entries_.data(); }
    const GuideComment* end() const { return entries_.data() + entries_.size(); }
    GuideComment* begin() { return entries_.data(); }
    GuideComment* end() { return entries_.data() + entries_.size(); }
    operator std::span<const GuideComment>() const { return {entries_.data(), entries_.size()}; }

    // Whether the comment is one of this list's.
    bool holds(const GuideComment* comment) const {
        return std::less_equal<const GuideComment*>()(begin(), comment) && std::less<const GuideComment*>()(comment, end());
    }
    // Where a comment of this list was given.
    GuideOrigin originOf(const GuideComment* comment) const {
        const auto index = static_cast<std::size_t>(comment - begin());
        // The last stretch that starts at or before index; most lists have one.
        std::size_t low = 0;
        for (std::size_t high = files_.size(); high - low > 1;) {
            const std::size_t middle = low + (high - low) / 2;
            (files_[middle].first <= index ? low : high) = middle;
        }
        return {files_.empty() ? lastFile_ : files_[low].file, comment->line()};
    }
    GuideOrigin originAt(std::size_t index) const { return originOf(begin() + index); }

private:
    struct FileStretch {
        std::size_t first;  // the index of its first comment
        std::uint32_t file;
    };
    [[gnu::noinline]] void startStretch(std::uint32_t file) {
        files_.push_back({entries_.size(), file});
        lastFile_ = file;
    }

    GuideList<GuideComment> entries_;
    std::vector<FileStretch> files_;
    // The file of the last stretch. Before the first, a file that none is
    // (no guide has so many): the first comment starts a stretch, and
    // without one every comment has this file.
    std::uint32_t lastFile_ = static_cast<std::uint32_t>(-1);
};

struct Guide {
    // The names the origins of the entries refer to; a deque, so that a name
    // stays where it is while included files add theirs.
    std::deque<std::string> files;
    // The lists a large control file makes long keep their entries in large
    // blocks (see platform/large_blocks.h).
    GuideList<GuideRange> ranges;
    // One entry for each named address, the name in force: a later entry
    // for an address replaces the earlier in its place (see giveName).
    GuideList<GuideName> names;
    KeptText texts;              // the characters of the names, meanings and comments
    GuideComments comments;
    GuideList<GuideNumber> numbers;
    GuideComments lineComments;  // "e A TEXT": "; TEXT" at the end of the line of A
    bool deep = false;  // the "deep" directive: AnalysisOptions::deep
    bool gaps = false;  // the "gaps" directive: AnalysisOptions::gaps
    bool text = false;  // the "text" directive: text runs in every data byte
    bool xref = false;  // the "xref" directive: who refers to each label, before it
    bool koi7 = false;  // the "koi7" directive: text lines end with the screen's reading
    int bytesPerLine = 0;  // "bytes N": data no range decides, N to a line; 0 when not given

    // Which address holds each name of names: made as the names are given.
    HeldNames heldNames;
    // The first entry given whose name was held by another address.
    std::optional<TakenName> takenName;

    // Gives a name entry, in the order of the control files: it takes the
    // place of the earlier entry of its address, unless another address
    // holds its name (then it changes nothing, and the first such entry
    // is noted in takenName).
    [[gnu::always_inline]] void giveName(const GuideName& entry) {
        const int holder = heldNames.give(names, entry);
        if (holder >= 0 && !takenName) takenName = TakenName{entry.origin(), entry.name(), holder};
    }
    // The same for an entry whose name's characters pass (those up to
    // `readable` may be read): they are kept only when the entry is in
    // force or is the first taken, and in the room of the name it replaces
    // when they fit there. A control file that names each address again
    // and again keeps the characters of one name for each.
    [[gnu::always_inline]] void giveName(const GuideName& entry, const char* readable) {
        const std::string_view name = entry.name();
        const int holder = heldNames.give(names, entry, HeldNames::hashOf(name),
                                          [&](GuideName& stored, const GuideName& before, bool same) {
            const std::string_view room = before.name();
            if (same) {
                stored.moveName(room.data(), before.ownsRoom());
            } else if (before.ownsRoom() && name.size() <= room.size() && texts.mayRewrite()) {
                stored.moveName(texts.rewrite(room, name), true);
            } else {
                const std::string_view kept = texts.keep(name, readable);
                stored.moveName(kept.data(), kept.data() != name.data());
            }
        });
        if (holder >= 0 && !takenName) [[unlikely]]
            takenName = TakenName{entry.origin(), texts.keep(name, readable), holder};
    }

    // The origin of the first line of a file read into the guide.
    GuideOrigin startOfFile(std::string name) {
        files.push_back(std::move(name));
        return {static_cast<std::uint32_t>(files.size() - 1), 0};
    }
    // The file name of an origin; empty for an entry made without one.
    std::string_view fileOf(const GuideOrigin& origin) const {
        return origin.file < files.size() ? std::string_view(files[origin.file]) : std::string_view();
    }
};

}  // namespace tapelist
