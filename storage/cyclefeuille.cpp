#include "storage/cyclefeuille.h"

#include "storage/inifile.h"
#include "storage/pointeur.h"
#include "storage/verrou.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString natif(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}

} // namespace

bool travailAContenu(const QString& travail) {
    const QFileInfo info(travail);
    return info.exists() && info.size() > 0;
}

MiseDeCote metDeCote(const QString& travail) {
    MiseDeCote resultat;
    const QFileInfo info(travail);
    if (!info.exists())
        return resultat;
    if (info.size() == 0) {
        QFile::remove(travail);
        return resultat;
    }
    const QDir dossier = info.absoluteDir();
    // The first free name; the bound only keeps the loop finite.
    for (int n = 1; n < 100'000; ++n) {
        const QString cible = dossier.filePath(QStringLiteral("recuperation-%1.qvl").arg(n));
        if (QFileInfo::exists(cible))
            continue;
        QFile fichier(travail);
        if (fichier.rename(cible)) {
            resultat.fichier = cible;
            return resultat;
        }
        resultat.erreur =
            QCoreApplication::translate("cyclefeuille",
                                        "Impossible de renommer « %1 » en « %2 » : %3.")
                .arg(natif(info.absoluteFilePath()), natif(cible), fichier.errorString());
        return resultat;
    }
    resultat.erreur =
        QCoreApplication::translate(
            "cyclefeuille", "Aucun nom « recuperation-N.qvl » n'est libre dans le dossier « %1 ».")
            .arg(natif(dossier.absolutePath()));
    return resultat;
}

qint32 partiesDe(const QString& chemin) {
    const IniFile feuille(chemin);
    return feuille.litEntier(QStringLiteral("general"), QStringLiteral("parties"), 0);
}

