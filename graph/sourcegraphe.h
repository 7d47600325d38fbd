#pragma once

// What the graph plots, read when it paints or is clicked: the graph sees the
// game list's cells, never the widget that shows them.

#include <QString>
#include <functional>

#include "graph/echelle.h"
#include "storage/detailpartie.h"

struct SourceGraphe {
    // The game counter's text.
    std::function<QString()> compteur;
    // The game list as it shows now: row 0 the names, row N the totals after game N.
    std::function<SourceListe()> liste;
    // The report of game n of the sheet shown, as a click on the graph shows
    // it (the same whether or not the game is cancelled).
    std::function<RapportPartie(qint32 n)> rapport;
};
