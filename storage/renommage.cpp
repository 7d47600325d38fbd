#include "storage/renommage.h"

#include "core/etat.h"
#include "core/noms.h"
#include "storage/chargement.h"
#include "storage/disposition.h"
#include "storage/inifile.h"
#include "storage/recalcul.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace {

QString general() {
    return QStringLiteral("general");
}

// The game sections, once each (the first of a name is the one read).
QStringList sectionsDesParties(const IniFile& feuille) {
    QStringList sections;
    QSet<qint32> vues;
    for (const QString& nom : feuille.nomsSections())
        if (const auto n = numeroDeSection(nom); n && !vues.contains(*n)) {
            vues.insert(*n);
            sections << nom;
        }
    return sections;
}

bool nomme(const IniFile::SectionLue& s, const char* cle, const QString& nom) {
    const auto v = s.vue(QString::fromLatin1(cle));
    return v && memeNom(faitNom(v->toString()), nom);
}

} // namespace

qsizetype partiesDuNom(const IniFile& feuille, const QString& nom) {
    const QString cherche = faitNom(nom);
    if (cherche.isEmpty())
        return 0;
    qsizetype n = 0;
    for (const QString& section : sectionsDesParties(feuille)) {
        const IniFile::SectionLue s = feuille.section(section);
        for (const char* cle : clesDesNoms)
            if (nomme(s, cle, cherche)) {
                ++n;
                break;
            }
    }
    return n;
}

bool nomDansParties(const IniFile& feuille, const QString& nom) {
    return partiesDuNom(feuille, nom) > 0;
}

std::optional<QString> refusRenommage(const IniFile& feuille, const QString& ancien,
                                      const QString& nouveau) {
    const IniFile::SectionLue g = feuille.section(general());
    int slot = 0;
    QStringList roster;
    for (int k = 1; k <= NbSlots; ++k) {
        const QString nom = faitNom(g.litTexte(cleNumerotee("Joueur_", k), QString()));
        if (nom.isEmpty())
            continue;
        roster << nom;
        if (slot == 0 && memeNom(nom, ancien))
            slot = k;
    }
    if (slot == 0 || faitNom(ancien).isEmpty())
        return QCoreApplication::translate(
                   "Renommage",
                   "« %1 » n'est pas un joueur de la feuille « %2 » : donnez un des noms de sa "
                   "liste de joueurs (%3).")
            .arg(ancien, QDir::toNativeSeparators(feuille.chemin()),
                 roster.join(QStringLiteral(", ")));
    if (nouveau.isEmpty())
        return QCoreApplication::translate(
                   "Renommage",
                   "Le nouveau nom de « %1 » est vide : donnez le nom que ce joueur doit prendre.")
            .arg(ancien);
    if (faitNom(nouveau) != nouveau)
        return QCoreApplication::translate(
                   "Renommage",
                   "« %1 » n'est pas un nom de joueur : un nom n'a ni blanc au début ou à la fin, "
                   "ni tabulation ou saut de ligne, et tient en 255 octets. Donnez-le sans eux.")
            .arg(nouveau);
    for (int k = 1; k <= NbSlots; ++k) {
        const QString nom = faitNom(g.litTexte(cleNumerotee("Joueur_", k), QString()));
        if (!memeNom(nom, ancien) && memeNom(nom, nouveau))
            return QCoreApplication::translate(
                       "Renommage",
                       "« %1 » est déjà le nom d'un autre joueur de la feuille : choisissez un "
                       "autre nom pour « %2 ».")
                .arg(nom, ancien);
    }
    return std::nullopt;
}

bool renommeJoueur(IniFile& feuille, const QString& ancien, const QString& nouveau,
                   QString* erreur) {
    if (const auto refus = refusRenommage(feuille, ancien, nouveau)) {
        if (erreur)
            *erreur = *refus;
        return false;
    }
    const QString cherche = faitNom(ancien);
    for (int k = 1; k <= NbSlots; ++k) {
        const QString cle = cleNumerotee("Joueur_", k);
        if (memeNom(faitNom(feuille.litTexte(general(), cle, QString())), cherche))
            feuille.ecritTexte(general(), cle, nouveau);
    }
    for (const QString& section : sectionsDesParties(feuille)) {
        QStringList aRenommer;
        {
            const IniFile::SectionLue s = feuille.section(section);
            for (const char* cle : clesDesNoms)
                if (nomme(s, cle, cherche))
                    aRenommer << QLatin1String(cle);
        }
        for (const QString& cle : aRenommer)
            feuille.ecritTexte(section, cle, nouveau);
    }
    return feuille.enregistre(erreur);
}
