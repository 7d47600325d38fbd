#pragma once

// The player summary a right press on a name in the game list's header shows:
// the name, the counts that are not zero, then the boldness and success rates.

#include <QStringList>
#include <QtGlobal>

struct TJoueur;

// j: the player's statistics, just recomputed; parties: the game counter's
// value (no boldness rate when it is not positive).
QStringList resumeJoueur(const TJoueur& j, qint64 parties);
