#include "core/etat.h"

QString coupeNom(const QString& texte) {
    constexpr qsizetype limite = 255;
    const QByteArray utf8 = texte.toUtf8();
    if (utf8.size() <= limite)
        return texte;
    qsizetype fin = limite;
    // Step back over continuation bytes (10xxxxxx) to the start of a character.
    while (fin > 0 && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80)
        --fin;
    return QString::fromUtf8(utf8.left(fin));
}

TailleTable deriveTaille(const std::array<QString, NbSlots + 1>& noms, int boutonMort) {
    int nombre = 3;
    for (int k = 4; k <= NbSlots && !noms[k].isEmpty(); ++k)
        ++nombre;
    TailleTable t;
    if (boutonMort == 1 && nombre > 3) {
        nombre -= 1;
        t.boutonMort = 1;
        t.Morts = 1;
    } else if (boutonMort == 2 && nombre > 4) {
        nombre -= 2;
        t.boutonMort = 2;
        t.Morts = 2;
    } else {
        t.boutonMort = 0;
        t.Morts = 0;
    }
    t.Nombre = static_cast<quint8>(nombre);
    return t;
}
