#pragma once

// The statistics window: one row per statistic, one column per player.

#include <QWidget>
#include <functional>

#include "core/etat.h"

class QTableWidget;

class TForm2 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)
public:
    // compteur gives the main window's game counter text when the grid is filled.
    TForm2(const EtatFeuille& etat, std::function<QString()> compteur,
           QWidget* fenetrePrincipale);

    void FormShow();     // the fill
    void FormActivate(); // the placement beside the main window

    QTableWidget* StringGrid1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    const EtatFeuille& etat_;
    std::function<QString()> compteur_;
    QWidget* fenetrePrincipale_;
};
