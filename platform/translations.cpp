// SPDX-License-Identifier: MIT
// Qt's Russian catalogue, installed for the whole program.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmo_platform {

void LoadQtTranslations() {
    // The catalogue of Qt's base modules alone: the widgets' strings are there, and the other
    // modules' catalogues would be read for nothing.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace velmo_platform
