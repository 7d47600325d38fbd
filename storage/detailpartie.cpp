#include "storage/detailpartie.h"

#include "core/uresstrings.h"
#include "storage/dateheure.h"
#include "storage/inifile.h"

QString motDuContrat(const QString& contrat) {
    if (contrat == QLatin1String("prise"))
        return rsPrise();
    if (contrat == QLatin1String("garde"))
        return rsGarde();
    if (contrat == QLatin1String("garde sans le chien"))
        return rsGardeSans();
    if (contrat == QLatin1String("garde contre le chien"))
        return rsGardeContre();
    return contrat;
}

qint64 margePartie(qint32 defense, QStringView contrat, QStringView poignee,
                   QStringView petitAuBout) {
    const qint64 s = defense > 0 ? 1 : -1;
    qint64 m = defense;
    if (!poignee.isEmpty()) {
        switch (poignee.front().unicode()) {
        case u's':
            m -= 20 * s;
            break;
        case u'd':
            m -= 30 * s;
            break;
        case u't':
            m -= 40 * s;
            break;
        default:
            break;
        }
    }
    if (contrat == QLatin1String("prise"))
        m = m - 25 * s;
    else if (contrat == QLatin1String("garde"))
        m = m / 2 - 25 * s;
    else if (contrat == QLatin1String("garde sans le chien"))
        m = m / 4 - 25 * s;
    else if (contrat == QLatin1String("garde contre le chien"))
        m = m / 6 - 25 * s;
    if (petitAuBout == QLatin1String("defense"))
        m -= 10;
    else if (petitAuBout == QLatin1String("preneur"))
        m += 10;
    return m;
}

QStringList DetailPartie(const QString& fichier, const QString& n) {
    return DetailPartie(IniFile(fichier), n);
}

QStringList DetailPartie(const IniFile& feuille, const QString& n) {
    RapportPartie r = rapportPartie(feuille, n);
    if (r.annulee)
        r.lignes.prepend(rsPartieNulle());
    return r.lignes;
}

RapportPartie rapportPartie(const IniFile& feuille, const QString& n) {
    const QString s = QStringLiteral("Partie_") + n;
    const QString preneur = feuille.litTexte(s, QStringLiteral("preneur"), QString());
    const qint32 defense = feuille.litEntier(s, QStringLiteral("defense"), 0);
    const QString contrat = feuille.litTexte(s, QStringLiteral("contrat"), QString());
    const QString poignee = feuille.litTexte(s, QStringLiteral("poignee"), QString());
    const QString petit = feuille.litTexte(s, QStringLiteral("petitaubout"), QString());
    const QString blanc = QStringLiteral(" ");

    RapportPartie r;
    r.annulee = !feuille.litBooleen(s, QStringLiteral("visible"), true);
    QStringList& lignes = r.lignes;
    lignes << rsDetailDuScore() + blanc + n + blanc +
                  texteDateHeure(
                      feuille.litDateHeure(s, QStringLiteral("datetime"), dateHeureOrigine()));
    lignes << rsContratDemande() + blanc + rsPar() + blanc + preneur + QStringLiteral(" : ") +
                  motDuContrat(contrat);
    const qint64 m = margePartie(defense, contrat, poignee, petit);
    lignes << (m > 0 ? rsPerduDe() + blanc + QString::number(m)
                     : rsGagneDe() + blanc + QString::number(-m));

    QString primes = rsPrimes();
    const qsizetype vide = primes.size();
    if (!petit.isEmpty())
        primes += blanc + rsPetitAuBout() + u'(' +
                  (petit == QLatin1String("defense") ? rsDefense() : rsPreneur()) + u')';
    if (!poignee.isEmpty()) {
        switch (poignee.front().unicode()) {
        case u's':
            primes += blanc + rsPoigneeSimple();
            break;
        case u'd':
            primes += blanc + rsPoigneeDouble();
            break;
        case u't':
            primes += blanc + rsPoigneeTriple();
            break;
        default:
            break;
        }
    }
    if (primes.size() > vide)
        lignes << primes;
    return r;
}
