/*
 * Loads a tape into separately allocated tables and lists it, reusing the tables and the text sink
 * from run to run. A load must come before a list, because it makes the ListingRun that list
 * calls.
 */
#include "isolated_run.h"

#include <algorithm>


namespace tapelist::testing {

TapeBytes TapeBytes::of(std::span<const std::uint8_t> file) {
    TapeBytes tape;
    tape.headLength = std::min(file.size(), kHeaderSize);
    std::copy_n(file.begin(), tape.headLength, tape.head.begin());
    // The body is not copied, so the file's bytes must outlive the TapeBytes.
    if (file.size() > kHeaderSize) tape.body = file.subspan(kHeaderSize);
    return tape;
}

// The buffer holds zeros past the file, as the reader leaves it; only the
// bytes the last file held beyond this one's end need clearing.
void IsolatedRun::load(const TapeBytes& tape, const ControlSwitches& switches, const Guide* guide) {
    // Kept before the length is overwritten: after a 500-byte file, a 300-byte one must clear
    // bytes 300 to 499.
    const std::size_t previous = file->length;
    file->length = std::min(tape.size(), file->bytes.size());
    std::copy_n(tape.head.begin(), std::min(tape.headLength, file->length), file->bytes.begin());
    if (file->length > kHeaderSize)
        std::copy_n(tape.body.begin(), file->length - kHeaderSize, file->bytes.begin() + kHeaderSize);
    if (previous > file->length)
        std::fill(file->bytes.begin() + static_cast<std::ptrdiff_t>(file->length),
                  file->bytes.begin() + static_cast<std::ptrdiff_t>(previous), std::uint8_t{0});
    // Static, so that the empty guide is still there when list runs after this call returns.
    static const Guide kNoGuideGiven;
    run = std::make_unique<ListingRun>(RunTables{*file, header, *memory, *attributes, *references},
                                       guide != nullptr ? *guide : kNoGuideGiven, switches);
    accepted = run->load();
}

std::string_view IsolatedRun::list(const ListingDialect& dialect, const RunOptions& options,
                                   const std::string& fileName) {
    sink->text.clear();
    run->list(dialect, options, fileName, *out);
    return sink->text;
}

}  // namespace tapelist::testing
