// SPDX-License-Identifier: MIT
#include "files/library_file_reading.h"

#include <algorithm>
#include <cstring>

#include "files/bot_library.h"
#include "files/system/file_errors.h"
#include "roster/fields.h"
#include "roster/numbers/number_text.h"
#include "roster/text/ascii_case.h"
#include "roster/text/charset.h"

namespace zandor {

namespace {

// At most this many different number texts are remembered.
constexpr std::size_t kMaxRememberedNumbers = 4096;

// The longest key prefix ("StrafingAbility[").
constexpr std::size_t kMaxPrefix = 16;

// The row and slot that a key names as EntryKey spells it ("BotNames[7]", letter case
// ignored; "BotNames[07]" or "BotNames[7] " name none), or false.
bool RowAndSlotOf(std::string_view key, std::size_t& row, int& slot) {
    const std::size_t open = key.find('[');
    // The prefix with its bracket must fit the buffer below, and at least one character must stand
    // between the brackets: "BotNames[7]" has its bracket at 8 and a size of 11, just the 8 + 3
    // asked for.
    if (open == std::string_view::npos || open + 1 > kMaxPrefix || key.size() < open + 3 ||
        key.back() != ']') {
        return false;
    }
    const std::string_view digits = key.substr(open + 1, key.size() - open - 2);
    if (digits.size() > 2 || (digits.size() == 2 && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    slot = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    // Two digits reach up to 99, and the callers index arrays and shift a bit by the slot, so one
    // beyond the roster has to stop here.
    if (slot >= BotCount) {
        return false;
    }
    // Each field's prefix, folded once.
    static const std::array<std::string, kFields.size()> prefixes = [] {
        std::array<std::string, kFields.size()> folded;
        std::transform(kFields.begin(), kFields.end(), folded.begin(),
                       [](const Field& field) { return Folded(field.prefix); });
        return folded;
    }();
    // Only the first open + 1 bytes are filled and looked at. The buffer on the stack spares an
    // allocation for every key of a large library.
    std::array<char, kMaxPrefix> buffer;
    std::transform(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(open + 1), buffer.begin(),
                   FoldLetter);
    const std::string_view prefix(buffer.data(), open + 1);
    // The caller's row is the loop counter itself, so after a failed search it holds
    // kFields.size() and must not be used as an index.
    for (row = 0; row < kFields.size(); ++row) {
        if (prefix == prefixes[row]) {
            return true;
        }
    }
    return false;
}

// The value as the game reads it: one pair of surrounding quotes removed ("" for a lone quote).
std::string_view Unquoted(std::string_view value) {
    if (!value.empty() && value.front() == '"' && value.back() == '"') {
        return value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
    }
    return value;
}

}  // namespace

LibraryFileReader::LibraryFileReader(const Roster& roster)
    : roster_(roster), foldedSection_(Folded(roster.BotSection)) {}

// Tries the fast reader first and falls back to the general one whenever that declines. Bots are
// appended to those already in the list, and the number added is returned. The need for a section
// matters only in the fallback, because ReadFast declines a text in which it finds no bot section.
std::size_t LibraryFileReader::Read(const std::string& path, const FileContents& contents,
                                    SectionNeed need, std::vector<FileBot>& bots) {
    if (contents.problem != ReadProblem::None) {
        throw ReadError(path, contents.problem, contents.systemError);
    }
    const std::size_t before = bots.size();
    const std::string_view bytes = contents.bytes.View();
    if (ReadFast(bytes, bots)) {
        return bots.size() - before;
    }
    // ReadFast may have added the bots of lower slots before it met a value it declines. With 2
    // bots before and slots 0 and 1 added when slot 5 fails, the list goes back from 4 to 2, so
    // that no bot comes twice.
    bots.resize(before);
    // Read into a list of its own, so that an exception from here leaves the caller's list as it
    // was on entry.
    std::vector<FileBot> read = ReadBotsOfFile(ProfileFile(path, bytes), roster_, need);
    bots.insert(bots.end(), std::make_move_iterator(read.begin()),
                std::make_move_iterator(read.end()));
    // Moving the elements out leaves the size of the list unchanged, so it still counts the bots
    // read.
    return read.size();
}

// The bot section's entries, each the last line of its key (sections of one name merge), and
// the slots they mention; false where the general reader must read the file.
bool LibraryFileReader::FindEntries(std::string_view text, Entries& entries,
                                    std::uint32_t& mentioned) const {
    const char* const data = text.data();
    const std::size_t size = text.size();
    bool inSection = false;
    bool sawSection = false;
    std::size_t lfAt = 0;  // the first LF at or after pos; searched again once passed
    bool lfKnown = false;
    for (std::size_t pos = 0; pos < size;) {
        // A line ends at CR LF, LF or a lone CR.
        if (!lfKnown || lfAt < pos) {
            const void* lf = std::memchr(data + pos, '\n', size - pos);
            lfAt = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - data)
                                 : size;
            lfKnown = true;
        }
        std::size_t end = lfAt;
        std::size_t next = lfAt < size ? lfAt + 1 : size;
        // Searching only up to the LF finds the earlier of the two line ends. In "a=1" with CR LF
        // after it, the CR at 3 ends the line and the next one starts at 5.
        if (const void* cr = std::memchr(data + pos, '\r', lfAt - pos); cr != nullptr) {
            end = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
            next = end + 1 < size && data[end + 1] == '\n' ? end + 2 : end + 1;
        }
        const std::string_view line(data + pos, end - pos);
        // Blanks are not trimmed here: a header has its brackets as the very first and last bytes
        // of the line. The size check keeps a lone bracket from passing as both.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Any other header closes the section, and a later one of the same name opens it
            // again.
            inSection = SameIgnoringCase(line.substr(1, line.size() - 2), foldedSection_);
            sawSection = sawSection || inSection;
        } else if (inSection) {
            const std::size_t equals = line.find('=');
            std::size_t row = 0;
            int slot = 0;
            if (equals != std::string_view::npos &&
                RowAndSlotOf(line.substr(0, equals), row, slot)) {
                // Offsets into the text are kept, not copies, and a later line overwrites an
                // earlier one. For "BotNames[7]=Ann" starting at 100, the value runs from 112 to
                // 115.
                entries[row][static_cast<std::size_t>(slot)] = {pos + equals + 1, end, true};
                mentioned |= std::uint32_t{1} << slot;
            }
        }
        pos = next;
    }
    return sawSection;
}

// Remembers each number by its exact text, so a text that recurs in this reader's files is parsed
// once. Texts that fail are not remembered, and the field is then left unset.
bool LibraryFileReader::StoreNumber(const Field& row, std::string_view text, BotData& bot) {
    if (const auto known = numbers_.find(std::string(text)); known != numbers_.end()) {
        bot.*row.number = known->second;
        return true;
    }
    try {
        const Real6 value = FloatToReal6(ReadFileNumber(text).value);
        bot.*row.number = value;
        // Once the limit is reached, new texts are still parsed but no longer kept, which bounds
        // the memory a long run of files can take.
        if (numbers_.size() < kMaxRememberedNumbers) {
            numbers_.emplace(text, value);
        }
        return true;
    } catch (const ValueError&) {
        return false;
    }
}

bool LibraryFileReader::ReadFast(std::string_view bytes, std::vector<FileBot>& bots) {
    const TextEncoding encoding = DetectTextEncoding(bytes);
    // The search below works on single bytes and stops at the first NUL, which UTF-16 has in every
    // ASCII character.
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {
        return false;
    }
    const std::string_view text = bytes.substr(0, bytes.find('\0'));  // what the game reads
    Entries entries{};
    std::uint32_t mentioned = 0;
    if (!FindEntries(text, entries, mentioned)) {
        return false;
    }
    for (int slot = 0; slot < BotCount; ++slot) {
        // One recognised key is enough to make a bot of its slot; a slot without any yields none.
        if ((mentioned & (std::uint32_t{1} << slot)) == 0) {
            continue;
        }
        BotData bot;
        for (std::size_t row = 0; row < kFields.size(); ++row) {
            const Field& field = kFields[row];
            const Value& at = entries[row][static_cast<std::size_t>(slot)];
            if (!at.found) {
                // A field the file leaves out comes from the default bot of the same slot.
                CopyField(field, roster_.DefaultBots[static_cast<std::size_t>(slot)], bot);
                continue;
            }
            std::string_view value = Unquoted(text.substr(at.begin, at.end - at.begin));
            if (value.size() > IniDocument::kMaxValueLength) {
                return false;  // cut by characters, not bytes
            }
            // Declared outside the branch because value may become a view into it and is used
            // until the field is stored.
            std::string converted;
            if (encoding == TextEncoding::Windows1252) {
                converted = Cp1252ToUtf8(value);
                value = converted;
            }
            if (field.text != nullptr) {
                bot.*field.text = value;
            } else if (field.number != nullptr) {
                if (!StoreNumber(field, value, bot)) {
                    return false;
                }
            } else {
                try {
                    StoreFileText(field, std::string(value), bot);
                } catch (const ValueError&) {
                    return false;
                }
            }
        }
        // Slots are added in rising order as they are completed, so a later failure leaves these
        // behind for Read to remove.
        bots.push_back({slot, std::move(bot)});
    }
    return true;
}

std::vector<FileBot> ReadBotsOfFile(const ProfileFile& file, const Roster& roster,
                                    SectionNeed need) {
    if (need == SectionNeed::Required) {
        file.RequireSection(roster.BotSection);
    }
    BotTable table = ReadRoster(file, roster);
    std::vector<FileBot> bots;
    // The table is indexed by slot, but only the slots the file mentions become bots, as in
    // ReadFast.
    for (const int slot : MentionedSlots(file, roster)) {
        bots.push_back({slot, std::move(table[static_cast<std::size_t>(slot)])});
    }
    return bots;
}

}  // namespace zandor
