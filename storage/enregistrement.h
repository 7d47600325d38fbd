#pragma once

// Recording one game into the sheet: settlement, numbering and one atomic
// write of every key. Called by the score entry's "Ok" and by quorvel-cli record,
// once the roles have been designated and checked.

#include "core/calculescore.h"
#include "core/etat.h"
#include "storage/inifile.h"

#include <QDateTime>
#include <QString>

struct PartieAEnregistrer {
    QString numero;      // the game number as the dialog shows it (Edit2)
    TUnScore roles;      // Preneur, Appele, Mort1, Mort2 (slots, 0 = none)
    qint32 leScore = 0;  // the score unit of the last computation
    qint32 attaque = 0;  // the taker's figure (Edit3)
    qint32 defense = 0;  // the defence figure (Edit4)
    SaisieScore saisie;  // contract, oudlers, bonuses as the buttons show them
    QString commentaire; // may hold line breaks; not written when empty
    QDateTime quand = QDateTime::currentDateTime();
};

struct ResultatEnregistrement {
    bool ok = false;
    QString erreur; // names the file and the system's reason
};

// Settles the game over etat's totals (RegleScore) and writes it into
// etat.NewSave ("nouveau.tmp" when empty): "general" when missing, "parties",
// then the game's section. On failure the totals are back to what they were
// and the file is unchanged.
// A game number that is not a positive integer, a taker slot outside 1..7 or
// no contract is refused with a message before anything changes.
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie);
// The same, putting the bytes on disk through ecrivain (tests make it fail).
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        const IniFile::Ecrivain& ecrivain);

// The same into a sheet already opened (its path is the sheet's; etat.NewSave
// is not looked at). On failure the totals are restored; ini may hold the
// unwritten keys.
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        IniFile& ini);

// The comment as stored: a backslash doubled, each line break (CR LF, LF or CR)
// written as the two characters \n, so the comment stays on one line.
QString commentaireStocke(const QString& commentaire);

// A dead player who also has the taker's or the partner's role.
bool mortAvecRole(const TUnScore& roles, int morts);

// The slot a name designates: the last slot whose name matches exactly, 0 if none.
int slotDuNom(const EtatFeuille& etat, const QString& nom);
