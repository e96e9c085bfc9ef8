/*
 * Turns the text of a BASIC listing back into the bytes it stands for, taking a narrow set of
 * statements and stopping at the first line outside it. Each line loses its comment and outer
 * spaces, is matched as an include, org, label, DB or DW statement, and its items are then written
 * out one by one. Names resolve through a map of constants, parsed from separate text, and through
 * the labels gathered on the way. A failure returns a message and no bytes.
 */
#include "basic_assembler.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace tapelist::testing {
namespace {

// Strips spaces only, so a tab stays part of the text. The result is a view into the caller's
// characters.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The line without its comment: from the first ';' outside quotes.
std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice, so in 'A'';B' the semicolon still counts as
        // quoted.
        if (line[i] == '\'') quoted = !quoted;
        if (line[i] == ';' && !quoted) return line.substr(0, i);
    }
    return line;
}

// The items of a statement, split at commas outside quotes.
std::vector<std::string_view> items(std::string_view text) {
    std::vector<std::string_view> parts;
    bool quoted = false;
    std::size_t from = 0;
    // Runs one step past the end so that the last item is pushed too. Empty items are kept: a
    // trailing comma yields one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '\'') quoted = !quoted;
        if (i == text.size() || (text[i] == ',' && !quoted)) {
            parts.push_back(trimmed(text.substr(from, i - from)));
            from = i + 1;
        }
    }
    return parts;
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// Decimal, or hexadecimal after '$' with capital digits only: "$1F" gives 1 * 16 + 15 = 31. No
// sign is accepted, and the limit of six digits keeps the value within a long.
std::optional<long> number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const bool hex = text[0] == '$';
    if (hex) text.remove_prefix(1);
    if (text.empty() || text.size() > 6) return std::nullopt;
    long value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
    }
    return value;
}

// A quoted text's bytes, a doubled quote read as one; nothing when the item is no text.
std::optional<std::string> quotedText(std::string_view item) {
    if (item.size() < 2 || item.front() != '\'' || item.back() != '\'') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < item.size(); ++i) {
        if (item[i] == '\'') {
            // The second test refuses a pair whose second quote is the closing one: 'A'' is no
            // text, while 'A''B' reads as A'B.
            if (item[i + 1] != '\'' || i + 2 >= item.size()) return std::nullopt;
            ++i;
        }
        text.push_back(item[i]);
    }
    return text;
}

class Assembler {
public:
    Assembler(const std::map<std::string, int>& constants) : constants_(constants) {}

    // Two passes: the first places the labels, the second writes the bytes.
    BasicAssembly run(std::string_view listing) {
        BasicAssembly result;
        // Searched for in the whole listing first, so either byte is refused even inside a quoted
        // text or a comment.
        if (listing.find('\0') != std::string_view::npos || listing.find('\x1A') != std::string_view::npos)
            return {"a byte at which FASM stops reading", {}};
        for (int pass = 1; pass <= 2; ++pass) {
            pass_ = pass;
            // Output and origin start afresh so that both passes compute the same addresses;
            // labels_ must survive from the first to the second.
            bytes_.clear();
            origin_ = 0;
            originAt_ = 0;
            std::size_t lineNumber = 0;
            for (std::size_t from = 0; from < listing.size();) {
                const std::size_t end = listing.find("\r\n", from);
                if (end == std::string_view::npos) return {"the last line has no CR LF", {}};
                ++lineNumber;
                const std::string_view line = listing.substr(from, end - from);
                // The line ends at the first CR LF pair, so a CR or LF still inside it stands
                // alone.
                if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
                    return {"line " + std::to_string(lineNumber) + ": a lone CR or LF", {}};
                const std::string error = statement(trimmed(withoutComment(line)));
                if (!error.empty()) return {"line " + std::to_string(lineNumber) + ": " + error + ": " + std::string(line), {}};
                from = end + 2;
            }
        }
        result.bytes = bytes_;
        return result;
    }

private:
    // With org $100 set after 5 bytes and 8 bytes written now, this gives $100 + (8 - 5) = $103.
    long here() const { return origin_ + static_cast<long>(bytes_.size() - originAt_); }

