// SPDX-License-Identifier: MIT
#include "ui/text/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zandor {

void InstallTranslations(QTranslator& own, QTranslator& qt) {
    // The system's languages in the player's order of preference: the first that Zandor
    // speaks wins, and English (the texts' own language) ends the search where it comes first.
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English) {
            return;
        }
        if (locale.language() == QLocale::C ||
            !own.load(locale, QStringLiteral("zandor"), QStringLiteral("_"),
                      QStringLiteral(":/i18n"))) {
            continue;
        }
        QCoreApplication::installTranslator(&own);
        // Numbers are shown with the decimal sign of the language the window speaks.
        QLocale::setDefault(locale);
        for (const QString& folder :
             {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
            if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(&qt);
                return;
            }
        }
        return;
    }
}

}  // namespace zandor
