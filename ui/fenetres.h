#pragma once

// Small pieces the windows share.

#include <QRect>

class QFrame;
class QWidget;

// The dialogs' font: 11 pixels, bold.
void policeDialogue(QWidget& dialogue);

// A sunken frame named "Bevel1" at place, drawn under the controls it groups.
QFrame* nouveauBevel(QWidget* parent, const QRect& place);

// The width of the desktop (the screen less its panels) the window is on; 0
// before the window has a screen.
int largeurBureau(const QWidget& fenetre);

// Puts fenetre just right of the main window and 10 pixels lower, moving the
// main window left first when the pair would pass the desktop's right edge.
void placeACoteDe(QWidget& fenetre, QWidget* principale, int largeurBureau);
