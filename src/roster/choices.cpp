// SPDX-License-Identifier: MIT
#include "roster/choices.h"

#include <algorithm>
#include <array>
#include <bit>

#include "roster/text/ascii_case.h"
#include "roster/text/tsv.h"

namespace zandor {

namespace {

// In the order of ChoiceKind's enumerators: KindName uses the enum value as an index and KindNamed
// turns the index back into a kind, so the two must change together.
constexpr std::array<std::string_view, 5> kKindNames = {"class", "skin", "face", "voice", "weapon"};

// FNV-1a over the kind, the value and (when given) the skin, letters folded; never 0.
std::uint32_t Hash(ChoiceKind kind, std::string_view value,
                   std::optional<std::string_view> skin = std::nullopt) {
    std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(kind);
    // Folds letters so that texts equal under SameIgnoringCase hash alike; otherwise Find would
    // miss a duplicate that differs only in case.
    const auto mix = [&hash](std::string_view text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(FoldLetter(c))) * 16777619u;
        }
        // Closes each text with a value no byte can have, so that "ab" with "c" and "a" with "bc"
        // are not mixed as the same run of letters.
        hash = (hash ^ 0x100u) * 16777619u;
    };
    mix(value);
    if (skin) {
        mix(*skin);
    }
    return hash == 0 ? 1 : hash;
}

}  // namespace

std::string_view KindName(ChoiceKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

// The match is exact, case included: "Class" names no kind.
std::optional<ChoiceKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) {
            return static_cast<ChoiceKind>(i);
        }
    }
    return std::nullopt;
}

// Probes from the hash's own cell onwards, wrapping at the end, until a free cell. That cell
// proves the entry absent because entries are never removed, and there is one to stop at because
// Insert keeps half the cells free. Different choices can share a hash, so same has the last word.
template <typename Same>
bool ChoiceList::Find(const Table& table, std::uint32_t hash, Same same) const {
    // Before the first Insert there are no cells, and the mask below would wrap around.
    if (table.cells.empty()) {
        return false;
    }
    const std::size_t mask = table.cells.size() - 1;
    for (std::size_t at = hash & mask; table.cells[at].hash != 0; at = (at + 1) & mask) {
        if (table.cells[at].hash == hash && same(choices_[table.cells[at].index])) {
            return true;
        }
    }
    return false;
}

// Does not look for duplicates; the caller does that with Find. The index is only stored, so it
// may name a choice that is yet to be appended.
void ChoiceList::Insert(Table& table, std::uint32_t hash, std::uint32_t index) {
    // 64 cells take 32 entries; the 33rd makes 66 > 64 and doubles them to 128. Sizes stay powers
    // of two, which the masks rely on.
    if (2 * (table.used + 1) > table.cells.size()) {  // at most half full
        Table larger;
        larger.cells.resize(std::max<std::size_t>(64, 2 * table.cells.size()));
        // The mask changes with the size, so each entry is placed anew from its stored hash. The
        // larger table has room for them all, so these inner calls do not grow it again.
        for (const Slot& slot : table.cells) {
            if (slot.hash != 0) {
                Insert(larger, slot.hash, slot.index);
            }
        }
        table = std::move(larger);
    }
    const std::size_t mask = table.cells.size() - 1;
    std::size_t at = hash & mask;
    while (table.cells[at].hash != 0) {
        at = (at + 1) & mask;
    }
    table.cells[at] = Slot{hash, index};
    ++table.used;
}

void ChoiceList::Reserve(std::size_t count) {
    choices_.reserve(count);
    for (Table* table : {&offered_, &values_}) {
        if (table->cells.size() < 2 * count) {
            Table larger;
            // Rounded up to a power of two for the mask: a count of 100 asks for 200 cells and
            // gets 256.
            larger.cells.resize(std::bit_ceil(std::max<std::size_t>(64, 2 * count)));
            for (const Slot& slot : table->cells) {
                if (slot.hash != 0) {
                    Insert(larger, slot.hash, slot.index);
                }
            }
            *table = std::move(larger);
        }
    }
}

// Looks in both tables before it changes either, so a duplicate leaves the list as it was.
void ChoiceList::Add(Choice choice) {
    const std::uint32_t byValue = Hash(choice.kind, choice.value);
    const std::uint32_t bySkin = Hash(choice.kind, choice.value, choice.skin);
    const auto same = [&](const Choice& other) {
        return other.kind == choice.kind && SameIgnoringCase(other.value, choice.value) &&
               SameIgnoringCase(other.skin, choice.skin);
    };
    if (Find(offered_, bySkin, same)) {
        return;
    }
    const auto sameValue = [&](const Choice& other) {
        return other.kind == choice.kind && SameIgnoringCase(other.value, choice.value);
    };
    const auto added = static_cast<std::uint32_t>(choices_.size());
    // A face offered for two skins has two entries in offered_ but one here, under the first one's
    // index.
    if (!Find(values_, byValue, sameValue)) {
        Insert(values_, byValue, added);
    }
    Insert(offered_, bySkin, added);
    // Moved last, since the hashes and both comparisons above read choice. It lands at the index
    // added, which the tables already hold.
    choices_.push_back(std::move(choice));
}

bool ChoiceList::HasValue(ChoiceKind kind, std::string_view value) const {
    return Find(values_, Hash(kind, value), [&](const Choice& other) {
        return other.kind == kind && SameIgnoringCase(other.value, value);
    });
}

// Asks offered_, because values_ does not tell one skin's face from another's.
bool ChoiceList::HasFace(std::string_view face, std::string_view skin) const {
    return Find(offered_, Hash(ChoiceKind::Face, face, skin), [&](const Choice& other) {
        return other.kind == ChoiceKind::Face && SameIgnoringCase(other.value, face) &&
               SameIgnoringCase(other.skin, skin);
    });
}

std::string ChoiceList::ToTsv() const {
    std::string text;
    for (const Choice& choice : choices_) {
        text.append(KindName(choice.kind))
            .append("\t")
            .append(choice.value)
            .append("\t")
            .append(choice.description)
            .append("\t")
            .append(choice.skin)
            .append("\n");
    }
    return text;
}

// Lines go through Add, so of repeated choices the first is kept. A header line drops out because
// "kind" is not the name of a kind.
ChoiceList ChoiceList::FromTsv(std::string_view text) {
    ChoiceList list;
    for (const std::string_view line : TsvLines(text)) {
        const std::vector<std::string_view> fields = TsvFields(line);
        const std::optional<ChoiceKind> kind = KindNamed(fields.front());
        if (!kind || fields.size() < 3 || fields[1].empty()) {
            continue;  // the header, a blank or a malformed line
        }
        // The skin column may be missing and is then empty; fields after the fourth are ignored.
        list.Add(Choice{*kind, std::string(fields[1]), std::string(fields[2]),
                        fields.size() > 3 ? std::string(fields[3]) : std::string()});
    }
    return list;
}

}  // namespace zandor
