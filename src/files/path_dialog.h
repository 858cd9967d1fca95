#pragma once

#include <optional>
#include <string>

namespace zandor {

// A dialog that asks for a file: the chosen full path when confirmed, nothing when cancelled.
// It offers `proposedPath` when one is given.
class PathDialog {
public:
    virtual ~PathDialog() = default;
    virtual std::optional<std::string> Run(const std::string& proposedPath) = 0;
};

}  // namespace zandor
