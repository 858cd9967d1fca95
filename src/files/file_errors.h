#pragma once

#include <string>

#include "files/file_io.h"
#include "roster/errors.h"

namespace zandor {

// A file that could not be written; the message names its full path.
class WriteError : public ZandorError {
public:
    explicit WriteError(const std::string& path);
};

// A file that could not be read as a roster; the message names its full path and why.
class ReadError : public ZandorError {
public:
    ReadError(const std::string& path, ReadProblem problem);
};

}  // namespace zandor
