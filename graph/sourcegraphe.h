#pragma once

// What the graph plots, read when it paints or is clicked: the graph sees the
// game list's cells, never the widget that shows them.

#include <QString>
#include <functional>

#include "graph/echelle.h"

struct SourceGraphe {
    // The game counter's text.
    std::function<QString()> compteur;
    // The game list as it shows now: row 0 the names, row N the totals after game N.
    std::function<SourceListe()> liste;
    // The sheet being kept (NewSave), whose reports a click shows.
    std::function<QString()> feuille;
};
