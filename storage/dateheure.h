#pragma once

// Date-times in the sheet, in reports and in the export: always the French
// form dd/MM/yyyy HH:mm:ss (the date alone at midnight), whatever the machine.

#include <QDateTime>
#include <QString>

QString texteDateHeure(const QDateTime& quand);
QDateTime lisDateHeure(const QString& texte, const QDateTime& defaut);
// The origin of the date-time scale, 30/12/1899 00:00:00: the readers' default.
QDateTime dateHeureOrigine();

// The shown form of a stored date-time text (the origin when it does not
// read), without building a QDateTime: no time-zone look-up per game, which
// keeps the export of long sheets fast.
QString texteDateHeureStocke(const QString& valeur);
