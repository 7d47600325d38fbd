#pragma once

// The score entry dialog: a game is entered, computed ("CALCULER"), explained
// ("voir le détail") and recorded ("Ok").

#include <QDialog>

#include "core/calculescore.h"
#include "core/etat.h"
#include "core/roles.h"
#include "storage/correction.h"
#include "storage/ecritureatomique.h"
#include "storage/empreinte.h"

#include <QList>
#include <array>
#include <memory>
#include <optional>

class IniFile;
class Interaction;
struct PartieAEnregistrer;
struct ResultatEnregistrement;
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
    // returns QDialog::Accepted when a game was recorded. vue is the sheet as
    // the caller last read or wrote it: "Ok" writes nothing over a sheet that
    // has changed since. Without it, the sheet as it is when the dialog opens.
    int ouvre(const QString& numero, const Empreinte& vue);
    int ouvre(const QString& numero);
    // The same, recording into `feuille`: the sheet as the caller keeps it,
    // read when it was the file `vue` describes. "Ok" writes it once, without
    // reading the file again; after a failed write it is read again from the
    // disk, so that it never holds what the file does not.
    int ouvre(const QString& numero, const Empreinte& vue, std::unique_ptr<IniFile>& feuille);
    // Puts the recorded sheet on disk through `ecrivain` (tests count the
    // writes or make them fail); empty: the atomic writer.
    void remplaceEcrivain(Ecrivain ecrivain);
    // Shows the dialog on a recorded game to correct it: every choice as
    // recorded, the figures computed, each role's question opening on the
    // player who had it; "Ok" replaces the game, keeping its date. Points
    // that could not be recovered are left empty, and a note says so. The
    // game being entered before is shown again afterwards.
    int ouvreCorrection(const PartieRelue& partie, const Empreinte& vue);
    QString numero() const; // Edit2
    // Who deals the game about to be entered (slot 1..7, 0 = unknown): his
    // name is recorded with it, and he is offered first to sit out.
    void setDonneur(int slot);
    int donneur() const { return donneur_; }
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

    // After a recording: the sheet as written (for the caller's next check)
    // and its game count.
    const Empreinte& empreinte() const { return vue_; }
    // The bytes the last recording put on disk (empty before any).
    const QByteArray& octetsEcrits() const { return octetsEcrits_; }
    qint32 partiesEnregistrees() const { return parties_; }
    // The dialog was closed because another program had changed the sheet:
    // nothing was written, the caller reads the sheet again.
    bool feuilleChangee() const { return feuilleChangee_; }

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
    // Shown while correcting a game whose points are unknown.
    QLabel* NotePoints = nullptr;

signals:
    // Asks the main window to open the help page.
    void aideDemandee();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    EtatFeuille& etat_;
    Interaction& interaction_;
    QWidget* fenetrePrincipale_;
    TSelectNom* selectNom_ = nullptr;
    TFormDetailScore* detail_ = nullptr;
    Empreinte vue_;
    qint32 parties_ = 0;
    int donneur_ = 0;
    bool feuilleChangee_ = false;
    std::unique_ptr<IniFile>* feuille_ = nullptr; // the caller's sheet, while shown
    Ecrivain ecrivain_;
    QByteArray octetsEcrits_;
    int nombreCalcule_ = -1; // the table size of the figures shown
    // The speed buttons by group, in tab order; exclusif: one always down.
    struct Groupe {
        QList<QToolButton*> boutons;
        bool exclusif = false;
    };
    QList<Groupe> groupes_;

    void FormActivate();
    void remetAZero();
    // An input changed: the figures shown no longer describe it.
    void aRecalculer();
    // The taker's figure follows the defence figure (Edit4), as typed or computed.
    void suitDefense();
    // The tab stop of a group is one button: the checked one, or the last reached.
    void donneLaMain(const Groupe& groupe, QToolButton* bouton);
    bool toucheDansUnGroupe(QToolButton* bouton, int touche);
    // Asks before "Ok" writes over a game the sheet holds; false: not to be recorded.
    bool accordeRemplacement(bool& remplace);
    // Tells why nothing was recorded and closes, the entry kept.
    void refuseFeuilleChangee(const QString& raison);
    // The caller's sheet when it is the file at chemin; nullptr otherwise.
    IniFile* feuilleGardee(const QString& chemin) const;
    // Records the game into the caller's sheet, or into the file read now.
    ResultatEnregistrement enregistre(const PartieAEnregistrer& partie, const QString& chemin);

    // The game being corrected; nothing while a new game is entered.
    std::optional<PartieRelue> correction_;
    // The buttons and the points box as a game's choices.
    void remplit(const SaisieScore& s);
    // The slot a role's question opens on.
    int slotPourLeRole(Role role, const QList<int>& offerts) const;
    // The entry of a new game, kept aside while a recorded one is corrected.
    struct SaisieGardee {
        QString numero;
        QString points;
        QString defense;
        QString commentaire;
        std::array<bool, 21> boutons{};
        bool calculee = false;
    };
    SaisieGardee garde() const;
    void rend(const SaisieGardee& saisie);
};
