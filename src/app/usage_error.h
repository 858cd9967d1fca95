// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Tells the person who started the program that its command line was wrong: on the console
// where there is one, else in a message box.
void ReportUsageError(const QString& message);
