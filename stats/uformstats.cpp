#include "stats/uformstats.h"

#include <QEvent>
#include <QTableWidget>

TForm2::TForm2(const EtatFeuille& etat, std::function<QString()> compteur,
               QWidget* fenetrePrincipale)
    : QWidget(fenetrePrincipale, Qt::Window), etat_(etat), compteur_(std::move(compteur)),
      fenetrePrincipale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Statistiques"));
    resize(515, 503);
    StringGrid1 = new QTableWidget(20, 8, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
}

void TForm2::FormShow() {}

void TForm2::FormActivate() {}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
}

bool TForm2::event(QEvent* event) {
    return QWidget::event(event);
}
