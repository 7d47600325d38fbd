#pragma once

// Chooses the interface language at start-up: "--lang xx" on the command line,
// otherwise the system's language. Installs our embedded catalogue (none for
// French, whose texts are the sources) and Qt's own translations.

#include <QString>
#include <QStringList>

class QCoreApplication;

// Returns the language chosen ("fr", "en", ...).
QString installeTraductions(QCoreApplication& app, const QStringList& arguments);

// The language asked for by the arguments or, failing that, by the system.
QString langueDemandee(const QStringList& arguments);
