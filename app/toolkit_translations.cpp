// Toolkit translations: qtbase_<language>.qm, found by the locale's UI languages in order.
#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hdb {

// Tries Qt's own folder first, then the copy beside the executable, and hands the first translator
// that loads to the caller, who must install it and keep it alive. applicationDirPath() needs an
// existing application object.
std::unique_ptr<QTranslator> toolkitTranslator(const QLocale& locale) {
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders)
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    return nullptr;
}

} // namespace hdb
