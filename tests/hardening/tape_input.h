// One input of the tape fuzz target, and the whole run checked on it.
//
//   byte 0      bits 0-4 the options A, B, C, L, W; bit 5 the MADL dialect
//               instead of KR580; bit 6 the whole-tape form below; bit 7
//               a switches byte follows
//   (byte)      with bit 7 only: bit 0 --deep, bit 1 --text
//   byte 1      n, the length of the file name
//   n bytes     the file name echoed by the listing
//   the rest    the program, in one of two forms.
//
// The span form (bit 6 clear), the common one, makes a valid machine-code
// header for a body of the input's own bytes, so the span listed is about
// as long as the input, and never much longer than 1 KiB: every run of
// this form is a fast one.
//   bytes 0-1   start (little-endian)
//   byte 2      end - (start + body length - 1), signed: -128..127
//   bytes 3-4   run - start (little-endian)
//   the rest    the body, the file's bytes from offset 22 on: up to 1,024
//               bytes; any further bytes are not part of the tape
// End is held to 0x0000..0xFFFF, so the span is never longer than the body
// and 127 bytes, and a start near the top reaches the edge with a few
// bytes; run wraps at 0xFFFF as a header word does.
//
// The whole-tape form (bit 6 set) is the tape file itself with any header,
// of which only the first 100,001 bytes are read: the full address range
// from a short file, an end far from start, rejected headers.
//
// Missing bytes count as zero, so every input is a valid one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "isolated_run.h"
#include "listing/dialects.h"
#include "listing/run_options.h"

namespace tapelist::testing {

struct TapeInput {
    RunOptions options;        // the option word's
    ControlSwitches switches;  // --deep, --text, --xref, --koi7 and --bytes
    const ListingDialect* dialect = &kKr580Dialect;
    std::string fileName;
    TapeBytes tape;
};

// The tape's body is a view into data, valid as long as data is.
TapeInput splitTapeInput(std::span<const std::uint8_t> data);

// The input bytes for these parts in the whole-tape form (the inverse of
// splitTapeInput).
// --deep and --text.
struct Switches {
    bool deep = false;
    bool text = false;
};

std::vector<std::uint8_t> joinTapeInput(std::uint8_t optionBits, bool madl, const std::string& fileName,
                                        std::span<const std::uint8_t> tape, Switches switches = {});

// The input bytes in the span form.
struct SpanInput {
    std::uint8_t optionBits = 0;
    bool madl = false;
    std::string fileName;
    std::uint16_t start = 0x4000;
    std::int8_t endAdjustment = 0;
    std::uint16_t runOffset = 0;
    std::vector<std::uint8_t> body;
    Switches switches;
};
std::vector<std::uint8_t> joinSpanInput(const SpanInput& input);

// How much of the tables the checks read. The checks of the listing and of
// the image cost what the run touched either way; the attribute table is
// checked on the pages the run marked, or on all 65,536 entries, which also
// shows that every page left unmarked holds only zeros.
enum class CheckScope { touched, everything };

// Loads, traces and lists the input and checks the header decision, the
// image, the attribute table and the listing. Returns what is wrong, or an
// empty text.
std::string checkTapeInput(IsolatedRun& run, std::span<const std::uint8_t> data,
                           CheckScope scope = CheckScope::everything);

}  // namespace tapelist::testing
