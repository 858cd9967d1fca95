#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zandor {

// Every error the program reports to the user. The message is UTF-8; an 8-bit text that a
// message quotes has been converted through the Windows-1252 mapping (see charset.h).
class ZandorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected kind.
class ConversionError : public ZandorError {
public:
    static ConversionError NotAFloat(std::string_view text);
    static ConversionError NotAnInteger(std::string_view text);

private:
    using ZandorError::ZandorError;
};

// A value too large for a six-byte real.
class FloatOverflowError : public ZandorError {
public:
    FloatOverflowError();
};

// A float whose integer value lies outside the signed 32-bit range.
class FloatOperationError : public ZandorError {
public:
    FloatOperationError();
};

}  // namespace zandor
