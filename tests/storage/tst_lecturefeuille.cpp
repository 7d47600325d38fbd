/*
 * Data-driven Qt tests for loading a score sheet into a FeuilleChargee, exporting it as CSV,
 * matching takers in the statistics and reading and writing the pointer file. Each `_data` slot
 * adds rows that its test slot reads with QFETCH. Most sheets are built in memory from CRLF bytes
 * with IniFile::depuisOctets; others come from the sample file in the test data folder. The sample
 * and the hand-built sheets are checked both ways: full loads against expected values, and exports
 * against byte-exact expected CSV.
 */
#include "common/dossiertest.h"
#include "stats/ustats.h"
#include "storage/chargement.h"
#include "storage/exportcsv.h"
#include "storage/inifile.h"
#include "storage/pointeur.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sample sheet shared by the load, export and export-to-file tests.
const QString septJoueurs = QStringLiteral(QUORVEL_TEST_DATA "/sept-joueurs.qvl");

// Reads a file's raw bytes so exported and pointer files can be compared byte for byte.
QByteArray contenu(const QString& chemin) {
    return DossierTest::contenu(chemin);
}

} // namespace

class TestLectureFeuille final : public QObject {
    Q_OBJECT
private slots:
    void nomsFaitsAuChargement_data();
    void nomsFaitsAuChargement();
    void chargeSeptJoueurs();
    void chargeCasLimites_data();
    void chargeCasLimites();
    void chargeSansLignes_data();
    void chargeSansLignes();
    void exportSeptJoueurs();
    void exportCasLimites_data();
    void exportCasLimites();
    void exportEcritEtRemplace();
    void preneurNonUtf8_data();
    void preneurNonUtf8();
    void pointeur();
};

// Five games are recorded, but games 3 and 5 are hidden, so only some rows carry totals.
void TestLectureFeuille::chargeSeptJoueurs() {
    const FeuilleChargee f = chargeFeuille(septJoueurs);
    QVERIFY(f.existe && f.general && f.erreur.isEmpty());
    QCOMPARE(f.noms[6], QStringLiteral("Jean \"le Grand\", fils"));
    QCOMPARE(f.noms[7], QStringLiteral("Zoé"));
    QCOMPARE(f.morts, 2);
    QCOMPARE(f.nombre, 5);
    QCOMPARE(f.parties, 5);
    QCOMPARE(f.lignes.size(), 5);
    // Game 1 totals, one per player, summing to zero: 50+0+0-50-50+100-50 = 0.
    QCOMPARE(f.lignes[0].totaux, (QList<qint32>{50, 0, 0, -50, -50, 100, -50}));
    QVERIFY(!f.lignes[2].visible);
    QVERIFY(f.lignes[2].totaux.isEmpty());
    QVERIFY(!f.lignes[4].visible);
    // Game 5 is cancelled: the boxes hold the totals of game 4, signed as a
    // recording shows them.
    const std::array<QString, 8> boites = {QString(),
                                           QStringLiteral("+110"),
                                           QStringLiteral("-145"),
                                           QStringLiteral("+5"),
                                           QStringLiteral("+10"),
                                           QStringLiteral("-15"),
                                           QStringLiteral("+135"),
                                           QStringLiteral("+25")};
    // Index 0 stays empty and indexes 1 to 7 follow the players; these values reappear as the last
    // CSV row in exportSeptJoueurs.
    QCOMPARE(f.boitesTotaux, boites);
}

// Rows pair a stored Joueur_1 value with the name expected: outer quotes and blanks dropped, tab
// and control byte turned to a space, 300 characters cut to 255.
void TestLectureFeuille::nomsFaitsAuChargement_data() {
    QTest::addColumn<QByteArray>("stocke");
    QTest::addColumn<QString>("nom");
    QTest::newRow("blancs autour") << QByteArray("\"  Anne  \"") << "Anne";
    QTest::newRow("tabulation dedans") << QByteArray("An\tne") << "An ne";
    QTest::newRow("caractère de contrôle") << QByteArray("An\x01ne") << "An ne";
    QTest::newRow("trop long") << QByteArray(300, 'a') << QString(255, u'a');
}

// Loading makes names as the roster boxes do: one player, one name.
void TestLectureFeuille::nomsFaitsAuChargement() {
    QFETCH(QByteArray, stocke);
    QFETCH(QString, nom);
    const IniFile ini = IniFile::depuisOctets("[general]\r\nJoueur_1=" + stocke + "\r\n");
    // Joueur_1 lands in noms[1], so the names list is indexed from 1.
    QCOMPARE(chargeFeuille(ini).noms[1], nom);
}

