#include "storage/chargement.h"

#include "core/etat.h"
#include "storage/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace {

QString cleNumerotee(const char* prefixe, qint64 n) {
    return QLatin1String(prefixe) + QString::number(n);
}

} // namespace

FeuilleChargee chargeFeuille(const QString& chemin) {
    return chargeFeuille(IniFile(chemin));
}

FeuilleChargee chargeFeuille(const IniFile& ini) {
    FeuilleChargee f;
    for (QString& b : f.boitesTotaux)
        b = QStringLiteral("0");
    f.boitesTotaux[0].clear();
    f.existe = ini.existait();
    if (!f.existe)
        return f;
    if (!ini.erreur().isEmpty()) {
        f.erreur = ini.erreur();
        return f;
    }
    const QString general = QStringLiteral("general");
    if (!ini.sectionExiste(general))
        return f;
    const qint32 parties = ini.litEntier(general, QStringLiteral("parties"), 0);
    if (parties > partiesMax) {
        f.erreur = QCoreApplication::translate(
                       "IniFile", "Le fichier « %1 » annonce %2 parties, plus que les %3 qu'une "
                                  "feuille peut tenir : corrigez la clé « parties » de la section "
                                  "« general ».")
                       .arg(QDir::toNativeSeparators(ini.chemin()))
                       .arg(parties)
                       .arg(partiesMax);
        f.tropDeParties = true;
        return f;
    }
    f.general = true;
    for (int k = 1; k <= NbSlots; ++k)
        f.noms[size_t(k)] = coupeNom(ini.litTexte(general, cleNumerotee("Joueur_", k), QString()));
    f.morts = ini.litEntier(general, QStringLiteral("morts"), 0);
    f.nombre = ini.litEntier(general, QStringLiteral("nombre"), 3);
    f.parties = std::max<qint32>(parties, 0);
    // Only the seven slots hold totals, whatever the header says.
    const int colonnes = int(std::clamp<qint64>(qint64(f.morts) + f.nombre, 0, NbSlots));
    f.lignes.reserve(f.parties);
    for (qint32 n = 1; n <= f.parties; ++n) {
        const QString section = cleNumerotee("Partie_", n);
        LigneChargee ligne;
        ligne.visible = ini.litBooleen(section, QStringLiteral("visible"), true);
        if (ligne.visible) {
            ligne.totaux.reserve(colonnes);
            for (int m = 1; m <= colonnes; ++m) {
                const qint32 t = ini.litEntier(section, cleNumerotee("Total_", m), 0);
                ligne.totaux << t;
                f.boitesTotaux[size_t(m)] = QString::number(t);
            }
        }
        f.lignes << ligne;
    }
    return f;
}
