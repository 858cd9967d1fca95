// SPDX-License-Identifier: MIT
#include "files/game/game_registry.h"

#include "files/ini/text_encoding.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/ini/ini_syntax.h"
#include "files/ini/text_encoding.h"
#include "files/system/file_io.h"
#include "files/system/utf8_path.h"
#include "roster/text/ascii_case.h"
#include "roster/text/charset.h"
#include "roster/text/text_lines.h"

namespace zandor {

namespace {

namespace fs = std::filesystem;

// Collects what a bot can be given (classes, voices, weapons, skins, faces) from the .int files in
// a folder. ReadInstalledChoices lists and sorts the files, ReadRegistryText brings each one to
// UTF-8, and ReadLine picks the Object lines of its [Public] sections, which ParseObjectBody
// splits and AddEntry sorts into kinds. All of them fill one ChoiceList, so the order of files and
// lines is the order in which choices are added. Malformed lines and unreadable files are passed
// over without an error.
constexpr std::string_view kVoiceMetaClasses[] = {
    "Botpack.VoiceMale", "Botpack.VoiceFemale", "Botpack.VoiceBoss", "Botpack.ChallengeVoicePack"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The fields are views into the line being read, so an entry must not outlive that text; AddEntry
// copies what it keeps. A field that is absent stays empty.
struct ObjectEntry {
    std::string_view name;
    std::string_view objectClass;
    std::string_view metaClass;
    std::string_view description;
};

// The body of "Object=(...)": comma-separated Key=Value pairs, a value perhaps in double
// quotes (and then holding commas and "=" freely). Nothing for a malformed body.
std::optional<ObjectEntry> ParseObjectBody(std::string_view body) {
    ObjectEntry entry;
    // Each round takes one pair and the comma after it. A comma at the very end leads to a round
    // with an empty body, which has no "=" and makes the whole entry malformed.
    while (true) {
        body = Trim(body, kLineBlanks);
        const std::size_t equals = body.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = Trim(body.substr(0, equals), kLineBlanks);
        // A comma in the key means that a piece before it had no "=": in "Foo,Name=Bar" the key
        // would be "Foo,Name".
        if (key.empty() || key.find(',') != std::string_view::npos) {
            return std::nullopt;
        }
        body = Trim(body.substr(equals + 1), kLineBlanks);
        std::string_view value;
        if (!body.empty() && body.front() == '"') {
            const std::size_t close = body.find('"', 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            value = body.substr(1, close - 1);
            body = Trim(body.substr(close + 1), kLineBlanks);
            // After a closing quote only a comma or the end may follow.
            if (!body.empty() && body.front() != ',') {
                return std::nullopt;
            }
        } else {
            const std::size_t comma = std::min(body.find(','), body.size());
            value = Trim(body.substr(0, comma), kLineBlanks);
            // The comma stays at the front of the body, as it does after a quoted value, so both
            // cases reach the common step below in the same state.
            body = body.substr(comma);
        }
        const std::pair<std::string_view, std::string_view*> fields[] = {
            {"Name", &entry.name},
            {"Class", &entry.objectClass},
            {"MetaClass", &entry.metaClass},
            {"Description", &entry.description}};
        for (const auto& [fieldName, target] : fields) {
            // The first value that is not empty wins; a later pair with the same key is ignored,
            // and so are keys not in the table.
            if (SameIgnoringCase(key, fieldName) && target->empty()) {
                *target = value;
            }
        }
        if (body.empty()) {
            return entry;
        }
        body.remove_prefix(1);  // the comma
    }
}

void AddEntry(const ObjectEntry& entry, ChoiceList& into) {
    if (entry.name.empty()) {
        return;
    }
    const std::string description(entry.description);
    // An entry of class "Class" registers a script class, and its MetaClass tells which kind of
    // choice it is. One with another MetaClass adds nothing.
    if (SameIgnoringCase(entry.objectClass, "Class")) {
        const auto isMeta = [&](std::string_view meta) {
            return SameIgnoringCase(entry.metaClass, meta);
        };
        if (isMeta("Botpack.Bot")) {
            into.Add({ChoiceKind::Class, std::string(entry.name), description, {}});
        } else if (std::any_of(std::begin(kVoiceMetaClasses), std::end(kVoiceMetaClasses),
                               isMeta)) {
            // Bots speak with the bot version of the boss's voice.
            const bool boss = SameIgnoringCase(entry.name, "Botpack.VoiceBoss");
            into.Add({ChoiceKind::Voice,
                      boss ? std::string("Botpack.VoiceBotBoss") : std::string(entry.name),
                      description,
                      {}});
        } else if (isMeta("Botpack.TournamentWeapon")) {
            into.Add({ChoiceKind::Weapon, std::string(entry.name), description, {}});
        }
        return;
    }
    if (!SameIgnoringCase(entry.objectClass, "Texture") || entry.description.empty()) {
        return;  // team colours and portraits have no description
    }
    // The item is what follows the last dot; a name without a dot, or with nothing after it,
    // cannot be split and is dropped.
    const std::size_t dot = entry.name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == entry.name.size()) {
        return;
    }
    // Skins of models with faces are named by four letters and a digit ("blkt1"); their faces
    // add the face's name ("blkt4Malcom"). Models without faces name a skin freely ("WarCow").
    const std::string package(entry.name.substr(0, dot + 1));  // with the "."
    const std::string_view item = entry.name.substr(dot + 1);
    // For a package "Skins", "Skins.blkt1" gives the skin "Skins.blkt". "Skins.blkt4Malcom" gives
    // the face "Skins.Malcom" belonging to the skin "Skins.blkt". "Skins.WarCow" has no digit in
    // fifth place and stays whole. The size test comes first, so item[4] exists when it is read.
    if (item.size() <= 5) {
        into.Add({ChoiceKind::Skin, package + std::string(item.substr(0, 4)), description, {}});
    } else if (IsDigit(item[4])) {
        into.Add({ChoiceKind::Face, package + std::string(item.substr(5)), description,
                  package + std::string(item.substr(0, 4))});
    } else {
        into.Add({ChoiceKind::Skin, std::string(entry.name), description, {}});
    }
}

void ReadLine(std::string_view line, bool& inPublic, ChoiceList& into) {
    // Every header sets the state anew, so another section ends [Public] and a later [Public]
    // opens it again.
    if (const std::optional<std::string_view> section = SectionHeaderName(line, kLineBlanks)) {
        inPublic = SameIgnoringCase(*section, "Public");
        return;
    }
    line = Trim(line, kLineBlanks);
    if (!inPublic || line.empty() || line.front() == ';') {
        return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos ||
        !SameIgnoringCase(Trim(line.substr(0, equals), kLineBlanks), "Object")) {
        return;
    }
    const std::string_view rest = Trim(line.substr(equals + 1), kLineBlanks);
    // The size is tested too, because a lone "(" would make the length below wrap around.
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') {
        return;
    }
    if (const auto entry = ParseObjectBody(rest.substr(1, rest.size() - 2))) {
        AddEntry(*entry, into);
    }
}

}  // namespace

void ReadRegistryText(std::string_view bytes, ChoiceList& into) {
    // Names and descriptions as characters (UTF-8), in whichever encoding the file is.
    std::string decoded;
    switch (DetectTextEncoding(bytes)) {
        case TextEncoding::Utf16Le:
            decoded = Utf16LeToUtf8(bytes.substr(2));
            bytes = decoded;
            break;
        case TextEncoding::Windows1252:
            decoded = Cp1252ToUtf8(bytes);
            bytes = decoded;
            break;
        case TextEncoding::Utf16Be:
            return;
        default:
            if (bytes.starts_with("\xEF\xBB\xBF")) {
                bytes.remove_prefix(3);
            }
            break;
    }
    bool inPublic = false;
    for (const std::string_view line : TextLines(bytes)) {
        ReadLine(line, inPublic, into);
    }
}

std::optional<ChoiceList> ReadInstalledChoices(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> names;
    std::uintmax_t bytes = 0;
    for (fs::directory_iterator it(Utf8Path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = Utf8Text(it->path().filename());
        std::error_code typeError;
        if (it->is_regular_file(typeError) && name.size() > 4 &&
            SameIgnoringCase(std::string_view(name).substr(name.size() - 4), ".int")) {
            names.push_back(name);
            std::error_code sizeError;
            const std::uintmax_t size = it->file_size(sizeError);
            bytes += sizeError ? 0 : size;
        }
    }
    if (names.empty()) {
        return std::nullopt;
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string foldedA = Folded(a), foldedB = Folded(b);
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    ChoiceList choices;
    // No registry line that makes a choice is shorter than this; a folder of nothing but
    // such lines is then read without growing the list.
    constexpr std::uintmax_t kShortestChoiceLine = 48;
    choices.Reserve(
        static_cast<std::size_t>(std::min<std::uintmax_t>(bytes / kShortestChoiceLine, 1u << 16)));
    for (const std::string& name : names) {
        const FileContents contents = ReadWholeFile(Utf8Text(Utf8Path(folder) / Utf8Path(name)));
        if (contents.problem == ReadProblem::None) {
            ReadRegistryText(contents.bytes.View(), choices);
        }
    }
    return choices;
}

FolderKind KindOfFolder(const std::string& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(Utf8Path(folder), error);
    if (status.type() == fs::file_type::not_found) {
        return FolderKind::Missing;
    }
    return fs::is_directory(status) || error ? FolderKind::Folder : FolderKind::NotAFolder;
}

ChoiceList ChoicesForRosterFile(const std::string& path) {
    std::string folder = Utf8Text(Utf8Path(path).parent_path());
    if (folder.empty()) {
        folder = ".";
    }
    if (std::optional<ChoiceList> installed = ReadInstalledChoices(folder)) {
        return *std::move(installed);
    }
    return StockChoices();
}

}  // namespace zandor
