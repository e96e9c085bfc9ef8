// Characters kept for as long as the guide that holds them: the names and
// meanings a control file gives, each copied once into a large block, so
// that an entry holds a view of its text and no string of its own. The
// text of a large control file can be held whole: a text inside it is then
// kept where it is, without a copy.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/large_blocks.h"

namespace tapelist {

class KeptText {
public:
    KeptText() = default;
    // A copy shares the blocks, whose characters stay where they are (so
    // that the views a copied guide holds stay valid), and keeps texts of
    // its own in blocks it adds. The count of sharers is a plain one: a
    // guide is used by one thread.
    KeptText(const KeptText& other) : shared_(other.shared_) {
        if (shared_ != nullptr) ++shared_->users;
    }
    KeptText& operator=(const KeptText& other) {
        KeptText copy(other);
        swap(copy);
        return *this;
    }
    KeptText(KeptText&& other) noexcept { swap(other); }
    KeptText& operator=(KeptText&& other) noexcept {
        KeptText moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~KeptText() {
        if (shared_ != nullptr && --shared_->users == 0) delete shared_;
    }

    // Holds the bytes (the text of a control file, read whole) for as long
    // as this or a copy of it lives: texts inside them are kept as they are.
    // Only a few large texts are held, so that keep looks at few of them.
    void hold(platform::LargeBuffer bytes) {
        if (shared_ == nullptr) shared_ = new Shared;
        shared_->held.push_back(std::move(bytes));
    }

    // text, copied unless it lies in held bytes; the view stays valid while
    // this or a copy of it lives.
    std::string_view keep(std::string_view text) {
        if (text.empty()) return {};
        if (shared_ != nullptr && isHeld(text)) return text;
        if (text.size() > left_) {
            if (shared_ == nullptr) shared_ = new Shared;
            const std::size_t size = std::max(kBlock, text.size());
            shared_->blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
            free_ = shared_->blocks.back().get();
            left_ = size;
        }
        std::memcpy(free_, text.data(), text.size());
        const std::string_view kept(free_, text.size());
        free_ += text.size();
        left_ -= text.size();
        return kept;
    }

private:
    struct Shared {
        std::vector<std::unique_ptr<char[]>> blocks;
        std::vector<platform::LargeBuffer> held;
        std::size_t users = 1;
    };

    // Whether text lies inside held bytes; the last held (the file being
    // read) first.
    bool isHeld(std::string_view text) const {
        const auto from = reinterpret_cast<std::uintptr_t>(text.data());
        for (auto held = shared_->held.rbegin(); held != shared_->held.rend(); ++held) {
            const auto start = reinterpret_cast<std::uintptr_t>(held->data());
            if (from >= start && from - start <= held->size() && text.size() <= held->size() - (from - start)) return true;
        }
        return false;
    }

    void swap(KeptText& other) noexcept {
        std::swap(shared_, other.shared_);
        std::swap(free_, other.free_);
        std::swap(left_, other.left_);
    }

    static constexpr std::size_t kBlock = 64 * 1024;
    Shared* shared_ = nullptr;
    char* free_ = nullptr;  // the unused end of this one's last block
    std::size_t left_ = 0;
};

}  // namespace tapelist
