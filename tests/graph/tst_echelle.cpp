// The graph's value-to-pixel mapping and the side-by-side placement.

#include <QTest>

#include "graph/echelle.h"
#include "ui/placement.h"

namespace {

// Every character 7 pixels wide, so that the axis texts' widths are known.
int sept(const QString& texte) {
    return 7 * static_cast<int>(texte.size());
}

// A list of games: names in row 0, then one row of totals per game.
CellulesListe liste(const QStringList& noms, const QList<QStringList>& parties) {
    CellulesListe l;
    l.append(QStringList{QString()} + noms);
    for (const QStringList& p : parties)
        l.append(QStringList{QString()} + p);
    return l;
}

} // namespace

class TstEchelle final : public QObject {
    Q_OBJECT
private slots:
    void echelleVerticale();
    void increment_data();
    void increment();
    void largeurDesTextes();
    void partieCliquee_data();
    void partieCliquee();
    void partieAnnulee();
    void sansCourbe_data();
    void sansCourbe();
    void cellulesAbsentes();
    void compteurEnorme();
    void extremes();
    void placement_data();
    void placement();
};

void TstEchelle::echelleVerticale() {
    // Totals between -100 and 300 in a 585 x 416 paint box.
    const Graphe g = calculeGraphe(585, 416, QStringLiteral("2"), 2,
                                   liste({QStringLiteral("A"), QStringLiteral("B")},
                                         {{QStringLiteral("+300"), QStringLiteral("-100")},
                                          {QStringLiteral("+200"), QStringLiteral("0")}}),
                                   sept);
    const Echelle& e = g.echelle;
    QCOMPARE(e.MaxX, 584);
    QCOMPARE(e.MaxY, 415);
    QCOMPARE(e.MaxPt, 300);
    QCOMPARE(e.MinPt, -100);
    QCOMPARE(e.zero(), 312);
    QCOMPARE(e.y(300), 0);
    QCOMPARE(e.y(-100), 415);
    // Each player's points are shifted by its slot number.
    QCOMPARE(e.point(1, 1, 300).y(), 1);
    QCOMPARE(e.point(2, 1, -100).y(), 415 + 2);
    QCOMPARE(g.valeurs, (QList<QList<qint32>>{{300, 200}, {-100, 0}}));
}

void TstEchelle::increment_data() {
    QTest::addColumn<int>("parties");
    QTest::addColumn<QString>("total"); // one player, same total every game
    QTest::addColumn<int>("minX");
    QTest::addColumn<int>("increment");
    // "-100" and "+210" are 28 and 21 pixels wide... the wider one counts.
    QTest::newRow("10 games, MinX 21") << 10 << QStringLiteral("210") << 21 << 56;
    QTest::newRow("10 games, MinX 28") << 10 << QStringLiteral("-100") << 28 << 55;
    QTest::newRow("400 games") << 400 << QStringLiteral("5") << 7 << 2;
    QTest::newRow("one game") << 1 << QStringLiteral("5") << 7 << 577;
    QTest::newRow("box narrower than the axis text")
        << 3 << QStringLiteral("-2000000000") << 77 << 2;
}

void TstEchelle::increment() {
    QFETCH(int, parties);
    QFETCH(QString, total);
    QFETCH(int, minX);
    QFETCH(int, increment);
    QList<QStringList> lignes;
    for (int n = 0; n < parties; ++n)
        lignes.append({total});
    const int largeur = minX == 77 ? 60 : 585;
    const Echelle e = calculeGraphe(largeur, 416, QString::number(parties), 1,
                                    liste({QStringLiteral("A")}, lignes), sept)
                          .echelle;
    QCOMPARE(e.NbPoints, parties);
    QCOMPARE(e.MinX, minX);
    QCOMPARE(e.Increment, increment);
}

