#include "storage/enregistrement.h"

#include "storage/motsstockes.h"

#include "core/entiers.h"
#include "core/reglescore.h"
#include "core/uresstrings.h"
#include "storage/inifile.h"

#include <QCoreApplication>
#include <optional>

namespace {

QString cle(const char* prefixe, int n) {
    return QLatin1String(prefixe) + QString::number(n);
}

bool slotValide(quint8 slot, bool obligatoire) {
    return slot <= NbSlots && (!obligatoire || slot >= 1);
}

ResultatEnregistrement echec(const QString& message) {
    return ResultatEnregistrement{false, message};
}

} // namespace

QString commentaireStocke(const QString& commentaire) {
    QString r;
    r.reserve(commentaire.size());
    for (qsizetype i = 0; i < commentaire.size(); ++i) {
        const QChar c = commentaire[i];
        if (c == u'\\') {
            r += QLatin1String("\\\\");
        } else if (c == u'\r' || c == u'\n') {
            r += QLatin1String("\\n");
            if (c == u'\r' && i + 1 < commentaire.size() && commentaire[i + 1] == u'\n')
                ++i;
        } else {
            r += c;
        }
    }
    return r;
}

ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie) {
    return enregistrePartie(etat, partie, IniFile::Ecrivain());
}

namespace {

// Why a game cannot be recorded at all, before anything changes.
std::optional<QString> refus(const PartieAEnregistrer& partie) {
    const std::optional<qint32> numero = lisEntier(partie.numero);
    if (!numero || *numero < 1)
        return QCoreApplication::translate("Enregistrement",
                                           "Le numéro de partie « %1 » n'est pas un nombre entier "
                                           "positif : la partie n'a pas été enregistrée.")
            .arg(partie.numero);
    const TUnScore& r = partie.roles;
    if (!slotValide(r.Preneur, true) || !slotValide(r.Appele, false) ||
        !slotValide(r.Mort1, false) || !slotValide(r.Mort2, false))
        return rsVousNAvezPas3();
    if (partie.saisie.contrat == AucunContrat)
        return rsVousNAvezPas();
    return std::nullopt;
}

} // namespace

ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        const IniFile::Ecrivain& ecrivain) {
    if (const auto r = refus(partie))
        return echec(*r);
    if (etat.NewSave.isEmpty())
        etat.NewSave = fichierTravail();
    IniFile ini(etat.NewSave);
    if (ecrivain)
        ini.remplaceEcrivain(ecrivain);
    return enregistrePartie(etat, partie, ini);
}

ResultatEnregistrement enregistrePartie(EtatFeuille& etat, const PartieAEnregistrer& partie,
                                        IniFile& ini) {
    if (const auto refuse = refus(partie))
        return echec(*refuse);
    if (!ini.erreur().isEmpty())
        return echec(ini.erreur());
    const qint32 numero = *lisEntier(partie.numero);
    const TUnScore& r = partie.roles;
    const EtatFeuille avant = etat;
    RegleScore(etat, r, partie.leScore);

    const QString general = QStringLiteral("general");
    if (!ini.sectionExiste(general)) {
        for (int k = 1; k <= NbSlots; ++k)
            ini.ecritTexte(general, cle("Joueur_", k), etat.Joueur[size_t(k)].Noms);
        ini.ecritEntier(general, QStringLiteral("morts"), etat.Morts);
        ini.ecritEntier(general, QStringLiteral("nombre"), etat.Nombre);
    }
    ini.ecritEntier(general, QStringLiteral("parties"), numero);

    const QString s = cle("Partie_", numero);
    const SaisieScore& e = partie.saisie;
    ini.ecritDateHeure(s, QStringLiteral("datetime"), partie.quand);
    ini.ecritTexte(s, QStringLiteral("preneur"), etat.Joueur[r.Preneur].Noms);
    if (r.Appele > 0)
        ini.ecritTexte(s, QStringLiteral("appele"), etat.Joueur[r.Appele].Noms);
    if (r.Mort1 > 0)
        ini.ecritTexte(s, QStringLiteral("mort1"), etat.Joueur[r.Mort1].Noms);
    if (r.Mort2 > 0)
        ini.ecritTexte(s, QStringLiteral("mort2"), etat.Joueur[r.Mort2].Noms);
    ini.ecritEntier(s, QStringLiteral("attaque"), partie.attaque);
    ini.ecritEntier(s, QStringLiteral("defense"), partie.defense);
    ini.ecritTexte(s, QStringLiteral("contrat"), motContrat(e.contrat));
    const int bouts = e.boutsPar == Camp::Defense ? 3 - e.bouts : e.bouts;
    ini.ecritEntier(s, QStringLiteral("nbbouts"), bouts);
    if (e.petit)
        ini.ecritTexte(s, QStringLiteral("petitaubout"), motCamp(e.petitPar));
    if (e.poignee != Poignee::Aucune)
        ini.ecritTexte(s, QStringLiteral("poignee"), motPoignee(e.poignee));
    if (const QString c = motChelem({e.chelemAnnonce, e.chelemRealise}); !c.isEmpty())
        ini.ecritTexte(s, QStringLiteral("chelem"), c);
    if (!partie.commentaire.isEmpty())
        ini.ecritTexte(s, QStringLiteral("comm"), commentaireStocke(partie.commentaire));
    for (int k = 1; k <= NbSlots; ++k)
        ini.ecritEntier(s, cle("Total_", k), etat.Joueur[size_t(k)].Total);

    QString erreur;
    if (!ini.enregistre(&erreur)) {
        for (int k = 1; k <= NbSlots; ++k)
            etat.Joueur[size_t(k)].Total = avant.Joueur[size_t(k)].Total;
        return echec(erreur);
    }
    return ResultatEnregistrement{true, {}};
}

bool mortAvecRole(const TUnScore& roles, int morts) {
    const auto aUnRole = [&](quint8 mort) {
        return mort != 0 && (mort == roles.Preneur || mort == roles.Appele);
    };
    return (morts > 0 && aUnRole(roles.Mort1)) || (morts == 2 && aUnRole(roles.Mort2));
}

int slotDuNom(const EtatFeuille& etat, const QString& nom) {
    for (int k = NbSlots; k >= 1; --k)
        if (etat.Joueur[size_t(k)].Noms == nom)
            return k;
    return 0;
}
