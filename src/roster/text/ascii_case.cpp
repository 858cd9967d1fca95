// SPDX-License-Identifier: MIT
#include "roster/text/ascii_case.h"

#include <algorithm>

namespace zandor {

namespace {

// Compares texts through FoldLetter, applied to both sides, so neither needs to be folded
// beforehand; Folded makes a folded copy instead. Bytes outside A to Z compare exactly.
bool SameLetter(char a, char b) {
    return FoldLetter(a) == FoldLetter(b);
}

}  // namespace

std::string Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldLetter);
    return folded;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: std::equal takes no end for `b` and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) !=
           text.end();
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace zandor
