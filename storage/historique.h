#pragma once

// The changes a window made to its sheet, to undo and redo them. Each step
// keeps what was done and the file's exact bytes before and after it, so
// undoing puts back, in one atomic write, the very file the change replaced.
// A step is undone or redone only while the file on disk is the one the step
// left (or found): a sheet changed by another program is never written over.

#include "storage/ecritureatomique.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A file as it is on disk: absent, or its bytes.
struct ContenuFichier {
    bool existe = false;
    QByteArray octets;

    bool operator==(const ContenuFichier&) const = default;
};

// The file's exact bytes now; nothing, with the reason, when it is there but
// cannot be read as a sheet (see litFichierOrdinaire).
std::optional<ContenuFichier> contenuDe(const QString& chemin, QString* erreur = nullptr);

class Historique final {
public:
    // The steps keep at most this many bytes together (a step shares the bytes
    // its predecessor left); beyond, the oldest steps are forgotten.
    static constexpr qint64 octetsMaxDefaut = 256LL * 1024 * 1024;
    explicit Historique(qint64 octetsMax = octetsMaxDefaut) : octetsMax_(octetsMax) {}

    // A change just written into `chemin`: what was done ("la correction de la
    // partie n°3"), the file before and after it. The steps undone so far are
    // forgotten; a change to another sheet than the previous steps' starts
    // the history again.
    void note(const QString& libelle, const QString& chemin, ContenuFichier avant,
              ContenuFichier apres);
    // Forgets every step (another sheet is shown).
    void vide();

    bool peutDefaire() const { return courant_ > 0; }
    bool peutRefaire() const { return courant_ < pas_.size(); }
    // What the next undo or redo would take back or do again; empty when none.
    QString aDefaire() const;
    QString aRefaire() const;
    // The sheet the steps were made in; empty when there are none.
    const QString& feuille() const { return feuille_; }
    std::size_t nombrePas() const { return pas_.size(); }

    struct Resultat {
        bool ok = false;
        QString libelle; // the step undone or redone
        // Why nothing was written: names the sheet and says what to do.
        QString erreur;
        // The file was not the one the step left: another program changed it.
        bool fichierChange = false;
    };
    // Writes back the file as it was before the last step (removes it when it
    // did not exist), when the file is still what that step left; otherwise
    // writes nothing. `ecrivain` puts the bytes on disk (ecritAtomique when empty).
    Resultat defait(const Ecrivain& ecrivain = {});
    // Writes again the file the next undone step left, when the file is still
    // what undoing it left.
    Resultat refait(const Ecrivain& ecrivain = {});

private:
    struct Pas {
        QString libelle;
        ContenuFichier avant;
        ContenuFichier apres;
    };
    Resultat remplace(const Pas& pas, const ContenuFichier& attendu, const ContenuFichier& voulu,
                      const Ecrivain& ecrivain) const;
    void tientLeBudget();

    qint64 octetsMax_;
    QString feuille_;
    std::vector<Pas> pas_;
    std::size_t courant_ = 0; // steps applied: pas_[0 .. courant_) are on disk
};
