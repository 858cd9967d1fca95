// SPDX-License-Identifier: MIT
// zandor-roster: copies and shows bot rosters from the command line, through the same load
// and save code as the editor.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/choice_commands.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/deal_command.h"
#include "cli/field_usage.h"
#include "cli/game_look.h"
#include "cli/history_commands.h"
#include "cli/set_command.h"
#include "files/game/game_process.h"
#include "files/new_user_ini.h"
#include "files/roster_file.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/user_data_folder.h"
#include "files/system/utf8_path.h"
#include "messages/game_running_message.h"
#include "messages/new_user_ini_message.h"
#include "messages/problem_message.h"
#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/numbers/int_text.h"
#include "roster/roster.h"
#include "roster/text/tsv.h"

namespace {

using namespace zandor;

// Returned for a file that fails to load or save, and also as an answer rather than an error:
// check gives it when its report is not empty, deal when no slot was dealt.
constexpr int kFailure = 1;
// Kept apart from kFailure so that a script can tell a malformed command line from a file or value
// that was refused.
constexpr int kUsageError = 2;

// The usage up to what each field takes ...
constexpr std::string_view kUsageBeforeFields =
    "Usage: zandor-roster copy SOURCE TARGET\n"
    "       zandor-roster show [--tsv] FILE\n"
    "       zandor-roster set [--tsv] FILE SLOT FIELD=VALUE...\n"
    "       zandor-roster set [--tsv] FILE roster SETTING=VALUE...\n"
    "       zandor-roster deal FILE LIBRARY... [--slots LIST] [--seed N]\n"
    "       zandor-roster choices DIR\n"
    "       zandor-roster check FILE [--game DIR]\n"
    "       zandor-roster history FILE\n"
    "       zandor-roster restore FILE [POINT] [--slots LIST]\n"
    "       zandor-roster --help | --version\n"
    "\n"
    "copy   load the bots from SOURCE (a User.ini or .kbo file, which must hold a bot\n"
    "       section) and save them into TARGET, creating TARGET or updating its bot\n"
    "       section in place; TARGET keeps its own roster settings.\n"
    "show   print the roster's settings and the 32 bots of FILE as the game plays them,\n"
    "       one row per slot, numbers as a save writes them; --tsv prints tab-separated\n"
    "       values for scripts: a header, 32 rows that begin with the slot, then one row\n"
    "       for each setting (Difficulty, bAdjustSkill, bRandomOrder and its value); in a\n"
    "       value a backslash, tab and line break print as \\\\, \\t, \\n, \\r. Texts\n"
    "       are shown in UTF-8. A .kbo file must hold a bot section; it carries bots\n"
    "       only, so no settings are printed for it.\n"
    "set    change named fields of one slot (0-31) of FILE and save it the same safe way;\n"
    "       only entries the game would read differently change, every other byte stays.\n"
    "       FIELD is an editor label or a key name as show --tsv prints it (letter case\n"
    "       ignored); with --tsv each VALUE is read as show --tsv prints it. VALUE:\n";

// ... then what each field takes (FieldValuesUsage), then:
constexpr std::string_view kUsageAfterFields =
    "       Every field is checked first; on any problem nothing is written.\n"
    "       With 'roster' in place of SLOT, set the roster's settings instead:\n"
    "         Difficulty    the base skill: Novice, Average, Experienced, Skilled, Adept,\n"
    "                       Masterful, Inhuman, Godlike, or 0-255 (the game's own: 1)\n"
    "         AdjustSkill   true or false (or 1, 0): the game adjusts the skill as the\n"
    "                       player wins or loses (the game's own: false)\n"
    "         RandomOrder   true or false (or 1, 0): a match picks its bots at random\n"
    "                       rather than from slot 0 on (the game's own: true)\n"
    "deal   fill slots of FILE with bots drawn at random from the library: the .kbo\n"
    "       files and User.ini files named, and those in the folders named (with their\n"
    "       subfolders). A bot of the library is a slot its file holds an entry for.\n"
    "       --slots LIST  the slots to fill, such as 0-7,12 (default 0-31)\n"
    "       --seed N      the same seed with the same library deals the same bots\n"
    "       No name comes twice in the roster. Prints one line per slot dealt (slot,\n"
    "       name, file, tab-separated), then the seed; with fewer names than slots, each\n"
    "       is dealt once and the other slots keep their bots (their names count as\n"
    "       taken); exit 1 when nothing is dealt. Library files that do not load are\n"
    "       named and left out; the deal goes on without them.\n"
    "choices  print what the game installed in DIR (its System folder, with the *.int\n"
    "       registry files) offers: one line per choice, tab-separated,\n"
    "       KIND VALUE DESCRIPTION SKIN, KIND one of class, skin, face, voice, weapon;\n"
    "       SKIN only for faces. Exit 1 when DIR holds no registry file.\n"
    "check  report every Class, Skin, Face, Voice and FavWeapon of FILE's bots that the\n"
    "       game in DIR (default: FILE's folder) does not have, one line each naming\n"
    "       \"Bot #N\", the field and the value; letter case is ignored, and a Face must\n"
    "       belong to the bot's Skin when that skin is installed; a value the file does\n"
    "       not hold is the game's own and is not checked. Then one line for each\n"
    "       name the game plays otherwise: one over 24 characters (cut), one equal to\n"
    "       another slot's with letter case ignored (of the two, the bot the game adds\n"
    "       later plays as \"Bot\" and a number), an empty one (plays as \"Bot\").\n"
    "       Then one line for each place the game reads otherwise than the file looks:\n"
    "       a bot entry that is there twice (the game plays the last), the bot section\n"
    "       begun again (merged), blanks around a bot key or in the section's header\n"
    "       (no entry, no section), a decimal comma (the game ends the number there),\n"
    "       a '$' number (read as 0), a NUL byte (the game reads nothing after it).\n"
    "       Also reported: FILE's roster differs, for the game, from the one Zandor last\n"
    "       saved into it, and FILE was written since (the game writes its own roster\n"
    "       when it quits). On stderr, the file's text encoding (UTF-8, UTF-16LE,\n"
    "       Windows-1252; for a plain ASCII file, the one a text in other characters\n"
    "       would take) and a UTF-8 byte-order mark. Exit 0 when nothing is reported,\n"
    "       1 when something is, or FILE cannot be loaded, or DIR holds no registry\n"
    "       file.\n"
    "history  list the restore points kept of FILE, oldest first, one tab-separated\n"
    "       line each: POINT, time, who left that roster (saved: Zandor's save; changed\n"
    "       elsewhere: found in FILE before a save or at a load), and what changed from\n"
    "       the point before. Every save into a file (copy, set, deal, restore, the\n"
    "       editor) first keeps its roster as it was and then as written, the last 50 of\n"
    "       each file and 20 MiB in all, in $XDG_DATA_HOME/Zandor/History\n"
    "       (%APPDATA%\\Zandor\\History on Windows). A file moved away keeps its points\n"
    "       under its old name.\n"
    "restore  put the bots and roster settings of point POINT (default: the roster\n"
    "       Zandor last saved into FILE) back into FILE with the same safe save;\n"
    "       --slots LIST  only these slots' bots (such as 0-7,12), the settings stay\n"
    "       The roster replaced is kept as a point itself.\n"
    "\n"
    "copy, set and deal into a User.ini (any file but a .kbo) while the game runs save,\n"
    "and warn on stderr that the game writes its own roster over it when it quits. A\n"
    "copy into a User.ini not there yet begins it from the game's DefUser.ini beside it.\n"
    "\n"
    "Messages are English whatever the system's language, so that scripts can read them.\n"
    "Exit status: 0 done; 1 a file could not be read or written, or a value was refused;\n"
    "2 the command line is malformed.\n";

// Everything this file writes passes through here on its way to WriteText, so stdout and stderr
// text is put out in one way.
void Print(std::FILE* stream, std::string_view text) {
    WriteText(stream, text);
}

// One line saying what is wrong and one saying where the whole usage is: the help would hide
// the line that matters.
int UsageError(std::string_view problem) {
    // The text goes to stderr, so a script that reads stdout never takes it for output. The status
    // is handed back, so a branch of Run can print the problem and end with one return statement.
    Print(stderr, "zandor-roster: ");
    Print(stderr, problem);
    Print(stderr, "\nTry 'zandor-roster --help' for the usage.\n");
    return kUsageError;
}

// Counts characters rather than bytes, for lining up columns: a UTF-8 continuation byte has the
// form 10xxxxxx and is skipped. "é" is the bytes C3 A9; C3 & C0 gives C0 and counts, A9 & C0 gives
// 80 and does not, so the width is 1. A combining mark or a double-width character still counts as
// one.
std::size_t Width(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Builds the header and one row for each slot. Both walk kFields in the same order, which is what
// keeps a value under its key; every row has one cell for the slot and one for each field, the
// equal length PrintRows relies on.
std::vector<std::vector<std::string>> RosterRows(const Roster& roster) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header = {"Slot"};
    for (const Field& row : kFields) {
        header.emplace_back(KeyName(row));
    }
    rows.push_back(header);
    for (int slot = 0; slot < BotCount; ++slot) {
        std::vector<std::string> cells = {IntToText(slot)};
        for (const Field& row : kFields) {
            // FileText is the form a save writes, so a printed value can be compared with the file
            // or handed back to set.
            cells.push_back(FileText(row, roster.BotRoster[slot]));
        }
        rows.push_back(cells);
    }
    return rows;
}

// Shared by the settings line and the tab-separated rows, so that both spell a value the same way.
std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

// One row of key and value for each setting. These rows have two cells, unlike those of
// RosterRows, so they go to PrintRows in a call of their own.
std::vector<std::vector<std::string>> SettingRows(const RosterSettings& settings) {
    return {{kDifficultyKey, IntToText(settings.Difficulty)},
            {kAdjustSkillKey, BooleanText(settings.AdjustSkill)},
            {kRandomOrderKey, BooleanText(settings.RandomOrder)}};
}

// "Difficulty: 5 (Masterful), AdjustSkill: False, RandomOrder: True"
std::string SettingsLine(const RosterSettings& settings) {
    // The number is shown as stored. Only the index into the names is capped, so a Difficulty of
    // 200 prints as 200 with the last name, and the lookup stays within the array.
    std::string difficulty = IntToText(settings.Difficulty);
    // Beyond the names the game plays the last one.
    difficulty +=
        " (" +
        std::string(kSkillLevelNames[std::min<int>(settings.Difficulty, kSkillLevelCount - 1)]) +
        ")";
    // The second line break leaves an empty line between the settings and the table printed after
    // them.
    return "Difficulty: " + difficulty + ", AdjustSkill: " + BooleanText(settings.AdjustSkill) +
           ", RandomOrder: " + BooleanText(settings.RandomOrder) + "\n\n";
}

// Works in two passes, since a column's width is known only once all its cells are measured. The
// widths are sized from the first row: there must be at least one row, and no row may have more
// cells than the first.
void PrintRows(const std::vector<std::vector<std::string>>& rows, bool tsv) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& cells : rows) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            widths[i] = std::max(widths[i], Width(cells[i]));
        }
    }
    std::string out;
    for (const auto& cells : rows) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                out += tsv ? "\t" : "  ";
            }
            // In tab-separated output a tab or line break inside a value would look like a new
            // column or row, so it is escaped. The table for people shows the value as it is.
            out += tsv ? TsvEscaped(cells[i]) : cells[i];
            // The last column is not padded, which avoids trailing blanks. The subtraction cannot
            // wrap below zero, as widths[i] is the maximum over these same cells: in a column 5
            // wide, a cell of width 2 gets 3 blanks, then the two-blank separator.
            if (!tsv && i + 1 < cells.size()) {
                out.append(widths[i] - Width(cells[i]), ' ');
            }
        }
        out += '\n';
    }
    Print(stdout, out);
}

