#include "graph/ugraph.h"

#include <QEvent>
#include <QTableWidget>

#include "mainwindow/upopup.h"

TForm3::TForm3(const EtatFeuille& etat, const QTableWidget& liste,
               std::function<QString()> compteur, std::function<QString()> feuille, TPostIt& postIt,
               QWidget* fenetrePrincipale)
    : QWidget(fenetrePrincipale, Qt::Window), etat_(etat), liste_(liste),
      compteur_(std::move(compteur)), feuille_(std::move(feuille)), postIt_(postIt),
      fenetrePrincipale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Graph Quorvel 3"));
    resize(600, 436);
    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 8, 585, 416);
}

void TForm3::FormActivate() {}

bool TForm3::event(QEvent* event) {
    return QWidget::event(event);
}
