// Who deals: the next seat in play after each game, wrapping around, and the
// next dealer of a reloaded sheet from the name stored with its last game.

#include "core/donneur.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestDonneur final : public QObject {
    Q_OBJECT
private slots:
    void suivant_data();
    void suivant();
    void apres_data();
    void apres();
};

void TestDonneur::suivant_data() {
    QTest::addColumn<int>("donneur");
    QTest::addColumn<int>("enJeu");
    QTest::addColumn<int>("attendu");
    QTest::newRow("au suivant") << 1 << 4 << 2;
    QTest::newRow("le tour revient") << 4 << 4 << 1;
    QTest::newRow("sept places") << 6 << 7 << 7;
    QTest::newRow("hors du jeu") << 6 << 5 << 1;
    QTest::newRow("inconnu") << 0 << 5 << 1;
}

void TestDonneur::suivant() {
    QFETCH(int, donneur);
    QFETCH(int, enJeu);
    QTEST(donneurSuivant(donneur, enJeu), "attendu");
}

void TestDonneur::apres_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("morts");
    QTest::addColumn<QString>("dernier");
    QTest::addColumn<int>("attendu");
    QTest::newRow("pas de donneur stocké") << 4 << 0 << QString() << 1;
    QTest::newRow("au suivant") << 4 << 0 << u"Bob"_s << 3;
    QTest::newRow("sans la casse") << 4 << 0 << u"cléo"_s << 4;
    QTest::newRow("le tour revient") << 4 << 0 << u"Dan"_s << 1;
    QTest::newRow("le mort donne aussi") << 5 << 1 << u"Eve"_s << 6;
    QTest::newRow("le dernier mort donne") << 5 << 1 << u"Fil"_s << 1;
    QTest::newRow("hors du jeu") << 3 << 0 << u"Dan"_s << 1;
    QTest::newRow("nom inconnu") << 4 << 0 << u"Zoé"_s << 1;
}

void TestDonneur::apres() {
    QFETCH(int, nombre);
    QFETCH(int, morts);
    QFETCH(QString, dernier);
    EtatFeuille e;
    const QStringList noms{u"Ana"_s, u"Bob"_s, u"Cléo"_s, u"Dan"_s, u"Eve"_s, u"Fil"_s};
    for (qsizetype k = 0; k < noms.size(); ++k)
        e.Joueur[static_cast<std::size_t>(k + 1)].Noms = noms[k];
    e.Nombre = static_cast<quint8>(nombre);
    e.Morts = static_cast<quint8>(morts);
    QTEST(donneurApres(e, dernier), "attendu");
}

QTEST_GUILESS_MAIN(TestDonneur)
#include "tst_donneur.moc"
