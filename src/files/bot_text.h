// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "roster/bot_data.h"
#include "roster/errors.h"

namespace zandor {

// One bot as plain text, for the clipboard: its fourteen entries in the file's own form and
// order, without the slot number ("BotNames=Malcom", "BotSkills=1.5", ...), one per line.
std::string BotToText(const BotData& bot);

// The bot that the text makes of `base`: each entry replaces its field, converted as a load
// converts it, and a field without an entry keeps its value. Keys match in any letter case and
// may carry a slot number ("BotNames[3]"), so that lines copied from a User.ini serve too;
// blank lines are passed over, blanks around keys and values dropped. Throws BotTextError for
// a line that is no entry of a bot, a key named twice, a value that does not convert, or keys
// of more than one slot (lines of several bots would make one bot of them).
BotData BotFromText(std::string_view text, const BotData& base);

class BotTextError : public ZandorError {
public:
    enum class Cause {
        NotAnEntry,         // Text(): the line (8-bit)
        KeyTwice,           // Key(): the key as the file spells it
        BadValue,           // Key(), Text(): the value (8-bit), ValueProblem(): why
        ForeignCharacters,  // characters that no 8-bit text holds
        SlotsDiffer,        // Text(): the slots the keys name ("18, 2, 5")
    };
    static BotTextError NotAnEntry(std::string_view line);
    static BotTextError KeyTwice(std::string_view key);
    static BotTextError BadValue(std::string_view key, std::string_view text, ValueProblem why);
    static BotTextError ForeignCharacters();
    static BotTextError SlotsDiffer(std::string_view slots);

    Cause Problem() const { return cause_; }
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    zandor::ValueProblem ValueProblem() const { return valueProblem_; }

private:
    BotTextError(Cause cause, std::string_view key, std::string_view text,
                 zandor::ValueProblem why);

    Cause cause_;
    std::string key_;
    std::string text_;
    zandor::ValueProblem valueProblem_;
};

}  // namespace zandor
