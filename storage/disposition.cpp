#include "storage/disposition.h"

#include <limits>

namespace {

constexpr QByteArrayView prefixePartie("Partie_");

// Digits only, no leading zero, within 32 bits.
template <typename Caractere>
std::optional<qint32> nombreCanonique(const Caractere* debut, qsizetype taille) {
    if (taille < 1 || taille > 10 || debut[0] == Caractere('0'))
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = 0; i < taille; ++i) {
        const auto c = debut[i];
        if (c < Caractere('0') || c > Caractere('9'))
            return std::nullopt;
        n = n * 10 + (c - Caractere('0'));
    }
    if (n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

} // namespace

QString sectionGeneral() {
    return QStringLiteral("general");
}

QString sectionPartie(qint32 numero) {
    return QStringLiteral("Partie_") + QString::number(numero);
}

QString cleNumerotee(const char* prefixe, qint64 n) {
    return QLatin1String(prefixe) + QString::number(n);
}

QString cleJoueur(int slot) {
    return cleNumerotee("Joueur_", slot);
}

QString cleTotal(int slot) {
    return cleNumerotee("Total_", slot);
}

QString cleEcarts() {
    return QStringLiteral("ecarts");
}

std::optional<qint32> numeroDeSection(QStringView nom) {
    const qsizetype p = prefixePartie.size();
    if (nom.size() <= p ||
        nom.first(p).compare(QLatin1String(prefixePartie.data(), p), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return nombreCanonique(nom.utf16() + p, nom.size() - p);
}

std::optional<qint32> numeroDeSectionOctets(QByteArrayView nom) {
    const qsizetype p = prefixePartie.size();
    if (nom.size() <= p || nom.first(p).compare(prefixePartie, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return nombreCanonique(reinterpret_cast<const unsigned char*>(nom.data()) + p, nom.size() - p);
}
