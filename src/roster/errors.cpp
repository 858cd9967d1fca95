// SPDX-License-Identifier: MIT
#include "roster/errors.h"

namespace zandor {

namespace {
// The returned literals reach ZandorError as what(). The switch has no default, so the return
// after it answers for a value outside the four enumerators.
const char* KindName(ValueProblem problem) {
    switch (problem) {
        case ValueProblem::NotAFloat:
            return "zandor: not a float";
        case ValueProblem::NotAnInteger:
            return "zandor: not an integer";
        case ValueProblem::FloatOverflow:
            return "zandor: float overflow";
        case ValueProblem::FloatOperation:
            return "zandor: float operation";
    }
    return "zandor: value";
}
}  // namespace

// text_ keeps its own copy of the viewed characters, so the error can outlive the text that was
// being parsed.
ValueError::ValueError(ValueProblem problem, std::string_view text)
    : ZandorError(KindName(problem)), problem_(problem), text_(text) {}

ConversionError ConversionError::NotAFloat(std::string_view text) {
    return ConversionError(ValueProblem::NotAFloat, text);
}

ConversionError ConversionError::NotAnInteger(std::string_view text) {
    return ConversionError(ValueProblem::NotAnInteger, text);
}

// Takes the FloatOperation kind, so Problem() reads as for a FloatOperationError, but Text() holds
// the digits.
ConversionError ConversionError::TooLargeInteger(std::string_view text) {
    return ConversionError(ValueProblem::FloatOperation, text);
}

}  // namespace zandor
