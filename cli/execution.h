#pragma once

// quorvel-cli's command line run in the calling process: the command chosen
// by its name, its output and messages collected in `sortie` (the program
// writes them to its standard streams; tests read them).

#include "cli/commandes.h"

#include <QStringList>

// The exit status (see cli/commandes.h).
int executeCli(QStringList arguments, Sortie& sortie);
