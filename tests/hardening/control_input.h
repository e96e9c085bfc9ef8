// The inputs of the two control-file fuzz targets, and the checks run on
// them.
//
// fuzz_control_file: the bytes are a control file. Reading it either gives
// a guide whose every entry keeps the reader's rules, or one error line
// "fuzz.ctl:N: ..." without a control byte in it. An include reads the
// same text again, so that the nesting limit is reached too.
//
// fuzz_guided_listing:
//   bytes 0-1   n, the length of the control text (little-endian)
//   n bytes     the control text
//   the rest    a tape input as fuzz_tape takes it (tape_input.h)
// The control text's ranges, comments, end-of-line comments and numbers
// outside the tape are moved into it
// (start + address modulo its length), so that they take effect whatever
// the tape; names keep their addresses. Then the tape is listed under it and the
// listing must keep the rules of every listing, hold every tape byte once
// (shown under A and B), and come out the same when listed again under the
// control file the run writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "isolated_run.h"

namespace tapelist::testing {

std::string checkControlInput(std::span<const std::uint8_t> data);

std::string checkGuidedInput(IsolatedRun& run, std::span<const std::uint8_t> data);

// The input bytes of fuzz_guided_listing for these parts.
std::vector<std::uint8_t> joinGuidedInput(const std::string& control, std::span<const std::uint8_t> tapeInput);

}  // namespace tapelist::testing
