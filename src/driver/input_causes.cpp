/*
 * Builds the one-line causes for a default input that does not open and for a named tape that is
 * rejected.
 */
#include "driver/input_causes.h"

#include "driver/command_line.h"
#include "platform/shown_name.h"
#include "tape/tape_rejection.h"

namespace tapelist {

std::string noInputCause(std::string_view programName, const std::optional<platform::OpenFailure>& failure) {
    const std::string named = std::string(programName) + ": no tape named and ";
    const std::string defaultName(kDefaultInputName);
    // No recorded failure is worded like a missing file, which also keeps the later lines from
    // reading an empty optional.
    if (!failure || failure->problem == platform::OpenProblem::Missing) return named + "no " + defaultName + " here";
    if (failure->problem == platform::OpenProblem::Directory) return named + "'" + defaultName + "' is a directory";
    return named + "'" + defaultName + "' does not open for reading and writing: " + failure->reason;
}

std::string tapeCause(std::string_view programName, const std::string& fileName, const FileBuffer& buffer,
                      const std::optional<platform::OpenFailure>& openFailure) {
    // When tapeRejection finds no cause, the wrong signature is reported, so there is a text in
    // every case. That text follows the closing quote directly and has to bring its own space.
    const TapeRejection rejection = tapeRejection(buffer, openFailure).value_or(TapeRejection::WrongSignature);
    return std::string(programName) + ": '" + platform::shownName(fileName) + "'" +
           rejectionText(rejection, buffer, openFailure);
}

}  // namespace tapelist
