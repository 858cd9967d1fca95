// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files/ini/text_encoding.h"

namespace zandor {

// Gives an English text in the reader's language; the window passes Qt's translation, the
// companion, which speaks English always, passes none.
using Translation = std::function<std::string(const char* english)>;

// The translation context of the texts below, for the translation tools and the window.
inline constexpr const char* kProblemContext = "zandor::Problem";

// The pattern with %1 ... %9 replaced by the arguments, in one pass: an argument that holds
// "%2" itself stays as it is.
std::string FillPattern(std::string_view pattern,
                        std::initializer_list<std::string_view> arguments);

// The usual name of an encoding ("UTF-8", "Windows-1252"), the same in every language.
std::string TextEncodingName(TextEncoding encoding);

// Words what went wrong, as the core reports it (ZandorError and its kinds), in UTF-8: where
// (file, line, entry) and why. Another exception gives its own what().
std::string ProblemMessage(const std::exception& error, const Translation& translate = {});

// The same for an error kept as data (a library file that does not load).
std::string ProblemMessage(const std::exception_ptr& error, const Translation& translate = {});

}  // namespace zandor
