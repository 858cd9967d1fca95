// SPDX-License-Identifier: MIT
#include <cstdio>

#include "app/usage_error.h"

// Writes the message to stderr in the local 8-bit encoding, newline added.
void ReportUsageError(const QString& message) {
    std::fputs(qPrintable(message + '\n'), stderr);
}
