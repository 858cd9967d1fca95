// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "files/bot_library.h"

namespace zandor {

// What the library's filter searches, made once on the reading thread: every text of the bots
// (name, face, class, skin, voice, weapon) and every file's text as the File column shows it,
// case-folded, as UTF-8. A library's bots share most of their texts (a few faces, classes and
// weapons among thousands of names): each different text is held and searched once per
// filter, and a bot is a few numbers of texts, so that a keystroke over 100,000 bots stays
// well within a frame.
class LibrarySearch {
public:
    LibrarySearch() = default;
    // A stop requested through `stop` ends it soon, incomplete.
    LibrarySearch(const BotLibrary& library, const QStringList& fileTexts,
                  const std::stop_token& stop = {});

    // For each bot of the library, whether one of its texts or its file's text holds `folded`
    // (a case-folded filter holding no line break). Which bot lies in which file is the
    // library's.
    std::vector<char> Matches(const BotLibrary& library, const QString& folded) const;

private:
    std::string texts_;                    // every different text, one after the other
    std::vector<std::uint32_t> textEnds_;  // where each ends in texts_
    std::vector<std::uint32_t> botTexts_;  // for each bot, the numbers of its texts
    std::vector<std::string> fileTexts_;   // for each file
};

}  // namespace zandor