// Columns: whether [general] was found, game count, text of box 1, and the totals count of the
// last row.
void TestLectureFeuille::chargeCasLimites_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("general");
    QTest::addColumn<int>("parties");
    QTest::addColumn<QString>("boite1");
    QTest::addColumn<int>("colonnes");
    // Bytes with no section at all still load, but with general false and no games.
    QTest::newRow("pas une feuille") << QByteArray("bonjour\r\n") << false << 0 << "0" << 0;
    // parties=2 with only Partie_1 present still yields two rows, and the last row has nombre=3
    // columns.
    QTest::newRow("section manquante")
        << QByteArray("[general]\r\nparties=2\r\nnombre=3\r\n[Partie_1]\r\nTotal_1=7\r\n") << true
        << 2 << "0" << 3;
    // A negative count loads as zero games, so the columns value is never checked.
    QTest::newRow("parties négatif")
        << QByteArray("[general]\r\nparties=-4\r\n") << true << 0 << "0" << 3;
    // Huge nombre and morts values must not size the rows; the last row is expected to hold 7
    // totals.
    QTest::newRow("nombre démesuré")
        << QByteArray("[general]\r\nparties=1\r\nnombre=2000000000\r\nmorts=2000000000\r\n"
                      "[Partie_1]\r\nTotal_7=9\r\n")
        << true << 1 << "0" << 7;
}

void TestLectureFeuille::chargeCasLimites() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, general);
    QFETCH(int, parties);
    QFETCH(QString, boite1);
    QFETCH(int, colonnes);
    const FeuilleChargee f = chargeFeuille(IniFile::depuisOctets(octets));
    // existe holds even for bytes that are not a sheet, since nothing is read from disk.
    QVERIFY(f.existe);
    QCOMPARE(f.general, general);
    QCOMPARE(f.parties, parties);
    QCOMPARE(f.lignes.size(), parties);
    QCOMPARE(f.boitesTotaux[1], boite1);
    // Guarded because last() on an empty list is not allowed.
    if (parties > 0)
        QCOMPARE(f.lignes.last().totaux.size(), colonnes);
    QVERIFY(f.erreur.isEmpty());
}

// Rows are every .qvl file in the test data folder plus three hand-built sheets.
void TestLectureFeuille::chargeSansLignes_data() {
    QTest::addColumn<QByteArray>("octets");
    const QDir donnees(QStringLiteral(QUORVEL_TEST_DATA));
    for (const QString& nom : donnees.entryList({QStringLiteral("*.qvl")}, QDir::Files))
        QTest::newRow(qPrintable(nom)) << contenu(donnees.filePath(nom));
    // Partie_2 is missing and Partie_3 is cancelled, so the boxes must come from game 1.
    QTest::newRow("dernière annulée, avant-dernière sans section")
        << QByteArray("[general]\r\nparties=3\r\nnombre=3\r\n[Partie_1]\r\nTotal_1=7\r\n"
                      "[Partie_3]\r\nTotal_1=9\r\nvisible=false\r\ndonneur=Anne\r\n");
    // Cancelled is written as both visible=false and visible=0; no visible game is left for the
    // boxes.
    QTest::newRow("toutes annulées")
        << QByteArray("[general]\r\nparties=2\r\n[Partie_1]\r\nvisible=false\r\nTotal_1=4\r\n"
                      "[Partie_2]\r\nvisible=0\r\nTotal_1=5\r\n");
    // A count near two billion with only two sections, the last of them cancelled.
    QTest::newRow("compte absurde")
        << QByteArray("[general]\r\nparties=2000000000\r\n[Partie_7]\r\nTotal_1=3\r\n"
                      "[Partie_1999999999]\r\nTotal_1=-8\r\nvisible=false\r\n");
}

// Without the rows, loading gives every other field as with them: the boxes
// come from the last visible game, looked for from the end.
void TestLectureFeuille::chargeSansLignes() {
    QFETCH(QByteArray, octets);
    const IniFile ini = IniFile::depuisOctets(octets);
    const FeuilleChargee toutes = chargeFeuille(ini);
    // LignesChargees::Aucune skips building the rows; every other field must match the full load.
    const FeuilleChargee sans = chargeFeuille(ini, LignesChargees::Aucune);
    QVERIFY(sans.lignes.isEmpty());
    QCOMPARE(sans.existe, toutes.existe);
    QCOMPARE(sans.general, toutes.general);
    QCOMPARE(sans.erreur, toutes.erreur);
    QCOMPARE(sans.noms, toutes.noms);
    QCOMPARE(sans.morts, toutes.morts);
    QCOMPARE(sans.nombre, toutes.nombre);
    QCOMPARE(sans.parties, toutes.parties);
    QCOMPARE(sans.boitesTotaux, toutes.boitesTotaux);
    QCOMPARE(sans.donneur, toutes.donneur);
}

