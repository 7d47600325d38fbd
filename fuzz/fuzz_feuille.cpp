// Any bytes as a score sheet, through every reader of a stored sheet: the
// loading of the main window (and without its rows, which gives the same
// boxes), the report of games, the statistics and their table, and the
// export. No crash, no hang, no sanitizer finding, and the readers stay
// within what the file holds.

#include "stats/ustats.h"
#include "storage/chargement.h"
#include "storage/detailpartie.h"
#include "storage/exportcsv.h"
#include "storage/inifile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile ini = IniFile::depuisOctets(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    const FeuilleChargee f = chargeFeuille(ini);
    if (!f.erreur.isEmpty())
        std::abort();
    // Never more games than the gap allowed and, beyond it, the file's sections.
    const qint64 sections = ini.nomsSections().size();
    if (f.lignes.size() > 2 * sections + partiesSansSectionMax)
        std::abort();
    // Without the rows, the same boxes, dealer and counts.
    const FeuilleChargee sans = chargeFeuille(ini, LignesChargees::Aucune);
    if (!sans.lignes.isEmpty() || sans.boitesTotaux != f.boitesTotaux || sans.totaux != f.totaux ||
        sans.donneur != f.donneur || sans.parties != f.parties || sans.noms != f.noms)
        std::abort();

    // The report of the first games, of the last one and of numbers no game has.
    for (const qint32 n : {1, 2, f.parties, -1, 0, std::numeric_limits<qint32>::max()})
        if (DetailPartie(ini, n).size() < 3)
            std::abort();

    // Statistics as the main window computes them after loading: the table
    // has a column for each slot in play, as loading counts them.
    EtatFeuille etat = etatApresChargement(f, QString());
    ChargeStats(etat, ini, f.totaux, f.parties);
    const QList<QStringList> table = TableStats(etat, f.parties);
    if (table.size() != 19)
        std::abort();
    if (table[0].size() != 1 + etat.Nombre + etat.Morts)
        std::abort();

    const QByteArray csv = texteExport(ini);
    if (!csv.endsWith("\r\n"))
        std::abort();
    return 0;
}
