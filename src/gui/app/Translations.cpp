/*
 * Loads translation catalogues into a QTranslator: the program's from the embedded resource
 * folder, and Qt's own from the library's translations path. Each file is named by its prefix, an
 * underscore and the locale's name.
 */
#include "gui/app/Translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace tarameru {

QString catalogueFolder()
{
    return QStringLiteral(":/i18n");
}

bool loadProgramCatalogue(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("tarameru"), QStringLiteral("_"), catalogueFolder());
}

bool loadQtCatalogue(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace tarameru
