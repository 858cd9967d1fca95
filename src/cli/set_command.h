// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// A request that does not have the form FIELD=VALUE, or a slot that is no number.
class UsageProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request that has the right form but cannot be stored (unknown field, value out of range).
class RequestProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `zandor-roster set FILE SLOT FIELD=VALUE...`: checks every field of the request, then
// writes only the entries of the named fields of that slot, in one safe save. Throws
// UsageProblem or RequestProblem before anything is written, or the errors of a save.
void SetFields(const std::string& path, std::string_view slotText,
               const std::vector<std::string_view>& assignments);

}  // namespace zandor
