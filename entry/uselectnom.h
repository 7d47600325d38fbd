#pragma once

// The name picker: asks who took, who was called, who sat out; the answer goes
// into the first role field of UnScore still at 0.

#include <QDialog>

#include "core/calculescore.h"
#include "core/etat.h"

class Interaction;
class QLabel;
class QListWidget;
class QPushButton;

class TSelectNom final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSelectNom)
public:
    TSelectNom(const EtatFeuille& etat, TUnScore& unScore, Interaction& interaction,
               QWidget* parent = nullptr);

    void OKBtnClick();
    void CancelBtnClick();

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const EtatFeuille& etat_;
    TUnScore& unScore_;
    Interaction& interaction_;
};
