#include "roster/roster.h"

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

}  // namespace zandor
