#pragma once

// Who deals: the roster's order is the seating order, and the deal passes to
// the next player in play after every game (dead players included), wrapping
// around.

#include "core/etat.h"

#include <QString>

// The slot that deals after `donneur` among the enJeu players in play
// (slots 1..enJeu); slot 1 when `donneur` is not one of them.
int donneurSuivant(int donneur, int enJeu);

// The slot among the players in play (1..Nombre + Morts) whose name is the
// stored dealer's, compared as names are (case aside); 0 when none is.
int slotDuDonneur(const EtatFeuille& etat, const QString& nom);

// Who deals the game after one dealt by the player named `dernier` (the
// "donneur" stored with a sheet's last game; empty when it has none): the
// next player in play, or slot 1 when that dealer is unknown.
int donneurApres(const EtatFeuille& etat, const QString& dernier);
