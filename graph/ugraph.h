#pragma once

// The graph window: every player's running total as a coloured line.

#include <QWidget>
#include <functional>

#include "core/etat.h"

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

    QWidget* PaintBox1 = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    const EtatFeuille& etat_;
    const QTableWidget& liste_;
    std::function<QString()> compteur_;
    std::function<QString()> feuille_;
    TPostIt& postIt_;
    QWidget* fenetrePrincipale_;
};
