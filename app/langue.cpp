#include "app/langue.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString langueDemandee(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--lang") && i + 1 < arguments.size())
            return arguments[i + 1].left(2).toLower();
        if (a.startsWith(QLatin1String("--lang=")))
            return a.mid(7).left(2).toLower();
    }
    return QLocale::system().name().left(2).toLower();
}

QString installeTraductions(QCoreApplication& app, const QStringList& arguments) {
    const QString langue = langueDemandee(arguments);
    if (langue != QLatin1String("fr")) {
        auto* notre = new QTranslator(&app);
        if (notre->load(QStringLiteral(":/i18n/quorvel_") + langue))
            QCoreApplication::installTranslator(notre);
        else
            delete notre;
    }
    // Qt's own dialogs in the program's language: French whenever we speak
    // French, so they say "Annuler" and "Ouvrir" as our texts do.
    const QString langueQt =
        QFile::exists(QStringLiteral(":/i18n/quorvel_") + langue + QStringLiteral(".qm"))
            ? langue
            : QStringLiteral("fr");
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + langueQt,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return QFile::exists(QStringLiteral(":/i18n/quorvel_") + langue + QStringLiteral(".qm"))
               ? langue
               : QStringLiteral("fr");
}
