#include "roster/roster.h"

#include <algorithm>

namespace zandor {

botdata MakeDefaultBot() {
    botdata bot;
    bot.Face = "SoldierSkins.Tensor";
    bot.Name = "AnyBOTy";
    bot.Team = 255;
    bot.BotClass = "BotPack.TMale2Bot";
    bot.Skin = "SoldierSkins.hkil";
    return bot;
}

void InitialiseRoster(Roster& roster) {
    roster.BotSection = kBotSectionName;
    roster.DefaultBot = MakeDefaultBot();
}

void MoveBot(BotTable& bots, int from, int to) {
    const auto first = bots.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

}  // namespace zandor