Sauvegarde sauveFeuilleNeuve(const QString& travail, const QString& nom, const QString& pointeur,
                             const Ecrivain& ecrivain) {
    Sauvegarde r;
    const QString travailNatif = natif(QFileInfo(travail).absoluteFilePath());
    const auto echec = [&](const QString& message) {
        r.erreur = message;
        return r;
    };
    const QFileInfo infoNom(nom);
    const QString nomFichier = infoNom.fileName();
    QString raison;
    const auto cible = cibleDesLiens(nom, &raison);
    const bool memeQueTravail =
        cible && QFileInfo::exists(*cible) &&
        QFileInfo(*cible).canonicalFilePath() == QFileInfo(travail).canonicalFilePath();
    if (nomFichier == QFileInfo(pointeur).fileName() || nomFichier == fichierPointeur() ||
        nomFichier == QFileInfo(travail).fileName() || memeQueTravail || estFichierVerrou(nom) ||
        (cible && estFichierVerrou(*cible)))
        return echec(QCoreApplication::translate(
                         "cyclefeuille",
                         "« %1 » est un fichier de Quorvel lui-même (le fichier de travail, "
                         "« Quorvel.ini » ou un verrou) : choisissez un autre nom. Vos parties "
                         "sont toujours dans « %2 ».")
                         .arg(natif(nom), travailNatif));
    if (!cible)
        return echec(QCoreApplication::translate(
                         "cyclefeuille", "Impossible d'enregistrer la feuille sous « %1 » : %2. "
                                         "Vos parties sont toujours dans « %3 ».")
                         .arg(natif(nom), raison, travailNatif));
    // One writer per sheet: a sheet another window records into is not replaced.
    Verrou verrou;
    QString erreurVerrou;
    if (!verrou.prend(*cible, 0, &erreurVerrou) && verrou.tenuAilleurs())
        return echec(
            erreurVerrou + u' ' +
            QCoreApplication::translate("cyclefeuille", "Vos parties sont toujours dans « %1 ».")
                .arg(travailNatif));
    const FichierLu feuille = litFichierOrdinaire(travail);
    if (!feuille.existe || !feuille.erreur.isEmpty())
        return echec(feuille.erreur.isEmpty()
                         ? QCoreApplication::translate("cyclefeuille",
                                                       "Le fichier de travail « %1 » n'existe pas.")
                               .arg(travailNatif)
                         : feuille.erreur);
    struct stat info {};
    const bool existe = ::stat(QFile::encodeName(*cible).constData(), &info) == 0;
    if (existe && !S_ISREG(info.st_mode))
        return echec(QCoreApplication::translate(
                         "cyclefeuille", "« %1 » n'est pas un fichier ordinaire : la feuille ne "
                                         "peut pas le remplacer. Vos parties sont toujours "
                                         "dans « %2 ».")
                         .arg(natif(nom), travailNatif));
    // The old content is kept aside (a second name for the same data, or a
    // copy where the file system has no such names) until the new sheet is in
    // place; only then does it become the backup.
    const QString sauvegarde = *cible + QStringLiteral(".bak");
    QString copie;
    if (existe) {
        for (int n = 1; copie.isEmpty() && n < 1000; ++n) {
            const QString essai = *cible + QStringLiteral(".bak-%1").arg(n);
            struct stat libre {};
            if (::lstat(QFile::encodeName(essai).constData(), &libre) != 0)
                copie = essai;
        }
        bool gardee = !copie.isEmpty() && ::link(QFile::encodeName(*cible).constData(),
                                                 QFile::encodeName(copie).constData()) == 0;
        if (!gardee && !copie.isEmpty()) {
            const FichierLu ancien = litFichierOrdinaire(*cible);
            raison = ancien.erreur;
            gardee = ancien.erreur.isEmpty() && ecritAvec(ecrivain, copie, ancien.octets, &raison);
        }
        if (!gardee) {
            if (!copie.isEmpty())
                QFile::remove(copie);
            return echec(QCoreApplication::translate(
                             "cyclefeuille",
                             "Impossible de garder une copie de « %1 » avant de le remplacer : "
                             "%2. Rien n'a été modifié : « %1 » est intact et vos parties sont "
                             "toujours dans « %3 ».")
                             .arg(natif(*cible), raison, travailNatif));
        }
    }
    if (!ecritAvec(ecrivain, *cible, feuille.octets, &raison)) {
        if (!copie.isEmpty())
            QFile::remove(copie);
        return echec(QCoreApplication::translate(
                         "cyclefeuille",
                         "Impossible d'enregistrer la feuille dans « %1 » : %2. « %1 » n'a pas "
                         "été modifié ; vos parties sont toujours dans le fichier de travail "
                         "« %3 ».")
                         .arg(natif(*cible), raison, travailNatif));
    }
    r.ok = true;
    QStringList avertissements;
    if (!copie.isEmpty() && ::rename(QFile::encodeName(copie).constData(),
                                     QFile::encodeName(sauvegarde).constData()) != 0)
        avertissements << QCoreApplication::translate(
                              "cyclefeuille",
                              "La feuille est enregistrée dans « %1 », mais son ancien contenu n'a "
                              "pas pu devenir « %2 » (%3) : il est dans « %4 ».")
                              .arg(natif(*cible), natif(sauvegarde),
                                   QString::fromLocal8Bit(std::strerror(errno)), natif(copie));
    if (QFile fichierTravail(travail); !fichierTravail.remove())
        avertissements << QCoreApplication::translate(
                              "cyclefeuille", "Le fichier de travail « %1 » n'a pas pu être "
                                              "supprimé (%2) ; la feuille est dans « %3 ».")
                              .arg(travailNatif, fichierTravail.errorString(), natif(*cible));
    QString erreurPointeur;
    if (!ecritPointeur(QFileInfo(nom).absoluteFilePath(), &erreurPointeur, pointeur))
        avertissements << erreurPointeur;
    r.avertissement = avertissements.join(u' ');
    return r;
}
