// The set flags of an address as words, for readable comparisons.
#pragma once

#include <string>
#include <utility>

#include "analysis/attribute_table.h"

namespace tapelist::testing {

// For example "label code decoded jump"; "" when no flag is set.
inline std::string flagNames(const AddressAttributes& a) {
    const std::pair<std::uint8_t, const char*> flags[] = {
        {a.isLabel, "label"},     {a.isCode, "code"},       {a.isDecoded, "decoded"},
        {a.jumpTarget, "jump"},   {a.callTarget, "call"},   {a.lxiTarget, "lxi"},
        {a.shldTarget, "shld"},   {a.lhldTarget, "lhld"},   {a.staTarget, "sta"},
        {a.ldaTarget, "lda"}};
    std::string names;
    for (const auto& [value, name] : flags) {
        if (value == 0) continue;
        if (!names.empty()) names += ' ';
        names += name;
        if (value != 1) {
            names += '=';
            names += std::to_string(value);
        }
    }
    return names;
}

}  // namespace tapelist::testing
