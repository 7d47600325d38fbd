#include "storage/empreinte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

Empreinte empreinteDe(const QString& chemin) {
    Empreinte e;
    struct stat etat {};
    const QByteArray nom = QFile::encodeName(chemin);
    if (chemin.isEmpty() || ::stat(nom.constData(), &etat) != 0)
        return e;
    e.existe = true;
    e.peripherique = static_cast<quint64>(etat.st_dev);
    e.inode = static_cast<quint64>(etat.st_ino);
    e.taille = static_cast<qint64>(etat.st_size);
    e.modifieeNs = static_cast<qint64>(etat.st_mtim.tv_sec) * 1'000'000'000 + etat.st_mtim.tv_nsec;
    e.changeeNs = static_cast<qint64>(etat.st_ctim.tv_sec) * 1'000'000'000 + etat.st_ctim.tv_nsec;
    return e;
}

Changement changement(const Empreinte& vue, const Empreinte& maintenant) {
    if (vue == maintenant)
        return Changement::Aucun;
    if (!maintenant.existe)
        return Changement::Supprime;
    if (!vue.existe)
        return Changement::Apparu;
    if (vue.peripherique != maintenant.peripherique || vue.inode != maintenant.inode)
        return Changement::Remplace;
    return Changement::Modifie;
}

QString texteChangement(Changement c, const QString& chemin) {
    const QString nom = QDir::toNativeSeparators(chemin);
    switch (c) {
    case Changement::Aucun:
        break;
    case Changement::Modifie:
        return QCoreApplication::translate(
                   "Empreinte", "La feuille « %1 » a été modifiée par un autre programme.")
            .arg(nom);
    case Changement::Remplace:
        return QCoreApplication::translate(
                   "Empreinte", "La feuille « %1 » a été remplacée par un autre fichier.")
            .arg(nom);
    case Changement::Supprime:
        return QCoreApplication::translate(
                   "Empreinte",
                   "La feuille « %1 » a été supprimée ou déplacée par un autre programme.")
            .arg(nom);
    case Changement::Apparu:
        return QCoreApplication::translate("Empreinte",
                                           "Un autre programme a créé le fichier « %1 ».")
            .arg(nom);
    }
    return {};
}
