// SPDX-License-Identifier: MIT
#include "ui/text/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zandor {

void InstallTranslations(QTranslator& own, QTranslator& qt) {
    const QLocale locale;
    if (!own.load(locale, QStringLiteral("zandor"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
        return;  // English, the texts' own language
    }
    QCoreApplication::installTranslator(&own);
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&qt);
            return;
        }
    }
}

}  // namespace zandor