void TstEchelle::largeurDesTextes() {
    // MinX 22 and 10 games: player 2's third point and its name at game 2.
    Echelle e;
    e.MaxX = 584;
    e.MaxY = 415;
    e.NbPoints = 10;
    e.MaxPt = 300;
    e.MinPt = -100;
    e.MinX = 22;
    e.Increment = 56;
    QCOMPARE(e.point(2, 3, 0).x(), 170);
    QCOMPARE(e.xNom(2), 134);
    // The same through the builder: a 22-pixel text width for both labels.
    QList<QStringList> lignes(10, {QStringLiteral("+300"), QStringLiteral("-100")});
    const Echelle f = calculeGraphe(585, 416, QStringLiteral("10"), 2,
                                    liste({QStringLiteral("A"), QStringLiteral("B")}, lignes),
                                    [](const QString&) { return 22; })
                          .echelle;
    QCOMPARE(f.Increment, 56);
    QCOMPARE(f.point(2, 3, 0).x(), 170);
    QCOMPARE(f.xNom(2), 134);
}

void TstEchelle::partieCliquee_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("k");
    QTest::newRow("on the axis") << 22 << qint64{1};
    QTest::newRow("less than one Increment left of the axis") << 22 - 55 << qint64{1};
    QTest::newRow("one Increment left of the axis") << 22 - 56 << qint64{0};
    QTest::newRow("far left") << -1000 << qint64{-17};
    QTest::newRow("third game") << 22 + 2 * 56 + 10 << qint64{3};
    QTest::newRow("right of the last game") << 584 << qint64{11};
}

void TstEchelle::partieCliquee() {
    QFETCH(int, x);
    QFETCH(qint64, k);
    Echelle e;
    e.MinX = 22;
    e.Increment = 56;
    QCOMPARE(e.partieSousX(x), k);
}

void TstEchelle::partieAnnulee() {
    // Games 1 and 3 have no totals in the list: the curves stay level.
    const Graphe g = calculeGraphe(585, 416, QStringLiteral("4"), 2,
                                   liste({QStringLiteral("A"), QStringLiteral("B")},
                                         {{QString(), QString()},
                                          {QStringLiteral("+50"), QStringLiteral("-50")},
                                          {QString(), QString()},
                                          {QStringLiteral("+80"), QStringLiteral("-80")}}),
                                   sept);
    QCOMPARE(g.valeurs, (QList<QList<qint32>>{{0, 50, 50, 80}, {0, -50, -50, -80}}));
    QCOMPARE(g.echelle.point(1, 1, g.valeurs[0][0]).y(), 1 + g.echelle.zero());
}

void TstEchelle::sansCourbe_data() {
    QTest::addColumn<QString>("compteur");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("nbPoints");
    QTest::addColumn<int>("increment");
    QTest::newRow("no game") << QStringLiteral("0") << QStringLiteral("+40") << 0 << 2;
    QTest::newRow("counter not a number")
        << QStringLiteral("abc") << QStringLiteral("+40") << 0 << 2;
    QTest::newRow("negative counter") << QStringLiteral("-3") << QStringLiteral("+40") << 0 << 2;
    QTest::newRow("every total 0") << QStringLiteral("2") << QStringLiteral("0") << 2 << 288;
    QTest::newRow("every total +0") << QStringLiteral("2") << QStringLiteral("+0") << 2 << 288;
}

void TstEchelle::sansCourbe() {
    QFETCH(QString, compteur);
    QFETCH(QString, total);
    QFETCH(int, nbPoints);
    QFETCH(int, increment);
    const Graphe g = calculeGraphe(
        585, 416, compteur, 2,
        liste({QStringLiteral("A"), QStringLiteral("B")}, {{total, total}, {total, total}}), sept);
    const Echelle& e = g.echelle;
    QCOMPARE(e.NbPoints, nbPoints);
    QCOMPARE(e.MaxPt, 0);
    QCOMPARE(e.MinPt, 0);
    QCOMPARE(e.MinX, 7);
    QCOMPARE(e.Increment, increment);
    QVERIFY(!e.aDesCourbes());
    QVERIFY(g.valeurs.isEmpty());
    QCOMPARE(e.zero(), 415 / 2);
}

