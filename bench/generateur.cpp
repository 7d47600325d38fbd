#include "bench/generateur.h"

#include "core/calculescore.h"
#include "core/entiers.h"
#include "core/reglescore.h"
#include "storage/dateheure.h"
#include "storage/enregistrement.h"
#include "storage/inifile.h"
#include "storage/motsstockes.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

const char* const prenoms[] = {"Anne", "Bruno", "Claire", "David", "Émilie", "François", "Gaëlle"};

} // namespace

void genereFeuille(const QString& chemin, int parties, quint32 graine) {
    QFile::remove(chemin);
    QRandomGenerator hasard(graine);
    const int noms = 5 + int(graine % 3);
    EtatFeuille etat;
    etat.Morts = quint8(noms - 5);
    etat.Nombre = 5;
    IniFile ini(chemin);
    const QString general = QStringLiteral("general");
    for (int k = 1; k <= NbSlots; ++k) {
        etat.Joueur[k].Noms = k <= noms ? QString::fromUtf8(prenoms[k - 1]) : QString();
        ini.ecritTexte(general, QStringLiteral("Joueur_%1").arg(k), etat.Joueur[k].Noms);
    }
    ini.ecritEntier(general, QStringLiteral("morts"), etat.Morts);
    ini.ecritEntier(general, QStringLiteral("nombre"), etat.Nombre);
    ini.ecritEntier(general, QStringLiteral("parties"), parties);

    QDateTime quand(QDate(2024, 9, 6), QTime(20, 30));
    static constexpr Contrat contrats[] = {Prise, Prise,     Prise,      Garde,
                                           Garde, GardeSans, GardeContre};
    for (int n = 1; n <= parties; ++n) {
        SaisieScore s;
        s.contrat = contrats[hasard.bounded(7)];
        s.bouts = hasard.bounded(4);
        s.points = QString::number(20 + hasard.bounded(60));
        s.petit = hasard.bounded(10) == 0;
        s.petitPar = hasard.bounded(2) ? Camp::Defense : Camp::Preneur;
        if (hasard.bounded(12) == 0)
            s.poignee = static_cast<Poignee>(1 + hasard.bounded(3));
        s.chelemRealise = hasard.bounded(300) == 0;
        TUnScore roles;
        qint32 leScore = 0;
        const ResultatScore r = CalculeScore(s, etat.Nombre, roles, leScore);
        // Players take turns sitting out; the taker and partner are drawn among the others.
        QList<int> actifs;
        for (int k = 1; k <= noms; ++k)
            actifs << k;
        if (etat.Morts >= 1)
            roles.Mort1 = quint8(actifs.takeAt(hasard.bounded(int(actifs.size()))));
        if (etat.Morts == 2)
            roles.Mort2 = quint8(actifs.takeAt(hasard.bounded(int(actifs.size()))));
        roles.Preneur = quint8(actifs[hasard.bounded(int(actifs.size()))]);
        roles.Appele = quint8(actifs[hasard.bounded(int(actifs.size()))]);
        RegleScore(etat, roles, leScore);

        const QString section = QStringLiteral("Partie_%1").arg(n);
        quand = quand.addSecs(300 + hasard.bounded(600));
        ini.ecritDateHeure(section, QStringLiteral("datetime"), quand);
        ini.ecritTexte(section, QStringLiteral("preneur"), etat.Joueur[roles.Preneur].Noms);
        ini.ecritTexte(section, QStringLiteral("appele"), etat.Joueur[roles.Appele].Noms);
        if (roles.Mort1)
            ini.ecritTexte(section, QStringLiteral("mort1"), etat.Joueur[roles.Mort1].Noms);
        if (roles.Mort2)
            ini.ecritTexte(section, QStringLiteral("mort2"), etat.Joueur[roles.Mort2].Noms);
        ini.ecritEntier(section, QStringLiteral("attaque"), *lisEntierStocke(r.texteAttaque));
        ini.ecritEntier(section, QStringLiteral("defense"), *lisEntierStocke(r.texteDefense));
        ini.ecritTexte(section, QStringLiteral("contrat"), motContrat(s.contrat));
        ini.ecritEntier(section, QStringLiteral("nbbouts"), s.bouts);
        if (s.petit)
            ini.ecritTexte(section, QStringLiteral("petitaubout"), motCamp(s.petitPar));
        if (s.poignee != Poignee::Aucune)
            ini.ecritTexte(section, QStringLiteral("poignee"), motPoignee(s.poignee));
        if (s.chelemRealise)
            ini.ecritTexte(section, QStringLiteral("chelem"),
                           motChelem({s.chelemAnnonce, s.chelemRealise}));
        for (int k = 1; k <= NbSlots; ++k)
            ini.ecritEntier(section, QStringLiteral("Total_%1").arg(k), etat.Joueur[k].Total);
        if (hasard.bounded(25) == 0)
            ini.ecritBooleen(section, QStringLiteral("visible"), false);
    }
    ini.enregistre();
}
