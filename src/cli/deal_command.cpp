// SPDX-License-Identifier: MIT
#include "cli/deal_command.h"

#include <charconv>
#include <optional>

#include "cli/set_command.h"
#include "files/bot_library.h"
#include "files/roster_file.h"
#include "messages/problem_message.h"
#include "roster/deal.h"
#include "roster/numbers/int_text.h"
#include "roster/slot_list.h"

namespace zandor {

namespace {

// Turns the arguments of `deal` into a request, fills slots of a roster file with bots dealt from
// a library and gathers the text to print. DealIntoFile works in a fixed order: parse, load the
// file, read the library against the loaded roster, deal, save. The roster changes only in memory
// until the save, so an early return or an error before it leaves the file alone. What there is to
// tell the user travels back in the DealReport.
struct DealRequest {
    std::string file;
    std::vector<std::string> library;
    std::vector<int> slots;
    std::uint64_t seed = 0;
    // 0 is a seed the user may give, so the value of seed alone cannot tell whether --seed was
    // there.
    bool seedGiven = false;
};

// Takes options and paths in any order: the first path is FILE, the later ones are the library. An
// option given twice keeps its last value.
DealRequest ReadRequest(const std::vector<std::string_view>& arguments) {
    DealRequest request;
    std::optional<std::vector<int>> slots;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--slots" || argument == "--seed") {
            if (i + 1 == arguments.size()) {
                throw UsageProblem(std::string(argument) + " needs a value");
            }
            // Steps past the value, so that the loop does not read it again as a path.
            const std::string_view value = arguments[++i];
            if (argument == "--slots") {
                slots = ReadSlotList(value);
                if (!slots) {
                    throw UsageProblem("--slots '" + std::string(value) +
                                       "' is no list of slots 0-31 such as 0-7,12");
                }
            } else {
                const auto [end, error] =
                    std::from_chars(value.data(), value.data() + value.size(), request.seed);
                // from_chars stops at the first character that is no digit, so its end must be the
                // end of the text: "12x" reads as 12 and is refused. 18446744073709551616 is one
                // too large and comes back as an error.
                if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
                    throw UsageProblem("--seed '" + std::string(value) +
                                       "' is no whole number from 0 to 18446744073709551615");
                }
                request.seedGiven = true;
            }
        } else if (argument.starts_with("--")) {
            throw UsageProblem("deal has no option '" + std::string(argument) + "'");
        } else if (request.file.empty()) {
            request.file = argument;
        } else {
            request.library.emplace_back(argument);
        }
    }
    if (request.file.empty() || request.library.empty()) {
        throw UsageProblem("deal takes FILE LIBRARY... [--slots LIST] [--seed N]");
    }
    request.slots = slots ? *slots : AllSlots();
    return request;
}

}  // namespace

DealReport DealIntoFile(const std::vector<std::string_view>& arguments) {
    const DealRequest request = ReadRequest(arguments);
    Roster roster = GameRoster();
    // The file first: a deal into a file that cannot be loaded would replace what it holds.
    LoadRosterFrom(request.file, roster, SectionNeedOf(request.file));
    const BotLibrary library = ReadLibrary(request.library, roster);

    DealReport report;
    report.file = request.file;
    for (const LibraryFile& file : library.files) {
        if (file.error) {
            report.notes +=
                "zandor-roster: left out of the library: " + ProblemMessage(file.error) + "\n";
        }
    }
    // Said after the files left out, which tell why.
    if (library.bots.empty()) {
        report.notes +=
            "zandor-roster: the library holds no bots; " + request.file + " is left as it was\n";
        report.dealt = false;
        return report;
    }
    const std::uint64_t seed = request.seedGiven ? request.seed : FreshSeed();
    const LibraryDeal deal =
        DealFromLibrary(library, AllLibraryBots(library), roster.BotRoster, request.slots, seed);
    if (deal.bots.empty()) {
        report.notes += "zandor-roster: every name in the library is in the roster already; " +
                        request.file + " is left as it was\n";
        report.dealt = false;
        return report;
    }
    // dealt.bot is an index into library.bots, and bot.file one into library.files. Slots that are
    // not in the deal keep their bots.
    for (const LibraryDeal::Dealt& dealt : deal.bots) {
        const LibraryBot& bot = library.bots[dealt.bot];
        roster.BotRoster[dealt.slot] = bot.bot;
        report.output += IntToText(dealt.slot) + "\t" + bot.bot.Name + "\t" +
                         library.files[bot.file].path + "\n";
    }
    // One save after all slots are filled: if it throws, the report goes with it, and no slot is
    // shown as dealt.
    SaveRosterTo(request.file, roster);
    // Told for a seed from FreshSeed as well, which the user could not learn otherwise.
    report.notes += "zandor-roster: dealt with --seed " + std::to_string(seed) + "\n";
    if (deal.tooFewNames) {
        report.notes += "zandor-roster: names in the library not in the roster yet: " +
                        std::to_string(deal.bots.size()) + ", for " +
                        std::to_string(request.slots.size()) +
                        " slots; each was dealt once, the other slots keep their bots\n";
    }
    return report;
}

}  // namespace zandor
