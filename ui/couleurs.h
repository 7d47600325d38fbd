#pragma once

// The colours the windows give to figures, chosen in one place.

#include <QColor>
#include <QtGlobal>

#include "core/calculescore.h"

class QLineEdit;

// A signed figure: red when negative, blue otherwise (zero included).
QColor couleurDuSigne(qint64 valeur);
// The colour a computed score asks for.
QColor couleurDe(Couleur couleur);
// Writes the box's text in that colour, its background untouched.
void coloreTexte(QLineEdit& boite, const QColor& couleur);
