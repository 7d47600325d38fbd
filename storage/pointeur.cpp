#include "storage/pointeur.h"

#include "core/etat.h"
#include "storage/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString fichierPointeur() {
    return QStringLiteral("Quorvel.ini");
}

std::optional<QString> litPointeur(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first line counts, and only its first 255 bytes.
    QByteArray ligne = f.readLine(4096);
    while (ligne.endsWith('\n') || ligne.endsWith('\r'))
        ligne.chop(1);
    if (const qsizetype cr = ligne.indexOf('\r'); cr >= 0)
        ligne.truncate(cr);
    return coupeNom(QString::fromUtf8(ligne));
}

bool ecritPointeur(const QString& cheminFeuille, QString* erreur, const QString& chemin) {
    const QString ligne = coupeNom(cheminFeuille).remove(u'\r').remove(u'\n');
    QString raison;
    if (IniFile::ecritAtomique(chemin, ligne.toUtf8() + "\r\n", &raison))
        return true;
    if (erreur)
        *erreur = QCoreApplication::translate("IniFile",
                                              "Impossible d'écrire le fichier « %1 » : %2. "
                                              "Le prochain démarrage ne proposera pas ce fichier.")
                      .arg(QDir::toNativeSeparators(chemin), raison);
    return false;
}
