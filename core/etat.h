#pragma once

// The score sheet state shared by every window: the roster of seven player
// slots, the table size and the current sheet file. One instance, owned by the
// main window and passed by reference.

#include <QString>
#include <array>

struct TJoueur {
    QString Noms; // empty: the slot is not in use
    qint32 NbPrise = 0;
    qint32 NbGarde = 0;
    qint32 NbSans = 0;
    qint32 NbContre = 0;
    qint32 NbGagne = 0;
    qint32 NbPerdu = 0;
    qint32 Score = 0;
    qint32 ScoreGagne = 0;
    qint32 ScorePerdu = 0;
    qint32 EType = 0;
    qint32 EtGagne = 0;
    qint32 EtPerdu = 0;
    qint32 NbPetitAuBout = 0;
    qint32 NbBouts = 0;
    qint32 NbPoignee = 0;
    qint32 NbChelem = 0;
    qint32 Total = 0;
};

inline constexpr int NbSlots = 7;

// The seven totals, slots 1..7 (index 0 unused).
using Totaux = std::array<qint32, NbSlots + 1>;
// A game's change to them. 64 bits: a change is the difference of two
// stored 32-bit totals.
using Ecarts = std::array<qint64, NbSlots + 1>;

struct EtatFeuille {
    std::array<TJoueur, NbSlots + 1> Joueur{}; // slots 1 to 7; index 0 is unused
    quint8 Nombre = 0;                         // active players
    quint8 Morts = 0;                          // players out of each deal: 0, 1 or 2
    QString NewSave;                           // the sheet recordings go to
    qint32 Parties = 0;                        // row counter of the main window
};

// The working file of a sheet that has not been saved yet.
inline QString fichierTravail() {
    return QStringLiteral("nouveau.tmp");
}

// Texts kept in the state are at most 255 bytes of UTF-8, cut at a character
// boundary so the result stays valid text.
QString coupeNom(const QString& texte);

// Table size from the roster boxes and the dead-player buttons.
struct TailleTable {
    quint8 Nombre = 3;
    quint8 Morts = 0;
    int boutonMort = 0; // the dead-player button down afterwards: 0, 1 or 2
};

// noms[k] is the text of box Nom<k> (k = 1..7); boutonMort is the button down
// (0, 1 or 2; -1 when none). Nom1 to Nom3 always count as filled; from Nom4 the
// boxes count up to the first empty one. A dead-player button that cannot apply
// falls back to 0.
TailleTable deriveTaille(const std::array<QString, NbSlots + 1>& noms, int boutonMort);
