#pragma once

// The last-file pointer "Quorvel.ini" in the working folder: one line, the
// path of the last sheet saved, ended by CR LF.

#include <QString>
#include <optional>

QString fichierPointeur();
// The first line (at most 255 bytes), or nothing when there is no pointer file.
std::optional<QString> litPointeur(const QString& chemin = fichierPointeur());
// Creates or replaces the pointer file atomically; false with a message naming
// the file and the reason.
bool ecritPointeur(const QString& cheminFeuille, QString* erreur,
                   const QString& chemin = fichierPointeur());
