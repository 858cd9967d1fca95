#pragma once

#include <string>

#include "roster/errors.h"

namespace zandor {

// A file that could not be written; the message names its full path.
class WriteError : public ZandorError {
public:
    explicit WriteError(const std::string& path);
};

}  // namespace zandor
