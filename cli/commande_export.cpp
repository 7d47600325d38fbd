#include "cli/commun.h"

#include "storage/exportcsv.h"
#include "storage/inifile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's view of a path (links followed); nothing when it does not exist.
std::optional<struct stat> infoDe(const QString& chemin) {
    struct stat info {};
    if (::stat(QFile::encodeName(chemin).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// A device, a FIFO or the standard output (/dev/stdout, /proc/self/fd/1) is
// written into, never replaced by a regular file: appended to, so a regular
// file behind /dev/stdout keeps what the shell put there.
bool ecritDans(const QString& chemin, const QByteArray& octets, QString& raison) {
    const int fd =
        ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        raison = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t k = ::write(fd, octets.constData() + ecrits, size_t(octets.size() - ecrits));
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            raison = QString::fromLocal8Bit(std::strerror(k < 0 ? errno : ENOSPC));
            ::close(fd);
            return false;
        }
        ecrits += k;
    }
    if (::close(fd) != 0) {
        raison = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool sousDevOuProc(const QString& chemin) {
    const QString absolu = QDir::cleanPath(QDir::current().absoluteFilePath(chemin));
    return absolu.startsWith(QLatin1String("/dev/")) || absolu.startsWith(QLatin1String("/proc/"));
}

} // namespace

int commandeExport(const QStringList& arguments, Sortie& sortie) {
    // "-o SORTIE" is a short flag: take it out before the common parser.
    QStringList reste;
    QString destination = fichierExport();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-o")) {
            if (i + 1 >= arguments.size())
                return sortie.usage(QStringLiteral("l'option -o demande une valeur"));
            destination = arguments[++i];
        } else {
            reste << arguments[i];
        }
    }
    int code = 0;
    const auto o =
        analyse(reste, {}, 1, QStringLiteral("Usage : quorvel-cli export FICHIER [-o SORTIE]\n"),
                sortie, code);
    if (!o)
        return code;
    const QString chemin = o->positionnels[0];
    // One reading of the sheet serves the check and the export.
    const auto feuille = ouvreFeuille(chemin, Acces::Lecture, sortie, code);
    if (!feuille)
        return code;
    const IniFile& ini = feuille->texte();
    if (destination == QLatin1String("-")) {
        sortie.out += texteExport(ini);
        return 0;
    }
    const auto cible = infoDe(destination);
    if (cible) {
        // The export never takes the sheet's place, by any name.
        if (const auto source = infoDe(chemin);
            source && source->st_dev == cible->st_dev && source->st_ino == cible->st_ino)
            return sortie.usage(QStringLiteral("« %1 » est la feuille elle-même : choisissez un "
                                               "autre fichier pour l'export.")
                                    .arg(QDir::toNativeSeparators(destination)));
        if (!S_ISREG(cible->st_mode) || sousDevOuProc(destination)) {
            if (S_ISDIR(cible->st_mode))
                return sortie.fichier(
                    QStringLiteral("impossible d'écrire l'export « %1 » : c'est un dossier.")
                        .arg(QDir::toNativeSeparators(destination)));
            QString raison;
            if (!ecritDans(destination, texteExport(ini), raison))
                return sortie.fichier(QStringLiteral("impossible d'écrire l'export « %1 » : %2.")
                                          .arg(QDir::toNativeSeparators(destination), raison));
            return 0;
        }
    }
    QString erreur;
    if (!ExportDonnees(ini, destination, &erreur))
        return sortie.fichier(erreur);
    return 0;
}