// A roster saved into a User.ini while the game runs is lost when the game quits: said after
// the save, which goes ahead. The look for the game begins before the save (GameLook).
class GameWarning {
public:
    // Create it before the save and call Say() after it. For a path whose bot section is required,
    // which is a bot file, no look is started and Say() prints nothing. If the save throws, Say()
    // is never reached, so no warning is given about a save that did not happen.
    explicit GameWarning(std::string_view path) : path_(path) {
        if (SectionNeedOf(path_) == SectionNeed::Optional) {
            look_.emplace();
        }
    }

    void Say() {
        if (!look_) {
            return;
        }
        // The games are copied out before the look is dropped on the next line, because the
        // message still needs them. Dropping it also makes a second Say() print nothing.
        const std::vector<RunningGame> games = look_->Games();
        look_.reset();
        if (!games.empty()) {
            Print(stderr, "zandor-roster: warning: " +
                              GameRunningMessage(games, Utf8Text(Utf8Path(path_).filename())) +
                              " " + GameRunningAdvice() + "\n");
        }
    }

private:
    std::string path_;
    // Empty when the path needs no warning, and again once Say() has used the look.
    std::optional<GameLook> look_;
};

// Whether a save into the path makes a User.ini of the bot section alone (no DefUser.ini to
// begin from), which is said after the save.
bool MakesBotsOnlyUserIni(std::string_view path) {
    // The defaults are looked for only when the path is a new User.ini; for any other target the
    // answer is already no.
    const std::string file(path);
    return IsNewUserIni(file) && !GameDefaultsFor(file);
}