void TestLectureFeuille::exportSeptJoueurs() {
    // Header: nine field titles, then the seven names and an empty eighth column. Text is quoted
    // with inner quotes doubled, numbers are bare and lines end in CRLF. Only three of the five
    // games appear, because hidden games 3 and 5 are left out; the last row repeats boitesTotaux.
    const QByteArray attendu =
        "\"heure\",\"preneur\",\"attaque\",\"défense\",\"contrat\",\"nombre de bouts\","
        "\"petit au bout\",\"poignée\",\"chelem\",\"Anne\",\"Bruno\",\"Claire\",\"David\","
        "\"Émile\",\"Jean \"\"le Grand\"\", fils\",\"Zoé\",\"\"\r\n"
        "\"01/02/2022 20:00:00\",\"Jean \"\"le Grand\"\", fils\",100,-50,\"garde\",2,\"\",\"\","
        "\"realise\",50,0,0,-50,-50,100,-50\r\n"
        "\"01/02/2022\",\"Zoé\",75,-25,\"prise\",1,\"\",\"\",\"\",50,-25,-25,-50,-75,75,25\r\n"
        "\"02/02/2022 22:30:15\",\"Bruno\",-120,60,\"garde sans le chien\",0,\"defense\","
        "\"double\",\"\",110,-145,5,10,-15,135,25\r\n";
    QCOMPARE(texteExport(septJoueurs), attendu);
}

void TestLectureFeuille::exportCasLimites_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray titres = "\"heure\",\"preneur\",\"attaque\",\"défense\",\"contrat\","
                              "\"nombre de bouts\",\"petit au bout\",\"poignée\",\"chelem\",";
    // With no games only the header is written, and unused name columns are empty, giving eight
    // name columns in all.
    QTest::newRow("quatre joueurs, aucune partie")
        << QByteArray("[general]\r\nJoueur_1=A\r\nJoueur_2=B\r\nJoueur_3=C\r\nJoueur_4=D\r\n"
                      "parties=0\r\n")
        << titres + "\"A\",\"B\",\"C\",\"D\",\"\",\"\",\"\",\"\"\r\n";
    // A declared game without a section exports defaults: the 30/12/1899 date, zeros and seven
    // zero totals.
    QTest::newRow("section absente : défauts")
        << QByteArray("[general]\r\nparties=1\r\n")
        << titres + "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                    "\"30/12/1899\",\"\",0,0,\"\",0,\"\",\"\",\"\",0,0,0,0,0,0,0\r\n";
    // Empty bytes stand for a file that does not exist; only the header is expected.
    QTest::newRow("fichier absent")
        << QByteArray() << titres + "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    // Values as the sheet shows them: an ill-formed byte as U+FFFD, a U+FEFF
    // they begin with kept, a UTF-16 sheet decoded.
    const QByteArray partie = "[general]\r\nJoueur_1=Zo\xC3\xA9\r\nparties=1\r\n[Partie_1]\r\n"
                              "preneur=Zo\xC3\xA9\r\ncontrat=\xEF\xBB\xBFprise\r\n"
                              "poignee=\"\"\"\r\nTotal_1=-7\r\n";
    const QByteArray ligne = "\"30/12/1899\",\"Zo\xC3\xA9\",0,0,\"\xEF\xBB\xBFprise\",0,\"\","
                             "\"\"\"\",\"\",-7,0,0,0,0,0,0\r\n";
    const QByteArray entete = titres + "\"Zo\xC3\xA9\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    QTest::newRow("UTF-8") << partie << entete + ligne;
    QByteArray latin1 = partie;
    // Only the taker becomes a lone 0xE9 byte, so the header keeps the UTF-8 name.
    latin1.replace("preneur=Zo\xC3\xA9", "preneur=Zo\xE9");
    QByteArray ligneLatin1 = ligne;
    // EF BF BD is U+FFFD in UTF-8, the replacement for the ill-formed byte.
    ligneLatin1.replace("\"Zo\xC3\xA9\",0", "\"Zo\xEF\xBF\xBD\",0");
    QTest::newRow("non UTF-8") << latin1 << entete + ligneLatin1;
    // The same sheet in UTF-16BE with a BOM must export exactly as the UTF-8 one.
    QStringEncoder utf16(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16") << QByteArray(utf16(QString::fromUtf8(partie))) << entete + ligne;
}

void TestLectureFeuille::exportCasLimites() {
    QFETCH(QByteArray, octets);
    QFETCH(QByteArray, attendu);
    // No bytes: a sheet whose file does not exist.
    QCOMPARE(texteExport(octets.isEmpty() ? IniFile(QString()) : IniFile::depuisOctets(octets)),
             attendu);
}

