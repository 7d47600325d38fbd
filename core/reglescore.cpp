#include "core/reglescore.h"

#include <algorithm>
#include <limits>

namespace {

qint32 ajoute(qint32 total, qint64 delta) {
    const qint64 v = std::clamp<qint64>(qint64(total) + delta, std::numeric_limits<qint32>::min(),
                                        std::numeric_limits<qint32>::max());
    return static_cast<qint32>(v);
}

} // namespace

void RegleScore(EtatFeuille& etat, const TUnScore& roles, qint32 leScore) {
    const int enJeu = std::min<int>(etat.Nombre + etat.Morts, NbSlots);
    const bool partenaire = roles.Appele != 0 && roles.Appele != roles.Preneur;
    int defenseurs = 0;
    for (int n = 1; n <= enJeu; ++n) {
        if (n == roles.Mort1 || n == roles.Mort2 || n == roles.Preneur || n == roles.Appele)
            continue;
        etat.Joueur[n].Total = ajoute(etat.Joueur[n].Total, -qint64(leScore));
        ++defenseurs;
    }
    if (partenaire && roles.Appele <= enJeu)
        etat.Joueur[roles.Appele].Total = ajoute(etat.Joueur[roles.Appele].Total, leScore);
    if (roles.Preneur >= 1 && roles.Preneur <= enJeu) {
        const qint64 part = qint64(defenseurs - (partenaire ? 1 : 0)) * leScore;
        etat.Joueur[roles.Preneur].Total = ajoute(etat.Joueur[roles.Preneur].Total, part);
    }
}
