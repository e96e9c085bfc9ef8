// The outputs of a run: the listing (Project.asm, -o) and the control file
// (--write-control). Each is named on the command line, checked against
// the others and against every file the run read before anything is
// opened, opened before anything is written, and put in place together
// with the others (platform::putInPlaceTogether) when all are complete.
//
// A further output joins by adding its request to the checks and its
// platform::StagedOutput (a folder written whole, then put in place) to the
// list the run puts in place together.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/output_file.h"

namespace tapelist {

// The files the run read: the tape and every control file, includes too,
// and of them the ones named on the command line (-c).
struct ReadFiles {
    const std::string& tape;
    const std::deque<std::string>& controlFiles;
    const std::vector<std::string>& namedControlFiles;
};

// An output: named as on the command line ("-" is standard output). The
// control file written (--write-control) may be a control file named on
// the command line: it keeps that file's own text.
struct RunOutput {
    std::string name;
    bool keepsNamedControlFiles = false;
};

// Refuses, as a RunFailure that names both files, an output that is the
// tape or a control file the run read, and two outputs that reach the same
// file, where either of them would be replaced (standard output and
// devices are written in place; two of them may share a file).
void checkOutputs(const std::vector<RunOutput>& outputs, const ReadFiles& read);

// The output for a name: standard output for "-", else the named file.
std::unique_ptr<platform::OutputFile> openOutput(const std::string& name);

}  // namespace tapelist
