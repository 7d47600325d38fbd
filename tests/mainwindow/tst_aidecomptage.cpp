#include "mainwindow/aidecomptage.h"

#include <QTest>

class TstAideComptage final : public QObject {
    Q_OBJECT
private slots:
    void listes() {
        QCOMPARE(cartesListe1().size(), 8);
        QCOMPARE(cartesListe1().constFirst(), QStringLiteral("un roi"));
        QCOMPARE(cartesListe1().constLast(), QStringLiteral("une autre carte"));
        QCOMPARE(cartesListe2().size(), 9);
        QCOMPARE(cartesListe2().constFirst(), QStringLiteral("une carte basse"));
        QCOMPARE(cartesListe2().at(1), QStringLiteral("rien"));
        QCOMPARE(cartesListe2().constLast(), QStringLiteral("un valet"));
    }

    void valeurPaire_data() {
        QTest::addColumn<int>("index1");
        QTest::addColumn<int>("index2");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("roi + carte basse") << 0 << 0 << QStringLiteral("= 5 points.");
        QTest::newRow("autre + carte basse") << 7 << 0 << QStringLiteral("= 1 point.");
        QTest::newRow("autre + rien") << 7 << 1 << QStringLiteral("= 0.5 points.");
        QTest::newRow("dame + rien") << 4 << 1 << QStringLiteral("= 3.5 points.");
        QTest::newRow("valet + valet") << 6 << 8 << QStringLiteral("= 3 points.");
        QTest::newRow("21 + 21") << 1 << 2 << QStringLiteral("= 9 points.");
        QTest::newRow("cavalier + excuse") << 5 << 3 << QStringLiteral("= 7 points.");
        QTest::newRow("hors liste") << -1 << 42 << QStringLiteral("= 0 points.");
    }
    void valeurPaire() {
        QFETCH(int, index1);
        QFETCH(int, index2);
        QFETCH(QString, attendu);
        QCOMPARE(::valeurPaire(index1, index2), attendu);
    }
};

QTEST_GUILESS_MAIN(TstAideComptage)
#include "tst_aidecomptage.moc"
