#include "cli/commun.h"

#include "core/entiers.h"
#include "core/uresstrings.h"
#include "storage/enregistrement.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace {

const char* const usageRecord =
    "Usage : quorvel-cli record FICHIER --preneur NOM --contrat C [options]\n"
    "  --nom NOM (3 à 7 fois, nouvelle feuille seulement)  --morts K\n"
    "  --appele NOM (5 joueurs actifs)  --mort NOM (autant que de morts)\n"
    "  --points, --points-par, --bouts, --bouts-par, --petit, --poignee, --chelem\n"
    "  --attaque X  --defense Y  --comm TEXTE  --json\n";

// The slot the name picker gives for a name among the offered slots; 0 when
// the name is not offered.
int designe(const EtatFeuille& etat, const QString& nom, const QList<int>& offerts) {
    for (int k : offerts)
        if (etat.Joueur[size_t(k)].Noms == nom)
            return slotDuNom(etat, nom);
    return 0;
}

} // namespace

int commandeRecord(const QStringList& arguments, Sortie& sortie) {
    QList<DefinitionOption> defs = optionsSaisie();
    defs << DefinitionOption{QStringLiteral("nom"), true, true}
         << DefinitionOption{QStringLiteral("morts")} << DefinitionOption{QStringLiteral("preneur")}
         << DefinitionOption{QStringLiteral("appele")}
         << DefinitionOption{QStringLiteral("mort"), true, true}
         << DefinitionOption{QStringLiteral("attaque")}
         << DefinitionOption{QStringLiteral("defense")} << DefinitionOption{QStringLiteral("comm")}
         << DefinitionOption{QStringLiteral("json"), false};
    int code = 0;
    const auto o = analyse(arguments, defs, 1, QString::fromUtf8(usageRecord), sortie, code);
    if (!o)
        return code;
    const QString chemin = o->positionnels[0];
    SaisieScore saisie;
    QString erreur;
    if (!lisSaisie(*o, saisie, erreur))
        return sortie.usage(erreur);

    // The sheet as the start-up leaves it.
    IniFile ini(chemin);
    if (!ini.erreur().isEmpty())
        return sortie.fichier(ini.erreur());
    const bool nouvelle = !ini.sectionExiste(QStringLiteral("general"));
    if (nouvelle && ini.existait() && QFileInfo(chemin).size() > 0)
        return sortie.usage(QStringLiteral("le fichier « %1 » n'est pas une feuille de marque "
                                           "(il n'a pas de section « general ») : choisissez "
                                           "un autre fichier.")
                                .arg(QDir::toNativeSeparators(chemin)));
    EtatFeuille etat;
    qint32 parties = 0;
    int boutonMort = 0;
    std::array<QString, NbSlots + 1> noms{};
    if (nouvelle) {
        const QStringList donnes = o->toutes(QStringLiteral("nom"));
        if (donnes.size() < 3 || donnes.size() > NbSlots)
            return sortie.usage(QStringLiteral("une nouvelle feuille demande de 3 à 7 --nom "
                                               "(%1 donné(s))")
                                    .arg(donnes.size()));
        for (qsizetype i = 0; i < donnes.size(); ++i) {
            const QString nom = coupeNom(donnes[i].trimmed());
            if (nom.isEmpty() || nom.contains(u'\n') || nom.contains(u'\r'))
                return sortie.usage(
                    QStringLiteral("nom de joueur invalide : « %1 »").arg(donnes[i]));
            noms[size_t(i + 1)] = nom;
        }
        boutonMort = donnes.size() == 6 ? 1 : donnes.size() == 7 ? 2 : 0;
        etat.NewSave = chemin;
    } else {
        if (o->a(QStringLiteral("nom")))
            return sortie.usage(QStringLiteral("--nom est refusé : la feuille a déjà ses joueurs "
                                               "(section « general »)"));
        const auto f = chargeFeuilleExistante(ini, sortie, code);
        if (!f)
            return code;
        etat = etatApresChargement(*f, chemin);
        for (int k = 1; k <= NbSlots; ++k)
            noms[size_t(k)] = etat.Joueur[size_t(k)].Noms;
        parties = f->parties;
        boutonMort = etat.Morts;
    }
    if (o->a(QStringLiteral("morts"))) {
        const QString m = o->valeur(QStringLiteral("morts"));
        const auto k = lisEntierStocke(m);
        if (!k || *k < 0 || *k > 2)
            return sortie.usage(
                QStringLiteral("nombre de morts invalide : « %1 » (attendu 0, 1 ou 2)").arg(m));
        boutonMort = *k;
    }
    if (parties >= std::numeric_limits<qint32>::max())
        return sortie.usage(
            QStringLiteral("la feuille compte déjà %1 parties, le maximum").arg(parties));

    // "Ajouter un score": table size and names from the roster.
    const TailleTable taille = deriveTaille(noms, boutonMort);
    etat.Nombre = taille.Nombre;
    etat.Morts = taille.Morts;
    for (int k = 1; k <= NbSlots; ++k)
        etat.Joueur[size_t(k)].Noms = noms[size_t(k)];

    TUnScore unScore;
    qint32 leScore = 0;
    const ResultatScore score = CalculeScore(saisie, etat.Nombre, unScore, leScore);
    if (!score.ok)
        return sortie.usage(score.erreur);

    // The roles, as the name picker offers and resolves them.
    const int enJeu = etat.Nombre + etat.Morts;
    QList<int> joueurs;
    for (int k = 1; k <= std::min(enJeu, NbSlots); ++k)
        if (!etat.Joueur[size_t(k)].Noms.isEmpty())
            joueurs << k;
    const auto inconnu = [&](const QString& nom) {
        return sortie.usage(QStringLiteral("« %1 » n'est pas un des noms proposés").arg(nom));
    };
    if (!o->a(QStringLiteral("preneur")))
        return sortie.usage(rsVousNAvezPas3());
    const QString preneur = o->valeur(QStringLiteral("preneur"));
    unScore.Preneur = quint8(designe(etat, preneur, joueurs));
    if (unScore.Preneur == 0)
        return inconnu(preneur);
    if (etat.Nombre == 5) {
        if (!o->a(QStringLiteral("appele")))
            return sortie.usage(rsVousNAvezPas4());
        const QString appele = o->valeur(QStringLiteral("appele"));
        unScore.Appele = quint8(designe(etat, appele, joueurs));
        if (unScore.Appele == 0)
            return inconnu(appele);
    } else if (o->a(QStringLiteral("appele"))) {
        return sortie.usage(
            QStringLiteral("--appele est refusé : il n'y a pas d'appelé à %1 joueurs actifs")
                .arg(etat.Nombre));
    }
    const QStringList morts = o->toutes(QStringLiteral("mort"));
    if (morts.size() > etat.Morts)
        return sortie.usage(QStringLiteral("trop de --mort : %1 donné(s) pour %2 mort(s)")
                                .arg(morts.size())
                                .arg(etat.Morts));
    quint8* const champs[2] = {&unScore.Mort1, &unScore.Mort2};
    const QString messages[2] = {rsVousNAvezPas5(), rsVousNAvezPas6()};
    for (int i = 0; i < etat.Morts; ++i) {
        if (i >= morts.size())
            return sortie.usage(messages[i]);
        QList<int> offerts;
        for (int k = 1; k <= NbSlots; ++k)
            if (!etat.Joueur[size_t(k)].Noms.isEmpty() && k != unScore.Preneur &&
                k != unScore.Appele && k != unScore.Mort1)
                offerts << k;
        *champs[i] = quint8(designe(etat, morts[i], offerts));
        if (*champs[i] == 0)
            return inconnu(morts[i]);
    }
    if (mortAvecRole(unScore, etat.Morts)) {
        const QString guillemet = QStringLiteral("\"");
        return sortie.usage(guillemet + formate(rsUnJoueurMort(), {guillemet, guillemet}) +
                            guillemet);
    }

    // The two figures, computed or typed over.
    const auto figure = [&](const char* option, const QString& calcule) -> std::optional<qint32> {
        const QString nom = QLatin1String(option);
        return lisEntier(o->a(nom) ? o->valeur(nom) : calcule);
    };
    const auto attaque = figure("attaque", score.texteAttaque);
    const auto defense = figure("defense", score.texteDefense);
    if (!attaque || !defense)
        return sortie.usage(rsScoreInvalide());

    PartieAEnregistrer partie;
    partie.numero = QString::number(parties + 1);
    partie.roles = unScore;
    partie.leScore = leScore;
    partie.attaque = *attaque;
    partie.defense = *defense;
    partie.saisie = saisie;
    partie.commentaire = o->valeur(QStringLiteral("comm"));
    const ResultatEnregistrement r = enregistrePartie(etat, partie, ini);
    if (!r.ok)
        return sortie.fichier(r.erreur);

    if (o->a(QStringLiteral("json"))) {
        QJsonArray totaux;
        for (int k = 1; k <= NbSlots; ++k)
            totaux.append(etat.Joueur[size_t(k)].Total);
        QJsonObject j;
        j[QStringLiteral("partie")] = parties + 1;
        j[QStringLiteral("totaux")] = totaux;
        sortie.out += QJsonDocument(j).toJson(QJsonDocument::Compact) + '\n';
        return 0;
    }
    for (int k = 1; k <= std::min(enJeu, NbSlots); ++k)
        sortie.ligne(etat.Joueur[size_t(k)].Noms + u'\t' + avecSigne(etat.Joueur[size_t(k)].Total));
    return 0;
}
