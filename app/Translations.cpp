/*
 * Loads Qt's base translation and the program's compiled-in translation for the system locale and
 * installs both on the running application, their parent; a translator that fails to load is
 * deleted, and with no application nothing happens.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

QString Install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return {};
    const QLocale locale;
    // Qt's own first: the program's translation, installed later, is asked first.
    auto *qt = new QTranslator(application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(application);
    // Compiled in by qt_add_translations.
    if (!own->load(locale, QStringLiteral("tovelstyle"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Everything after the first underscore of the loaded file's base name: "tovelstyle_de" gives
    // "de", "tovelstyle_fr_FR" gives "fr_FR".
    return QFileInfo(own->filePath()).completeBaseName().section(QLatin1Char('_'), 1);
}

} // namespace Translations
