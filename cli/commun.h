#pragma once

// What the sheet commands of quorvel-cli share: reading a game number and
// loading a sheet as the program does at start-up.

#include "cli/commandes.h"
#include "core/etat.h"
#include "storage/chargement.h"
#include "storage/inifile.h"
#include "storage/verrou.h"

#include <QString>
#include <optional>

// How long a writing command waits for a sheet another program is updating.
inline constexpr int attenteVerrouMs = 5000;

// One writer per sheet: takes the lock beside the sheet, which the caller
// holds while it reads and writes, so that its change starts from what the
// last writer left. A path that is not a regular file gets no lock (its
// reading refuses it), nor does a missing one unless `creation` (the
// command may create the sheet). False, the message written and code set,
// when the lock cannot be had.
bool verrouilleFeuille(Verrou& verrou, const QString& chemin, bool creation, Sortie& sortie,
                       int& code);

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
