// A short text: a length byte followed by room for Capacity characters.
// This is the layout the exported table functions write into a caller's
// storage, and the layout the opcode table keeps its mnemonics in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tapelist {

template <std::size_t Capacity>
struct ShortText {
    static_assert(Capacity <= 255, "a short text holds at most 255 characters");
    std::uint8_t length = 0;
    char chars[Capacity] = {};

    constexpr ShortText() = default;
    // Texts longer than the capacity are cut to it.
    constexpr ShortText(std::string_view text) { append(text); }

    constexpr void append(std::string_view text) {
        for (char c : text) {
            if (length == Capacity) return;
            chars[length++] = c;
        }
    }
    constexpr std::string_view view() const { return {chars, length}; }
    static constexpr std::size_t capacity() { return Capacity; }
};

}  // namespace tapelist
