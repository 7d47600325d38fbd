#pragma once

// The score entry dialog: a game is entered, computed ("CALCULER"), explained
// ("voir le détail") and recorded ("Ok").

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/calculescore.h"
#include "core/etat.h"

class Interaction;
class TFormDetailScore;
class TSelectNom;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFormUnScore final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormUnScore)
public:
    // fenetrePrincipale: the main window, beside which the dialog is placed.
    TFormUnScore(EtatFeuille& etat, Interaction& interaction, QWidget* fenetrePrincipale);

    // The picker and the detail window are created after this dialog.
    void attache(TSelectNom* selectNom, TFormDetailScore* detail);

    // Shows the dialog modally (through the interaction) for game numero;
    // returns QDialog::Accepted when a game was recorded.
    int ouvre(const QString& numero);
    QString numero() const; // Edit2
    void setNumero(const QString& numero);

    // Owned by the score entry: the game being entered and its score unit.
    TUnScore UnScore;
    qint32 LeScore = 0;

    void BitBtn4Click(); // CALCULER
    void BitBtn1Click(); // voir le détail
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    // The choices the buttons and the points box show now.
    SaisieScore saisie() const;

    // Where the dialog goes beside the main window on activation: when both
    // fit side by side on a desktop largeurBureau wide, the main window may
    // move left (gauchePrincipale) and the dialog goes to its right; when they
    // do not fit, neither moves.
    struct Placement {
        bool deplace = false;
        int gauchePrincipale = 0;
        QPoint dialogue;
    };
    static Placement placement(int largeurBureau, const QRect& principale, const QSize& dialogue);

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPlainTextEdit* Commentaire = nullptr;
    QToolButton* SpeedButton[21] = {}; // SpeedButton1 .. SpeedButton20 at their numbers
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

signals:
    // Asks the main window to open the help page.
    void aideDemandee();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    EtatFeuille& etat_;
    Interaction& interaction_;
    QWidget* fenetrePrincipale_;
    TSelectNom* selectNom_ = nullptr;
    TFormDetailScore* detail_ = nullptr;

    void FormActivate();
    // Asks one question through the picker; false when it went unanswered.
    bool demande(const QString& question, quint8 TUnScore::*role);
    void remplitListe(int dernierSlot, std::initializer_list<quint8> exclus);
    void remetAZero();
};