void SayBotsOnlyUserIni(std::string_view path) {
    Print(stderr,
          "zandor-roster: " + BotsOnlyUserIniMessage(Utf8Text(Utf8Path(path).filename())) + "\n");
}

// Runs the command named by the first argument and returns the exit status. Malformed arguments
// end in UsageError, also where a command reports them as a UsageProblem; any other exception
// passes through to RunCommandLine, which prints it. The arguments are views into the caller's
// strings, hence the std::string copies made for the functions that take a path.
int Run(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return UsageError("no command given");
    }
    if (args[0] == "--help" || args[0] == "-h") {
        // Put together when asked for, as the part on field values comes from FieldValuesUsage.
        // Arguments after --help are ignored, as they are after --version.
        Print(stdout, std::string(kUsageBeforeFields) + FieldValuesUsage() +
                          std::string(kUsageAfterFields));
        return 0;
    }
    if (args[0] == "--version") {
        Print(stdout, "zandor-roster " ZANDOR_VERSION "\n");
        return 0;
    }
    // Starts as the game's own roster. Only copy and show load a file into it; the other commands
    // are given the path and handle their rosters themselves.
    Roster roster = GameRoster();
    if (args[0] == "copy") {
        if (args.size() != 3) {
            return UsageError("copy takes SOURCE and TARGET");
        }
        // Made before the load, so that the look for the game can go on while the files are read
        // and written.
        GameWarning warning(args[2]);
        // The source must hold bots: a file without any would reset the target's roster.
        LoadRosterFrom(std::string(args[1]), roster, SectionNeed::Required);
        // Must be asked before the save: the answer depends on the target not being there yet, and
        // the save creates it.
        const bool botsOnly = MakesBotsOnlyUserIni(args[2]);
        SaveRosterTo(std::string(args[2]), roster);
        if (botsOnly) {
            SayBotsOnlyUserIni(args[2]);
        }
        warning.Say();
        return 0;
    }
    if (args[0] == "show") {
        const bool tsv = args.size() == 3 && args[1] == "--tsv";
        // Three arguments are right only when the second is --tsv. With "show a.ini b.ini" tsv is
        // false, two arguments are expected, and the command is refused instead of dropping a
        // file.
        if (args.size() != (tsv ? 3u : 2u)) {
            return UsageError("show takes [--tsv] FILE");
        }
        const std::string path(args.back());
        LoadRosterFrom(path, roster, SectionNeedOf(path));
        // A bot file carries bots only: the game never reads settings from it.
        const bool settings = SectionNeedOf(path) == SectionNeed::Optional;
        // For people the settings come first. In tab-separated output they follow the roster, so
        // that the first line is the header whatever the kind of file.
        if (!tsv && settings) {
            Print(stdout, SettingsLine(roster.Settings));
        }
        PrintRows(RosterRows(roster), tsv);
        if (tsv && settings) {
            PrintRows(SettingRows(roster.Settings), tsv);
        }
        return 0;
    }
    if (args[0] == "set") {
        // --tsv: the values as show --tsv prints them, escapes and all.
        const bool tsv = args.size() > 1 && args[1] == "--tsv";
        // The index of FILE; the slot and the assignments follow it. In "set --tsv User.ini 3
        // Name=x" it is 2, the slot is args[3] and the assignments begin at args[4], so at least 5
        // arguments are needed. The size check below must stay ahead of the iterator arithmetic,
        // which would otherwise run past the end.
        const std::size_t first = tsv ? 2 : 1;
        if (args.size() < first + 3) {
            return UsageError("set takes [--tsv] FILE SLOT FIELD=VALUE...");
        }
        // Owned copies, since unescaping replaces their text. The views passed to SetFields point
        // into them, so they must outlive that call.
        std::vector<std::string> assignments(args.begin() + first + 2, args.end());
        if (tsv) {
            for (std::string& assignment : assignments) {
                // The whole FIELD=VALUE word is unescaped, not just the value. All words are done
                // before SetFields runs, so a bad escape in the last one still leaves the file
                // untouched.
                std::optional<std::string> value = TsvUnescaped(assignment);
                if (!value) {
                    return UsageError("'" + assignment +
                                      "' is no value as show --tsv prints it (a backslash "
                                      "begins \\\\, \\t, \\n or \\r)");
                }
                assignment = *std::move(value);
            }
        }
        GameWarning warning(args[first]);
        try {
            // The word after FILE is passed on as it is; SetFields tells a slot number from
            // "roster".
            SetFields(std::string(args[first]), args[first + 1],
                      std::vector<std::string_view>(assignments.begin(), assignments.end()));
        } catch (const UsageProblem& problem) {
            return UsageError(problem.what());
        }
        warning.Say();
        return 0;
    }
    if (args[0] == "deal") {
        DealReport report;
        try {
            report = DealIntoFile(std::vector<std::string_view>(args.begin() + 1, args.end()));
        } catch (const UsageProblem& problem) {
            return UsageError(problem.what());
        }
        Print(stdout, report.output);
        Print(stderr, report.notes);
        // The file's name is known only from the report, so here the look for the game starts
        // after the deal, unlike in copy and set. When nothing was dealt there is no save to warn
        // about, but the notes above have already said what was left out.
        if (report.dealt) {
            GameWarning(report.file).Say();
        }
        return report.dealt ? 0 : kFailure;
    }
    if (args[0] == "choices") {
        if (args.size() != 2) {
            return UsageError("choices takes DIR");
        }
        Print(stdout, ListChoices(std::string(args[1])));
        return 0;
    }
    if (args[0] == "check") {
        std::optional<std::string> file, game;
        for (std::size_t i = 1; i < args.size(); ++i) {
            // FILE and --game DIR may come in either order, each at most once. The word after
            // --game is taken as DIR whatever it looks like. A second --game, or one with nothing
            // after it, falls through to the last branch, because FILE may not begin with two
            // dashes.
            if (args[i] == "--game" && i + 1 < args.size() && !game) {
                game = std::string(args[++i]);
            } else if (!file && !args[i].starts_with("--")) {
                file = std::string(args[i]);
            } else {
                return UsageError("check takes FILE [--game DIR]");
            }
        }
        if (!file) {
            return UsageError("check takes FILE [--game DIR]");
        }
        std::string textForm;
        std::string report = CheckRoster(*file, game, &textForm);
        // How the text is written is no problem: it goes beside the report, not into it.
        Print(stderr, textForm + "\n");
        Print(stdout, report);
        return report.empty() ? 0 : kFailure;
    }
    if (args[0] == "history") {
        if (args.size() != 2) {
            return UsageError("history takes FILE");
        }
        Print(stdout, ListHistory(std::string(args[1])));
        return 0;
    }
    if (args[0] == "restore") {
        try {
            // The text is printed only once the restore has returned, so a restore that fails
            // prints nothing on stdout.
            Print(stdout,
                  RestoreFromHistory(std::vector<std::string_view>(args.begin() + 1, args.end())));
        } catch (const UsageProblem& problem) {
            return UsageError(problem.what());
        }
        return 0;
    }
    // Each command's branch above returns, so only an unknown name gets here.
    return UsageError("unknown command '" + std::string(args[0]) + "'");
}

