#pragma once

// Where the statistics and graph windows go when they become active: just
// right of the main window and 10 pixels lower, the main window first moving
// left when the pair would pass the desktop's right edge.

#include <QPoint>
#include <optional>

struct PlacementACote {
    std::optional<QPoint> principale; // new position of the main window, if it moves
    std::optional<QPoint> fenetre;    // new position of the window, if it moves
};

// principale: position (outer left, top) of the main window; largeurs are
// client widths; largeurBureau the desktop width.
PlacementACote placeACote(QPoint principale, int largeurPrincipale, int largeurFenetre,
                          int largeurBureau);
