// The table of names in force: against a plain map over long runs of
// adds and drops (the drops move later names of a probe back), with
// names of every length up to 64 and many that hash alike in their
// first word; and the name check that reads it, over a control file
// that renames the same addresses again and again.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "control/control_parser.h"
#include "control/held_names.h"

namespace tapelist {
namespace {

std::string nameNumber(std::size_t i, std::size_t length) {
    std::string name = "n";
    name += std::to_string(i);
    name.resize(std::max(length, name.size()), 'x');
    return name;
}

TEST(HeldNames, AgreeWithAMapThroughAddsAndDrops) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 3000; ++i) names.push_back(nameNumber(i, 1 + i % 64));
    // Names alike in their first eight characters and in their length.
    for (std::size_t i = 0; i < 1000; ++i) names.push_back(std::string("same_start_").append(std::to_string(100000 + i)));
    for (const std::size_t most : {std::size_t{0}, std::size_t{4000}}) {
        HeldNames held(most);  // grows from its smallest, or never
        std::map<std::string, int> model;
        std::mt19937 random(12345);
        for (int step = 0; step < 200000; ++step) {
            const std::string& name = names[random() % names.size()];
            const std::uint64_t hash = HeldNames::hashOf(name);
            const auto known = model.find(name);
            ASSERT_EQ(held.holder(name, hash), known == model.end() ? -1 : known->second) << name << " at step " << step;
            const int address = static_cast<int>(random() % 0x10000);
            if (known != model.end() && random() % 2 == 0) {
                held.drop(name, hash);
                model.erase(known);
            } else if (known != model.end()) {
                // A name held is not taken by another address.
                ASSERT_EQ(held.addUnlessHeld(name, hash, address), known->second) << name << " at step " << step;
            } else if (random() % 3 != 0) {
                ASSERT_EQ(held.addUnlessHeld(name, hash, address), -1) << name << " at step " << step;
                model[name] = address;
            }
        }
        for (const std::string& name : names) {
            const auto known = model.find(name);
            EXPECT_EQ(held.holder(name, HeldNames::hashOf(name)), known == model.end() ? -1 : known->second) << name;
        }
    }
}

TEST(HeldNames, HashEveryCharacter) {
    // Names that differ in one character only, at every place of every length.
    for (std::size_t length = 1; length <= 64; ++length) {
        const std::string base(length, 'a');
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = base;
            other[at] = 'b';
            EXPECT_NE(HeldNames::hashOf(base), HeldNames::hashOf(other)) << length << " " << at;
        }
    }
}

// Control files where every address is renamed many times over.
std::string renamings(std::size_t lines, std::size_t length) {
    std::string text;
    char line[96];
    for (std::size_t i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof line, "l %04zX %s\n", (i * 7) & 0xFFFF, nameNumber(i, length).c_str());
        text += line;
    }
    return text;
}

std::string nameErrorOf(const std::string& text) {
    Guide guide;
    parseControlText(text, "game.ctl", guide, nullptr);
    try {
        checkGuideNames(guide);
    } catch (const ControlError& error) {
        return error.what();
    }
    return "";
}

TEST(GuideNames, RenamedAgainAndAgainStayFree) {
    for (const std::size_t length : {std::size_t{7}, std::size_t{64}}) {
        // A name given up by its address may name another one later.
        std::string text = renamings(200000, length);
        text += "l 0000 " + nameNumber(5, length) + "\n";
        EXPECT_EQ(nameErrorOf(text), "") << length;
        // A name still in force may not.
        text = renamings(200000, length);
        const std::string last = nameNumber(199999, length);
        text += "l 0001 " + last + "\n";
        char address[8];
        std::snprintf(address, sizeof address, "%04X", (199999 * 7) & 0xFFFF);
        EXPECT_EQ(nameErrorOf(text), "game.ctl:200001: '" + last + "' already names " + address) << length;
    }
}

}  // namespace
}  // namespace tapelist
