#include "storage/verrou.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString fichierVerrou(const QString& feuille) {
    const QFileInfo info(feuille);
    // The target of a link, so that the link and the file share one lock; a
    // file not made yet, in its folder's real path, so that its lock stays
    // the same once it exists.
    QString cible = info.exists() ? info.canonicalFilePath() : QString();
    if (cible.isEmpty()) {
        const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
        cible = dossier.isEmpty() ? info.absoluteFilePath()
                                  : QString(dossier + QLatin1Char('/') + info.fileName());
    }
    return cible + QStringLiteral(".lock");
}

bool estFichierVerrou(const QString& chemin) {
    return chemin.endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive);
}

Verrou::Verrou() = default;

Verrou::~Verrou() {
    relache();
}

bool Verrou::tient() const {
    return verrou_ != nullptr && verrou_->isLocked();
}

void Verrou::echange(Verrou& autre) noexcept {
    std::swap(verrou_, autre.verrou_);
    std::swap(feuille_, autre.feuille_);
}

void Verrou::relache() {
    if (verrou_ != nullptr)
        verrou_->unlock();
    verrou_.reset();
    feuille_.clear();
}

bool Verrou::prend(const QString& feuille, int attenteMs, QString* erreur) {
    const QString fichier = fichierVerrou(feuille);
    tenuAilleurs_ = false;
    if (tient() && verrou_->fileName() == fichier)
        return true;
    auto verrou = std::make_unique<QLockFile>(fichier);
    // A window holds its sheet for a whole evening: only a lock whose process
    // has died is stale, never one that is merely old.
    verrou->setStaleLockTime(0);
    if (verrou->tryLock(std::max(attenteMs, 0))) {
        relache();
        verrou_ = std::move(verrou);
        feuille_ = feuille;
        return true;
    }
    tenuAilleurs_ = verrou->error() == QLockFile::LockFailedError;
    if (erreur != nullptr) {
        const QString nom = QDir::toNativeSeparators(feuille);
        switch (verrou->error()) {
        case QLockFile::LockFailedError:
            *erreur = QCoreApplication::translate(
                          "Verrou", "La feuille « %1 » est ouverte dans une autre fenêtre de "
                                    "Quorvel ou en cours de mise à jour par quorvel-cli.")
                          .arg(nom);
            break;
        case QLockFile::PermissionError:
            *erreur = QCoreApplication::translate("Verrou",
                                                  "Le verrou « %1 » de la feuille « %2 » ne peut "
                                                  "pas être créé : permission refusée.")
                          .arg(QDir::toNativeSeparators(fichier), nom);
            break;
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            *erreur = QCoreApplication::translate(
                          "Verrou", "Le verrou « %1 » de la feuille « %2 » ne peut pas être créé.")
                          .arg(QDir::toNativeSeparators(fichier), nom);
            break;
        }
    }
    return false;
}

bool prendVerrou(Verrou& verrou, const QString& feuille, int attenteMs, QString* erreur) {
    return verrou.prend(feuille, attenteMs, erreur);
}
