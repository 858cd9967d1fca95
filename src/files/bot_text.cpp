#include "files/bot_text.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "files/trim.h"
#include "roster/ascii_case.h"
#include "roster/charset.h"
#include "roster/key_table.h"

namespace zandor {

namespace {

// "BotNames" or "BotNames[12]" gives "BotNames"; nothing for another bracket.
std::optional<std::string_view> WithoutSlot(std::string_view key) {
    const std::size_t open = key.find('[');
    if (open == std::string_view::npos) {
        return key;
    }
    const std::string_view slot = key.substr(open + 1);
    if (slot.size() < 2 || slot.back() != ']' ||
        !std::all_of(slot.begin(), slot.end() - 1, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return key.substr(0, open);
}

}  // namespace

std::string BotToText(const botdata& bot) {
    std::string text;
    for (const KeyRow& row : kKeyTable) {
        text += KeyName(row);
        text += '=';
        text += FileText(row, bot);
        text += '\n';
    }
    return text;
}

botdata BotFromText(std::string_view text, const botdata& base) {
    botdata bot = base;
    std::bitset<kKeyTable.size()> seen;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::optional<std::string_view> key = equals == std::string_view::npos
                                                        ? std::nullopt
                                                        : WithoutSlot(Trim(line.substr(0, equals)));
        const KeyRow* row = key ? RowNamed(*key) : nullptr;
        if (row == nullptr) {
            throw BotTextError::NotAnEntry(line);
        }
        const auto index = static_cast<std::size_t>(row - kKeyTable.data());
        if (seen.test(index)) {
            throw BotTextError::KeyTwice(KeyName(*row));
        }
        seen.set(index);
        const std::string_view value = Trim(line.substr(equals + 1));
        try {
            StoreFileText(*row, std::string(value), bot);
        } catch (const ValueError& error) {
            throw BotTextError::BadValue(KeyName(*row), value, error.Problem());
        }
    }
    return bot;
}

BotTextError::BotTextError(Kind kind, std::string_view key, std::string_view text,
                           zandor::ValueProblem why)
    : ZandorError("zandor: not a bot's text"),
      kind_(kind),
      key_(key),
      text_(text),
      valueProblem_(why) {}

BotTextError BotTextError::NotAnEntry(std::string_view line) {
    return BotTextError(Kind::NotAnEntry, {}, line, {});
}

BotTextError BotTextError::KeyTwice(std::string_view key) {
    return BotTextError(Kind::KeyTwice, key, {}, {});
}

BotTextError BotTextError::BadValue(std::string_view key, std::string_view text,
                                    zandor::ValueProblem why) {
    return BotTextError(Kind::BadValue, key, text, why);
}

BotTextError BotTextError::ForeignCharacters() {
    return BotTextError(Kind::ForeignCharacters, {}, {}, {});
}

}  // namespace zandor
