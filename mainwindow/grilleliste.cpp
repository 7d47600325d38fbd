#include "mainwindow/grilleliste.h"

#include "core/etat.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace {

// The corner cell (0, 0) has no item of its own: its text is kept on the list.
constexpr const char* ProprieteCoin = "coin";

QTableWidgetItem* nouvelleCellule(const QString& texte) {
    auto* cellule = new QTableWidgetItem(texte);
    cellule->setFlags(Qt::ItemIsEnabled);
    return cellule;
}

} // namespace

QPoint celluleSousPoint(QPoint point, QSize entetes, QPoint defilement, QSize cellules) {
    const int x = point.x() < entetes.width() ? point.x() : point.x() + defilement.x();
    const int y = point.y() < entetes.height() ? point.y() : point.y() + defilement.y();
    return {std::max(0, x) / std::max(1, cellules.width()),
            std::max(0, y) / std::max(1, cellules.height())};
}

GrilleListe::GrilleListe(QTableWidget& liste) : liste_(liste) {}

int GrilleListe::nbLignes() const {
    return liste_.rowCount() + 1;
}

int GrilleListe::nbColonnes() const {
    return liste_.columnCount() + 1;
}

void GrilleListe::setNbLignes(int lignes) {
    const int avant = liste_.rowCount();
    liste_.setRowCount(std::max(lignes, 1) - 1);
    // New rows get an empty number cell, not the table's own numbering.
    for (int r = avant; r < liste_.rowCount(); ++r)
        liste_.setVerticalHeaderItem(r, nouvelleCellule(QString()));
}

void GrilleListe::setNbColonnes(int colonnes) {
    const int avant = liste_.columnCount();
    liste_.setColumnCount(std::clamp(colonnes, 1, NbSlots + 1) - 1);
    for (int c = avant; c < liste_.columnCount(); ++c)
        liste_.setHorizontalHeaderItem(c, nouvelleCellule(QString()));
}

QString GrilleListe::cellule(int colonne, int ligne) const {
    if (colonne < 0 || ligne < 0 || colonne >= nbColonnes() || ligne >= nbLignes())
        return {};
    if (ligne == 0 && colonne == 0)
        return liste_.property(ProprieteCoin).toString();
    const QTableWidgetItem* item = nullptr;
    if (ligne == 0)
        item = liste_.horizontalHeaderItem(colonne - 1);
    else if (colonne == 0)
        item = liste_.verticalHeaderItem(ligne - 1);
    else
        item = liste_.item(ligne - 1, colonne - 1);
    return item != nullptr ? item->text() : QString();
}

void GrilleListe::setCellule(int colonne, int ligne, const QString& texte) {
    if (colonne < 0 || ligne < 0 || colonne >= nbColonnes() || ligne >= nbLignes())
        return;
    if (ligne == 0 && colonne == 0)
        liste_.setProperty(ProprieteCoin, texte);
    else if (ligne == 0)
        liste_.setHorizontalHeaderItem(colonne - 1, nouvelleCellule(texte));
    else if (colonne == 0)
        liste_.setVerticalHeaderItem(ligne - 1, nouvelleCellule(texte));
    else
        liste_.setItem(ligne - 1, colonne - 1, nouvelleCellule(texte));
}

QPoint GrilleListe::celluleSous(QPoint pointListe) const {
    const QHeaderView& horizontal = *liste_.horizontalHeader();
    const QHeaderView& vertical = *liste_.verticalHeader();
    return celluleSousPoint(pointListe - liste_.contentsRect().topLeft(),
                            QSize(vertical.width(), horizontal.height()),
                            QPoint(horizontal.offset(), vertical.offset()),
                            QSize(horizontal.defaultSectionSize(), vertical.defaultSectionSize()));
}

void GrilleListe::regleLargeurColonnes() {
    int largeur = liste_.contentsRect().width();
    if (liste_.verticalScrollBar()->isVisibleTo(&liste_))
        largeur -= liste_.verticalScrollBar()->width();
    const int colonne = largeur / nbColonnes();
    QHeaderView& entete = *liste_.horizontalHeader();
    entete.setDefaultSectionSize(colonne);
    for (int c = 0; c < liste_.columnCount(); ++c)
        entete.resizeSection(c, colonne);
    liste_.verticalHeader()->setFixedWidth(colonne);
}

SourceListe GrilleListe::source() const {
    SourceListe s;
    s.lignes = nbLignes();
    s.colonnes = nbColonnes();
    s.texte = [this](int colonne, int ligne) { return cellule(colonne, ligne); };
    return s;
}
