// SPDX-License-Identifier: MIT
// Any bytes as a pasted bot (the clipboard comes from any program): reading either refuses the
// text with one of the program's errors or gives a bot whose text reads back as the same bot.
#include <cstdlib>
#include <string_view>

#include "files/bot_text.h"
#include "roster/errors.h"
#include "roster/stock_roster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandor;
    const BotData& base = StockRoster()[18];
    BotData bot;
    try {
        bot = BotFromText(std::string_view(reinterpret_cast<const char*>(data), size), base);
    } catch (const ZandorError&) {
        return 0;
    }
    if (!(BotFromText(BotToText(bot), BotData{}) == bot)) {
        std::abort();
    }
    return 0;
}
