#include "storage/texteutf8.h"

#include <cstring>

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

void ecrit(char*& d, char32_t c) {
    if (c < 0x80) {
        *d++ = char(c);
    } else if (c < 0x800) {
        *d++ = char(0xC0 | (c >> 6));
        *d++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *d++ = char(0xE0 | (c >> 12));
        *d++ = char(0x80 | ((c >> 6) & 0x3F));
        *d++ = char(0x80 | (c & 0x3F));
    } else {
        *d++ = char(0xF0 | (c >> 18));
        *d++ = char(0x80 | ((c >> 12) & 0x3F));
        *d++ = char(0x80 | ((c >> 6) & 0x3F));
        *d++ = char(0x80 | (c & 0x3F));
    }
}

constexpr char32_t remplacement = 0xFFFD;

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
    const auto* s = reinterpret_cast<const unsigned char*>(source);
    char* d = dest;
    const bool petit =
        encodage == QStringConverter::Utf16LE || encodage == QStringConverter::Utf32LE;
    if (encodage == QStringConverter::Utf32LE || encodage == QStringConverter::Utf32BE) {
        for (qsizetype i = 0; i + 4 <= n; i += 4) {
            const char32_t c = petit ? char32_t(s[i]) | char32_t(s[i + 1]) << 8 |
                                           char32_t(s[i + 2]) << 16 | char32_t(s[i + 3]) << 24
                                     : char32_t(s[i + 3]) | char32_t(s[i + 2]) << 8 |
                                           char32_t(s[i + 1]) << 16 | char32_t(s[i]) << 24;
            if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
                *intact = false;
                ecrit(d, remplacement);
            } else {
                ecrit(d, c);
            }
        }
        return d - dest;
    }
    const auto unite = [&](qsizetype i) {
        return petit ? char16_t(s[i] | s[i + 1] << 8) : char16_t(s[i] << 8 | s[i + 1]);
    };
    for (qsizetype i = 0; i + 2 <= n;) {
        const char16_t u = unite(i);
        i += 2;
        if (u < 0xD800 || u > 0xDFFF) {
            ecrit(d, u);
            continue;
        }
        if (u <= 0xDBFF && i + 2 <= n) {
            const char16_t v = unite(i);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                i += 2;
                ecrit(d, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(v) - 0xDC00));
                continue;
            }
        }
        *intact = false;
        ecrit(d, remplacement);
    }
    return d - dest;
}
