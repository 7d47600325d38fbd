#pragma once

// A player's name corrected everywhere: in the roster of "general" and in
// every game that names the player, so that the statistics, which go by
// names, follow the player through the whole sheet.

#include <QString>
#include <optional>

class IniFile;

// How many games of the sheet name this player (taker, partner, dead,
// dealer), names compared as the program compares them (memeNom).
qsizetype partiesDuNom(const IniFile& feuille, const QString& nom);
// Whether a game of the sheet names this player (taker, partner, dead, dealer).
bool nomDansParties(const IniFile& feuille, const QString& nom);

// Why `ancien` cannot become `nouveau` (the message to show), or nothing:
// `ancien` is not a roster name, `nouveau` is empty, not a name as the
// program makes them (core/noms: faitNom would change it) or already the
// name of another slot of the roster. A name only earlier games hold is free:
// taking it merges those games' player with this one.
std::optional<QString> refusRenommage(const IniFile& feuille, const QString& ancien,
                                      const QString& nouveau);

// Renames the player in "general" and in every game (taker, partner, dead,
// dealer), in one atomic write. Refused with refusRenommage's message, nothing
// written; false with the message naming the file and the reason when the
// write fails.
bool renommeJoueur(IniFile& feuille, const QString& ancien, const QString& nouveau,
                   QString* erreur);
