// Characters kept for as long as the guide that holds them: the names and
// meanings a control file gives, each copied once into a large block, so
// that an entry holds a view of its text and no string of its own.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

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

    // text, copied; the view stays valid while this or a copy of it lives.
    std::string_view keep(std::string_view text) {
        if (text.empty()) return {};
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
        std::size_t users = 1;
    };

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
