// The fixture programs of tests/data/deep: each NAME.asm is assembled by
// fasm into NAME.lvt, and NAME.map holds its true code map.
#pragma once

#include <array>
#include <string_view>

namespace tapelist::testing {

inline constexpr std::array<const char*, 15> kDeepFixtures = {
    "jump_table", "word_table",     "rst_handlers", "self_modified", "strings",  "graphics", "game",    "reading",
    "rows",       "patched_return", "callbacks",    "unreached",     "shld_data", "sta_data", "gap_data",
};

// The fixtures with code that nothing refers to: only --gaps lists all of it.
inline bool hasUnreachedCode(std::string_view name) { return name == "unreached"; }

}  // namespace tapelist::testing
