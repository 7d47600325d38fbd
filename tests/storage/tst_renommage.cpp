// A player renamed in the roster and in every game that names him, in one
// write, or refused with the sheet left as it was.

#include "common/dossiertest.h"
#include "storage/inifile.h"
#include "storage/renommage.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Bruno takes, is called, sits out and deals, under several spellings.
const QByteArray feuille = "[general]\r\nJoueur_1=Anne\r\nJoueur_2=Bruno\r\nJoueur_3=Claire\r\n"
                           "Joueur_4=David\r\nJoueur_5=Émile\r\nJoueur_6=Fanny\r\nJoueur_7=\r\n"
                           "morts=1\r\nnombre=5\r\nparties=4\r\n\r\n"
                           "[Partie_1]\r\npreneur=Bruno\r\nappele=Anne\r\nmort1=Fanny\r\n"
                           "comm=Bruno a bien joué\r\ndonneur=Anne\r\n\r\n"
                           "[Partie_2]\r\npreneur=Anne\r\nappele=bruno\r\nmort1=Claire\r\n"
                           "donneur=Bruno\r\n\r\n"
                           "[Partie_3]\r\npreneur=Claire\r\nappele=Claire\r\nmort1= Bruno \r\n"
                           "\r\n"
                           "[Partie_4]\r\npreneur=David\r\nappele=Émile\r\nmort1=Anne\r\n"
                           "donneur=Claire\r\n"_ba;

} // namespace

class TestRenommage final : public QObject {
    Q_OBJECT
private slots:
    void partiesDuNom_data();
    void partiesDuNom();
    void renomme();
    void refus_data();
    void refus();
};

void TestRenommage::partiesDuNom_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("parties");
    QTest::newRow("preneur, appelé, mort, donneur") << u"Bruno"_s << 3;
    QTest::newRow("sans les capitales") << u"BRUNO"_s << 3;
    QTest::newRow("dans un commentaire seulement") << u"bien"_s << 0;
    QTest::newRow("jamais en jeu") << u"Gilles"_s << 0;
    QTest::newRow("vide") << QString() << 0;
}

void TestRenommage::partiesDuNom() {
    QFETCH(QString, nom);
    QFETCH(int, parties);
    const IniFile ini = IniFile::depuisOctets(feuille);
    QCOMPARE(::partiesDuNom(ini, nom), parties);
    QCOMPARE(nomDansParties(ini, nom), parties > 0);
}

void TestRenommage::renomme() {
    const DossierTest d;
    d.ecrit(u"f.qvl"_s, feuille);
    int ecritures = 0;
    IniFile ini(d.chemin(u"f.qvl"_s));
    ini.remplaceEcrivain([&ecritures](const QString& c, const QByteArray& o, QString* r) {
        ++ecritures;
        return IniFile::ecritAtomique(c, o, r);
    });
    QString erreur;
    QVERIFY2(renommeJoueur(ini, u"bruno"_s, u"Bruno Le Gall"_s, &erreur), qPrintable(erreur));
    QCOMPARE(ecritures, 1);
    QByteArray attendu = feuille;
    attendu.replace("Joueur_2=Bruno\r\n", "Joueur_2=Bruno Le Gall\r\n");
    attendu.replace("preneur=Bruno\r\n", "preneur=Bruno Le Gall\r\n");
    attendu.replace("appele=bruno\r\n", "appele=Bruno Le Gall\r\n");
    attendu.replace("donneur=Bruno\r\n", "donneur=Bruno Le Gall\r\n");
    attendu.replace("mort1= Bruno \r\n", "mort1=Bruno Le Gall\r\n");
    QCOMPARE(d.lit(u"f.qvl"_s), attendu);
    QCOMPARE(::partiesDuNom(IniFile(d.chemin(u"f.qvl"_s)), u"Bruno"_s), 0);

    // Only the case changes: the same player.
    IniFile relue(d.chemin(u"f.qvl"_s));
    QVERIFY(renommeJoueur(relue, u"Anne"_s, u"ANNE"_s, &erreur));
    QCOMPARE(::partiesDuNom(IniFile(d.chemin(u"f.qvl"_s)), u"ANNE"_s), 3);
    QCOMPARE(IniFile(d.chemin(u"f.qvl"_s)).litTexte(u"Partie_1"_s, u"appele"_s, {}), u"ANNE"_s);
}

void TestRenommage::refus_data() {
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QString>("message"); // a piece of it
    QTest::newRow("pas dans la liste") << u"Gilles"_s << u"Gil"_s << u"Anne, Bruno"_s;
    QTest::newRow("ancien vide") << QString() << u"Gil"_s << u"n'est pas un joueur"_s;
    QTest::newRow("nouveau vide") << u"Bruno"_s << QString() << u"vide"_s;
    QTest::newRow("blanc autour") << u"Bruno"_s << u" Bob"_s << u"blanc"_s;
    QTest::newRow("saut de ligne") << u"Bruno"_s << u"Bo\nb"_s << u"saut de ligne"_s;
    QTest::newRow("nom d'un autre") << u"Bruno"_s << u"claire"_s << u"Claire"_s;
}

void TestRenommage::refus() {
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(QString, message);
    const DossierTest d;
    d.ecrit(u"f.qvl"_s, feuille);
    IniFile ini(d.chemin(u"f.qvl"_s));
    QString erreur;
    QVERIFY(!renommeJoueur(ini, ancien, nouveau, &erreur));
    QVERIFY2(erreur.contains(message), qPrintable(erreur));
    QCOMPARE(refusRenommage(ini, ancien, nouveau), std::optional<QString>(erreur));
    QCOMPARE(ini.octets(), IniFile::depuisOctets(feuille).octets()); // nothing in memory either
    QCOMPARE(d.lit(u"f.qvl"_s), feuille);
}

QTEST_GUILESS_MAIN(TestRenommage)
#include "tst_renommage.moc"
