// The lines of a control file's text, each ended by LF, CR LF or a CR
// alone. The line ends and the bytes above 7F of each 64 bytes are found
// at once, sixteen bytes at a time with SSE2 (eight at a time without),
// into one bit a byte: a line costs a few steps past that, however short
// or long it is, a line of ASCII alone needs no second look for UTF-8,
// and runs of '#' lines are passed a block at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TAPELIST_SPLITTER_SSE2 1
#endif

namespace tapelist {

#if defined(TAPELIST_SPLITTER_SSE2)
inline constexpr bool kSplitterHasSse2 = true;
#else
inline constexpr bool kSplitterHasSse2 = false;
#endif

// Sse2: the blocks are read with SSE2, where the machine has it (the tests
// read the same texts both ways).
template <bool Sse2>
class BlockLineSplitter {
    static_assert(!Sse2 || kSplitterHasSse2, "SSE2 reading needs a machine that has it");

public:
    struct Line {
        std::string_view text;  // without its end
        bool ascii;             // no byte above 7F
    };

    explicit BlockLineSplitter(std::string_view text) : text_(text) {
        if (!text.empty()) load();
    }

    bool done() const { return pos_ >= text_.size(); }

    // Where the next line starts.
    std::size_t position() const { return pos_; }
    // Goes on at the line that starts at pos, the lines up to there read
    // some other way: pos is past the end of a line at or after position().
    void skipTo(std::size_t pos) {
        pos_ = pos;
        if (pos - block_ < kBlock) {
            // In this block: the bits of the lines passed go.
            const std::uint64_t read = (std::uint64_t{1} << (pos - block_)) - 1;
            ends_ &= ~read;
            highs_ &= ~read;
            return;
        }
        block_ = pos - pos % kBlock;
        ends_ = highs_ = 0;
        if (block_ < text_.size()) load();
    }

    // The next line; an empty one at the end of the text.
    Line next() {
        const std::size_t from = pos_;
        bool ascii = true;
        while (ends_ == 0) {
            // The line goes on past this block.
            ascii = ascii && highs_ == 0;
            block_ += kBlock;
            if (block_ >= text_.size()) {
                pos_ = text_.size();
                return {std::string_view(text_.data() + from, text_.size() - from), ascii};
            }
            load();
        }
        const int at = std::countr_zero(ends_);
        ends_ &= ends_ - 1;
        if (highs_ != 0) {
            // A byte above 7F before the end; those up to it are passed (2 << 63 is 0).
            ascii = ascii && std::countr_zero(highs_) > at;
            highs_ &= ~((std::uint64_t{2} << at) - 1);
        }
        const std::size_t end = block_ + static_cast<std::size_t>(at);
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') {
            // CR LF: the LF is the lowest end left in this block or the
            // first byte of the next, which load() leaves out.
            ++pos_;
            if (at + 1 < kBlock) ends_ &= ends_ - 1;
        }
        return {std::string_view(text_.data() + from, end - from), ascii};
    }

    // Passes the lines from position() on that start with '#' and are
    // followed by another that does, as far as this block shows; returns
    // how many. Some large files are mostly runs of such lines: each costs
    // a step or two here. The last line of a run is left to next(), as is
    // a line that ends in another block.
    int skipRemarkRun() {
        const std::size_t at = pos_ - block_;
        if (at >= kBlock || ends_ == 0 || text_[pos_] != '#') return 0;
        // The ends with a '#' just after them, and the lowest without one.
        const std::uint64_t stops = ends_ & ~(hashBits() >> 1);
        const std::uint64_t passed = stops != 0 ? ends_ & ((stops & (~stops + 1)) - 1) : ends_;
        if (passed == 0) return 0;
        const int lastEnd = 63 - std::countl_zero(passed);
        ends_ &= ~passed;
        highs_ &= ~((std::uint64_t{2} << lastEnd) - 1);
        pos_ = block_ + static_cast<std::size_t>(lastEnd) + 1;
        return bitCount(passed);
    }

private:
    static constexpr int kBlock = 64;
    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    static constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    static constexpr std::uint64_t kHighs = 0x8080808080808080u;

