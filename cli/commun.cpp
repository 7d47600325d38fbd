#include "cli/commun.h"

#include "core/entiers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// A game number given on the command line: a positive decimal integer.
std::optional<qint32> lisNumero(const QString& texte, Sortie& sortie, int& code) {
    const auto n = lisEntierStocke(texte);
    if (!n || *n < 1) {
        code = sortie.usage(
            QStringLiteral("numéro de partie invalide : « %1 » (attendu un entier positif)")
                .arg(texte));
        return std::nullopt;
    }
    return n;
}

// Checks that game n is within the sheet's game count; sets code and the
// message otherwise.
bool partieExiste(qint32 n, const FeuilleChargee& f, Sortie& sortie, int& code) {
    if (n <= f.parties)
        return true;
    code =
        sortie.usage(QStringLiteral("la partie %1 n'existe pas : la feuille compte %2 partie(s).")
                         .arg(n)
                         .arg(f.parties));
    return false;
}

} // namespace

bool verrouilleFeuille(Verrou& verrou, const QString& chemin, bool creation, Sortie& sortie,
                       int& code) {
    const QFileInfo info(chemin);
    if (!(info.isFile() || (creation && !info.exists())))
        return true;
    QString erreur;
    if (prendVerrou(verrou, chemin, attenteVerrouMs, &erreur))
        return true;
    code = sortie.fichier(erreur);
    return false;
}

std::optional<FeuilleChargee> chargeFeuilleExistante(const IniFile& ini, Sortie& sortie,
                                                     int& code) {
    FeuilleChargee f = chargeFeuille(ini, LignesChargees::Aucune);
    const QString nom = QDir::toNativeSeparators(ini.chemin());
    if (!f.existe) {
        code = sortie.fichier(
            QStringLiteral("le fichier « %1 » n'existe pas : vérifiez son nom.").arg(nom));
        return std::nullopt;
    }
    if (!f.erreur.isEmpty()) {
        code = sortie.fichier(f.erreur);
        return std::nullopt;
    }
    if (!f.general) {
        code = sortie.usage(QStringLiteral("le fichier « %1 » n'est pas une feuille de marque "
                                           "(il n'a pas de section « general »).")
                                .arg(nom));
        return std::nullopt;
    }
    return f;
}

std::optional<Options> analyse(const QStringList& arguments, QList<DefinitionOption> definitions,
                               qsizetype positionnels, const QString& usage, Sortie& sortie,
                               int& code) {
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        sortie.out += usage.toUtf8();
        code = 0;
        return std::nullopt;
    }
    QString erreur;
    const auto o = analyseOptions(arguments, definitions, erreur);
    if (!o) {
        code = sortie.usage(erreur);
        return std::nullopt;
    }
    if (o->positionnels.size() != positionnels) {
        code = sortie.usage(QStringLiteral("arguments attendus : %1").arg(usage.trimmed()));
        return std::nullopt;
    }
    return o;
}

std::optional<qint32> partieDeLaFeuille(const IniFile& ini, const QString& numero, Sortie& sortie,
                                        int& code) {
    const auto n = lisNumero(numero, sortie, code);
    if (!n)
        return std::nullopt;
    const auto f = chargeFeuilleExistante(ini, sortie, code);
    if (!f || !partieExiste(*n, *f, sortie, code))
        return std::nullopt;
    return n;
}
