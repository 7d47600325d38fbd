#include "cli/commandes.h"
#include "cli/execution.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Writes all of `octets` to a standard stream; false with errno set.
bool ecritTout(const QByteArray& octets, std::FILE* flux) {
    errno = 0;
    const size_t n = std::fwrite(octets.constData(), 1, size_t(octets.size()), flux);
    return n == size_t(octets.size()) && std::fflush(flux) == 0 && !std::ferror(flux);
}

} // namespace

int main(int argc, char* argv[]) {
    // A closed pipe or a file-size limit makes a write fail with its reason,
    // reported below, instead of killing the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    Sortie sortie;
    int code = executeCli(QCoreApplication::arguments().mid(1), sortie);
    if (!ecritTout(sortie.out, stdout)) {
        const int e = errno != 0 ? errno : EIO;
        sortie.fichier(QStringLiteral("impossible d'écrire sur la sortie standard : %1.")
                           .arg(QString::fromLocal8Bit(std::strerror(e))));
        code = 1;
    }
    ecritTout(sortie.err, stderr);
    return code;
}
