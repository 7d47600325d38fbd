#include "storage/cyclefeuille.h"

#include "storage/inifile.h"
#include "storage/pointeur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

Sauvegarde sauveFeuilleNeuve(const QString& travail, const QString& nom, const QString& pointeur) {
    Sauvegarde resultat;
    const QFileInfo infoNom(nom);
    if (infoNom.exists() && infoNom.canonicalFilePath() == QFileInfo(travail).canonicalFilePath()) {
        resultat.erreur = QCoreApplication::translate("cyclefeuille",
                                                      "« %1 » est le fichier de travail lui-même.")
                              .arg(natif(nom));
        return resultat;
    }
    const QString sauvegarde = nom + QStringLiteral(".bak");
    bool sauvegardeFaite = false;
    if (infoNom.exists()) {
        if (QFileInfo::exists(sauvegarde)) {
            QFile ancienne(sauvegarde);
            if (!ancienne.remove()) {
                resultat.erreur =
                    QCoreApplication::translate(
                        "cyclefeuille", "Impossible de supprimer l'ancienne copie « %1 » : %2.")
                        .arg(natif(sauvegarde), ancienne.errorString());
                return resultat;
            }
        }
        QFile existant(nom);
        if (!existant.rename(sauvegarde)) {
            resultat.erreur = QCoreApplication::translate(
                                  "cyclefeuille", "Impossible de renommer « %1 » en « %2 » : %3.")
                                  .arg(natif(nom), natif(sauvegarde), existant.errorString());
            return resultat;
        }
        sauvegardeFaite = true;
    }
    QFile fichierTravail(travail);
    if (!fichierTravail.rename(nom)) {
        resultat.erreur = QCoreApplication::translate(
                              "cyclefeuille", "Impossible de renommer « %1 » en « %2 » : %3.")
                              .arg(natif(QFileInfo(travail).absoluteFilePath()), natif(nom),
                                   fichierTravail.errorString());
        // The file that was there comes back under its own name.
        if (sauvegardeFaite)
            QFile::rename(sauvegarde, nom);
        return resultat;
    }
    resultat.ok = true;
    QString erreurPointeur;
    if (!ecritPointeur(QFileInfo(nom).absoluteFilePath(), &erreurPointeur, pointeur))
        resultat.avertissement = erreurPointeur;
    return resultat;
}
