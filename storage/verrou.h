#pragma once

// One writer per sheet: a lock file beside the sheet (or beside the working
// file of a new sheet), held by the window for as long as it records into that
// file and by one quorvel-cli writing command for the length of its update. A
// lock left by a process that died is taken over.

#include <QString>
#include <memory>

class QLockFile;

// The lock file of a sheet: its path followed by ".lock", beside the file the
// path leads to (a link's target), so that every path to one sheet shares it.
QString fichierVerrou(const QString& feuille);

// Whether a path names a lock file (a sheet is never saved under such a name).
bool estFichierVerrou(const QString& chemin);

class Verrou final {
public:
    Verrou();
    ~Verrou(); // lets the lock go
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    // Takes the lock of `feuille`, waiting up to `attenteMs` milliseconds (0:
    // one try). A lock already held on the same sheet is kept; one held on
    // another sheet is let go once the new one is taken, and kept when it
    // cannot be. False when another process holds it (or
    // the lock file cannot be made), with a message naming the sheet.
    bool prend(const QString& feuille, int attenteMs, QString* erreur = nullptr);
    void relache();

    // Trades locks with `autre` (a lock taken aside, kept once it is wanted).
    void echange(Verrou& autre) noexcept;

    bool tient() const;
    // Why the last prend failed: another process holds the lock, or the lock
    // file cannot be made (no such folder, no permission).
    bool tenuAilleurs() const { return tenuAilleurs_; }
    // The sheet whose lock is held; empty when none is.
    QString feuille() const { return feuille_; }

private:
    std::unique_ptr<QLockFile> verrou_;
    QString feuille_;
    bool tenuAilleurs_ = false;
};

// For a one-shot update (quorvel-cli record and annule): holds `verrou` on
// `feuille` after waiting up to `attenteMs`; false with the message otherwise.
bool prendVerrou(Verrou& verrou, const QString& feuille, int attenteMs, QString* erreur);
