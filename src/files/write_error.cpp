/*
 * Words a failed write in German around the file's absolute path, or the path as given if that
 * cannot be found.
 */
#include "files/write_error.h"

#include <filesystem>
#include <system_error>

namespace zandor {

namespace {
std::string FullPath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}
}  // namespace

WriteError::WriteError(const std::string& path)
    : ZandorError("nach " + FullPath(path) + " kann nicht geschrieben werden") {}

}  // namespace zandor
