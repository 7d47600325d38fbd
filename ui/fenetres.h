#pragma once

// Small pieces the windows share.

#include <QRect>

class QFrame;
class QWidget;

// The dialogs' font: 11 pixels, bold.
void policeDialogue(QWidget& dialogue);

// A sunken frame named "Bevel1" at place, drawn under the controls it groups.
QFrame* nouveauBevel(QWidget* parent, const QRect& place);

// Puts fenetre just right of the main window and 10 pixels lower, moving the
// main window left first when the pair would pass the desktop's right edge.
void placeACoteDe(QWidget& fenetre, QWidget* principale, int largeurBureau);
