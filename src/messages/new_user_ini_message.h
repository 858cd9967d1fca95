// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "messages/problem_message.h"

namespace zandor {

// What a save wrote into a new User.ini that had no DefUser.ini of the game beside it to begin
// from, in UTF-8.
std::string BotsOnlyUserIniMessage(const std::string& fileName, const Translation& translate = {});

}  // namespace zandor
