#include "ui/upopup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>

class TstUPopup final : public QObject {
    Q_OBJECT
private slots:
    void geometrieListe_data() {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QPoint>("pointeur");
        QTest::addColumn<int>("texte"); // the height the wrapped text needs
        QTest::addColumn<QRect>("attendu");
        // Column width 64: the note is 192 wide; 4 lines: 13 x 4 + 50 = 102 high.
        QTest::newRow("au large") << 4 << QPoint(100, 100) << 0 << QRect(110, 150, 192, 102);
        QTest::newRow("bas") << 4 << QPoint(100, 700) << 0 << QRect(110, 750 - 102, 192, 102);
        QTest::newRow("droite") << 4 << QPoint(900, 100) << 0 << QRect(910 - 192, 150, 192, 102);
        QTest::newRow("coin") << 4 << QPoint(900, 700) << 0 << QRect(910 - 192, 648, 192, 102);
        QTest::newRow("aucune ligne") << 0 << QPoint(0, 0) << 0 << QRect(10, 50, 192, 50);
        // Exactly on the edge is not past it.
        QTest::newRow("bord") << 1 << QPoint(798, 687) << 0 << QRect(808, 737, 192, 63);
        // Wrapped lines make the note taller, and the taller note opens above
        // the pointer sooner.
        QTest::newRow("texte replié") << 4 << QPoint(100, 100) << 300 << QRect(110, 150, 192, 300);
        QTest::newRow("texte replié, bas")
            << 4 << QPoint(100, 500) << 300 << QRect(110, 550 - 300, 192, 300);
        QTest::newRow("texte court") << 4 << QPoint(100, 100) << 60 << QRect(110, 150, 192, 102);
    }
    void geometrieListe() {
        QFETCH(int, lignes);
        QFETCH(QPoint, pointeur);
        QFETCH(int, texte);
        QFETCH(QRect, attendu);
        QCOMPARE(TPostIt::geometrieListe(lignes, 64, pointeur, QSize(1000, 800), texte), attendu);
    }

    // Lines longer than the note are wrapped on screen: the note grows until
    // its last line shows, on the game list as on the graph, and keeps its width.
    void texteEntierVisible_data() {
        QTest::addColumn<bool>("graphe");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QSize>("minimum"); // the size the note has without wrapping
        QTest::newRow("liste") << false << 4 << QSize(192, 13 * 4 + 50);
        QTest::newRow("graphe") << true << 4 << QSize(264, 142);
        QTest::newRow("liste, une ligne") << false << 1 << QSize(192, 13 + 50);
    }
    void texteEntierVisible() {
        QFETCH(bool, graphe);
        QFETCH(int, lignes);
        QFETCH(QSize, minimum);
        QWidget fenetre;
        fenetre.resize(800, 600);
        QTableWidget liste(3, 4, &fenetre);
        liste.horizontalHeader()->setDefaultSectionSize(64);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        TPostIt note(&fenetre);
        for (int i = 0; i < lignes; ++i)
            note.ajouteLigne(QStringLiteral("Le preneur avait 2 bouts. Il devait donc faire "
                                            "41 points. En fait, il fait 47 points."));
        if (graphe)
            note.placeGraphe(QPoint(20, 20), 12, fenetre);
        else
            note.placeListe(QPoint(20, 20), liste, fenetre);
        note.montre();
        QApplication::processEvents();
        QCOMPARE(note.width(), minimum.width());
        QVERIFY(note.height() > minimum.height());
        QTextCursor fin(note.Memo1->document());
        fin.movePosition(QTextCursor::End);
        const int bas = note.Memo1->y() + note.Memo1->cursorRect(fin).bottom();
        QVERIFY2(bas < note.height(), qPrintable(QStringLiteral("dernière ligne à %1, note "
                                                                "haute de %2")
                                                     .arg(bas)
                                                     .arg(note.height())));
        QCOMPARE(note.Memo1->verticalScrollBar()->value(), 0);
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

    // Beside the pointer, MinX right and down; held on the screen when that
    // would pass its edge, its size kept.
    void placementGrapheSurLEcran() {
        QWidget graphe;
        graphe.move(40, 30);
        TPostIt note(&graphe);
        note.placeGraphe(QPoint(100, 7), 12, graphe);
        QCOMPARE(note.pos(), QPoint(100 + 12 + graphe.frameGeometry().x(),
                                    7 + 12 + graphe.frameGeometry().y()));
        note.placeGraphe(QPoint(5000, 7), 12, graphe);
        QCOMPARE(note.size(), QSize(264, 142));
        const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(note.pos(), QPoint(ecran.width() - 264, 7 + 12 + graphe.frameGeometry().y()));
        note.placeGraphe(QPoint(-5000, 5000), 12, graphe);
        QCOMPARE(note.pos(), QPoint(0, ecran.height() - 142));
    }
};

QTEST_MAIN(TstUPopup)
#include "tst_upopup.moc"
