#include "core/donneur.h"

#include "core/noms.h"

#include <algorithm>

namespace {

int enJeu(const EtatFeuille& etat) {
    return std::min(etat.Nombre + etat.Morts, NbSlots);
}

} // namespace

int donneurSuivant(int donneur, int enJeu) {
    if (enJeu < 1 || donneur < 1 || donneur >= enJeu)
        return 1;
    return donneur + 1;
}

int slotDuDonneur(const EtatFeuille& etat, const QString& nom) {
    if (nom.isEmpty())
        return 0;
    for (int k = 1; k <= enJeu(etat); ++k)
        if (memeNom(etat.Joueur[static_cast<std::size_t>(k)].Noms, nom))
            return k;
    return 0;
}

int donneurApres(const EtatFeuille& etat, const QString& dernier) {
    return donneurSuivant(slotDuDonneur(etat, dernier), enJeu(etat));
}
