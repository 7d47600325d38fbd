#pragma once

// What a pair of cards is worth when counting the points.

#include <QString>
#include <QStringList>

QStringList cartesListe1(); // ComboCarte1 items
QStringList cartesListe2(); // ComboCarte2 items
// "= 1 point." or "= %s points." for the selected indexes (out of range: 0).
QString valeurPaire(int indexListe1, int indexListe2);
