// The fixture programs of tests/data/deep: each NAME.asm is assembled by
// fasm into NAME.lvt, and NAME.map holds its true code map.
#pragma once

#include <array>

namespace tapelist::testing {

inline constexpr std::array<const char*, 9> kDeepFixtures = {
    "jump_table", "word_table", "rst_handlers", "self_modified", "strings", "graphics", "game", "reading", "rows",
};

}  // namespace tapelist::testing
