#include "storage/disposition.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which sections are games: the one rule every reader and writer follows.
class TestDisposition final : public QObject {
    Q_OBJECT
private slots:
    void numeroDeSection_data();
    void numeroDeSection();
};

void TestDisposition::numeroDeSection_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("numero"); // 0: not a game
    QTest::newRow("Partie_7") << u"Partie_7"_s << 7;
    QTest::newRow("partie_7") << u"partie_7"_s << 7;
    QTest::newRow("PARTIE_12") << u"PARTIE_12"_s << 12;
    QTest::newRow("Partie_07") << u"Partie_07"_s << 0;
    QTest::newRow("Partie_+7") << u"Partie_+7"_s << 0;
    QTest::newRow("Partie_7 ") << u"Partie_7 "_s << 0;
    QTest::newRow("Partie_ 7") << u"Partie_ 7"_s << 0;
    QTest::newRow("Partie_0") << u"Partie_0"_s << 0;
    QTest::newRow("Partie_-1") << u"Partie_-1"_s << 0;
    QTest::newRow("Partie_") << u"Partie_"_s << 0;
    QTest::newRow("Partie_2147483647") << u"Partie_2147483647"_s << 2147483647;
    QTest::newRow("Partie_2147483648") << u"Partie_2147483648"_s << 0;
    QTest::newRow("Partie_٣ (arabic digit)") << u"Partie_\u0663"_s << 0;
    QTest::newRow("general") << u"general"_s << 0;
}

void TestDisposition::numeroDeSection() {
    QFETCH(QString, nom);
    QFETCH(int, numero);
    const std::optional<qint32> attendu = numero > 0 ? std::optional<qint32>(numero) : std::nullopt;
    QCOMPARE(::numeroDeSection(nom), attendu);
    // The same rule on the bytes the sheet holds.
    QCOMPARE(numeroDeSectionOctets(nom.toUtf8()), attendu);
    // A game's own section name is always a game, under its number.
    if (attendu)
        QCOMPARE(::numeroDeSection(sectionPartie(*attendu)), attendu);
}

QTEST_GUILESS_MAIN(TestDisposition)
#include "tst_disposition.moc"
