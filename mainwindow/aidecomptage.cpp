#include "mainwindow/aidecomptage.h"

#include "core/calculescore.h"
#include "core/uresstrings.h"

#include <QCoreApplication>
#include <array>

namespace {

// Half points of each item, by position in its list.
constexpr std::array<quint8, 8> VALEUR1{9, 9, 9, 9, 7, 5, 3, 1};
constexpr std::array<quint8, 9> VALEUR2{1, 0, 9, 9, 9, 9, 7, 5, 3};

// The items of both lists, translated with the main window's texts.
constexpr std::array<const char*, 8> ITEMS1{
    QT_TRANSLATE_NOOP("TMainForm", "un roi"),   QT_TRANSLATE_NOOP("TMainForm", "le 21"),
    QT_TRANSLATE_NOOP("TMainForm", "l'excuse"), QT_TRANSLATE_NOOP("TMainForm", "le petit"),
    QT_TRANSLATE_NOOP("TMainForm", "une dame"), QT_TRANSLATE_NOOP("TMainForm", "un cavalier"),
    QT_TRANSLATE_NOOP("TMainForm", "un valet"), QT_TRANSLATE_NOOP("TMainForm", "une autre carte")};
constexpr std::array<const char*, 9> ITEMS2{QT_TRANSLATE_NOOP("TMainForm", "une carte basse"),
                                            QT_TRANSLATE_NOOP("TMainForm", "rien"),
                                            QT_TRANSLATE_NOOP("TMainForm", "le 21"),
                                            QT_TRANSLATE_NOOP("TMainForm", "l'excuse"),
                                            QT_TRANSLATE_NOOP("TMainForm", "le petit"),
                                            QT_TRANSLATE_NOOP("TMainForm", "un roi"),
                                            QT_TRANSLATE_NOOP("TMainForm", "une dame"),
                                            QT_TRANSLATE_NOOP("TMainForm", "un cavalier"),
                                            QT_TRANSLATE_NOOP("TMainForm", "un valet")};

template <std::size_t N> QStringList traduits(const std::array<const char*, N>& items) {
    QStringList liste;
    for (const char* item : items)
        liste << QCoreApplication::translate("TMainForm", item);
    return liste;
}

template <std::size_t N> int valeur(const std::array<quint8, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return 0;
    return table[static_cast<std::size_t>(index)];
}

} // namespace

QStringList cartesListe1() {
    return traduits(ITEMS1);
}

QStringList cartesListe2() {
    return traduits(ITEMS2);
}

QString valeurPaire(int indexListe1, int indexListe2) {
    const int v = valeur(VALEUR1, indexListe1) + valeur(VALEUR2, indexListe2);
    // Always a full stop before the half, whatever the locale.
    QString texte = QString::number(v / 2);
    if (v % 2 != 0)
        texte += QStringLiteral(".5");
    if (texte == QStringLiteral("1"))
        return rs1Point();
    return formate(rsPoints(), {texte});
}
