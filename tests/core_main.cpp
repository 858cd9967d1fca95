// SPDX-License-Identifier: MIT
#include <clocale>

#include <gtest/gtest.h>

// Like the editor, follow the environment's locale, so that a run under a German locale
// proves that no conversion depends on it.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
