/*
 * Writes random but repeatable control text for a tape. One seeded stream decides how many
 * directives to try, then the addresses, spelling and kind of each, and the lines go to main or,
 * after an include line, to included. Since each draw moves the stream on, adding, removing or
 * reordering one changes what follows for the same seed. The switches at the end therefore draw
 * from generators of their own.
 */
#include "control_generator.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "control/name_rules.h"

namespace tapelist::testing {
namespace {

// For 256 the three forms are 0100, $100 and 0x0100.
std::string hex(std::int32_t a, int form) {
    char text[16];
    std::snprintf(text, sizeof text, form == 0 ? "%04X" : form == 1 ? "$%X" : "0x%04x", static_cast<unsigned>(a));
    return text;
}

}  // namespace

GeneratedControl generateControl(std::int32_t start, std::int32_t end, std::uint64_t seed, bool forReading) {
    std::mt19937_64 random(seed);
    // Gives 0 to n - 1, so n must be positive; address passes size, which therefore needs start <=
    // end.
    auto below = [&](std::int32_t n) { return static_cast<std::int32_t>(random() % static_cast<std::uint64_t>(n)); };
    const std::int32_t size = end - start + 1;
    // Addresses near the ends and anywhere between.
    auto address = [&] {
        // A quarter of the draws fall in the first eight bytes, a quarter in the last eight and
        // half anywhere; min keeps them inside a tape shorter than eight bytes.
        switch (below(4)) {
            case 0: return start + below(std::min(size, 8));
            case 1: return end - below(std::min(size, 8));
            default: return start + below(size);
        }
    };
    auto form = [&] { return below(3); };

    std::set<std::string> names;
    // Addresses that already have a name, shared by both kinds of l line, so that none is named
    // twice across the two files. A repeated address writes no line.
    std::set<std::int32_t> named;
    auto newName = [&] {
        static const char* kStems[] = {"Draw", "loop", "Table_", "score", "x", "Put", "_tmp", "Msg"};
        for (;;) {
            std::string name = kStems[below(8)] + std::to_string(below(1000));
            // About one name in five gets a tail of up to 49 letters; a name that nameProblem
            // objects to is drawn again.
            if (below(5) == 0) name += std::string(static_cast<std::size_t>(below(50)), 'q');
            if (!nameProblem(name) && names.insert(name).second) return name;
        }
    };
    static const char* kComments[] = {"Draws the board", "It's \"quoted\"; with a semicolon", "Рахунок гравця",
                                      "", "tab\there", "'", "a comma, and (parens)"};

    GeneratedControl files;
    std::string* out = &files.main;
    const int count = 3 + below(14);
    for (int i = 0; i < count; ++i) {
        // With count 7 this is tried once, at i = 3. If the include is written, the rest of the
        // loop goes to included, and only the switches at the end still go to main.
        if (i == count / 2 && below(3) == 0) {
            files.main += "include part.ctl\n";
            out = &files.included;
        }
        std::int32_t a = address(), b = address();
        if (a > b) std::swap(a, b);
        // About a third of the ranges are cut to at most 64 bytes, without passing end.
        if (below(3) == 0) b = std::min(end, a + below(64));
        const std::string range = hex(a, form()) + (below(4) == 0 ? " - " : "-") + hex(b, form());
        // Without forReading only cases 0 to 9 can come up. With it, 13 and 14 both land in
        // default, so that kind is twice as likely as a single case.
        switch (below(forReading ? 15 : 10)) {
            case 0: *out += "c " + hex(a, form()) + "\n"; break;
            case 1: *out += "c " + range + "\n"; break;
            case 2:
                out->append("b ").append(range);
                if (below(2) != 0) out->append(" ").append(std::to_string(1 + below(64)));
                out->append("\n");
                break;
            case 3: *out += "t " + range + "\n"; break;
            case 4: *out += "w " + range + "\n"; break;
            case 5: *out += "p " + range + "\n"; break;
            case 6:
            case 7: {
                // Inside the tape, or anywhere (an equate when outside).
                const std::int32_t at = below(2) == 0 ? a : below(0x10000);
                if (named.insert(at).second) *out += "l " + hex(at, form()) + " " + newName() + "\n";
                break;
            }
            case 8: *out += "; " + hex(a, form()) + " " + kComments[below(7)] + "\n"; break;
            case 9: *out += below(2) == 0 ? "text\n" : "# a remark\n\ndeep\n"; break;
            case 10: *out += "d " + range + "\n"; break;
            case 11: *out += "n " + hex(a, form()) + "\n"; break;
            case 12:
                // Now and then on an operand byte, and now and then long enough to wrap.
                out->append("e ").append(hex(a, form())).append(" ").append(kComments[below(7)]);
                if (below(4) == 0) out->append(" ").append(static_cast<std::size_t>(below(300)), 'w');
                out->append("\n");
                break;
            default: {
                const std::int32_t at = below(2) == 0 ? a : below(0x10000);
                if (named.insert(at).second)
                    *out += "l " + hex(at, form()) + " " + newName() + (below(2) == 0 ? " ; " : ";") + kComments[below(7)] + "\n";
                break;
            }
        }
    }
    // The switches for reading, from a stream of their own, so that the
    // files made before them stay as they were.
    std::mt19937_64 reading(seed ^ 0x5EAD);
    if (reading() % 3 == 0) files.main += "xref\n";
    if (reading() % 3 == 0) files.main += "koi7\n";
    if (reading() % 3 == 0) files.main += "bytes " + std::to_string(1 + reading() % 64) + "\n";
    // And the gap routines from another.
    std::mt19937_64 gaps(seed ^ 0x6A95);
    if (gaps() % 4 == 0) files.main += "gaps\n";
    return files;
}

}  // namespace tapelist::testing
