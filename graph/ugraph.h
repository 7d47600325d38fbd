#pragma once

// The graph window: every player's running total as a coloured line.

#include <QWidget>
#include <functional>

#include "core/etat.h"
#include "graph/echelle.h"

class QTableWidget;
class TPostIt;

class TForm3 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)
public:
    // liste: the main window's game list, whose cells are the plotted values.
    // compteur: the game counter text; feuille: the current sheet (NewSave).
    TForm3(const EtatFeuille& etat, const QTableWidget& liste, std::function<QString()> compteur,
           std::function<QString()> feuille, TPostIt& postIt, QWidget* fenetrePrincipale);

    void FormActivate();

    // PaintBox1's handlers; pointeur in PaintBox1's coordinates.
    void PaintBox1Paint();
    void PaintBox1MouseDown(QPoint pointeur);
    void PaintBox1MouseUp();

    // The mapping of the last paint, which the mouse handler uses.
    const Graphe& graphe() const { return graphe_; }
    // The desktop width used by the placement (the screen's by default).
    void setLargeurBureau(std::function<int()> largeurBureau);

    QWidget* PaintBox1 = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const EtatFeuille& etat_;
    const QTableWidget& liste_;
    std::function<QString()> compteur_;
    std::function<QString()> feuille_;
    TPostIt& postIt_;
    QWidget* fenetrePrincipale_;
    std::function<int()> largeurBureau_;
    Graphe graphe_;
};
