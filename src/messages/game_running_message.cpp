// SPDX-License-Identifier: MIT
#include "messages/game_running_message.h"

// Marks an English text for Qt's translation tools (lupdate), which read this file.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

namespace {

// Words the warning that the game is running and the advice that goes with it. Both go through one
// helper, which falls back to the English text when no translation is given. The two are separate
// texts, and only the warning has places to fill.
std::string Words(const char* english, const Translation& translate) {
    return translate ? translate(english) : std::string(english);
}

}  // namespace

std::string GameRunningMessage(const std::vector<RunningGame>& games, const std::string& fileName,
                               const Translation& translate) {
    std::string programs;
    for (const RunningGame& game : games) {
        // Two running copies of the same program are named once.
        if (programs.find(game.program) == std::string::npos) {
            programs += (programs.empty() ? "" : ", ") + game.program;
        }
    }
    // The pattern is translated with %1 and %2 still in it, since that is the text the translation
    // tools collected; the names go in afterwards.
    return FillPattern(Words(QT_TRANSLATE_NOOP("zandor::Problem",
                                               "The game is running (%1): when it quits, it "
                                               "writes its own roster over the one saved into %2."),
                             translate),
                       {programs, fileName});
}

std::string GameRunningAdvice(const Translation& translate) {
    return Words(QT_TRANSLATE_NOOP("zandor::Problem",
                                   "Quit the game first, or type RELOADCONFIG "
                                   "Botpack.ChallengeBotInfo at its console (release 469d and "
                                   "later) so that it takes the new roster."),
                 translate);
}

}  // namespace zandor
