#include "ui/couleurs.h"

#include <QLineEdit>
#include <QPalette>

QColor couleurDuSigne(qint64 valeur) {
    return couleurDe(valeur < 0 ? Couleur::Rouge : Couleur::Bleu);
}

QColor couleurDe(Couleur couleur) {
    return couleur == Couleur::Rouge ? QColor(Qt::red) : QColor(Qt::blue);
}

void coloreTexte(QLineEdit& boite, const QColor& couleur) {
    QPalette p = boite.palette();
    p.setColor(QPalette::Text, couleur);
    boite.setPalette(p);
}
