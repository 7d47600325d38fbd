#include "storage/correction.h"

#include "core/entiers.h"
#include "storage/chargement.h"
#include "storage/dateheure.h"
#include "storage/detailpartie.h"
#include "storage/enregistrement.h"
#include "storage/inifile.h"
#include "storage/motsstockes.h"

std::optional<PartieRelue> partieRelue(const IniFile& feuille, qint32 numero) {
    if (numero < 1)
        return std::nullopt;
    const QString nom = cleNumerotee("Partie_", numero);
    const IniFile::SectionLue s = feuille.section(nom);
    if (!s.existe())
        return std::nullopt;
    PartieRelue p;
    p.numero = numero;
    p.preneur = s.litTexte(u"preneur", QString());
    p.appele = s.litTexte(u"appele", QString());
    p.mort1 = s.litTexte(u"mort1", QString());
    p.mort2 = s.litTexte(u"mort2", QString());
    p.visible = partieVisible(s);
    p.commentaire = commentaireLu(s.litTexte(u"comm", QString()));
    p.donneur = s.litTexte(u"donneur", QString());
    if (const auto date = s.vue(u"datetime"))
        p.quand = lisDateHeure(date->toString(), QDateTime());

    const QString contrat = s.litTexte(u"contrat", QString());
    const QString poignee = s.litTexte(u"poignee", QString());
    const QString petit = s.litTexte(u"petitaubout", QString());
    const QString chelem = s.litTexte(u"chelem", QString());
    SaisieScore& e = p.saisie;
    e.contrat = contratDuMot(contrat).value_or(AucunContrat);
    e.pointsPar = Camp::Preneur;
    e.boutsPar = Camp::Preneur;
    // -1 for oudlers the sheet does not give.
    int bouts = -1;
    if (const auto v = s.vue(u"nbbouts"))
        bouts = lisEntierStocke(*v).value_or(-1);
    const bool boutsConnus = bouts >= 0 && bouts <= 3;
    e.bouts = boutsConnus ? bouts : 2;
    e.petit = !petit.isEmpty();
    e.petitPar = campDuMot(petit) == Camp::Defense ? Camp::Defense : Camp::Preneur;
    e.poignee = poigneeLue(poignee).value_or(Poignee::Aucune);
    const Chelem c = chelemDuMot(chelem).value_or(Chelem{});
    e.chelemAnnonce = c.annonce;
    e.chelemRealise = c.realise;

    // The stored points, else those the figures give back.
    std::optional<qint32> points;
    if (const auto v = s.vue(u"points"))
        points = lisEntierStocke(*v);
    if (!points && boutsConnus)
        points =
            pointsRetrouves(s.litEntier(u"defense", 0), contrat, poignee, petit, chelem, bouts);
    p.pointsConnus = points.has_value();
    e.points = points ? QString::number(*points) : QString();
    return p;
}
