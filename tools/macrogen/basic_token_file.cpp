#include "basic_token_file.h"

#include "listing/line_text.h"
#include "tables/basic/basic_tokens.h"

namespace tapelist::macrogen {

std::string writeBasicTokenFile() {
    std::string text =
        "; BasicPK01.asm: the keyword tokens of the PK-01 \"Lvov\" BASIC\n"
        ";\n"
        "; The listings that tapelist-std --basic and tapelist-alg --basic write of\n"
        "; a BASIC tape name each keyword token of a line by one of these\n"
        "; constants; assemble the listing with this file beside it. The codes\n"
        "; not named here stand for no keyword.\n"
        ";\n"
        "; Written by tools/macrogen from the token table; do not edit (cmake\n"
        "; --build BUILD --target macros writes it again).\n"
        "\n";
    for (std::size_t i = 0; i < basic::kTokens.size(); ++i) {
        const basic::Token& token = basic::kTokens[i];
        if (token.keyword.empty()) continue;
        std::string line(token.constant);
        line.resize(10, ' ');
        line.append("= $");
        char digits[2];
        putHex2(digits, static_cast<std::uint8_t>(basic::kFirstToken + i));
        line.append(digits, 2);
        line.append("   ; ");
        line.append(token.keyword);
        text.append(line).append("\n");
    }
    return text;
}

}  // namespace tapelist::macrogen
