#pragma once

// The last-file pointer "Quorvel.ini" in the working folder: one line, the
// path of the last sheet saved, ended by CR LF.

#include <QString>
#include <optional>

QString fichierPointeur();
// The first line, whole (a path is never cut), or nothing when there is no
// pointer file, or when it is refused (not a regular file, or far too large
// for a path): `erreur` then says why.
std::optional<QString> litPointeur(const QString& chemin = fichierPointeur(),
                                   QString* erreur = nullptr);
// Creates or replaces the pointer file atomically; false with a message naming
// the file and the reason.
bool ecritPointeur(const QString& cheminFeuille, QString* erreur,
                   const QString& chemin = fichierPointeur());
