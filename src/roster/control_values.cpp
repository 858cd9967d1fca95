// SPDX-License-Identifier: MIT
#include "roster/control_values.h"

#include <algorithm>
#include <iterator>

#include "roster/numbers/int_text.h"

// Marks a name for Qt's translation tools (lupdate), which read this file; the window shows
// each name translated in its panel's context. lupdate takes the context only as a literal in
// each mark, so it is spelled out every time.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

const std::array<std::string_view, 5> kTeamEntries = {
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Red"), QT_TRANSLATE_NOOP("zandor::BotPanel", "Blue"),
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Green"), QT_TRANSLATE_NOOP("zandor::BotPanel", "Gold"),
    QT_TRANSLATE_NOOP("zandor::BotPanel", "None")};

const std::array<std::string_view, 5> kCombatStyleEntries = {
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Normal"),
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Aggressive"),
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Berserk"),
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Cautious"),
    QT_TRANSLATE_NOOP("zandor::BotPanel", "Avoidant")};

namespace {

// The combat styles in list order and the value each stores.
constexpr WideFloat kCombatStyles[] = {0.0L, 0.5L, 1.0L, -0.5L, -1.0L};

}  // namespace

int TeamEntry(std::int32_t team) {
    return team >= 0 && team <= 3 ? team : team == kNoTeam ? kNoTeamEntry : -1;
}

std::int32_t TeamOfEntry(int entry) {
    return entry >= 0 && entry <= 3 ? entry : kNoTeam;
}

int CombatStyleEntry(Real6 value) {
    for (int entry = 0; entry < static_cast<int>(std::size(kCombatStyles)); ++entry) {
        if (Real6ToFloat(value) == kCombatStyles[entry]) {
            return entry;
        }
    }
    return -1;
}

Real6 CombatStyleOfEntry(int entry) {
    return FloatToReal6(entry >= 0 && entry < 5 ? kCombatStyles[entry] : 0.0L);
}

// The position times the wide float nearest to 0.01, rounded into a Real6, is the Real6
// nearest to position / 100 for every position from -100 to 100.
Real6 ValueOfPosition(const SliderRange& range, int position) {
    if (range.stepsPerUnit == 1) {
        return FloatToReal6(position);
    }
    const WideFloat hundredth = 0.01L;
    return FloatToReal6(position * hundredth);
}

int PositionOfValue(const SliderRange& range, Real6 value) {
    const WideFloat steps = range.stepsPerUnit * Real6ToFloat(value);
    return RoundToInt(std::clamp<WideFloat>(steps, range.minimum, range.maximum));
}

}  // namespace zandor