void TestLectureFeuille::exportEcritEtRemplace() {
    // The old file is filled with 5000 bytes, so the export must replace the whole file, not just
    // overwrite its start.
    QTemporaryDir dir;
    const QString sortie = dir.filePath(fichierExport());
    QFile vieux(sortie);
    QVERIFY(vieux.open(QIODevice::WriteOnly));
    vieux.write(QByteArray(5000, 'x'));
    vieux.close();
    QString erreur;
    QVERIFY(ExportDonnees(septJoueurs, sortie, &erreur));
    QCOMPARE(contenu(sortie), texteExport(septJoueurs));
    // The parent folder does not exist, so writing fails; the error must quote the path in native
    // separators.
    const QString impossible = dir.filePath(QStringLiteral("absent/export.csv"));
    QVERIFY(!ExportDonnees(septJoueurs, impossible, &erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(impossible)), qPrintable(erreur));
}

void TestLectureFeuille::preneurNonUtf8_data() {
    // Rows give Joueur_1's bytes, the taker's bytes, and the garde count expected for player 1.
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<QByteArray>("preneur");
    QTest::addColumn<int>("prises");
    QTest::newRow("mêmes octets") << QByteArray("Zo\xC3\xA9") << QByteArray("Zo\xC3\xA9") << 1;
    QTest::newRow("mêmes octets mal formés") << QByteArray("Zo\xE9") << QByteArray("Zo\xE9") << 1;
    // Both read as "Zo" and U+FFFD: the same name on screen.
    QTest::newRow("autres octets, même texte") << QByteArray("Zo\xE9") << QByteArray("Zo\xE8") << 1;
    // Two different valid characters, é and è, must not match.
    QTest::newRow("autre nom") << QByteArray("Zo\xC3\xA9") << QByteArray("Zo\xC3\xA8") << 0;
}

// The statistics find a game's taker among the players by the name as it
// reads, whatever the bytes: each ill-formed byte reads as U+FFFD.
void TestLectureFeuille::preneurNonUtf8() {
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, preneur);
    QFETCH(int, prises);
    const IniFile ini = IniFile::depuisOctets("[general]\r\nJoueur_1=" + nom +
                                              "\r\nJoueur_2=B\r\nJoueur_3=C\r\nnombre=3\r\n"
                                              "parties=1\r\n[Partie_1]\r\npreneur=" +
                                              preneur + "\r\ncontrat=garde\r\ndefense=-30\r\n");
    const FeuilleChargee f = chargeFeuille(ini);
    // Stats need the state built from the load, then ChargeStats over its totals for the one game.
    EtatFeuille etat = etatApresChargement(f, QString());
    ChargeStats(etat, ini, f.totaux, 1);
    // The taker's single garde is counted for player 1 only when the names match, and NbGagne is
    // expected to follow NbGarde.
    QCOMPARE(etat.Joueur[1].NbGarde, prises);
    QCOMPARE(etat.Joueur[1].NbGagne, prises);
}

void TestLectureFeuille::pointeur() {
    QTemporaryDir dir;
    const QString chemin = dir.filePath(fichierPointeur());
    // A missing pointer file yields no value instead of an empty path.
    QVERIFY(!litPointeur(chemin));
    QString erreur;
    QVERIFY(ecritPointeur(QStringLiteral("/home/anne/vendredi.qvl"), &erreur, chemin));
    QCOMPARE(contenu(chemin), QByteArray("/home/anne/vendredi.qvl\r\n"));
    QCOMPARE(litPointeur(chemin), QStringLiteral("/home/anne/vendredi.qvl"));
    // Only the first line counts, whole: a path is never cut.
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 200 é characters of two UTF-8 bytes each plus "//" make 402 bytes; the second line must be
    // ignored.
    f.write(QByteArray("//") + QString(200, QChar(0xE9)).toUtf8() + "\r\nautre\r\n");
    f.close();
    const QString lu = litPointeur(chemin).value_or(QString());
    QCOMPARE(lu.toUtf8().size(), 402);
    QCOMPARE(lu, QStringLiteral("//") + QString(200, QChar(0xE9)));
    // Written whole too.
    const QString long_ = QStringLiteral("/") + QString(300, u'd') + QStringLiteral("/v.qvl");
    QVERIFY(ecritPointeur(long_, &erreur, chemin));
    QCOMPARE(litPointeur(chemin), long_);
    // Writing into a missing folder fails, and the error names that path.
    QVERIFY(!ecritPointeur(QStringLiteral("x"), &erreur, dir.filePath(QStringLiteral("a/b"))));
    QVERIFY(erreur.contains(QStringLiteral("a/b")));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestLectureFeuille)
#include "tst_lecturefeuille.moc"
