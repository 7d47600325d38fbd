#include "core/etat.h"

#include <QtTest>

using Noms = QStringList; // texts of Nom1 to Nom7

class TestEtat final : public QObject {
    Q_OBJECT
private slots:
    void taille_data();
    void taille();
    void coupeNom_data();
    void coupeNom();
};

void TestEtat::taille_data() {
    QTest::addColumn<Noms>("noms");
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("boutonApres");

    const Noms sept{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs, u"g"_qs};
    const Noms quatre{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, {}, {}, {}};
    const Noms trois{u"a"_qs, u"b"_qs, u"c"_qs, {}, {}, {}, {}};
    QTest::newRow("sept noms, un mort") << sept << 1 << 6 << 1 << 1;
    QTest::newRow("sept noms, deux morts") << sept << 2 << 5 << 2 << 2;
    QTest::newRow("sept noms, aucun mort") << sept << 0 << 7 << 0 << 0;
    QTest::newRow("quatre noms, deux morts refusés") << quatre << 2 << 4 << 0 << 0;
    QTest::newRow("quatre noms, un mort") << quatre << 1 << 3 << 1 << 1;
    QTest::newRow("trois noms, un mort refusé") << trois << 1 << 3 << 0 << 0;
    QTest::newRow("aucun bouton enfoncé") << quatre << -1 << 4 << 0 << 0;
    QTest::newRow("Nom4 vide, Nom5 rempli")
        << Noms{u"a"_qs, u"b"_qs, u"c"_qs, {}, u"e"_qs, {}, {}} << 0 << 3 << 0 << 0;
    QTest::newRow("Nom1 à Nom3 vides comptent")
        << Noms{{}, {}, {}, u"d"_qs, u"e"_qs, {}, {}} << 0 << 5 << 0 << 0;
    QTest::newRow("cinq noms, deux morts")
        << Noms{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, {}, {}} << 2 << 3 << 2 << 2;
}

void TestEtat::taille() {
    QFETCH(Noms, noms);
    QFETCH(int, bouton);
    std::array<QString, NbSlots + 1> boites;
    for (int k = 1; k <= 7; ++k)
        boites[k] = noms[k - 1];
    const TailleTable t = deriveTaille(boites, bouton);
    QTEST(int(t.Nombre), "nombre");
    QTEST(int(t.Morts), "morts");
    QTEST(t.boutonMort, "boutonApres");
}

void TestEtat::coupeNom_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("octets");
    QTest::newRow("court") << u"Anne"_qs << 4;
    QTest::newRow("255 octets exactement") << QString(255, u'x') << 255;
    QTest::newRow("300 octets ASCII") << QString(300, u'x') << 255;
    // "é" is two bytes: 254 x then é would end at byte 256, so é is dropped.
    QTest::newRow("caractère à cheval") << QString(254, u'x') + u"éé"_qs << 254;
    QTest::newRow("que des é") << QString(200, u'é') << 254;
    // A four-byte character across the limit.
    QTest::newRow("emoji") << QString(253, u'x') + QString::fromUtf8("\xF0\x9F\x83\x8F") << 253;
}

void TestEtat::coupeNom() {
    QFETCH(QString, nom);
    QFETCH(int, octets);
    const QString coupe = ::coupeNom(nom);
    QCOMPARE(coupe.toUtf8().size(), octets);
    QVERIFY(nom.startsWith(coupe));
    QCOMPARE(QString::fromUtf8(coupe.toUtf8()), coupe); // valid UTF-8 round trip
}

QTEST_GUILESS_MAIN(TestEtat)
#include "tst_etat.moc"
