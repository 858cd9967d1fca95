// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "roster/bot_data.h"
#include "roster/numbers/real6.h"

namespace zandor {

// "7E CD CC CC CC 4C" -> the six bytes, byte 0 first.
inline Real6 Hex6(std::string_view hex) {
    Real6 value;
    std::size_t pos = 0;
    for (auto& byte : value.bytes) {
        while (hex[pos] == ' ') {
            ++pos;
        }
        byte = static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(pos, 2)), nullptr, 16));
        pos += 2;
    }
    return value;
}

inline void PrintTo(const Real6& value, std::ostream* out) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < value.bytes.size(); ++i) {
        *out << (i ? " " : "") << kDigits[value.bytes[i] >> 4] << kDigits[value.bytes[i] & 15];
    }
}

// Keeps failure messages readable: a bot by its name and numbers rather than raw memory.
inline void PrintTo(const BotData& bot, std::ostream* out) {
    *out << "{" << bot.Name << ", team " << int{bot.Team} << ", jumpy " << int{bot.Jumpy}
         << ", skill ";
    PrintTo(bot.Skill, out);
    *out << "}";
}

}  // namespace zandor
