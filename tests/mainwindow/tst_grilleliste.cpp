// The game list's sheet arithmetic: row 0 and column 0 in the table's own
// headers, the cell under a point with and without scrolling.

#include "mainwindow/grilleliste.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

class TstGrilleListe final : public QObject {
    Q_OBJECT
private slots:
    void celluleSousPoint_data();
    void celluleSousPoint();
    void cellules_data();
    void cellules();
    void tailles();
    void sourcePourLeGraphe();
};

void TstGrilleListe::celluleSousPoint_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("defilement");
    QTest::addColumn<QPoint>("cellule");
    // Headers 64 x 24, cells 64 x 24.
    QTest::newRow("coin") << QPoint(3, 3) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("nom 2") << QPoint(2 * 64 + 5, 10) << QPoint(0, 0) << QPoint(2, 0);
    QTest::newRow("numéro 3") << QPoint(10, 3 * 24 + 1) << QPoint(0, 0) << QPoint(0, 3);
    QTest::newRow("dernier pixel de la cellule (1, 1)")
        << QPoint(127, 47) << QPoint(0, 0) << QPoint(1, 1);
    QTest::newRow("défilé de 30 lignes") << QPoint(70, 30) << QPoint(0, 30 * 24) << QPoint(1, 31);
    // The header row and column do not scroll.
    QTest::newRow("en-tête défilé") << QPoint(70, 10) << QPoint(0, 30 * 24) << QPoint(1, 0);
    QTest::newRow("colonne des numéros défilée")
        << QPoint(10, 30) << QPoint(2 * 64, 0) << QPoint(0, 1);
    QTest::newRow("au-dessus et à gauche") << QPoint(-5, -9) << QPoint(0, 0) << QPoint(0, 0);
}

void TstGrilleListe::celluleSousPoint() {
    QFETCH(QPoint, point);
    QFETCH(QPoint, defilement);
    QFETCH(QPoint, cellule);
    QCOMPARE(::celluleSousPoint(point, QSize(64, 24), defilement, QSize(64, 24)), cellule);
}

void TstGrilleListe::cellules_data() {
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("coin") << 0 << 0 << "coin";
    QTest::newRow("nom") << 2 << 0 << "nom 2";
    QTest::newRow("numéro") << 0 << 2 << "numéro 2";
    QTest::newRow("total") << 3 << 2 << "3,2";
    QTest::newRow("au-delà des colonnes") << 4 << 1 << "";
    QTest::newRow("au-delà des lignes") << 1 << 3 << "";
    QTest::newRow("négative") << -1 << 1 << "";
}

void TstGrilleListe::cellules() {
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(QString, attendu);
    QTableView liste;
    GrilleListe grille(liste);
    grille.setNbColonnes(4);
    grille.setNbLignes(3);
    grille.setCellule(0, 0, QStringLiteral("coin"));
    for (int c = 1; c < 4; ++c)
        grille.setCellule(c, 0, QStringLiteral("nom %1").arg(c));
    for (int r = 1; r < 3; ++r) {
        grille.setCellule(0, r, QStringLiteral("numéro %1").arg(r));
        for (int c = 1; c < 4; ++c)
            grille.setCellule(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    }
    grille.setCellule(4, 1, QStringLiteral("perdue")); // outside: ignored
    QCOMPARE(grille.cellule(colonne, ligne), attendu);
    // The view's own headers carry row 0 and column 0.
    const QAbstractItemModel& m = *liste.model();
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("nom 2"));
    QCOMPARE(m.headerData(1, Qt::Vertical).toString(), QStringLiteral("numéro 2"));
    QCOMPARE(m.data(m.index(1, 2)).toString(), QStringLiteral("3,2"));
}

void TstGrilleListe::tailles() {
    QTableView liste;
    GrilleListe grille(liste);
    grille.setNbLignes(5);
    grille.setNbColonnes(12); // at most seven players
    QCOMPARE(grille.nbLignes(), 5);
    QCOMPARE(grille.nbColonnes(), 8);
    QCOMPARE(liste.model()->rowCount(), 4);
    // New rows have an empty number, not the table's own numbering.
    QCOMPARE(grille.cellule(0, 4), QString());
    QCOMPARE(liste.model()->headerData(3, Qt::Vertical), QVariant(QString()));
    grille.setNbLignes(0);
    QCOMPARE(grille.nbLignes(), 1);
    grille.setNbColonnes(-3);
    QCOMPARE(grille.nbColonnes(), 1);
}

// The graph reads the list in place: a change shows at the next reading.
void TstGrilleListe::sourcePourLeGraphe() {
    QTableView liste;
    GrilleListe grille(liste);
    grille.setNbColonnes(3);
    grille.setNbLignes(2);
    grille.setCellule(1, 0, QStringLiteral("Anne"));
    const SourceListe source = grille.source();
    QCOMPARE(source.lignes, 2);
    QCOMPARE(source.colonnes, 3);
    QCOMPARE(source.texte(1, 0), QStringLiteral("Anne"));
    grille.setCellule(2, 1, QStringLiteral("-40"));
    QCOMPARE(source.texte(2, 1), QStringLiteral("-40"));
}

QTEST_MAIN(TstGrilleListe)
#include "tst_grilleliste.moc"
