// The table of names in force: against plain maps over long runs of
// entries (who holds each name, and the list of the names in force), with names of every length up to 64 and many that hash alike
// in their first word; and the name check that reads it, over a control
// file that renames the same addresses again and again.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "control/control_parser.h"
#include "analysis/held_names.h"

namespace tapelist {
namespace {

std::string nameNumber(std::size_t i, std::size_t length) {
    std::string name = "n";
    name += std::to_string(i);
    name.resize(std::max(length, name.size()), 'x');
    return name;
}

// Entries given one by one against two plain maps: names drawn again and
// again from a few thousand (of every length up to 64, and many alike in
// their first eight characters and their length) for a few hundred
// addresses, so that names are replaced, freed, taken again and refused;
// and as many names given once, over the whole space, so that the table
// is made again from the names in force several times.
TEST(HeldNames, AgreeWithMapsOverLongRunsOfEntries) {
    std::vector<std::string> pool;
    for (std::size_t i = 0; i < 3000; ++i) pool.push_back(nameNumber(i, 1 + i % 64));
    for (std::size_t i = 0; i < 1000; ++i) pool.push_back(std::string("same_start_").append(std::to_string(100000 + i)));
    std::mt19937 random(12345);
    std::vector<std::string> texts;
    std::vector<Address> addresses;
    for (std::size_t step = 0; step < 400000; ++step) {
        if (step % 3 == 0) {
            texts.push_back(pool[random() % pool.size()]);
            addresses.push_back(static_cast<Address>(random() % 300));
        } else {
            texts.push_back(nameNumber(1000000 + step, 7 + step % 50));
            addresses.push_back(static_cast<Address>(random() % 0x10000));
        }
    }
    std::vector<GuideName> entries;
    for (std::size_t i = 0; i < texts.size(); ++i) entries.emplace_back(addresses[i], false, GuideOrigin{}, texts[i]);
    HeldNames held;
    std::vector<GuideName> inForce;
    std::map<std::string, Address> holderOf;
    std::map<Address, std::string> nameAt;
    int refused = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = texts[i];
        const Address address = entries[i].address();
        int expected = -1;
        if (const auto now = nameAt.find(address); now != nameAt.end() && now->second == name) {
            expected = -1;  // the same name again
        } else if (const auto holder = holderOf.find(name); holder != holderOf.end()) {
            expected = holder->second;
        } else {
            if (now != nameAt.end()) holderOf.erase(now->second);
            nameAt[address] = name;
            holderOf[name] = address;
        }
        refused += expected >= 0;
        ASSERT_EQ(held.give(inForce, entries[i]), expected) << name << " for " << address << " at entry " << i;
    }
    EXPECT_GT(refused, 1000);  // the run has clashes to find
    // One entry for each named address, with its name in force.
    ASSERT_EQ(inForce.size(), nameAt.size());
    for (const GuideName& entry : inForce) EXPECT_EQ(entry.name(), nameAt.at(entry.address())) << entry.address();
}

TEST(HeldNames, HashAndCompareEveryCharacter) {
    // Names that differ in one character only, at every place of every length.
    for (std::size_t length = 1; length <= 64; ++length) {
        const std::string base(length, 'a');
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = base;
            other[at] = 'b';
            EXPECT_NE(HeldNames::hashOf(base), HeldNames::hashOf(other)) << length << " " << at;
            EXPECT_FALSE(HeldNames::sameName(base, other)) << length << " " << at;
            EXPECT_TRUE(HeldNames::sameName(other, std::string(other))) << length << " " << at;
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
