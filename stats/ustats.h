#pragma once

// Per-player statistics over the stored games, and the table that shows them.

#include "core/etat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class IniFile;

// totaux[k] is the text of total box Score<k> (k = 1..7); compteur the game
// counter box (not an integer: 0 games). Sets every statistics field and Total
// of the seven slots, and Nombre from the sheet.
void ChargeStats(EtatFeuille& etat, const QString& fichier, const std::array<QString, 8>& totaux,
                 const QString& compteur);
// The same over a sheet already opened.
void ChargeStats(EtatFeuille& etat, const IniFile& feuille, const std::array<QString, 8>& totaux,
                 const QString& compteur);

// The statistics window's table: rows 0 to 18, each with Nombre + Morts + 1
// cells (labels in column 0). Empty cells as the window shows them.
QList<QStringList> TableStats(const EtatFeuille& etat, const QString& compteur);
