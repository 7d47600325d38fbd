#include "storage/ecritureatomique.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString raisonSysteme(int erreur) {
    return QString::fromLocal8Bit(std::strerror(erreur));
}

QString messageEcriture(const QString& chemin, const QString& raison) {
    return QCoreApplication::translate(
               "IniFile",
               "Impossible d'écrire le fichier « %1 » : %2. Le fichier n'a pas été modifié ; "
               "vérifiez le dossier, les droits d'écriture et la place libre sur le disque.")
        .arg(QDir::toNativeSeparators(chemin), raison);
}

std::optional<QString> cibleDesLiens(const QString& chemin, QString* raison) {
    // A link is followed to the file it names, so the link itself stays; a
    // link to nothing leads to the file a write makes.
    QString courant = chemin;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat info {};
        if (::lstat(QFile::encodeName(courant).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return courant;
        const QString cible = QFileInfo(courant).symLinkTarget();
        if (cible.isEmpty())
            break;
        courant = cible;
    }
    if (raison)
        *raison = raisonSysteme(ELOOP);
    return std::nullopt;
}

bool ecritAtomique(const QString& chemin, const QByteArray& octets, QString* raison) {
    const auto cible = cibleDesLiens(chemin, raison);
    if (!cible)
        return false;
    // A folder, a device or a FIFO is never replaced by a regular file.
    struct stat info {};
    if (::stat(QFile::encodeName(*cible).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (raison)
            *raison = QCoreApplication::translate("IniFile", "ce n'est pas un fichier ordinaire");
        return false;
    }
    QSaveFile f(*cible);
    // The reason is the errno of the step that failed, read right after it
    // (a step that succeeds may leave an old one): the system's words, in the
    // system's language, whatever catalogue Qt has loaded. A refusal of Qt's
    // own, with no errno, keeps Qt's words.
    const auto echec = [&](int e) {
        if (raison)
            *raison = e != 0                              ? raisonSysteme(e)
                      : f.error() != QFileDevice::NoError ? f.errorString()
                                                          : raisonSysteme(EIO);
        f.cancelWriting();
        return false;
    };
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return echec(errno);
    // Unbuffered: commit() does not see a failed flush of the write buffer (a
    // full disk) and would rename a truncated file over the target.
    errno = 0;
    if (f.write(octets) != octets.size())
        return echec(errno);
    errno = 0;
    if (!f.commit())
        return echec(errno);
    return true;
}

bool ecritAvec(const Ecrivain& ecrivain, const QString& chemin, const QByteArray& octets,
               QString* raison) {
    return ecrivain ? ecrivain(chemin, octets, raison) : ecritAtomique(chemin, octets, raison);
}
