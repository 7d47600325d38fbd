#pragma once

// Recording one game into the sheet: settlement, numbering and one atomic
// write of every key. Called by the score entry's "Ok" and by quorvel-cli record,
// once the roles have been designated and checked (core/roles).

#include "core/calculescore.h"
#include "core/etat.h"
#include "storage/empreinte.h"
#include "storage/inifile.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

struct PartieAEnregistrer {
    QString numero;      // the game number as the dialog shows it (Edit2)
    TUnScore roles;      // Preneur, Appele, Mort1, Mort2 (slots, 0 = none)
    qint32 defense = 0;  // the defence figure as it stands at "Ok" (Edit4): what
                         // each defender scores; the settlement uses it, so
                         // every total moves by what is stored
    SaisieScore saisie;  // contract, oudlers, bonuses as the buttons show them
    QString commentaire; // may hold line breaks; not written when empty
    // The card points of the taker's side as entered (pointsDuPreneur), kept
    // so the game can be told and reopened exactly; not written when unknown.
    std::optional<qint32> points;
    // The slot that dealt this game (1..7), 0 when unknown: its name is
    // stored so a reloaded sheet knows who deals next.
    int donneur = 0;
    QDateTime quand = QDateTime::currentDateTime();
    // False: a game the sheet already holds under this number is refused, not
    // replaced. True: such a game is corrected (see enregistrePartie). The
    // window sets it from the user's answer; quorvel-cli record numbers past
    // the last game, quorvel-cli corrige names the game it corrects.
    bool remplace = true;
};

struct ResultatEnregistrement {
    bool ok = false;
    QString erreur; // names the file and the system's reason
    // The game itself was refused (a number, a role, a figure or a total out
    // of bounds, a held game), not the file: nothing was written.
    bool refusee = false;
    // Set when the sheet was changed by another program since it was read
    // (the Empreinte overload): nothing was written.
    Changement changement = Changement::Aucun;
    qint32 parties = 0;  // the sheet's "parties" after a recording
    Empreinte empreinte; // the sheet as written, for the caller's next check
};

// Settles the game over etat's totals (RegleScore) and writes it into
// etat.NewSave ("nouveau.tmp" when empty): "general" when missing or when the
// roster (names, "morts", "nombre") differs from the one stored, "parties"
// (never below the highest game the sheet holds), then the game's section.
// On failure the totals are back to what they were and the file is unchanged.
// A game number that is not a positive integer, a taker slot outside 1..7, no
// contract, a total or a figure beyond 32 bits, or a held game when
// !partie.remplace is refused with a message before anything changes.
//
// A number the sheet already holds (partie.remplace) is a correction: the
// game's change is settled from zero totals, its keys are written again in
// the recording's order (keys the new game has not are gone; its stored
// "datetime" and "visible" stay, partie.quand serving only a game without a
// date), and the totals of every game are recomputed (storage/recalcul), all
// in one write; etat's totals are then the sheet's last game's. A correction
// may not change the table size stored in "general" (Nombre and Morts): it is
// refused with a message, as is one that takes a total beyond 32 bits.
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie);
// The same, putting the bytes on disk through ecrivain (tests make it fail).
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        const IniFile::Ecrivain& ecrivain);
// The same, first checking that the sheet on disk is still the file `vue`
// describes (what the caller last read or wrote). When another program changed,
// replaced, removed or created it, nothing is written: the result carries the
// change and its message (texteChangement).
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        const Empreinte& vue,
                                        const IniFile::Ecrivain& ecrivain = {});

// The same into a sheet already opened (its path is the sheet's; etat.NewSave
// is not looked at). On failure the totals are restored; ini may hold the
// unwritten keys.
ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        IniFile& ini);

// The card points of the taker's side from the points box: as typed when the
// taker counted them, 91 minus that when the defence did; nothing when the
// box holds no valid points.
std::optional<qint32> pointsDuPreneur(const SaisieScore& saisie);

// The highest game number a sheet holds: its "parties", or a game section
// beyond it. The next game is this plus one.
qint32 dernierePartie(const IniFile& ini);
// Whether the sheet holds a section for game numero.
bool partieTenue(const IniFile& ini, qint32 numero);

// The comment as stored: a backslash doubled, each line break (CR LF, LF or CR)
// written as the two characters \n, so the comment stays on one line.
QString commentaireStocke(const QString& commentaire);
// The comment as stored, with its line breaks and backslashes back; any other
// backslash stays as it is.
QString commentaireLu(QStringView stocke);
