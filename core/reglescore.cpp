#include "core/reglescore.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct Partage {
    std::array<qint64, NbSlots + 1> changements{}; // slots 1..7
    int defenseurs = 0;
};

Partage partage(const EtatFeuille& etat, const TUnScore& roles, qint64 leScore) {
    Partage p;
    const int enJeu = std::min<int>(etat.Nombre + etat.Morts, NbSlots);
    const bool partenaire = roles.Appele != 0 && roles.Appele != roles.Preneur;
    for (int n = 1; n <= enJeu; ++n) {
        if (n == roles.Mort1 || n == roles.Mort2 || n == roles.Preneur || n == roles.Appele)
            continue;
        p.changements[size_t(n)] = -leScore;
        ++p.defenseurs;
    }
    if (partenaire && roles.Appele <= enJeu)
        p.changements[roles.Appele] += leScore;
    if (roles.Preneur >= 1 && roles.Preneur <= enJeu)
        p.changements[roles.Preneur] += qint64(p.defenseurs - (partenaire ? 1 : 0)) * leScore;
    return p;
}

} // namespace

bool RegleScore(EtatFeuille& etat, const TUnScore& roles, qint64 leScore) {
    // A score unit is at most a few hundred million: the products stay far
    // inside 64 bits.
    const Partage p = partage(etat, roles, leScore);
    std::array<qint64, NbSlots + 1> totaux{};
    for (int k = 1; k <= NbSlots; ++k) {
        totaux[size_t(k)] = etat.Joueur[size_t(k)].Total + p.changements[size_t(k)];
        if (totaux[size_t(k)] < std::numeric_limits<qint32>::min() ||
            totaux[size_t(k)] > std::numeric_limits<qint32>::max())
            return false;
    }
    for (int k = 1; k <= NbSlots; ++k)
        etat.Joueur[size_t(k)].Total = static_cast<qint32>(totaux[size_t(k)]);
    return true;
}

qint64 partAttaque(const EtatFeuille& etat, const TUnScore& roles, qint64 leScore) {
    return partage(etat, roles, leScore).defenseurs * leScore;
}
