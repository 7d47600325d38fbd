#include "bench/mesureprocessus.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Passe {
    double secondes = 0;
    long memoireKo = 0;
    double secondesProcesseur = 0;
};

double secondes(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

std::string texteErreur(int e) {
    return std::strerror(e);
}

// One run: fork, exec, wait4. A pipe closed by the exec tells a program that
// could not start from one that ran and failed.
std::optional<Passe> lance(const std::vector<std::string>& commande, std::string& erreur) {
    std::vector<char*> argv;
    for (const std::string& a : commande)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        erreur = "cannot create a pipe: " + texteErreur(errno);
        return std::nullopt;
    }
    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        erreur = "cannot start a process: " + texteErreur(errno);
        ::close(tube[0]);
        ::close(tube[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nul >= 0)
            ::dup2(nul, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        const int e = errno;
        [[maybe_unused]] const ssize_t n = ::write(tube[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(tube[1]);
    int statut = 0;
    struct rusage usage {};
    pid_t fini;
    do
        fini = ::wait4(pid, &statut, 0, &usage);
    while (fini < 0 && errno == EINTR);
    const auto fin = std::chrono::steady_clock::now();
    int e = 0;
    const bool pasLance = ::read(tube[0], &e, sizeof e) == ssize_t(sizeof e);
    ::close(tube[0]);
    if (fini < 0) {
        erreur = "cannot wait for " + commande[0] + ": " + texteErreur(errno);
        return std::nullopt;
    }
    if (pasLance) {
        erreur = "cannot run " + commande[0] + ": " + texteErreur(e);
        return std::nullopt;
    }
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        std::string ligne;
        for (const std::string& a : commande)
            ligne += (ligne.empty() ? "" : " ") + a;
        erreur =
            "\"" + ligne + "\" " +
            (WIFSIGNALED(statut) ? "was killed by signal " + std::to_string(WTERMSIG(statut))
                                 : "ended with status " + std::to_string(WEXITSTATUS(statut))) +
            " (its message, if any, is above)";
        return std::nullopt;
    }
    return Passe{std::chrono::duration<double>(fin - debut).count(), usage.ru_maxrss,
                 secondes(usage.ru_utime) + secondes(usage.ru_stime)};
}

} // namespace

std::optional<Mesure> mesureCommande(const std::vector<std::string>& commande, int fois,
                                     std::string& erreur) {
    const auto m = mesureEnAlternance({commande}, fois, erreur);
    if (!m)
        return std::nullopt;
    return m->front();
}

std::optional<std::vector<Mesure>>
mesureEnAlternance(const std::vector<std::vector<std::string>>& commandes, int fois,
                   std::string& erreur) {
    if (commandes.empty() || fois < 1 ||
        std::any_of(commandes.begin(), commandes.end(), [](const auto& c) { return c.empty(); })) {
        erreur = "nothing to measure";
        return std::nullopt;
    }
    for (const auto& commande : commandes)
        if (!lance(commande, erreur))
            return std::nullopt;
    std::vector<std::optional<Mesure>> m(commandes.size());
    for (int i = 0; i < fois; ++i)
        for (std::size_t k = 0; k < commandes.size(); ++k) {
            const auto p = lance(commandes[k], erreur);
            if (!p)
                return std::nullopt;
            if (!m[k])
                m[k] = Mesure{p->secondes, p->memoireKo, p->secondesProcesseur};
            m[k]->secondes = std::min(m[k]->secondes, p->secondes);
            m[k]->memoireKo = std::max(m[k]->memoireKo, p->memoireKo);
            m[k]->secondesProcesseur = std::min(m[k]->secondesProcesseur, p->secondesProcesseur);
        }
    std::vector<Mesure> r;
    for (const auto& x : m)
        r.push_back(*x);
    return r;
}

std::string trouveProgramme(const std::string& nom) {
    const char* const variable = std::getenv("PATH");
    const std::string_view chemins = variable != nullptr ? variable : "/usr/bin:/bin";
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = std::min(chemins.find(':', debut), chemins.size());
        // An empty entry stands for the current folder.
        std::string chemin(fin > debut ? chemins.substr(debut, fin - debut) : ".");
        chemin.push_back('/');
        chemin.append(nom);
        if (::access(chemin.c_str(), X_OK) == 0)
            return chemin;
        if (fin == chemins.size())
            return {};
        debut = fin + 1;
    }
}
