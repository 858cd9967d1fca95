#pragma once

#include <string>

#include "files/file_io.h"
#include "roster/errors.h"

namespace zandor {

// A file that could not be written; the message names its full path and why.
class WriteError : public ZandorError {
public:
    explicit WriteError(const std::string& path, WriteProblem problem = WriteProblem::Failed);
};

// An entry whose value does not convert: the message names the file, the line, the entry and
// what is wrong with its value.
class EntryError : public ZandorError {
public:
    EntryError(const std::string& path, std::size_t line, const std::string& key,
               const std::string& problem);
};

// A file that could not be read as a roster; the message names its full path and why.
class ReadError : public ZandorError {
public:
    ReadError(const std::string& path, ReadProblem problem);
};

}  // namespace zandor
