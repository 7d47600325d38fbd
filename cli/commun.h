#pragma once

// What the sheet commands of quorvel-cli share: reading a game number and
// loading a sheet as the program does at start-up.

#include "cli/commandes.h"
#include "core/etat.h"
#include "storage/chargement.h"
#include "storage/inifile.h"

#include <QString>
#include <optional>

// How long a writing command waits for a sheet another program is updating.
inline constexpr int attenteVerrouMs = 5000;

// Loads an existing score sheet, without its rows (no command lists them);
// on failure sets code (1: unreadable or missing file, 2: not a score sheet)
// and writes the message.
std::optional<FeuilleChargee> chargeFeuilleExistante(const IniFile& ini, Sortie& sortie, int& code);

// The game named by a "FICHIER N" command: N a positive number (checked
// first), the sheet loaded as at start-up, N within its game count. On
// failure sets code and writes the message.
std::optional<qint32> partieDeLaFeuille(const IniFile& ini, const QString& numero, Sortie& sortie,
                                        int& code);

// The analysed options, or the usage error; no positional argument beyond
// the count given.
std::optional<Options> analyse(const QStringList& arguments, QList<DefinitionOption> definitions,
                               qsizetype positionnels, const QString& usage, Sortie& sortie,
                               int& code);
