#pragma once

// Settlement of one recorded game over the players' running totals.

#include "core/calculescore.h"
#include "core/etat.h"

// Every defender (an active player who is neither taker nor partner) pays
// leScore; a partner distinct from the taker receives it; the taker receives
// the rest, so the changes sum to zero. Dead players and slots beyond
// Nombre + Morts are untouched. When a total would leave the signed 32-bit
// range the sheet stores, nothing changes and the result is false: a total is
// never stopped at the limit, which would break the zero sum.
bool RegleScore(EtatFeuille& etat, const TUnScore& roles, qint64 leScore);

// What the attack side (the taker with his partner) receives in all: leScore
// once per defender. At five players that is 3 x leScore, or 4 x leScore for a
// taker who called himself.
qint64 partAttaque(const EtatFeuille& etat, const TUnScore& roles, qint64 leScore);
