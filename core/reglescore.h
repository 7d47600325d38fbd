#pragma once

// Settlement of one recorded game over the players' running totals.

#include "core/calculescore.h"
#include "core/etat.h"

// Every defender (an active player who is neither taker nor partner) pays
// leScore; a partner distinct from the taker receives it; the taker receives
// the rest, so the changes sum to zero. Dead players and slots beyond
// Nombre + Morts are untouched. Totals saturate at the 32-bit limits.
void RegleScore(EtatFeuille& etat, const TUnScore& roles, qint32 leScore);
