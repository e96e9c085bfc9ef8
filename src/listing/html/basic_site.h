// The browsable edition of a BASIC tape (--html with --basic): one page,
// index.html, with the tape's name and kind and the program as the
// machine's LIST shows it, a row for each line with its number, and the
// line numbers after GOTO, GOSUB and THEN as links to their lines. Bytes
// that do not read as lines follow them; a program saved as text shows
// its text lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "analysis/basic/program_reader.h"
#include "analysis/basic/text_reader.h"
#include "platform/replacement_folder.h"

namespace tapelist::basic {

struct BasicSiteSources {
    const std::string& inputFileName;
    std::span<const std::uint8_t> file;  // header and program
    const ProgramReading* program;       // for a type-D3 tape
    const TextReading* text;             // for a type-EA tape
};

// Writes index.html and style.css into the new folder.
void writeBasicSite(const BasicSiteSources& sources, platform::ReplacementFolder& folder);

}  // namespace tapelist::basic
