#include "cli/partie.h"

#include "core/entiers.h"
#include "core/reglescore.h"
#include "core/roles.h"
#include "core/uresstrings.h"

#include <QJsonArray>
#include <algorithm>

QList<DefinitionOption> optionsPartie() {
    return optionsSaisie() << DefinitionOption{QStringLiteral("preneur")}
                           << DefinitionOption{QStringLiteral("appele")}
                           << DefinitionOption{QStringLiteral("mort"), true, true}
                           << DefinitionOption{QStringLiteral("attaque")}
                           << DefinitionOption{QStringLiteral("defense")}
                           << DefinitionOption{QStringLiteral("comm")}
                           << DefinitionOption{QStringLiteral("donneur")}
                           << DefinitionOption{QStringLiteral("json"), false};
}

int designeRoles(const EtatFeuille& etat, const NomsDesRoles& noms, TUnScore& roles, Sortie& sortie,
                 const QString& complement) {
    const QList<Role> demandes = rolesDemandes(etat);
    const auto refuse = [&](const QString& message) {
        return sortie.usage(complement.isEmpty() ? message : message + u' ' + complement);
    };
    // Designates role from the name given (none: the question went unanswered).
    const auto attribue = [&](Role role, const std::optional<QString>& nom) {
        if (!nom)
            return refuse(roleNonDesigne(role));
        const int slot = designe(etat, *nom, slotsOfferts(etat, role, roles));
        if (slot == 0)
            return refuse(QStringLiteral("« %1 » n'est pas un des noms proposés").arg(*nom));
        champ(roles, role) = quint8(slot);
        return 0;
    };
    if (const int refus = attribue(Role::Preneur, noms.preneur))
        return refus;
    if (demandes.contains(Role::Appele)) {
        if (const int refus = attribue(Role::Appele, noms.appele))
            return refus;
    } else if (noms.appele) {
        return sortie.usage(
            QStringLiteral("--appele est refusé : il n'y a pas d'appelé à %1 joueurs actifs")
                .arg(etat.Nombre));
    }
    if (noms.morts.size() > etat.Morts)
        return refuse(QStringLiteral("trop de --mort : %1 donné(s) pour %2 mort(s)")
                          .arg(noms.morts.size())
                          .arg(etat.Morts));
    qsizetype suivant = 0;
    for (Role role : demandes) {
        if (role != Role::Mort1 && role != Role::Mort2)
            continue;
        const std::optional<QString> nom = suivant < noms.morts.size()
                                               ? std::optional<QString>(noms.morts[suivant])
                                               : std::nullopt;
        ++suivant;
        if (const int refus = attribue(role, nom))
            return refus;
    }
    if (const auto refus = refusRoles(roles, etat.Morts))
        return refuse(*refus);
    return 0;
}

int figureDeLaDefense(const Options& o, const EtatFeuille& etat, const TUnScore& roles,
                      const QString& calculee, qint32& defense, Sortie& sortie) {
    // The attack's figure follows from the defence's (once per defender), so
    // a --attaque given must be that very figure.
    const QString optionDefense = QStringLiteral("defense");
    const QString optionAttaque = QStringLiteral("attaque");
    const auto lue = lisEntier(o.a(optionDefense) ? o.valeur(optionDefense) : calculee);
    const auto attaqueDonnee =
        o.a(optionAttaque) ? lisEntier(o.valeur(optionAttaque)) : std::optional<qint32>(0);
    if (!lue || !attaqueDonnee)
        return sortie.usage(rsScoreInvalide());
    const qint64 attaque = partAttaque(etat, roles, -qint64(*lue));
    if (o.a(optionAttaque) && *attaqueDonnee != attaque)
        return sortie.usage(QStringLiteral("--attaque %1 refusé : la défense marquant %2, "
                                           "l'attaque reçoit %3 (une fois par défenseur) ; "
                                           "omettez --attaque ou donnez ce nombre")
                                .arg(*attaqueDonnee)
                                .arg(*lue)
                                .arg(attaque));
    defense = *lue;
    return 0;
}

QJsonArray totauxJson(const EtatFeuille& etat) {
    QJsonArray totaux;
    for (int k = 1; k <= NbSlots; ++k)
        totaux.append(etat.Joueur[size_t(k)].Total);
    return totaux;
}

void afficheTotaux(const EtatFeuille& etat, Sortie& sortie) {
    for (int k = 1; k <= std::min(etat.Nombre + etat.Morts, NbSlots); ++k)
        sortie.ligne(etat.Joueur[size_t(k)].Noms + u'\t' + avecSigne(etat.Joueur[size_t(k)].Total));
}
