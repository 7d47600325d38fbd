#pragma once

// Realistic score sheets of any size for the benchmarks: 5 to 7 names (one or
// two sitting out at 6 and 7), every contract, bonuses now and then, a partner
// at five active players, running totals, about one game in 25 cancelled.

#include <QString>

// Writes a sheet of `parties` games at chemin (one write); the same seed gives
// the same sheet.
void genereFeuille(const QString& chemin, int parties, quint32 graine);
