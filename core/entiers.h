#pragma once

// Strict readers of the integers the user types or the program stores.

#include <QByteArrayView>
#include <QString>
#include <optional>

// Decimal integer with an optional sign, blanks allowed before and after; the
// value must fit in 32 bits. Anything else (empty, "45.5", "12a") gives nothing.
std::optional<qint32> lisEntier(const QString& texte);

// Card points as typed in the points box: like lisEntier, but at most seven
// digits, so that every score computed from them fits in 32 bits.
std::optional<qint32> lisPoints(const QString& texte);

// An integer stored in a score sheet: optional sign, digits, nothing else.
std::optional<qint32> lisEntierStocke(QStringView texte);
// The same read from the sheet's bytes, as lisEntierStocke reads their text.
std::optional<qint32> lisEntierStockeOctets(QByteArrayView t);

// Signed number as the score boxes show it: "+" before a positive value.
QString avecSigne(qint64 valeur);
