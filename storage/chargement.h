#pragma once

// Reading a sheet as the start-up does: roster, dead players, table size, game
// count and, for every game, its visibility and stored totals. The main window
// fills its boxes and list from this; quorvel-cli stats loads sheets the same way.

#include <QList>
#include <QString>
#include <array>

class IniFile;

struct LigneChargee {
    bool visible = true;
    // A visible game's Morts + Nombre totals (at most 7, slots 1..); empty otherwise.
    QList<qint32> totaux;
};

// The most games a sheet may announce in "parties"; beyond it the sheet is
// refused with a message rather than filling memory with empty games.
inline constexpr qint32 partiesMax = 1'000'000;

struct FeuilleChargee {
    bool existe = false;        // the file exists
    bool general = false;       // it has a "general" section (it is a score sheet)
    QString erreur;             // the file exists but cannot be read, or announces too many games
    bool tropDeParties = false; // erreur is about "parties" above partiesMax
    std::array<QString, 8> noms{}; // slots 1..7
    qint32 morts = 0;
    qint32 nombre = 3;
    qint32 parties = 0;
    QList<LigneChargee> lignes; // games 1..parties
    // The total boxes after loading: the totals of the last visible game for
    // the slots it covers, "0" elsewhere (as the boxes start).
    std::array<QString, 8> boitesTotaux{};
};

FeuilleChargee chargeFeuille(const QString& chemin);
// The same from a sheet already opened (one parse serves several readers).
FeuilleChargee chargeFeuille(const IniFile& ini);
