#include "core/entiers.h"

#include <QtTest>

using Resultat = std::optional<qint32>;
Q_DECLARE_METATYPE(Resultat)

class TestEntiers final : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void signe();
};

void TestEntiers::lecture_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Resultat>("entier"); // lisEntier
    QTest::addColumn<Resultat>("points"); // lisPoints
    QTest::addColumn<Resultat>("stocke"); // lisEntierStocke

    const Resultat rien;
    QTest::newRow("simple") << u"45"_qs << Resultat(45) << Resultat(45) << Resultat(45);
    QTest::newRow("négatif") << u"-88"_qs << Resultat(-88) << Resultat(-88) << Resultat(-88);
    QTest::newRow("plus") << u"+55"_qs << Resultat(55) << Resultat(55) << Resultat(55);
    QTest::newRow("blancs autour") << u" 45 "_qs << Resultat(45) << Resultat(45) << rien;
    QTest::newRow("vide") << QString() << rien << rien << rien;
    QTest::newRow("décimal") << u"45.5"_qs << rien << rien << rien;
    QTest::newRow("lettres") << u"abc"_qs << rien << rien << rien;
    QTest::newRow("signe seul") << u"+"_qs << rien << rien << rien;
    QTest::newRow("double signe") << u"--3"_qs << rien << rien << rien;
    QTest::newRow("sept chiffres")
        << u"9999999"_qs << Resultat(9999999) << Resultat(9999999) << Resultat(9999999);
    QTest::newRow("huit chiffres")
        << u"12345678"_qs << Resultat(12345678) << rien << Resultat(12345678);
    QTest::newRow("max 32 bits") << u"2147483647"_qs << Resultat(2147483647) << rien
                                 << Resultat(2147483647);
    QTest::newRow("min 32 bits") << u"-2147483648"_qs
                                 << Resultat(std::numeric_limits<qint32>::min()) << rien
                                 << Resultat(std::numeric_limits<qint32>::min());
    QTest::newRow("dépassement") << u"2147483648"_qs << rien << rien << rien;
    QTest::newRow("très long") << u"99999999999999999999999"_qs << rien << rien << rien;
    QTest::newRow("zéros en tête") << u"007"_qs << Resultat(7) << Resultat(7) << Resultat(7);
    QTest::newRow("zéros en tête longs") << u"-000000000000042"_qs << rien << rien << Resultat(-42);
    QTest::newRow("chiffres arabes") << u"\u0664\u0665"_qs << rien << rien << rien;
}

void TestEntiers::lecture() {
    QFETCH(QString, texte);
    QTEST(lisEntier(texte), "entier");
    QTEST(lisPoints(texte), "points");
    QTEST(lisEntierStocke(texte), "stocke");
    // Read from the sheet's bytes, the same.
    QTEST(lisEntierStockeOctets(texte.toUtf8()), "stocke");
}

void TestEntiers::signe() {
    QCOMPARE(avecSigne(264), u"+264"_qs);
    QCOMPARE(avecSigne(0), u"0"_qs);
    QCOMPARE(avecSigne(-88), u"-88"_qs);
}

QTEST_GUILESS_MAIN(TestEntiers)
#include "tst_entiers.moc"
