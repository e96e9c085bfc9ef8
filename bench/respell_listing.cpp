// Writes a listing with its instruction lines respelled, as a user might
// edit it, for timing FASM on such listings.
//
// Usage: respell_listing MNEMONIC[/OPERANDS] IN OUT
//   each of listed, lower, upper, capital; OPERANDS defaults to MNEMONIC
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "respelling.h"

namespace {

using tapelist::testing::Respelling;
using tapelist::testing::Spelling;

std::optional<Spelling> spellingNamed(const std::string& name) {
    if (name == "listed") return Spelling::asListed;
    if (name == "lower") return Spelling::lower;
    if (name == "upper") return Spelling::upper;
    if (name == "capital") return Spelling::capital;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: respell_listing MNEMONIC[/OPERANDS] IN OUT\n";
        return 2;
    }
    const std::string how = argv[1];
    const std::size_t slash = how.find('/');
    const auto mnemonic = spellingNamed(how.substr(0, slash));
    const auto operands = spellingNamed(slash == std::string::npos ? how : how.substr(slash + 1));
    if (!mnemonic || !operands) {
        std::cerr << "respell_listing: unknown spelling '" << how << "' (listed, lower, upper, capital)\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "respell_listing: cannot read " << argv[2] << "\n";
        return 1;
    }
    const std::string listing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << tapelist::testing::respellListing(listing, Respelling{*mnemonic, *operands});
    if (!out.flush()) {
        std::cerr << "respell_listing: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
