// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

namespace zandor {

// The window speaks the first of the system's languages that Zandor has a translation for
// (resources/translations/zandor_*.ts), else English, and shows numbers in that language. Qt's own
// words (standard buttons, the file dialog) follow with Qt's translation, from the program's own
// folder (as shipped for Windows) or the system's Qt. The translators must outlive the
// application's use of them.
void InstallTranslations(QTranslator& own, QTranslator& qt);

}  // namespace zandor
