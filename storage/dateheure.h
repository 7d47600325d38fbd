#pragma once

// Date-times in the sheet, in reports and in the export: always the French
// form dd/MM/yyyy HH:mm:ss (the date alone at midnight), whatever the machine.

#include <QDateTime>
#include <QString>

QString texteDateHeure(const QDateTime& quand);
// The one reader of stored date-times: the clock reading as written, as a UTC
// date-time, whatever the machine's time zone (a time in a daylight-saving gap
// reads as written too); `defaut` for a text of another form.
QDateTime lisDateHeure(const QString& texte, const QDateTime& defaut);
// The origin of the date-time scale, 30/12/1899 00:00:00: the readers' default.
QDateTime dateHeureOrigine();

// The shown form of a stored date-time text (the origin when it does not
// read), without building a QDateTime: no time-zone look-up per game, which
// keeps the export of long sheets fast.
QString texteDateHeureStocke(const QString& valeur);
