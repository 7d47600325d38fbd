#pragma once

// Date-times in the sheet, in reports and in the export: always the French
// form dd/MM/yyyy HH:mm:ss (the date alone at midnight), whatever the machine.

#include <QDateTime>
#include <QString>

QString texteDateHeure(const QDateTime& quand);
QDateTime lisDateHeure(const QString& texte, const QDateTime& defaut);
// The origin of the date-time scale, 30/12/1899 00:00:00: the readers' default.
QDateTime dateHeureOrigine();