// A save that could not keep its restore points is done; the player hears why once.
void SayRestorePointProblem() {
    if (const std::optional<WriteError> problem = TakeRestorePointProblem()) {
        Print(stderr, "zandor-roster: no restore point was kept: ");
        Print(stderr, ProblemMessage(*problem));
        Print(stderr, "\n");
    }
}

}  // namespace

namespace zandor {

int RunCommandLine(const std::vector<std::string>& utf8Arguments) {
    // Set up before Run, so that the saves of any command find the history in place. Without a
    // user data folder the command still runs.
    if (const std::optional<std::string> folder = UserHistoryFolder()) {
        KeepRestorePointsIn(std::make_shared<RosterHistory>(*folder));
    }
    // Starts as failure, so an exception out of Run, which skips the assignment, ends with status
    // 1.
    int status = kFailure;
    try {
        status = Run(std::vector<std::string_view>(utf8Arguments.begin(), utf8Arguments.end()));
    } catch (const std::exception& error) {
        Print(stderr, "zandor-roster: ");
        Print(stderr, ProblemMessage(error));
        Print(stderr, "\n");
    }
    // Outside the try block, so it is said after a failed command too: a save may have been done
    // before the failure. It does not change the status.
    SayRestorePointProblem();
    return status;
}

}  // namespace zandor
