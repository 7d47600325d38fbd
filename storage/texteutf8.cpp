#include "storage/texteutf8.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool suite(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

int caractereUtf8(const unsigned char* o, qsizetype i, qsizetype n, bool* coupe) {
    const unsigned char c = o[i];
    if (c < 0x80)
        return 1;
    int longueur = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        longueur = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        longueur = 3;
        if (c == 0xE0)
            min = 0xA0; // no overlong form
        else if (c == 0xED)
            max = 0x9F; // no surrogate
    } else if (c >= 0xF0 && c <= 0xF4) {
        longueur = 4;
        if (c == 0xF0)
            min = 0x90;
        else if (c == 0xF4)
            max = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // A stream decoder waits for the rest of a character whose next bytes
    // are continuation bytes, whatever their range, and drops it at the end.
    qsizetype k = 1;
    while (k < longueur && i + k < n && suite(o[i + k]))
        ++k;
    if (k < longueur) {
        *coupe = i + k == n;
        return 0;
    }
    if (o[i + 1] < min || o[i + 1] > max)
        return 0;
    return longueur;
}

namespace {

// Eight ASCII bytes at once.
bool huitAscii(const unsigned char* o) {
    quint64 mot;
    std::memcpy(&mot, o, sizeof mot);
    return (mot & 0x8080808080808080ULL) == 0;
}

// Where the first UTF-32 unit that is no character (a surrogate, a value
// beyond U+10FFFF) starts in n bytes, or n.
qsizetype uniteUtf32Invalide(const char* octets, qsizetype n, QStringConverter::Encoding encodage) {
    const auto* s = reinterpret_cast<const unsigned char*>(octets);
    const bool petit = encodage == QStringConverter::Utf32LE;
    for (qsizetype i = 0; i + 4 <= n; i += 4) {
        const char32_t c = petit ? char32_t(s[i]) | char32_t(s[i + 1]) << 8 |
                                       char32_t(s[i + 2]) << 16 | char32_t(s[i + 3]) << 24
                                 : char32_t(s[i + 3]) | char32_t(s[i + 2]) << 8 |
                                       char32_t(s[i + 1]) << 16 | char32_t(s[i]) << 24;
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return i;
    }
    return n;
}

} // namespace

ControleUtf8 controleUtf8(const char* octets, qsizetype n) {
    const auto* o = reinterpret_cast<const unsigned char*>(octets);
    ControleUtf8 r;
    r.longueur = n;
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n && huitAscii(o + i)) {
            i += 8;
            continue;
        }
        bool coupe = false;
        const int k = caractereUtf8(o, i, n, &coupe);
        if (k > 0) {
            i += k;
        } else if (coupe) {
            r.longueur = i;
            break;
        } else {
            r.valide = false;
            ++i;
        }
    }
    return r;
}

QString texteUtf8(QByteArrayView octets) {
    if (!octets.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(octets);
    return QChar(0xFEFF) + QString::fromUtf8(octets.sliced(3));
}

qsizetype sansCaractereCoupe(const char* octets, qsizetype n) {
    const auto* o = reinterpret_cast<const unsigned char*>(octets);
    // The last lead byte, behind at most three continuation bytes.
    qsizetype i = n;
    while (i > 0 && n - i < 4 && suite(o[i - 1]))
        --i;
    if (i == 0 || n - i >= 4)
        return n;
    bool coupe = false;
    return caractereUtf8(o, i - 1, n, &coupe) == 0 && coupe ? i - 1 : n;
}

bool estUtf8(const char* octets, qsizetype n) {
    const ControleUtf8 c = controleUtf8(octets, n);
    return c.valide && c.longueur == n;
}

qsizetype tailleUtf8Max(qsizetype n, QStringConverter::Encoding encodage) {
    if (encodage == QStringConverter::Utf32LE || encodage == QStringConverter::Utf32BE)
        return n / 4 * 4;
    return n / 2 * 3;
}

qsizetype margeConversion(qsizetype n, QStringConverter::Encoding encodage) {
    if (encodage == QStringConverter::Utf32LE || encodage == QStringConverter::Utf32BE)
        return 0;
    return (n + 1) / 2;
}

qsizetype versUtf8(const char* source, qsizetype n, QStringConverter::Encoding encodage, char* dest,
                   bool* intact) {
    const bool utf32 =
        encodage == QStringConverter::Utf32LE || encodage == QStringConverter::Utf32BE;
    const qsizetype unite = utf32 ? 4 : 2;
    n -= n % unite;
    // The mark was left out: a U+FEFF the text begins with is a character.
    QStringDecoder decodeur(encodage, QStringConverter::Flag::ConvertInitialBom);
    // Stateless, the encoder replaces and counts a lone surrogate even at the
    // end of a piece; a piece never ends inside a pair (see below).
    QStringEncoder encodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // By pieces, so the text goes through a small buffer: each piece is read
    // whole before its UTF-8 form is written, which never outgrows what was
    // read (plus the room in front).
    constexpr qsizetype unitesParMorceau = 8192;
    std::vector<QChar> tampon(size_t(2 * std::min(n / unite, unitesParMorceau) + 1));
    char* d = dest;
    qsizetype reporte = 0; // a high surrogate kept for the next piece
    for (qsizetype i = 0; i < n;) {
        qsizetype k = std::min(unitesParMorceau * unite, n - i);
        if (utf32) {
            // Qt 6.4's decoder turns a value beyond U+10FFFF, or a surrogate,
            // into other characters without an error: such a unit is U+FFFD,
            // and a piece stops before it.
            const qsizetype mauvaise = uniteUtf32Invalide(source + i, k, encodage);
            if (mauvaise == 0) {
                *intact = false;
                std::memcpy(d, "\xEF\xBF\xBD", 3);
                d += 3;
                i += 4;
                continue;
            }
            k = mauvaise;
        }
        QChar* const debut = tampon.data();
        QChar* fin = decodeur.appendToBuffer(debut + reporte, QByteArrayView(source + i, k));
        i += k;
        // A high surrogate at the end of a piece waits for its pair.
        reporte = i < n && fin > debut && fin[-1].isHighSurrogate() ? 1 : 0;
        d = encodeur.appendToBuffer(d, QStringView(debut, fin - reporte));
        if (reporte)
            *debut = fin[-1];
    }
    if (encodeur.hasError())
        *intact = false;
    return d - dest;
}
