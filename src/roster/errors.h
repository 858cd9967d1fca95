// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zandor {

// Every problem the program reports. It carries what went wrong as data (the kind, the text,
// the file, the entry); the window and the companion word it in their own languages.
// what() names the kind only, for a debugger or a log.
class ZandorError : public std::runtime_error {
protected:
    using std::runtime_error::runtime_error;
};

// Why a value does not convert.
enum class ValueProblem {
    NotAFloat,
    NotAnInteger,
    FloatOverflow,   // too large for a six-byte real
    FloatOperation,  // an integer value outside the signed 32-bit range, or NaN
};

// A value that does not convert; Text() is the text as given (8-bit, empty where the problem
// arose in arithmetic).
class ValueError : public ZandorError {
public:
    ValueProblem Problem() const { return problem_; }
    const std::string& Text() const { return text_; }

protected:
    ValueError(ValueProblem problem, std::string_view text);

private:
    ValueProblem problem_;
    std::string text_;
};

// A text that is not a number of the expected kind.
class ConversionError : public ValueError {
public:
    static ConversionError NotAFloat(std::string_view text);
    static ConversionError NotAnInteger(std::string_view text);
    // Digits of a whole number beyond the signed 32-bit range.
    static ConversionError TooLargeInteger(std::string_view text);

private:
    using ValueError::ValueError;
};

// A value too large for a six-byte real.
class FloatOverflowError : public ValueError {
public:
    FloatOverflowError() : ValueError(ValueProblem::FloatOverflow, {}) {}
};

// A float whose integer value lies outside the signed 32-bit range.
class FloatOperationError : public ValueError {
public:
    FloatOperationError() : ValueError(ValueProblem::FloatOperation, {}) {}
};

}  // namespace zandor
