/*
 * Rejects a site folder whose replacement would destroy something the run reads or writes,
 * throwing at the first test that fails.
 */
#include "driver/site_folder_checks.h"

#include "platform/platform.h"
#include "platform/replacement_folder.h"

namespace tapelist {
namespace {

[[noreturn]] void refuse(const std::string& folder, const std::string& reason) {
    throw platform::RunFailure("cannot write the site to '" + folder + "': " + reason);
}

}  // namespace

void checkSiteFolder(const std::string& folder, const std::string& tape, const std::vector<std::string>& controlFiles,
                     const std::vector<std::string>& otherOutputs) {
    if (folder.empty()) refuse(folder, "the folder name is empty");
    if (platform::isSameFile(folder, tape)) refuse(folder, "it is the tape being listed");
    for (const std::string& control : controlFiles)
        if (platform::isSameFile(folder, control)) refuse(folder, "it is a control file");
    // Comparing the name with itself tests whether it reaches anything, so a folder that does not
    // exist yet passes while an existing file is refused.
    if (platform::isSameFile(folder, folder) && !platform::isDirectory(folder))
        refuse(folder, "it is a file, not a folder");
    // Replacing a folder takes its contents along, so files inside it are tested as well as the
    // folder itself.
    if (platform::isInsideFolder(tape, folder)) refuse(folder, "it holds the tape being listed");
    for (const std::string& control : controlFiles)
        if (platform::isInsideFolder(control, folder)) refuse(folder, "it holds the control file '" + control + "'");
    for (const std::string& output : otherOutputs)
        if (platform::isInsideFolder(output, folder)) refuse(folder, "it holds '" + output + "', written by this run");
}

}  // namespace tapelist