    std::string statement(std::string_view text) {
        if (text.empty()) return {};
        // Accepted only in this exact spelling and not opened; names come from constants_ and
        // labels_ alone.
        if (text == "include 'BasicPK01.asm'") return {};
        if (text.substr(0, 4) == "org ") {
            const std::optional<long> value = number(trimmed(text.substr(4)));
            if (!value) return "org without a number";
            // Moves the address only: no padding is written, and the bytes of the next statements
            // follow directly on the earlier ones.
            origin_ = *value;
            originAt_ = bytes_.size();
            return {};
        }
        if (text.back() == ':') {
            const std::string name(text.substr(0, text.size() - 1));
            for (char c : name)
                if (!isNameChar(c)) return "a label that is no name";
            // By the second pass every label is already in the map, so checking again would report
            // each as a duplicate.
            if (pass_ == 1) {
                if (labels_.count(name) != 0 || constants_.count(name) != 0) return "a label defined twice";
                labels_[name] = here();
            }
            return {};
        }
        const bool statement = text.size() > 2 && (text.substr(0, 2) == "DB" || text.substr(0, 2) == "DW") &&
                               (text[2] == ' ' || text[2] == '(');
        if (!statement) return "not a statement of the BASIC listing";
        const bool words = text[1] == 'W';
        // Both spellings pass through here: "DB $53" gives the item "$53", and "DB($53)" gives
        // "($53)", whose brackets emit removes. Each item needs its own pair.
        for (const std::string_view item : items(text.substr(2))) {
            const std::string error = emit(item, words);
            if (!error.empty()) return error;
        }
        return {};
    }

    std::string emit(std::string_view item, bool words) {
        if (const std::optional<std::string> text = quotedText(item)) {
            if (words || text->empty()) return "a text in DW, or an empty text";
            bytes_.insert(bytes_.end(), text->begin(), text->end());
            return {};
        }
        if (item.size() >= 2 && item.front() == '(' && item.back() == ')') item = item.substr(1, item.size() - 2);
        // Stays 0 in the first pass for a name not yet known, such as a label further down. The
        // item still takes its one or two bytes, so later addresses agree between passes; only the
        // second pass reports an unknown name.
        long value = 0;
        if (const std::optional<long> n = number(item)) {
            value = *n;
        } else if (const auto constant = constants_.find(std::string(item)); constant != constants_.end()) {
            value = constant->second;
        } else if (const auto label = labels_.find(std::string(item)); label != labels_.end()) {
            value = label->second;
        } else if (pass_ == 2) {
            return "an unknown name or item '" + std::string(item) + "'";
        }
        if (value > (words ? 0xFFFF : 0xFF)) return "a value out of range";
        // Low byte first: $4008 in DW becomes 08 40.
        bytes_.push_back(static_cast<std::uint8_t>(value));
        if (words) bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
        return {};
    }

    // Held by reference, so the caller's map must outlive the assembler.
    const std::map<std::string, int>& constants_;
    std::map<std::string, long> labels_;
    std::vector<std::uint8_t> bytes_;
    long origin_ = 0;
    std::size_t originAt_ = 0;
    int pass_ = 1;
};

}  // namespace

// Collects the "name = number" lines and passes over the others without an error. When a name
// comes twice, the later value wins.
std::map<std::string, int> tokenConstants(std::string_view text) {
    std::map<std::string, int> constants;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(withoutComment(text.substr(from, end - from)));
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            if (const std::optional<long> value = number(trimmed(line.substr(equals + 1))))
                constants[std::string(trimmed(line.substr(0, equals)))] = static_cast<int>(*value);
        from = end + 1;
    }
    return constants;
}

const std::map<std::string, int>& shippedTokenConstants() {
    // The file is read once, at the first call, and the map is shared afterwards. If it cannot be
    // opened, the map is empty.
    static const std::map<std::string, int> constants = [] {
        std::ifstream file(TAPELIST_TOKEN_FILE, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return tokenConstants(text);
    }();
    return constants;
}

// Each call uses a new Assembler, so no label carries over from one listing to the next.
BasicAssembly assembleBasicListing(std::string_view listing, const std::map<std::string, int>& constants) {
    return Assembler(constants).run(listing);
}

}  // namespace tapelist::testing
