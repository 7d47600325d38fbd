#include "storage/chargement.h"
#include "storage/inifile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

struct Resultat {
    int code = -1;
    QString out;
    QString err;
};

Resultat lance(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(QUORVEL_CLI), arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList lignes(const QString& texte) {
    QStringList l = texte.split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

class TestCliFeuille final : public QObject {
    Q_OBJECT
private slots:
    void septJoueursDeuxMorts();
    void cinqEtSixJoueurs();
    void erreurs_data();
    void erreurs();
    void interrompuNeLaissePasDeDemiPartie();
};

void TestCliFeuille::septJoueursDeuxMorts() {
    QTemporaryDir dir;
    const QString f = dir.filePath(u"sept.qvl"_s);
    QStringList noms;
    for (const QString& n :
         {u"Anne"_s, u"Bruno"_s, u"Claire"_s, u"David"_s, u"Émile"_s, u"Fanny"_s, u"Gilles"_s})
        noms << u"--nom"_s << n;
    Resultat r = lance(QStringList{u"record"_s, f} + noms +
                       QStringList{u"--preneur"_s, u"Anne"_s, u"--appele"_s, u"Claire"_s,
                                   u"--mort"_s, u"Fanny"_s, u"--mort"_s, u"Gilles"_s,
                                   u"--contrat"_s, u"garde"_s, u"--points"_s, u"45"_s, u"--bouts"_s,
                                   u"3"_s, u"--petit"_s, u"preneur"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(lignes(r.out),
             (QStringList{u"Anne\t+176"_s, u"Bruno\t-88"_s, u"Claire\t+88"_s, u"David\t-88"_s,
                          u"Émile\t-88"_s, u"Fanny\t0"_s, u"Gilles\t0"_s}));
    // A taker who calls himself.
    r = lance({u"record"_s, f, u"--preneur"_s, u"Bruno"_s, u"--appele"_s, u"Bruno"_s, u"--mort"_s,
               u"Anne"_s, u"--mort"_s, u"Claire"_s, u"--contrat"_s, u"prise"_s, u"--points"_s,
               u"41"_s, u"--bouts"_s, u"1"_s, u"--comm"_s, u"ligne 1\nligne 2"_s, u"--json"_s});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith(u"{\"partie\":2,\"totaux\":[176,"_s), qPrintable(r.out));
    QVERIFY(r.out.endsWith(u",88,-53,-53,35,35]}\n"_s));
    const IniFile ini(f);
    QCOMPARE(ini.litTexte(u"Partie_2"_s, u"appele"_s, {}), u"Bruno"_s);
    QCOMPARE(ini.litTexte(u"Partie_2"_s, u"mort2"_s, {}), u"Claire"_s);
    QCOMPARE(ini.litTexte(u"Partie_2"_s, u"comm"_s, {}), u"ligne 1\\nligne 2"_s);
    QCOMPARE(ini.litEntier(u"Partie_2"_s, u"attaque"_s, 0), -105);
    QCOMPARE(ini.litEntier(u"general"_s, u"morts"_s, 0), 2);

    r = lance({u"report"_s, f, u"1"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(lignes(r.out).mid(1),
             (QStringList{u"contrat demandé par Anne : garde"_s, u"gagné de 9"_s,
                          u"primes petit au bout(preneur)"_s}));
    QVERIFY(r.out.startsWith(u"Détail du score 1 "_s));

    r = lance({u"stats"_s, f});
    QCOMPARE(r.code, 0);
    QStringList table = lignes(r.out);
    QCOMPARE(table.size(), 19);
    QCOMPARE(table[0], u"nom\tAnne\tBruno\tClaire\tDavid\tÉmile\tFanny\tGilles"_s);
    QCOMPARE(table[2], u"prises\t\t1\t\t\t\t\t"_s);
    QCOMPARE(table[8], u"taux d'attaque\t50%\t50%\t\t\t\t\t"_s);
    QCOMPARE(table[15], u"perte moyenne\t\t10\t\t\t\t\t"_s);

    // Cancel game 2, then restore it.
    r = lance({u"annule"_s, f, u"2"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, u"Supprimer contrat demandé par Bruno : prise\n"_s);
    r = lance({u"stats"_s, f, u"--json"_s});
    QVERIFY2(r.out.contains(u"[\"prises\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]"_s),
             qPrintable(r.out));
    QVERIFY(r.out.contains(u"[\"score\",\"176\",\"-88\",\"88\",\"-88\",\"-88\",\"0\",\"0\"]"_s));
    r = lance({u"export"_s, f, u"-o"_s, u"-"_s});
    QCOMPARE(r.code, 0);
    QStringList csv = r.out.split(u"\r\n"_s);
    QCOMPARE(csv.size(), 3); // header, game 1, the empty rest after the last CR LF
    QVERIFY2(csv[1].endsWith(u"\"Anne\",264,-88,\"garde\",3,\"preneur\",\"\",\"\",176,-88,88,-88,"
                             u"-88,0,0"_s),
             qPrintable(csv[1]));
    r = lance({u"report"_s, f, u"2"_s});
    QCOMPARE(lignes(r.out).first(), u"ATTENTION, partie annulée"_s);
    r = lance({u"annule"_s, f, u"2"_s});
    QCOMPARE(r.out, u"Récupérer contrat demandé par Bruno : prise\n"_s);
    QDir::setCurrent(dir.path());
    r = lance({u"export"_s, f});
    QCOMPARE(r.code, 0);
    QFile sortie(dir.filePath(u"exportquorvel.csv"_s));
    QVERIFY(sortie.open(QIODevice::ReadOnly));
    const QByteArray octets = sortie.readAll();
    QCOMPARE(octets.count("\r\n"), 3);
    QVERIFY(octets.contains(",\"Bruno\",-105,35,\"prise\",1,\"\",\"\",\"\",176,"));
}

void TestCliFeuille::cinqEtSixJoueurs() {
    QTemporaryDir dir;
    const QString cinq = dir.filePath(u"cinq.qvl"_s);
    const QStringList roster = {u"--nom"_s, u"A"_s,     u"--nom"_s, u"B"_s,     u"--nom"_s,
                                u"C"_s,     u"--nom"_s, u"D"_s,     u"--nom"_s, u"E"_s};
    const QStringList garde = {u"--contrat"_s, u"garde"_s, u"--points"_s, u"50"_s};
    Resultat r = lance(QStringList{u"record"_s, cinq} + roster + garde +
                       QStringList{u"--preneur"_s, u"A"_s});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err, u"quorvel-cli: Vous n'avez pas désigné le joueur appelé.\n"_s);
    QVERIFY(!QFile::exists(cinq));
    r = lance(QStringList{u"record"_s, cinq} + roster + garde +
              QStringList{u"--preneur"_s, u"A"_s, u"--appele"_s, u"C"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(lignes(r.out),
             (QStringList{u"A\t+136"_s, u"B\t-68"_s, u"C\t+68"_s, u"D\t-68"_s, u"E\t-68"_s}));

    const QString six = dir.filePath(u"six.qvl"_s);
    r = lance(QStringList{u"record"_s, six} + roster +
              QStringList{u"--nom"_s, u"F"_s, u"--preneur"_s, u"A"_s, u"--appele"_s, u"B"_s,
                          u"--mort"_s, u"F"_s, u"--contrat"_s, u"prise"_s, u"--points"_s, u"56"_s,
                          u"--bouts"_s, u"0"_s, u"--json"_s});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, u"{\"partie\":1,\"totaux\":[50,25,-25,-25,-25,0,0]}\n"_s);
    // The dead player named as taker's partner: refused, the sheet keeps one game.
    r = lance({u"record"_s, six, u"--preneur"_s, u"A"_s, u"--appele"_s, u"B"_s, u"--mort"_s, u"B"_s,
               u"--contrat"_s, u"prise"_s});
    QCOMPARE(r.code, 2);
    QCOMPARE(chargeFeuille(six).parties, 1);
}

void TestCliFeuille::erreurs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString ex = QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl");
    QTest::newRow("sans preneur") << QStringList{u"record"_s, ex, u"--contrat"_s, u"prise"_s} << 2
                                  << u"Vous n'avez pas désigné le preneur."_s;
    QTest::newRow("--nom refusé") << QStringList{u"record"_s, ex, u"--nom"_s, u"X"_s} << 2
                                  << u"--nom"_s;
    QTest::newRow("nom inconnu") << QStringList{u"record"_s,    ex,        u"--preneur"_s, u"Zoé"_s,
                                                u"--contrat"_s, u"prise"_s}
                                 << 2 << u"Zoé"_s;
    QTest::newRow("appelé à 4") << QStringList{u"record"_s,    ex,
                                               u"--preneur"_s, u"Anne"_s,
                                               u"--appele"_s,  u"Bruno"_s,
                                               u"--contrat"_s, u"prise"_s}
                                << 2 << u"--appele"_s;
    QTest::newRow("attaque non entière")
        << QStringList{u"record"_s,    ex,         u"--preneur"_s, u"Anne"_s,
                       u"--contrat"_s, u"prise"_s, u"--attaque"_s, u"12a"_s}
        << 2 << u"nombres entiers"_s;
    QTest::newRow("dossier absent") << QStringList{u"record"_s,    u"/nulle/part/f.qvl"_s,
                                                   u"--nom"_s,     u"A"_s,
                                                   u"--nom"_s,     u"B"_s,
                                                   u"--nom"_s,     u"C"_s,
                                                   u"--preneur"_s, u"A"_s,
                                                   u"--contrat"_s, u"prise"_s}
                                    << 1 << u"/nulle/part/f.qvl"_s;
    QTest::newRow("partie au-delà") << QStringList{u"report"_s, ex, u"3"_s} << 2 << u"3"_s;
    QTest::newRow("numéro invalide") << QStringList{u"annule"_s, ex, u"x"_s} << 2 << u"x"_s;
    QTest::newRow("stats fichier absent")
        << QStringList{u"stats"_s, u"absent.qvl"_s} << 1 << u"absent.qvl"_s;
    QTest::newRow("pas une feuille")
        << QStringList{u"stats"_s, QStringLiteral(QUORVEL_SOURCE_DIR "/CMakeLists.txt")} << 2
        << u"general"_s;
    QTest::newRow("export sans fichier") << QStringList{u"export"_s} << 2 << u"FICHIER"_s;
}

void TestCliFeuille::erreurs() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QByteArray avant = [] {
        QFile f(QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const Resultat r = lance(arguments);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.startsWith(u"quorvel-cli: "_s) && r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QFile f(QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
}

void TestCliFeuille::interrompuNeLaissePasDeDemiPartie() {
    QTemporaryDir dir;
    const QString f = dir.filePath(u"grande.qvl"_s);
    // A sheet large enough that a recording takes a while to parse and write.
    {
        IniFile ini(f);
        const QString g = u"general"_s;
        for (int k = 1; k <= 7; ++k)
            ini.ecritTexte(g, u"Joueur_%1"_s.arg(k), k <= 4 ? u"J%1"_s.arg(k) : QString());
        ini.ecritEntier(g, u"morts"_s, 0);
        ini.ecritEntier(g, u"nombre"_s, 4);
        ini.ecritEntier(g, u"parties"_s, 3000);
        for (int n = 1; n <= 3000; ++n) {
            const QString s = u"Partie_%1"_s.arg(n);
            ini.ecritTexte(s, u"preneur"_s, u"J1"_s);
            ini.ecritTexte(s, u"contrat"_s, u"prise"_s);
            for (int k = 1; k <= 7; ++k)
                ini.ecritEntier(s, u"Total_%1"_s.arg(k), 0);
        }
        QVERIFY(ini.enregistre());
    }
    const QStringList partie = {u"record"_s,    f,          u"--preneur"_s, u"J2"_s,
                                u"--contrat"_s, u"garde"_s, u"--points"_s,  u"50"_s};
    // One recording run to the end tells how long a run lasts here; the kills
    // then fall anywhere from the start to past the end of a run.
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(lance(partie).code, 0);
    const quint32 duree = quint32(std::max<qint64>(chrono.nsecsElapsed() / 1000, 1000));
    int reussies = 1;
    qint32 precedent = 3001;
    for (int essai = 0; essai < 25; ++essai) {
        QProcess p;
        p.start(QStringLiteral(QUORVEL_CLI), partie);
        QVERIFY(p.waitForStarted());
        QThread::usleep(QRandomGenerator::global()->bounded(duree * 3 / 2));
        p.kill();
        p.waitForFinished();
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            ++reussies;
        const IniFile ini(f);
        QVERIFY(ini.erreur().isEmpty());
        const FeuilleChargee charge = chargeFeuille(ini);
        QVERIFY(charge.general);
        QVERIFY(charge.parties == precedent || charge.parties == precedent + 1);
        precedent = charge.parties;
        // Every game is whole: its last key is there.
        for (int n = 1; n <= charge.parties; ++n)
            QVERIFY(ini.litTexte(u"Partie_%1"_s.arg(n), u"Total_7"_s, {}) == u"0"_s || n > 3000);
        const QString derniere = u"Partie_%1"_s.arg(charge.parties);
        QCOMPARE(ini.litTexte(derniere, u"Total_7"_s, u"absent"_s), u"0"_s);
    }
    QVERIFY(precedent - 3000 >= reussies);
    qInfo("%d of 25 killed recordings completed", precedent - 3001);
}

QTEST_GUILESS_MAIN(TestCliFeuille)
#include "tst_clifeuille.moc"
