// SPDX-License-Identifier: MIT
#include "messages/system_error_text.h"

namespace zandor {

std::string SystemErrorText(std::error_code error) {
    return error ? error.message() : std::string();
}

}  // namespace zandor
