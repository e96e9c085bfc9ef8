/*
 * Assembles tape images in memory and moves bytes or text between strings and files. Files are
 * opened in binary mode and writeText goes through writeBytes, so what a test writes reaches the
 * file without newline translation.
 */
#include "tape_builder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tapelist::testing {

std::vector<std::uint8_t> makeTape(const TapeSpec& spec) {
    // A start of 0x4000 and a body of 3 bytes give 0x4002, the last address used. An explicit end
    // is not compared with the body, so a test can build a header that disagrees with it.
    const std::int32_t end =
        spec.end >= 0 ? spec.end : spec.start + static_cast<std::int32_t>(spec.body.size()) - 1;
    const std::int32_t run = spec.run >= 0 ? spec.run : spec.start;
    std::vector<std::uint8_t> tape = {'L', 'V', 'O', 'V', '/', '2', '.', '0', '/', spec.type};
    // A short name is padded with spaces and a long one is cut, which keeps the header at 22
    // bytes.
    for (int i = 0; i < 6; ++i)
        tape.push_back(i < static_cast<int>(spec.name.size()) ? static_cast<std::uint8_t>(spec.name[i]) : ' ');
    for (std::int32_t word : {spec.start, end, run}) {
        // Low byte first: 0x4002 is stored as 02 40.
        tape.push_back(static_cast<std::uint8_t>(word & 0xFF));
        tape.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
    }
    tape.insert(tape.end(), spec.body.begin(), spec.body.end());
    return tape;
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This also catches a failed open, since writing to an unopened stream leaves it in a failed
    // state.
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace tapelist::testing
