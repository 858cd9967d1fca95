// SPDX-License-Identifier: MIT
#include "messages/new_user_ini_message.h"

// Marks an English text for Qt's translation tools (lupdate), which read this file.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

std::string BotsOnlyUserIniMessage(const std::string& fileName, const Translation& translate) {
    const char* english = QT_TRANSLATE_NOOP(
        "zandor::Problem",
        "%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it "
        "to begin it from. A game that reads this file finds none of its other settings there "
        "(the player's keys among them).");
    return FillPattern(translate ? translate(english) : std::string(english), {fileName});
}

}  // namespace zandor
