// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// What the installed game offers for a bot's text fields.
enum class ChoiceKind { Class, Skin, Face, Voice, Weapon };

struct Choice {
    ChoiceKind kind;
    std::string value;        // as a bot's entry holds it, 8-bit
    std::string description;  // what a player recognises: "Male Soldier", "Blake"
    std::string skin;         // for a face: the skin it belongs to; empty otherwise

    friend bool operator==(const Choice&, const Choice&) = default;
};

// "class", "skin", "face", "voice", "weapon".
std::string_view KindName(ChoiceKind kind);
std::optional<ChoiceKind> KindNamed(std::string_view name);

// A list of choices in which each kind and value (and, for a face, skin) is offered once: the
// first added wins, letter case ignored.
class ChoiceList {
public:
    // Adds the choice unless one of its kind with the same value (and skin) is there already.
    void Add(Choice choice);

    // Room for that many choices, so that reading a large folder does not grow in steps.
    void Reserve(std::size_t count);

    const std::vector<Choice>& All() const { return choices_; }
    bool Empty() const { return choices_.empty(); }

    bool HasValue(ChoiceKind kind, std::string_view value) const;
    // Whether the face is installed for that skin.
    bool HasFace(std::string_view face, std::string_view skin) const;

    // The lines "KIND<TAB>VALUE<TAB>DESCRIPTION<TAB>SKIN", each ended by a line feed.
    std::string ToTsv() const;
    // Reads such lines (a first line "kind<TAB>..." is taken as a header); malformed lines
    // are left out.
    static ChoiceList FromTsv(std::string_view text);

private:
    // An open-addressed hash table of indexes into choices_, kept flat so that a folder of
    // thousands of choices is read without an allocation or a cache miss per lookup (three to
    // four times faster than two std::unordered_set of folded keys: BM_AddChoices in
    // bench/registry_bench.cpp). A hash of 0 marks a free slot.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t index = 0;
    };
    struct Table {
        std::vector<Slot> cells;
        std::size_t used = 0;
    };

    template <typename Same>
    bool Find(const Table& table, std::uint32_t hash, Same same) const;
    static void Insert(Table& table, std::uint32_t hash, std::uint32_t index);

    std::vector<Choice> choices_;
    Table offered_;  // by kind, value and skin: each choice once
    Table values_;   // by kind and value: what HasValue asks
};

// The choices of the game as shipped, built into the program: offered when a roster's folder
// holds no registry of the installed game.
const ChoiceList& StockChoices();

}  // namespace zandor
