// Reading control files from disk: the files named on the command line in
// their order, each include found relative to the file that includes it or
// else in the programs' data folder.
#pragma once

#include <string>
#include <vector>

#include "analysis/guide.h"
#include "control/control_writer.h"

namespace tapelist {

// The folders a data file such as lvov-pk01.ctl is looked for in, in order:
// ../share/tapelist from the program's folder (an installation),
// share/tapelist inside it (the build tree) and the folder itself (the
// Windows programs with their files beside them). Empty when the program's
// folder is unknown.
std::vector<std::string> dataFolders(const std::string& programFolder);

// A control file larger than this is refused.
inline constexpr std::size_t kLargestControlFile = 4 * 1024 * 1024;
// A larger control file is read in pieces of this size, one after another
// through one buffer.
inline constexpr std::size_t kControlPiece = 128 * 1024;

// Reads the files into the guide and checks its names. A name is opened as
// given; when there is no such file and the name is relative without "..",
// it is looked for in the data folders. Throws ControlError for a file that
// cannot be read and for the first line that breaks a rule.
void readControlFiles(const std::vector<std::string>& names, const std::vector<std::string>& dataFolders,
                      Guide& guide);

// The name an include line of the control file written as writtenName
// gives a control file that the run was given as givenName, so that it
// finds the same file: the name as given when the written file lies in the
// current folder or the name is absolute or only in the data folders, else
// a path from the written file's folder.
std::string includeNameFor(const std::string& givenName, const std::string& writtenName);

// What a control file written as writtenName keeps of the files the run
// was given (names, read into guide): an include line for each, and the
// own text of the one it replaces. Throws ControlError when that file
// cannot be read or a name cannot stand on an include line.
GivenControl givenControl(const std::vector<std::string>& names, const std::string& writtenName, const Guide& guide);

}  // namespace tapelist
