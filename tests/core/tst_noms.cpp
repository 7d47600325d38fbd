// A name out of what was typed or read: one rule for the roster, the loading
// and quorvel-cli.

#include <QTest>

#include "core/noms.h"

class TstNoms final : public QObject {
    Q_OBJECT
private slots:
    void faitNom_data();
    void faitNom();
    void coupeSurUnCaractere();
    void autreSlotDuNom_data();
    void autreSlotDuNom();
};

void TstNoms::faitNom_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("nom");
    QTest::newRow("tel quel") << QStringLiteral("Anne") << QStringLiteral("Anne");
    QTest::newRow("blanc final") << QStringLiteral("Anne ") << QStringLiteral("Anne");
    QTest::newRow("blancs autour") << QStringLiteral("  Anne  ") << QStringLiteral("Anne");
    QTest::newRow("blanc intérieur gardé")
        << QStringLiteral("Anne  Marie") << QStringLiteral("Anne  Marie");
    QTest::newRow("tabulation") << QStringLiteral("Anne\tMarie") << QStringLiteral("Anne Marie");
    QTest::newRow("retour à la ligne")
        << QStringLiteral("Anne\r\nMarie") << QStringLiteral("Anne  Marie");
    QTest::newRow("caractère de commande") << QStringLiteral("A\x01nne") << QStringLiteral("A nne");
    QTest::newRow("séparateur de ligne Unicode")
        << (QStringLiteral("Anne") + QChar(0x2028) + QStringLiteral("Marie"))
        << QStringLiteral("Anne Marie");
    QTest::newRow("tabulation finale") << QStringLiteral("Anne\t\n") << QStringLiteral("Anne");
    QTest::newRow("que des blancs") << QStringLiteral(" \t ") << QString();
    QTest::newRow("vide") << QString() << QString();
    QTest::newRow("accents") << QStringLiteral("Hélène") << QStringLiteral("Hélène");
}

void TstNoms::faitNom() {
    QFETCH(QString, tape);
    QFETCH(QString, nom);
    QCOMPARE(::faitNom(tape), nom);
    QCOMPARE(::faitNom(nom), nom); // a name is already a name
}

void TstNoms::coupeSurUnCaractere() {
    // 254 bytes then a two-byte "é": the cut falls inside it and steps back.
    const QString long1 = QString(254, QLatin1Char('a')) + QStringLiteral("éé");
    QCOMPARE(::faitNom(long1).toUtf8().size(), 254);
    QCOMPARE(::faitNom(long1), QString(254, QLatin1Char('a')));
    // Exactly 255 bytes stays whole.
    const QString juste = QString(253, QLatin1Char('b')) + QStringLiteral("é");
    QCOMPARE(::faitNom(juste), juste);
    // The cut may end on a blank: none is left at the end.
    const QString blanc = QString(254, QLatin1Char('c')) + QStringLiteral(" dd");
    QCOMPARE(::faitNom(blanc), QString(254, QLatin1Char('c')));
    // Leading blanks do not count towards the 255 bytes.
    const QString devant = QStringLiteral("   ") + QString(255, QLatin1Char('e'));
    QCOMPARE(::faitNom(devant), QString(255, QLatin1Char('e')));
}

void TstNoms::autreSlotDuNom_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("tenu"); // 0: nobody else has it
    QTest::newRow("libre") << QStringLiteral("Emma") << 4 << 0;
    QTest::newRow("même casse") << QStringLiteral("Anne") << 4 << 1;
    QTest::newRow("autre casse") << QStringLiteral("aNNE") << 4 << 1;
    QTest::newRow("accent en majuscule") << QStringLiteral("ÉLISE") << 1 << 3;
    QTest::newRow("son propre slot") << QStringLiteral("Anne") << 1 << 0;
    QTest::newRow("vide") << QString() << 5 << 0;
}

void TstNoms::autreSlotDuNom() {
    QFETCH(QString, nom);
    QFETCH(int, slot);
    QFETCH(int, tenu);
    const std::array<QString, 8> noms{QString(),
                                      QStringLiteral("Anne"),
                                      QStringLiteral("Bruno"),
                                      QStringLiteral("élise"),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString()};
    const std::optional<int> trouve = ::autreSlotDuNom(noms, nom, slot);
    QCOMPARE(trouve.value_or(0), tenu);
}

QTEST_GUILESS_MAIN(TstNoms)
#include "tst_noms.moc"
