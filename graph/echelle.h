#pragma once

// The graph's value-to-pixel mapping, kept apart from the painting so that it
// can be checked without a window. Every quantity is a signed 32-bit integer
// kept from the last paint; products are formed in 64 bits.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

// The game list's cells: liste[ligne][colonne]. Row 0 holds the names in
// columns 1 and up, row N >= 1 the running totals after game N. A cell the list
// does not have counts as an empty one.
using CellulesListe = QList<QStringList>;

// The same list read in place: texte(colonne, ligne) is asked only for
// 0 <= ligne < lignes and 0 <= colonne < colonnes.
struct SourceListe {
    int lignes = 0;
    int colonnes = 0;
    std::function<QString(int colonne, int ligne)> texte;
};
// A SourceListe reading cellules in place; cellules must outlive it.
SourceListe sourceDe(const CellulesListe& cellules);

// The pixel width of a text in the paint area's font.
using LargeurTexte = std::function<int(const QString&)>;

struct Echelle {
    qint32 MaxX = -1;
    qint32 MaxY = -1;
    qint32 NbPoints = 0; // games plotted
    qint32 MaxPt = 0;    // highest total, never below 0
    qint32 MinPt = 0;    // lowest total, never above 0
    qint32 MinX = 0;     // x of the vertical axis
    qint32 Increment = 2;
    qint32 Joueurs = 0; // players drawn: Nombre + Morts

    // False with no game or when every total is 0: only the axes and the "0"
    // label are drawn, the zero line halfway down.
    bool aDesCourbes() const { return NbPoints > 0 && MaxPt != MinPt; }

    qint32 y(qint32 v) const;
    qint32 zero() const { return y(0); }
    // Point of game n for player m (m >= 1); x in 64 bits since it may lie far
    // beyond the right edge.
    qint64 x(int m, qint64 n) const { return m + n * qint64{Increment}; }
    QPoint point(int m, int n, qint32 v) const;
    // Left edge of the name written at game n.
    qint64 xNom(qint64 n) const { return MinX + n * qint64{Increment}; }
    // The game under a click at x, with the truncating division.
    qint64 partieSousX(int xClic) const;
};

// What one paint draws: the mapping, and per player the total after each game
// up to the last game whose point still lies within the paint area (plus the
// first one beyond it, so that the line leaves the picture).
struct Graphe {
    Echelle echelle;
    QStringList noms;             // noms[m - 1]: the name of player m
    QList<QList<qint32>> valeurs; // valeurs[m - 1][n - 1]: total of player m after game n
};

// largeur, hauteur: client size of the paint area; compteur: the game counter
// text (not a non-negative integer: no game); joueurs: Nombre + Morts.
Graphe calculeGraphe(int largeur, int hauteur, const QString& compteur, int joueurs,
                     const SourceListe& liste, const LargeurTexte& largeurTexte);
Graphe calculeGraphe(int largeur, int hauteur, const QString& compteur, int joueurs,
                     const CellulesListe& liste, const LargeurTexte& largeurTexte);
