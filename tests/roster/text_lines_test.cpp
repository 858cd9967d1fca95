// SPDX-License-Identifier: MIT
#include "roster/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandor {
namespace {

// A line ends at CR LF, LF or a lone CR, as the game reads its files.
TEST(TextLines, EndAtCrLfLfOrALoneCr) {
    using Lines = std::vector<std::string_view>;
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r\nb\r", {"a", "", "b"}},
        {std::string("a\0b\r\n", 5), {std::string_view("a\0b", 3)}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(TextLines(text), lines) << text;
    }
}

}  // namespace
}  // namespace zandor