void TstEchelle::cellulesAbsentes() {
    // Counter above the list's last game, a third player beyond its columns.
    const Graphe g = calculeGraphe(585, 416, QStringLiteral("5"), 3,
                                   liste({QStringLiteral("A"), QStringLiteral("B")},
                                         {{QStringLiteral("+10"), QStringLiteral("-10")},
                                          {QStringLiteral("+30"), QStringLiteral("-30")}}),
                                   sept);
    QCOMPARE(g.echelle.MaxPt, 30);
    QCOMPARE(g.echelle.MinPt, -30);
    QCOMPARE(g.noms, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}));
    QCOMPARE(g.valeurs, (QList<QList<qint32>>{
                            {10, 30, 30, 30, 30}, {-10, -30, -30, -30, -30}, {0, 0, 0, 0, 0}}));
}

void TstEchelle::compteurEnorme() {
    // Increment 2: only the games up to just past the right edge are kept.
    const Graphe g = calculeGraphe(585, 416, QStringLiteral("2147483647"), 1,
                                   liste({QStringLiteral("A")}, {{QStringLiteral("+5")}}), sept);
    QCOMPARE(g.echelle.Increment, 2);
    QCOMPARE(g.valeurs.size(), 1);
    QCOMPARE(g.valeurs[0].size(), 584 / 2 + 1);
    QVERIFY(g.echelle.point(1, static_cast<int>(g.valeurs[0].size()), 5).x() > 584);
}

void TstEchelle::extremes() {
    const Graphe g =
        calculeGraphe(585, 416, QStringLiteral("1"), 2,
                      liste({QStringLiteral("A"), QStringLiteral("B")},
                            {{QStringLiteral("2147483647"), QStringLiteral("-2147483648")}}),
                      sept);
    const Echelle& e = g.echelle;
    QCOMPARE(e.y(2147483647), 0);
    QCOMPARE(e.y(-2147483647 - 1), 415);
    QCOMPARE(e.zero(), 415 - static_cast<int>((2147483648LL * 415) / 4294967295LL));
}

void TstEchelle::placement_data() {
    QTest::addColumn<int>("bureau");
    QTest::addColumn<QPoint>("principale");
    QTest::addColumn<int>("largeurFenetre");
    QTest::addColumn<QPoint>("principaleApres"); // (-1, -1): does not move
    QTest::addColumn<QPoint>("fenetreApres");
    const QPoint fixe(-1, -1);
    QTest::newRow("1000 pixels: nothing moves") << 1000 << QPoint(300, 100) << 515 << fixe << fixe;
    QTest::newRow("exactly the desktop width") << 1115 << QPoint(0, 0) << 515 << fixe << fixe;
    QTest::newRow("1280 pixels: the main window moves left")
        << 1280 << QPoint(300, 100) << 515 << QPoint(165, 100) << QPoint(767, 110);
    QTest::newRow("room enough: only the window moves")
        << 1920 << QPoint(300, 100) << 600 << fixe << QPoint(902, 110);
}

void TstEchelle::placement() {
    QFETCH(int, bureau);
    QFETCH(QPoint, principale);
    QFETCH(int, largeurFenetre);
    QFETCH(QPoint, principaleApres);
    QFETCH(QPoint, fenetreApres);
    const PlacementACote p = placeACote(principale, 600, largeurFenetre, bureau);
    QCOMPARE(p.principale.value_or(QPoint(-1, -1)), principaleApres);
    QCOMPARE(p.fenetre.value_or(QPoint(-1, -1)), fenetreApres);
}

QTEST_APPLESS_MAIN(TstEchelle)
#include "tst_echelle.moc"
