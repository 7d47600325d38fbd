#include "storage/historique.h"

#include "storage/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

qint64 taille(const ContenuFichier& c) {
    return c.octets.size();
}

} // namespace

std::optional<ContenuFichier> contenuDe(const QString& chemin, QString* erreur) {
    FichierLu lu = litFichierOrdinaire(chemin);
    if (!lu.erreur.isEmpty()) {
        if (erreur)
            *erreur = lu.erreur;
        return std::nullopt;
    }
    return ContenuFichier{lu.existe, std::move(lu.octets)};
}

void Historique::note(const QString& libelle, const QString& chemin, ContenuFichier avant,
                      ContenuFichier apres) {
    if (chemin != feuille_) {
        vide();
        feuille_ = chemin;
    }
    pas_.erase(pas_.begin() + static_cast<std::ptrdiff_t>(courant_), pas_.end());
    // Steps usually follow one another: the bytes one left are those the next
    // found, kept once.
    if (!pas_.empty() && pas_.back().apres == avant)
        avant = pas_.back().apres;
    pas_.push_back(Pas{libelle, std::move(avant), std::move(apres)});
    courant_ = pas_.size();
    tientLeBudget();
}

void Historique::tientLeBudget() {
    const auto total = [this] {
        qint64 octets = 0;
        for (std::size_t i = 0; i < pas_.size(); ++i) {
            const bool partage =
                i > 0 && pas_[i].avant.octets.constData() == pas_[i - 1].apres.octets.constData();
            octets += taille(pas_[i].apres) + (partage ? 0 : taille(pas_[i].avant));
        }
        return octets;
    };
    // The newest step is always kept, however large.
    while (pas_.size() > 1 && total() > octetsMax_) {
        pas_.erase(pas_.begin());
        if (courant_ > 0)
            --courant_;
    }
}

void Historique::vide() {
    pas_.clear();
    courant_ = 0;
    feuille_.clear();
}

QString Historique::aDefaire() const {
    return peutDefaire() ? pas_[courant_ - 1].libelle : QString();
}

QString Historique::aRefaire() const {
    return peutRefaire() ? pas_[courant_].libelle : QString();
}

Historique::Resultat Historique::defait(const Ecrivain& ecrivain) {
    if (!peutDefaire())
        return {};
    const Pas& pas = pas_[courant_ - 1];
    Resultat r = remplace(pas, pas.apres, pas.avant, ecrivain);
    if (r.fichierChange)
        r.erreur = QCoreApplication::translate(
                       "Historique",
                       "Rien n'a été défait : un autre programme a changé la feuille « %1 » après "
                       "%2. Rien n'a été écrit ; pour revenir en arrière, corrigez ou annulez les "
                       "parties une à une.")
                       .arg(QDir::toNativeSeparators(feuille_), pas.libelle);
    if (r.ok)
        --courant_;
    return r;
}

Historique::Resultat Historique::refait(const Ecrivain& ecrivain) {
    if (!peutRefaire())
        return {};
    const Pas& pas = pas_[courant_];
    Resultat r = remplace(pas, pas.avant, pas.apres, ecrivain);
    if (r.fichierChange)
        r.erreur =
            QCoreApplication::translate(
                "Historique",
                "Rien n'a été refait : un autre programme a changé la feuille « %1 » "
                "depuis que vous avez défait %2. Rien n'a été écrit ; refaites la modification "
                "à la main si vous la voulez toujours.")
                .arg(QDir::toNativeSeparators(feuille_), pas.libelle);
    if (r.ok)
        ++courant_;
    return r;
}

Historique::Resultat Historique::remplace(const Pas& pas, const ContenuFichier& attendu,
                                          const ContenuFichier& voulu,
                                          const Ecrivain& ecrivain) const {
    Resultat r;
    r.libelle = pas.libelle;
    QString erreur;
    const std::optional<ContenuFichier> maintenant = contenuDe(feuille_, &erreur);
    if (!maintenant) {
        r.erreur = erreur + QLatin1Char(' ') +
                   QCoreApplication::translate("Historique", "Rien n'a été écrit.");
        return r;
    }
    if (*maintenant != attendu) {
        r.fichierChange = true;
        return r;
    }
    const QString natif = QDir::toNativeSeparators(feuille_);
    QString raison;
    if (voulu.existe) {
        if (!ecritAvec(ecrivain, feuille_, voulu.octets, &raison)) {
            r.erreur = QCoreApplication::translate(
                           "IniFile", "Impossible d'écrire le fichier « %1 » : %2. Le fichier n'a "
                                      "pas été modifié ; vérifiez le dossier, les droits "
                                      "d'écriture et la place libre sur le disque.")
                           .arg(natif, raison);
            return r;
        }
    } else {
        // The sheet did not exist before its first game: it goes again, and a
        // link to it stays.
        const std::optional<QString> cible = cibleDesLiens(feuille_, &raison);
        QFile fichier(cible.value_or(feuille_));
        if (!cible || !fichier.remove()) {
            r.erreur = QCoreApplication::translate(
                           "Historique",
                           "Impossible de supprimer le fichier « %1 » : %2. Le fichier n'a pas été "
                           "modifié ; vérifiez les droits d'écriture du dossier.")
                           .arg(natif, cible ? fichier.errorString() : raison);
            return r;
        }
    }
    r.ok = true;
    return r;
}
