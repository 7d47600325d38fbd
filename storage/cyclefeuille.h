#pragma once

// The file side of a sheet's lifecycle: putting a leftover working file aside,
// and saving a new sheet under its chosen name with a backup and the pointer.

#include "storage/ecritureatomique.h"

#include <QString>

// What became of a leftover working file.
struct MiseDeCote {
    QString fichier; // recuperation-N.qvl when the games were put aside
    QString erreur;  // why they could not be; empty when all went well
};

// The working file holds something (a sheet with games, or anything else not
// ours to throw away) when it exists and is not empty.
bool travailAContenu(const QString& travail);

// When the working file holds something, renames it to the first free
// "recuperation-N.qvl" (N from 1) of its folder; an empty working file is
// removed. Nothing is ever deleted that holds a line.
MiseDeCote metDeCote(const QString& travail);

// The number of games the working file announces ("general"/"parties"; 0 when
// there is none).
qint32 partiesDe(const QString& chemin);

struct Sauvegarde {
    bool ok = false;
    QString erreur;        // the step that failed, the file and the reason
    QString avertissement; // the sheet is saved, but the pointer file is not
};

// Puts the working file's sheet under `nom` without ever damaging a file: the
// sheet is written beside the target and renamed over it in one step (through
// a symbolic link, whose target is replaced), so a full disk or another file
// system leaves the target as it was. The target's old content becomes its
// ".bak" (beside the target) only once the new sheet is in place; then the
// working file is removed and the pointer file names `nom`. The program's own
// files (the pointer file, a working file, a lock file) are refused as names,
// and so is a sheet another window holds. On failure nothing on disk has
// changed, the working file included, and the message says where each file is.
Sauvegarde sauveFeuilleNeuve(const QString& travail, const QString& nom, const QString& pointeur,
                             const Ecrivain& ecrivain = {});
