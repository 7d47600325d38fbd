#pragma once

// A player's name out of what was typed or read: the roster boxes, the loading
// of a sheet and quorvel-cli's --nom all make names here, so one player is one
// name everywhere (statistics, picker, TAB-separated and CSV outputs).

#include <QString>
#include <array>
#include <optional>

// Trimmed, every control character (TAB, CR, LF, ...) turned into a blank
// (blanks inside the name are kept as typed), then cut at 255 bytes of UTF-8 on
// a character boundary (and trimmed again, as the cut may end on a blank).
QString faitNom(const QString& texte);

// Two names are one player when they differ only by case.
bool memeNom(const QString& a, const QString& b);

// The slot (1..7) other than `slot` whose name is `nom`, compared without case;
// nothing when none is, or when `nom` is empty. noms[0] is unused.
std::optional<int> autreSlotDuNom(const std::array<QString, 8>& noms, const QString& nom, int slot);
