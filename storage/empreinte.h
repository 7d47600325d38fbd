#pragma once

// What a file was when the program last read or wrote it: its identity on disk
// (device, inode), size and change times. A writer compares it with the file as
// it is now before each write, so a sheet changed, replaced, moved or removed
// by another program is never written over.

#include <QString>

struct Empreinte {
    bool existe = false;
    quint64 peripherique = 0;
    quint64 inode = 0;
    qint64 taille = 0;
    qint64 modifieeNs = 0; // content changed (mtime)
    qint64 changeeNs = 0;  // inode changed (ctime: no program can set it back)

    bool operator==(const Empreinte&) const = default;
};

// The file as it is now (through a link, the file it leads to).
Empreinte empreinteDe(const QString& chemin);

enum class Changement {
    Aucun,    // the same file, untouched
    Modifie,  // the same file, written by someone else
    Remplace, // another file now has that name
    Supprime, // no file there any more (removed or moved away)
    Apparu,   // a file is there where there was none
};

Changement changement(const Empreinte& vue, const Empreinte& maintenant);

// What happened, in a sentence naming the file; empty for Changement::Aucun.
QString texteChangement(Changement c, const QString& chemin);
