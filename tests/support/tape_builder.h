// Builds LVT tape images for tests: a header and program bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tapelist::testing {

struct TapeSpec {
    std::int32_t start = 0x4000;
    std::int32_t end = -1;  // -1: start + body size - 1
    std::int32_t run = -1;  // -1: start
    std::string name = "TEST  ";  // six bytes
    std::uint8_t type = 0xD0;
    std::vector<std::uint8_t> body;
};

// The 22-byte header followed by the body.
std::vector<std::uint8_t> makeTape(const TapeSpec& spec);

// Writes bytes to a file; throws on failure.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::string& path);

// The same for text: the file's bytes as they are. readText gives an empty
// text for a file that cannot be read.
void writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);

}  // namespace tapelist::testing
