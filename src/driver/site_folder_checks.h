// What the folder of --html may not be: a file, the tape, a control file,
// or a folder that holds one of them or another output of the run, since
// the site replaces the whole folder.
#pragma once

#include <string>
#include <vector>

namespace tapelist {

// Throws a RunFailure that names the folder and the reason.
void checkSiteFolder(const std::string& folder, const std::string& tape, const std::vector<std::string>& controlFiles,
                     const std::vector<std::string>& otherOutputs);

}  // namespace tapelist
