#include "mainwindow/upopup.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

class TstUPopup final : public QObject {
    Q_OBJECT
private slots:
    void geometrieListe_data() {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QPoint>("pointeur");
        QTest::addColumn<QRect>("attendu");
        // Column width 64: the note is 192 wide; 4 lines: 13 x 4 + 50 = 102 high.
        QTest::newRow("au large") << 4 << QPoint(100, 100) << QRect(110, 150, 192, 102);
        QTest::newRow("bas") << 4 << QPoint(100, 700) << QRect(110, 750 - 102, 192, 102);
        QTest::newRow("droite") << 4 << QPoint(900, 100) << QRect(910 - 192, 150, 192, 102);
        QTest::newRow("coin") << 4 << QPoint(900, 700) << QRect(910 - 192, 648, 192, 102);
        QTest::newRow("aucune ligne") << 0 << QPoint(0, 0) << QRect(10, 50, 192, 50);
        // Exactly on the edge is not past it.
        QTest::newRow("bord") << 1 << QPoint(798, 687) << QRect(808, 737, 192, 63);
    }
    void geometrieListe() {
        QFETCH(int, lignes);
        QFETCH(QPoint, pointeur);
        QFETCH(QRect, attendu);
        QCOMPARE(TPostIt::geometrieListe(lignes, 64, pointeur, QSize(1000, 800)), attendu);
    }

    void lignesEtTailleDeDessin() {
        TPostIt note;
        QCOMPARE(note.size(), QSize(264, 142));
        QCOMPARE(note.Memo1->geometry(), QRect(8, 8, 248, 121));
        QVERIFY(note.lignes().isEmpty());
        note.ajouteLigne(QStringLiteral("une"));
        note.ajouteLigne(QStringLiteral("deux"));
        QCOMPARE(note.lignes(), (QStringList{QStringLiteral("une"), QStringLiteral("deux")}));
        note.vide();
        QVERIFY(note.lignes().isEmpty());
    }

    void neprendJamaisLaMain() {
        QWidget fenetre;
        fenetre.resize(300, 200);
        fenetre.show();
        fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        TPostIt note(&fenetre);
        note.ajouteLigne(QStringLiteral("note"));
        note.montre();
        QVERIFY(note.isVisible());
        QVERIFY(note.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(note.focusPolicy(), Qt::NoFocus);
        QCOMPARE(note.Memo1->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QApplication::activeWindow(), &fenetre);
        note.ferme();
        QVERIFY(!note.isVisible());
        QCOMPARE(note.lignes(), QStringList{QStringLiteral("note")});
    }

    void placementGrapheSansCorrection() {
        QWidget graphe;
        graphe.move(40, 30);
        TPostIt note(&graphe);
        note.placeGraphe(QPoint(5000, 7), 12, graphe);
        QCOMPARE(note.pos(), QPoint(5000 + 12 + graphe.frameGeometry().x(),
                                    7 + 12 + graphe.frameGeometry().y()));
        QCOMPARE(note.size(), QSize(264, 142));
    }
};

QTEST_MAIN(TstUPopup)
#include "tst_upopup.moc"
