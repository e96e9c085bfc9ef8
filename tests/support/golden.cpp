/*
 * Compares texts byte by byte and describes the first difference. matchesGolden reads the expected
 * bytes and leaves the comparison to sameText, which finds the first differing byte, steps back to
 * the start of its line and prints that line from both texts through visible.
 */
#include "golden.h"

#include <fstream>
#include <iterator>

namespace tapelist::testing {

std::string testData(const std::string& name) { return std::string(TAPELIST_TEST_DATA) + "/" + name; }

static std::string visible(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

::testing::AssertionResult sameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    // Searching from at - 1 keeps a difference on a newline in the line which that newline ends.
    // For "ab\ncd" against "ab\ncx", at is 4, lineStart 3 and the line number 2.
    std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    lineStart = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    std::size_t lineNumber = 1;
    for (std::size_t i = 0; i < lineStart; ++i) lineNumber += expected[i] == '\n';
    auto lineOf = [&](const std::string& text) {
        // lineStart suits both texts because they agree before at. The newline stays in the
        // printed line, so a missing one shows.
        std::size_t end = text.find('\n', lineStart);
        return lineStart >= text.size() ? std::string("<end of text>")
                                        : visible(text.substr(lineStart, end == std::string::npos ? std::string::npos : end - lineStart + 1));
    };
    return ::testing::AssertionFailure()
           << "texts differ at byte " << at << " (line " << lineNumber << "; sizes " << actual.size()
           << " and " << expected.size() << ")\n  actual:   " << lineOf(actual)
           << "\n  expected: " << lineOf(expected);
}

::testing::AssertionResult matchesGolden(const std::string& actual, const std::string& goldenName) {
    // Binary mode keeps CR LF from being translated on Windows.
    std::ifstream file(testData(goldenName), std::ios::binary);
    if (!file) return ::testing::AssertionFailure() << "no golden file " << goldenName;
    std::string expected{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return sameText(actual, expected) << " [golden " << goldenName << "]";
}

}  // namespace tapelist::testing
