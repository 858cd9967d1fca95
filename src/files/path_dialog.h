#pragma once

#include <optional>
#include <string>

namespace zandor {

// A dialog that asks for a file: the chosen full path when confirmed, nothing when cancelled.
class PathDialog {
public:
    virtual ~PathDialog() = default;
    virtual std::optional<std::string> Run() = 0;
};

}  // namespace zandor
