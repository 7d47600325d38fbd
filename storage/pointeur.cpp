#include "storage/pointeur.h"

#include "storage/ecritureatomique.h"
#include "storage/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString fichierPointeur() {
    return QStringLiteral("Quorvel.ini");
}

std::optional<QString> litPointeur(const QString& chemin, QString* erreur) {
    // A path is a few kilobytes at most; anything longer is no pointer file.
    FichierLu f = litFichierOrdinaire(chemin, 64 * 1024);
    if (!f.erreur.isEmpty() && erreur)
        *erreur = f.erreur;
    if (!f.existe || !f.erreur.isEmpty())
        return std::nullopt;
    // Only the first line counts, all of it.
    QByteArray ligne = f.octets;
    if (const qsizetype fin = ligne.indexOf('\n'); fin >= 0)
        ligne.truncate(fin);
    if (const qsizetype cr = ligne.indexOf('\r'); cr >= 0)
        ligne.truncate(cr);
    return QString::fromUtf8(ligne);
}

bool ecritPointeur(const QString& cheminFeuille, QString* erreur, const QString& chemin) {
    QString ligne = cheminFeuille;
    ligne.remove(u'\r').remove(u'\n');
    QString raison;
    if (ecritAtomique(chemin, ligne.toUtf8() + "\r\n", &raison))
        return true;
    if (erreur)
        *erreur = QCoreApplication::translate("IniFile",
                                              "Impossible d'écrire le fichier « %1 » : %2. "
                                              "Le prochain démarrage ne proposera pas ce fichier.")
                      .arg(QDir::toNativeSeparators(chemin), raison);
    return false;
}
