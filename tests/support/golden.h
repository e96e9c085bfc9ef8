// Byte-for-byte comparison of a text with a golden file, with a readable
// account of the first difference.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace tapelist::testing {

// The path of a file in tests/data.
std::string testData(const std::string& name);

// Success when actual equals the golden file's bytes; otherwise the first
// differing line of each, with CR and LF made visible.
::testing::AssertionResult matchesGolden(const std::string& actual, const std::string& goldenName);

// The same comparison of two texts.
::testing::AssertionResult sameText(const std::string& actual, const std::string& expected);

}  // namespace tapelist::testing
