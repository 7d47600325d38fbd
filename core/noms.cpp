#include "core/noms.h"

#include "core/etat.h"

QString faitNom(const QString& texte) {
    QString nom = texte;
    for (QChar& c : nom)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return coupeNom(nom.trimmed()).trimmed();
}

bool memeNom(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<int> autreSlotDuNom(const std::array<QString, 8>& noms, const QString& nom,
                                  int slot) {
    if (nom.isEmpty())
        return std::nullopt;
    for (int k = 1; k < static_cast<int>(noms.size()); ++k)
        if (k != slot && memeNom(noms[static_cast<std::size_t>(k)], nom))
            return k;
    return std::nullopt;
}
