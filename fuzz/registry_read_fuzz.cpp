// SPDX-License-Identifier: MIT
// Any bytes as a registry file: reading never crashes or throws, every choice has a value, a
// face always has its skin and nothing else has one, and each kind, value and skin is offered
// once.
#include <cstdlib>
#include <string_view>

#include "files/game/game_registry.h"
#include "roster/text/ascii_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandor;
    ChoiceList choices;
    ReadRegistryText(std::string_view(reinterpret_cast<const char*>(data), size), choices);
    const auto& all = choices.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Choice& choice = all[i];
        if (choice.value.empty() || (choice.kind == ChoiceKind::Face) == choice.skin.empty() ||
            !choices.HasValue(choice.kind, choice.value)) {
            std::abort();
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (all[j].kind == choice.kind && SameIgnoringCase(all[j].value, choice.value) &&
                SameIgnoringCase(all[j].skin, choice.skin)) {
                std::abort();
            }
        }
    }
    return 0;
}
