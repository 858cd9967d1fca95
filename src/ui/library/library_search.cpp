// SPDX-License-Identifier: MIT
#include "ui/library/library_search.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "roster/fields.h"
#include "ui/text/held_text.h"

namespace zandor {

namespace {

// The fields the filter searches: every text of a bot.
constexpr std::size_t kSearchedTexts = static_cast<std::size_t>(
    std::count_if(kFields.begin(), kFields.end(), [](const Field& row) { return row.text; }));

// Filter and texts must be folded alike for a plain byte search to find them. In UTF-8 a whole
// character never matches in the middle of another, so searching bytes is enough.
std::string FoldedUtf8(const QString& text) {
    return text.toCaseFolded().toStdString();
}

}  // namespace

// Gives each different text a number in order of first appearance. If two texts per bot were
// searched, Ann with Rifle and Bob with Rifle would give texts_ "annriflebob", textEnds_ 3, 8, 11
// and botTexts_ 0, 1, 2, 1. A stop falls between two bots, so botTexts_ holds whole bots only.
LibrarySearch::LibrarySearch(const BotLibrary& library, const QStringList& fileTexts,
                             const std::stop_token& stop) {
    for (const QString& file : fileTexts) {
        fileTexts_.push_back(FoldedUtf8(file));
    }
    // The held texts are the library's own, which outlives this map.
    std::unordered_map<std::string_view, std::uint32_t> numbers;
    botTexts_.reserve(library.bots.size() * kSearchedTexts);
    for (const LibraryBot& bot : library.bots) {
        if (stop.stop_requested()) {
            return;
        }
        for (const Field& row : kFields) {
            if (row.text == nullptr) {
                continue;
            }
            const std::string& held = bot.bot.*row.text;
            // A text seen before keeps its first number, and nothing is appended for it.
            const auto [at, added] =
                numbers.try_emplace(held, static_cast<std::uint32_t>(textEnds_.size()));
            if (added) {
                texts_ += FoldedUtf8(ShownText(held));
                textEnds_.push_back(static_cast<std::uint32_t>(texts_.size()));
            }
            botTexts_.push_back(at->second);
        }
    }
    texts_.shrink_to_fit();
}

// Searches each different text and each file text once, then looks the answers up per bot. The
// library must be the one this was built from, as its file numbers index fileTexts_.
std::vector<char> LibrarySearch::Matches(const BotLibrary& library, const QString& folded) const {
    const std::string part = folded.toStdString();
    std::vector<char> textHolds(textEnds_.size());
    std::uint32_t begin = 0;
    for (std::size_t i = 0; i < textEnds_.size(); ++i) {
        const std::string_view text(texts_.data() + begin, textEnds_[i] - begin);
        textHolds[i] = text.find(part) != std::string_view::npos;
        begin = textEnds_[i];
    }
    std::vector<char> fileHolds(fileTexts_.size());
    for (std::size_t i = 0; i < fileTexts_.size(); ++i) {
        fileHolds[i] = fileTexts_[i].find(part) != std::string::npos;
    }
    std::vector<char> matches(library.bots.size());
    // After a stopped build, bots without numbers are left out and stay unmatched.
    for (std::size_t bot = 0;
         bot < matches.size() && (bot + 1) * kSearchedTexts <= botTexts_.size(); ++bot) {
        // With six texts per bot, those of bot 2 start at 12.
        const std::uint32_t* texts = botTexts_.data() + bot * kSearchedTexts;
        bool holds = fileHolds[library.bots[bot].file] != 0;
        for (std::size_t i = 0; i < kSearchedTexts && !holds; ++i) {
            holds = textHolds[texts[i]] != 0;
        }
        matches[bot] = holds;
    }
    return matches;
}

}  // namespace zandor
