// Characters kept for as long as the guide that holds them: the names and
// meanings a control file gives, each copied once into a large block, so
// that an entry holds a view of its text and no string of its own. The
// text of a control file can be held whole: the texts read from it are
// then kept where they stand, with no copy.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/large_blocks.h"
#include "platform/short_copy.h"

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

    // text, copied, or as it stands inside the bytes held last; the view
    // stays valid while this or a copy of it lives.
    std::string_view keep(std::string_view text) {
        if (text.empty()) return {};
        if (isHeld(text)) return text;
        if (text.size() > left_) {
            if (shared_ == nullptr) shared_ = new Shared;
            const std::size_t size = std::max(kBlock, text.size());
            shared_->blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
            free_ = shared_->blocks.back().get();
            left_ = size;
        }
        copyShort(free_, text.data(), text.size());
        const std::string_view kept(free_, text.size());
        free_ += text.size();
        left_ -= text.size();
        return kept;
    }

    // The same for a text whose bytes up to `readable` may be read: a short
    // one is copied in one move of kShortText bytes, those past its end
    // left in the free room after it.
    std::string_view keep(std::string_view text, const char* readable) {
        if (text.size() <= kShortText && left_ >= kShortText &&
            std::less_equal<const char*>()(text.data() + kShortText, readable) && !isHeld(text)) {
            if (text.empty()) return {};
            std::memcpy(free_, text.data(), kShortText);
            const std::string_view kept(free_, text.size());
            free_ += text.size();
            left_ -= text.size();
            return kept;
        }
        return keep(text);
    }

    // Whether rewrite may write over texts this one copied: no copy of it
    // shares its blocks (and sees those texts).
    bool mayRewrite() const { return shared_ == nullptr || shared_->users == 1; }
    // text, copied over the room of `room`, a text this one copied before
    // (keep returned a view that is not the text given) and no longer
    // used, at least as long as text. The copy starts where room does.
    const char* rewrite(std::string_view room, std::string_view text) {
        char* const to = const_cast<char*>(room.data());
        copyShort(to, text.data(), text.size());
        return to;
    }

    // Holds the first `length` of the bytes for as long as the texts kept:
    // the text they make, which keep() then takes as it stands.
    std::string_view hold(platform::LargeBuffer bytes, std::size_t length) {
        if (shared_ == nullptr) shared_ = new Shared;
        const char* const text = reinterpret_cast<const char*>(bytes.data());
        shared_->held.push_back(std::move(bytes));
        heldFrom_ = text;
        heldTo_ = text + length;
        return {text, length};
    }

private:
    struct Shared {
        std::vector<std::unique_ptr<char[]>> blocks;
        std::vector<platform::LargeBuffer> held;
        std::size_t users = 1;
    };

    void swap(KeptText& other) noexcept {
        std::swap(shared_, other.shared_);
        std::swap(free_, other.free_);
        std::swap(left_, other.left_);
        std::swap(heldFrom_, other.heldFrom_);
        std::swap(heldTo_, other.heldTo_);
    }

    // Whether the text lies inside the bytes held last.
    bool isHeld(std::string_view text) const {
        return std::less_equal<const char*>()(heldFrom_, text.data()) &&
               std::less_equal<const char*>()(text.data() + text.size(), heldTo_);
    }

    static constexpr std::size_t kBlock = 64 * 1024;
    static constexpr std::size_t kShortText = 16;
    Shared* shared_ = nullptr;
    char* free_ = nullptr;  // the unused end of this one's last block
    std::size_t left_ = 0;
    // The bytes held last, whose texts need no copy (none in a copy).
    const char* heldFrom_ = nullptr;
    const char* heldTo_ = nullptr;
};

}  // namespace tapelist
