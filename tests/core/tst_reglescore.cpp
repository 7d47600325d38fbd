#include "core/reglescore.h"

#include <QtTest>
#include <numeric>

using TotauxAttendus = QList<int>; // slots 1 to 7

class TestRegleScore final : public QObject {
    Q_OBJECT
private slots:
    void partage_data();
    void partage();
    void limites_data();
    void limites();
    void partAttaque_data();
    void partAttaque();
};

void TestRegleScore::partage_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("preneur");
    QTest::addColumn<int>("appele");
    QTest::addColumn<int>("mort1");
    QTest::addColumn<int>("mort2");
    QTest::addColumn<int>("leScore");
    QTest::addColumn<TotauxAttendus>("changements");

    QTest::newRow("trois joueurs")
        << 3 << 0 << 2 << 0 << 0 << 0 << 50 << TotauxAttendus{-50, 100, -50, 0, 0, 0, 0};
    QTest::newRow("quatre joueurs")
        << 4 << 0 << 1 << 0 << 0 << 0 << 88 << TotauxAttendus{264, -88, -88, -88, 0, 0, 0};
    QTest::newRow("cinq noms dont un mort en 2, preneur 4")
        << 4 << 1 << 4 << 0 << 2 << 0 << 88 << TotauxAttendus{-88, 0, -88, 264, -88, 0, 0};
    QTest::newRow("cinq joueurs avec appelé, contrat chuté")
        << 5 << 0 << 1 << 3 << 0 << 0 << -65 << TotauxAttendus{-130, 65, -65, 65, 65, 0, 0};
    QTest::newRow("preneur qui s'appelle lui-même: 4L, somme nulle")
        << 5 << 0 << 2 << 2 << 0 << 0 << 100 << TotauxAttendus{-100, 400, -100, -100, -100, 0, 0};
    QTest::newRow("sept noms, deux morts")
        << 5 << 2 << 7 << 1 << 3 << 5 << 10 << TotauxAttendus{10, -10, 0, -10, 0, -10, 20};
    QTest::newRow("six joueurs actifs: (Nombre-1)L")
        << 6 << 0 << 3 << 0 << 0 << 0 << 30 << TotauxAttendus{-30, -30, 150, -30, -30, -30, 0};
    QTest::newRow("sept joueurs actifs")
        << 7 << 0 << 7 << 0 << 0 << 0 << -5 << TotauxAttendus{5, 5, 5, 5, 5, 5, -30};
    QTest::newRow("six noms, un mort")
        << 5 << 1 << 6 << 2 << 4 << 0 << 40 << TotauxAttendus{-40, 40, -40, 0, -40, 80, 0};
    QTest::newRow("score nul") << 4 << 0 << 1 << 0 << 0 << 0 << 0
                               << TotauxAttendus{0, 0, 0, 0, 0, 0, 0};
}

void TestRegleScore::partage() {
    QFETCH(int, nombre);
    QFETCH(int, morts);
    QFETCH(int, leScore);
    QFETCH(TotauxAttendus, changements);
    EtatFeuille etat;
    etat.Nombre = quint8(nombre);
    etat.Morts = quint8(morts);
    for (int k = 1; k <= 7; ++k)
        etat.Joueur[k].Total = 1000 * k;
    TUnScore roles;
    QFETCH(int, preneur);
    QFETCH(int, appele);
    QFETCH(int, mort1);
    QFETCH(int, mort2);
    roles.Preneur = quint8(preneur);
    roles.Appele = quint8(appele);
    roles.Mort1 = quint8(mort1);
    roles.Mort2 = quint8(mort2);
    QVERIFY(RegleScore(etat, roles, leScore));
    TotauxAttendus obtenus;
    for (int k = 1; k <= 7; ++k)
        obtenus << etat.Joueur[k].Total - 1000 * k;
    QCOMPARE(obtenus, changements);
    QCOMPARE(std::accumulate(obtenus.begin(), obtenus.end(), 0), 0);
}

// A total is never stopped at the 32-bit limit (the game would no longer sum
// to zero): the settlement is refused whole, and a total may reach the limit exactly.
void TestRegleScore::limites_data() {
    QTest::addColumn<int>("totalPreneur");
    QTest::addColumn<int>("totalDefenseur");
    QTest::addColumn<qint64>("leScore");
    QTest::addColumn<bool>("accepte");
    constexpr int max = std::numeric_limits<qint32>::max();
    constexpr int min = std::numeric_limits<qint32>::min();
    QTest::newRow("preneur au-delà") << max - 10 << 0 << qint64(6) << false;
    QTest::newRow("preneur juste au maximum") << max - 12 << 0 << qint64(2) << true;
    QTest::newRow("défenseur au-delà") << 0 << min + 10 << qint64(11) << false;
    QTest::newRow("défenseur juste au minimum") << 0 << min + 10 << qint64(10) << true;
    QTest::newRow("score unité énorme") << 0 << 0 << qint64(3000000000) << false;
}

void TestRegleScore::limites() {
    QFETCH(int, totalPreneur);
    QFETCH(int, totalDefenseur);
    QFETCH(qint64, leScore);
    QFETCH(bool, accepte);
    EtatFeuille etat;
    etat.Nombre = 7;
    etat.Joueur[1].Total = totalPreneur;
    etat.Joueur[2].Total = totalDefenseur;
    TUnScore roles;
    roles.Preneur = 1;
    const EtatFeuille avant = etat;
    QCOMPARE(RegleScore(etat, roles, leScore), accepte);
    for (int k = 1; k <= 7; ++k) {
        const qint64 attendu =
            accepte ? avant.Joueur[k].Total + (k == 1 ? 6 : -1) * leScore : avant.Joueur[k].Total;
        QCOMPARE(qint64(etat.Joueur[k].Total), attendu);
    }
}

// What the attack side receives: once per defender, 4L for a self-call at five.
void TestRegleScore::partAttaque_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("preneur");
    QTest::addColumn<int>("appele");
    QTest::addColumn<qint64>("part");
    QTest::newRow("trois") << 3 << 0 << 1 << 0 << qint64(2 * 27);
    QTest::newRow("quatre") << 4 << 0 << 2 << 0 << qint64(3 * 27);
    QTest::newRow("cinq avec appelé") << 5 << 0 << 2 << 4 << qint64(3 * 27);
    QTest::newRow("cinq, s'appelle lui-même") << 5 << 0 << 2 << 2 << qint64(4 * 27);
    QTest::newRow("six noms, un mort") << 5 << 1 << 1 << 3 << qint64(3 * 27);
    QTest::newRow("six actifs") << 6 << 0 << 6 << 0 << qint64(5 * 27);
}

void TestRegleScore::partAttaque() {
    QFETCH(int, nombre);
    QFETCH(int, morts);
    QFETCH(int, preneur);
    QFETCH(int, appele);
    QFETCH(qint64, part);
    EtatFeuille etat;
    etat.Nombre = quint8(nombre);
    etat.Morts = quint8(morts);
    TUnScore roles;
    roles.Preneur = quint8(preneur);
    roles.Appele = quint8(appele);
    roles.Mort1 = morts == 1 ? 6 : 0;
    QCOMPARE(::partAttaque(etat, roles, 27), part);
    // The same as the settlement gives the taker and partner together.
    QVERIFY(RegleScore(etat, roles, 27));
    QCOMPARE(qint64(etat.Joueur[size_t(preneur)].Total) +
                 (appele != preneur && appele != 0 ? etat.Joueur[size_t(appele)].Total : 0),
             part);
}

QTEST_GUILESS_MAIN(TestRegleScore)
#include "tst_reglescore.moc"
