#pragma once

// The game list seen as the sheet sees it: a grid whose row 0 is the header
// row (the names) and column 0 the game numbers. The QTableWidget carries both
// in its own headers, so they stay put when the list scrolls; this adapter
// keeps that shift out of the main window's arithmetic.

#include <QPoint>
#include <QSize>
#include <QString>

#include "graph/echelle.h"

class QTableWidget;

// The cell (column, row) under a point of the list's client area (its
// contents rectangle), the header row and column fixed, the cells shifted by
// the scrolling; cellules is the size of one cell.
QPoint celluleSousPoint(QPoint point, QSize entetes, QPoint defilement, QSize cellules);

class GrilleListe final {
public:
    explicit GrilleListe(QTableWidget& liste);

    int nbLignes() const;
    int nbColonnes() const;
    // At least 1; new rows and columns come with empty header cells.
    void setNbLignes(int lignes);
    void setNbColonnes(int colonnes); // at most NbSlots + 1

    // Empty outside the grid.
    QString cellule(int colonne, int ligne) const;
    // Ignored outside the grid.
    void setCellule(int colonne, int ligne, const QString& texte);

    // The cell under a point of the list's own coordinates, following scrolling.
    QPoint celluleSous(QPoint pointListe) const;
    // Every column, the number column included, takes an equal share of the
    // width the vertical scroll bar leaves.
    void regleLargeurColonnes();

    // The grid read in place, for the graph.
    SourceListe source() const;

private:
    QTableWidget& liste_;
};
