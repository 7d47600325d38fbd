#include "storage/detailpartie.h"

#include "core/uresstrings.h"
#include "storage/chargement.h"
#include "storage/dateheure.h"
#include "storage/inifile.h"
#include "storage/motsstockes.h"

QString motDuContrat(const QString& contrat) {
    switch (contratDuMot(contrat).value_or(AucunContrat)) {
    case Prise:
        return rsPrise();
    case Garde:
        return rsGarde();
    case GardeSans:
        return rsGardeSans();
    case GardeContre:
        return rsGardeContre();
    default:
        return contrat;
    }
}

std::optional<Poignee> poigneeLue(QStringView mot) {
    // Sheets have been read by the first letter of the word: "dx" reads as a
    // double, and goes on doing so.
    if (mot.isEmpty())
        return std::nullopt;
    for (const Poignee p : {Poignee::Simple, Poignee::Double, Poignee::Triple})
        if (motPoignee(p).front() == mot.front())
            return p;
    return std::nullopt;
}

qint32 bonusChelem(QStringView chelem) {
    const Chelem c = chelemDuMot(chelem).value_or(Chelem{});
    if (c.annonce && c.realise)
        return 400;
    if (c.realise)
        return 200;
    return c.annonce ? -200 : 0;
}

qint64 margePartie(qint32 defense, QStringView contrat, QStringView poignee,
                   QStringView petitAuBout, QStringView chelem) {
    // The score is (contract x base) +- poignée + slam and the defence gets
    // its opposite: without the slam, the defence would have had defense + C.
    qint64 m = qint64(defense) + bonusChelem(chelem);
    const qint64 s = m > 0 ? 1 : -1;
    switch (poigneeLue(poignee).value_or(Poignee::Aucune)) {
    case Poignee::Simple:
        m -= 20 * s;
        break;
    case Poignee::Double:
        m -= 30 * s;
        break;
    case Poignee::Triple:
        m -= 40 * s;
        break;
    case Poignee::Aucune:
        break;
    }
    switch (contratDuMot(contrat).value_or(AucunContrat)) {
    case Prise:
        m = m - 25 * s;
        break;
    case Garde:
        m = m / 2 - 25 * s;
        break;
    case GardeSans:
        m = m / 4 - 25 * s;
        break;
    case GardeContre:
        m = m / 6 - 25 * s;
        break;
    default:
        break;
    }
    if (const auto camp = campDuMot(petitAuBout))
        m += *camp == Camp::Preneur ? 10 : -10;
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
    const IniFile::SectionLue s = feuille.section(sectionPartie(n));
    const QString preneur = s.litTexte(u"preneur", QString());
    const qint32 defense = s.litEntier(u"defense", 0);
    const QString contrat = s.litTexte(u"contrat", QString());
    const QString poignee = s.litTexte(u"poignee", QString());
    const QString petit = s.litTexte(u"petitaubout", QString());
    const QString chelem = s.litTexte(u"chelem", QString());
    const QString blanc = QStringLiteral(" ");

    RapportPartie r;
    r.annulee = !partieVisible(s);
    QStringList& lignes = r.lignes;
    lignes << rsDetailDuScore() + blanc + n + blanc +
                  texteDateHeure(feuille.litDateHeure(sectionPartie(n), QStringLiteral("datetime"),
                                                      dateHeureOrigine()));
    lignes << rsContratDemande() + blanc + rsPar() + blanc + preneur + QStringLiteral(" : ") +
                  motDuContrat(contrat);
    const qint64 m = margePartie(defense, contrat, poignee, petit, chelem);
    lignes << (m > 0 ? rsPerduDe() + blanc + QString::number(m)
                     : rsGagneDe() + blanc + QString::number(-m));

    QString primes = rsPrimes();
    const qsizetype vide = primes.size();
    // Any other word than "defense" has always read as the taker's side.
    if (!petit.isEmpty())
        primes += blanc + rsPetitAuBout() + u'(' +
                  (campDuMot(petit) == Camp::Defense ? rsDefense() : rsPreneur()) + u')';
    switch (poigneeLue(poignee).value_or(Poignee::Aucune)) {
    case Poignee::Simple:
        primes += blanc + rsPoigneeSimple();
        break;
    case Poignee::Double:
        primes += blanc + rsPoigneeDouble();
        break;
    case Poignee::Triple:
        primes += blanc + rsPoigneeTriple();
        break;
    case Poignee::Aucune:
        break;
    }
    // The slam is a bonus: named here, out of the margin above.
    if (const auto c = chelemDuMot(chelem); c && (c->annonce || c->realise))
        primes += blanc + (c->annonce && c->realise ? rsChelemAnnonceRealise()
                           : c->realise             ? rsChelemRealise()
                                                    : rsChelemAnnonce());
    if (primes.size() > vide)
        lignes << primes;
    return r;
}
