#include "cli/commandes.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

const char* const aide = "Usage : quorvel-cli COMMANDE [OPTIONS]\n"
                         "\n"
                         "Commandes :\n"
                         "  score     le score d'une partie (--joueurs, --contrat, --points, ...)\n"
                         "  report    FICHIER N : le détail de la partie N\n"
                         "  stats     FICHIER : le tableau des statistiques\n"
                         "  export    FICHIER [-o SORTIE] : l'export CSV\n"
                         "  annule    FICHIER N : annule ou récupère la partie N (les totaux\n"
                         "            des parties suivantes sont recalculés)\n"
                         "  record    FICHIER ... : enregistre une partie\n"
                         "  corrige   FICHIER N ... : corrige la partie N\n"
                         "  renomme   FICHIER ANCIEN NOUVEAU : renomme un joueur partout\n"
                         "  --version le numéro de version\n"
                         "\n"
                         "quorvel-cli COMMANDE --help donne les options de chaque commande.\n";

struct Commande {
    const char* nom;
    int (*executer)(const QStringList&, Sortie&);
};

const Commande commandes[] = {
    {"score", commandeScore},     {"report", commandeReport},   {"stats", commandeStats},
    {"export", commandeExport},   {"annule", commandeAnnule},   {"record", commandeRecord},
    {"corrige", commandeCorrige}, {"renomme", commandeRenomme},
};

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
    QStringList arguments = QCoreApplication::arguments().mid(1);
    Sortie sortie;
    int code = 2;
    if (arguments.isEmpty()) {
        sortie.err += aide;
    } else if (arguments.first() == QLatin1String("--help") ||
               arguments.first() == QLatin1String("-h")) {
        sortie.out += aide;
        code = 0;
    } else if (arguments.first() == QLatin1String("--version")) {
        sortie.ligne(QStringLiteral("quorvel-cli ") + QCoreApplication::applicationVersion());
        code = 0;
    } else {
        const QString nom = arguments.takeFirst();
        const auto it =
            std::find_if(std::begin(commandes), std::end(commandes),
                         [&](const Commande& c) { return nom == QLatin1String(c.nom); });
        if (it == std::end(commandes))
            code = sortie.usage(QStringLiteral("commande inconnue : « %1 »").arg(nom));
        else
            code = it->executer(arguments, sortie);
    }
    if (!ecritTout(sortie.out, stdout)) {
        const int e = errno != 0 ? errno : EIO;
        sortie.fichier(QStringLiteral("impossible d'écrire sur la sortie standard : %1.")
                           .arg(QString::fromLocal8Bit(std::strerror(e))));
        code = 1;
    }
    ecritTout(sortie.err, stderr);
    return code;
}