    // The high bit of each byte of x that is zero, exactly (no borrow
    // crosses from one byte into the next).
    static std::uint64_t zeroBytes(std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); }
    // The bits set in x, in a few steps (std::popcount is a call on the
    // baseline machine).
    static int bitCount(std::uint64_t x) {
        x -= x >> 1 & 0x5555555555555555u;
        x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((x * kOnes) >> 56);
    }
    // The high bits of the eight bytes as eight bits, the first byte's lowest.
    static std::uint64_t packed(std::uint64_t highs) { return ((highs >> 7) * 0x0102040810204080u) >> 56; }

    // The bits of the block at block_: ends_ for CR and LF, highs_ for
    // bytes above 7F. A byte before pos_ (the LF of a CR LF just read) is
    // left out.
    void load() {
        const std::size_t left = text_.size() - block_;
        const char* bytes = text_.data() + block_;
        char tail[kBlock];
        if (left < kBlock) {
            std::memset(tail, 0, kBlock);  // zeros after: neither ends nor high
            if (left > 0) std::memcpy(tail, bytes, left);
            bytes = tail;
        }
        std::uint64_t ends = 0;
        std::uint64_t highs = 0;
        if constexpr (Sse2)
            bitsBySse2(bytes, ends, highs);
        else
            bitsByWords(bytes, ends, highs);
        if (pos_ > block_) {
            const std::uint64_t read = (std::uint64_t{1} << (pos_ - block_)) - 1;
            ends &= ~read;
            highs &= ~read;
        }
        ends_ = ends;
        highs_ = highs;
    }

    // ends and highs of the 64 bytes at bytes, sixteen at a time.
    static void bitsBySse2([[maybe_unused]] const char* bytes, [[maybe_unused]] std::uint64_t& ends,
                           [[maybe_unused]] std::uint64_t& highs) {
#if defined(TAPELIST_SPLITTER_SSE2)
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        for (int part = 0; part < kBlock / 16; ++part) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
            const int partEnds = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
            ends |= std::uint64_t{static_cast<std::uint16_t>(partEnds)} << (16 * part);
            highs |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(v))} << (16 * part);
        }
#endif
    }

    // A bit for each '#' of the block at block_, looked for only where a
    // run of '#' lines may be passed.
    std::uint64_t hashBits() const {
        const std::size_t left = text_.size() - block_;
        const char* bytes = text_.data() + block_;
        char tail[kBlock];
        if (left < kBlock) {
            std::memset(tail, 0, kBlock);
            std::memcpy(tail, bytes, left);
            bytes = tail;
        }
        std::uint64_t hashes = 0;
#if defined(TAPELIST_SPLITTER_SSE2)
        if constexpr (Sse2) {
            const __m128i hash = _mm_set1_epi8('#');
            for (int part = 0; part < kBlock / 16; ++part) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
                hashes |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, hash)))} << (16 * part);
            }
            return hashes;
        }
#endif
        for (int word = 0; word < kBlock / 8; ++word)
            hashes |= packed(zeroBytes(wordAt(bytes + 8 * word) ^ (kOnes * '#'))) << (8 * word);
        return hashes;
    }

    // The same, eight bytes at a time in plain integers; the high bits
    // only when some byte has one.
    static void bitsByWords(const char* bytes, std::uint64_t& ends, std::uint64_t& highs) {
        std::uint64_t any = 0;
        for (int word = 0; word < kBlock / 8; ++word) {
            const std::uint64_t v = wordAt(bytes + 8 * word);
            any |= v;
            ends |= packed(zeroBytes(v ^ (kOnes * '\n')) | zeroBytes(v ^ (kOnes * '\r'))) << (8 * word);
        }
        if ((any & kHighs) != 0)
            for (int word = 0; word < kBlock / 8; ++word) highs |= packed(wordAt(bytes + 8 * word) & kHighs) << (8 * word);
    }

    // The eight bytes at bytes, the first one lowest.
    static std::uint64_t wordAt(const char* bytes) {
        std::uint64_t v;
        std::memcpy(&v, bytes, 8);
        if constexpr (std::endian::native == std::endian::big) v = byteSwapped(v);
        return v;
    }

    static std::uint64_t byteSwapped(std::uint64_t v) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i) swapped = swapped << 8 | ((v >> (8 * i)) & 0xFF);
        return swapped;
    }

    std::string_view text_;
    std::size_t pos_ = 0;    // where the next line starts
    std::size_t block_ = 0;  // the block being read, from its first byte
    std::uint64_t ends_ = 0;   // a bit for each CR and LF of the block not yet taken
    std::uint64_t highs_ = 0;  // a bit for each byte above 7F not yet passed
};

using LineSplitter = BlockLineSplitter<kSplitterHasSse2>;

}  // namespace tapelist
