#pragma once

#include <string>
#include <string_view>

#include "roster/botdata.h"
#include "roster/errors.h"

namespace zandor {

// One bot as plain text, for the clipboard: its fourteen entries in the file's own form and
// order, without the slot number ("BotNames=Malcom", "BotSkills=1.5", ...), one per line.
std::string BotToText(const botdata& bot);

// The bot that the text makes of `base`: each entry replaces its field, converted as a load
// converts it, and a field without an entry keeps its value. Keys match in any letter case and
// may carry a slot number ("BotNames[3]"), so that lines copied from a User.ini serve too;
// blank lines are passed over, blanks around keys and values dropped. Throws BotTextError for
// a line that is no entry of a bot or names a key twice, ConversionError or FloatOverflowError
// for a value that does not convert.
botdata BotFromText(std::string_view text, const botdata& base);

class BotTextError : public ZandorError {
public:
    using ZandorError::ZandorError;
};

}  // namespace zandor
