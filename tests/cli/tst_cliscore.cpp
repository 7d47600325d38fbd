#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// quorvel-cli score, run as a user would run it.

namespace {

struct Execution {
    int code = -1;
    QString sortie;
    QString erreur;
};

Execution lance(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(QUORVEL_CLI), QStringList{u"score"_qs} + arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestCliScore final : public QObject {
    Q_OBJECT
private slots:
    void texte_data();
    void texte();
    void json();
    void mauvaisUsage_data();
    void mauvaisUsage();
};

void TestCliScore::texte_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("preneur");
    QTest::addColumn<QString>("defense");
    QTest::addColumn<int>("lignes");

    QTest::newRow("garde à quatre")
        << QStringList{u"--contrat"_qs, u"garde"_qs, u"--points"_qs, u"45"_qs,
                       u"--bouts"_qs,   u"3"_qs,     u"--petit"_qs,  u"preneur"_qs}
        << u"+264"_qs << u"-88"_qs << 13;
    QTest::newRow("prise perdue à cinq")
        << QStringList{u"--joueurs"_qs, u"5"_qs,           u"--contrat=prise"_qs,
                       u"--points"_qs,  u"50"_qs,          u"--points-par"_qs,
                       u"defense"_qs,   u"--bouts-par"_qs, u"defense"_qs,
                       u"--petit"_qs,   u"defense"_qs,     u"--poignee"_qs,
                       u"simple"_qs}
        << u"-195"_qs << u"+65"_qs << 15;
    QTest::newRow("chelem à trois")
        << QStringList{u"--joueurs"_qs,     u"3"_qs,        u"--contrat"_qs,
                       u"prise"_qs,         u"--points"_qs, u"91"_qs,
                       u"--bouts"_qs,       u"3"_qs,        u"--chelem"_qs,
                       u"annoncerealise"_qs}
        << u"+960"_qs << u"-480"_qs << 13;
    QTest::newRow("score nul") << QStringList{u"--contrat"_qs, u"garde-sans"_qs, u"--points"_qs,
                                              u"31"_qs,        u"--bouts"_qs,    u"0"_qs,
                                              u"--chelem"_qs,  u"realise"_qs}
                               << u"0"_qs << u"0"_qs << 13;
    QTest::newRow("points avec blancs")
        << QStringList{u"--contrat"_qs, u"garde-contre"_qs, u"--points"_qs, u" 41 "_qs}
        << u"+450"_qs << u"-150"_qs << 12;
}

void TestCliScore::texte() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, preneur);
    QFETCH(QString, defense);
    QFETCH(int, lignes);
    const Execution e = lance(arguments);
    QCOMPARE(e.code, 0);
    QVERIFY(e.erreur.isEmpty());
    QVERIFY(e.sortie.endsWith(u'\n'));
    const QStringList l = e.sortie.chopped(1).split(u'\n');
    QCOMPARE(l.size(), lignes + 2);
    QCOMPARE(l.first(), u"Détail du score"_qs);
    QCOMPARE(l[l.size() - 2], u"le preneur marque : "_qs + preneur);
    QCOMPARE(l.last(), u"la défense marque : "_qs + defense);
}

void TestCliScore::json() {
    const Execution e =
        lance({u"--joueurs"_qs, u"5"_qs, u"--contrat"_qs, u"prise"_qs, u"--points"_qs, u"50"_qs,
               u"--points-par"_qs, u"defense"_qs, u"--bouts-par"_qs, u"defense"_qs, u"--petit"_qs,
               u"defense"_qs, u"--poignee"_qs, u"simple"_qs, u"--json"_qs});
    QCOMPARE(e.code, 0);
    QCOMPARE(e.sortie.count(u'\n'), 1);
    QJsonParseError err;
    const QJsonObject o = QJsonDocument::fromJson(e.sortie.toUtf8(), &err).object();
    QCOMPARE(err.error, QJsonParseError::NoError);
    QCOMPARE(o.value(u"lescore"_qs).toInt(), -65);
    QCOMPARE(o.value(u"preneur"_qs).toString(), u"-195"_qs);
    QCOMPARE(o.value(u"defense"_qs).toString(), u"+65"_qs);
    QCOMPARE(o.value(u"couleur_preneur"_qs).toString(), u"rouge"_qs);
    QCOMPARE(o.value(u"couleur_defense"_qs).toString(), u"bleu"_qs);
    const QJsonArray lignes = o.value(u"lignes"_qs).toArray();
    QCOMPARE(lignes.size(), 15);
    QCOMPARE(lignes.at(5).toString(), u"Il perd donc de 10 points."_qs);
    QCOMPARE(lignes.at(13).toString(), u"Le preneur paye 65 à chacun des défenseurs."_qs);
}

void TestCliScore::mauvaisUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("sans contrat") << QStringList{} << u"vous n'avez pas choisi le contrat"_qs;
    QTest::newRow("points décimaux")
        << QStringList{u"--contrat"_qs, u"prise"_qs, u"--points"_qs, u"45.5"_qs}
        << u"Les points doivent être un nombre entier."_qs;
    QTest::newRow("points vides") << QStringList{u"--contrat"_qs, u"prise"_qs, u"--points="_qs}
                                  << u"Les points doivent être un nombre entier."_qs;
    QTest::newRow("joueurs 8") << QStringList{u"--contrat"_qs, u"prise"_qs, u"--joueurs"_qs,
                                              u"8"_qs}
                               << u"nombre de joueurs invalide"_qs;
    QTest::newRow("contrat inconnu")
        << QStringList{u"--contrat"_qs, u"petite"_qs} << u"contrat inconnu"_qs;
    QTest::newRow("bouts 4") << QStringList{u"--contrat"_qs, u"prise"_qs, u"--bouts"_qs, u"4"_qs}
                             << u"nombre de bouts invalide"_qs;
    QTest::newRow("camp inconnu") << QStringList{u"--contrat"_qs, u"prise"_qs, u"--points-par"_qs,
                                                 u"attaque"_qs}
                                  << u"valeur invalide pour --points-par"_qs;
    QTest::newRow("option inconnue")
        << QStringList{u"--contrat"_qs, u"prise"_qs, u"--x"_qs} << u"option inconnue : --x"_qs;
    QTest::newRow("valeur manquante")
        << QStringList{u"--contrat"_qs} << u"l'option --contrat demande une valeur"_qs;
    QTest::newRow("chelem inconnu")
        << QStringList{u"--contrat"_qs, u"prise"_qs, u"--chelem"_qs, u"oui"_qs}
        << u"chelem inconnu"_qs;
}

void TestCliScore::mauvaisUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Execution e = lance(arguments);
    QCOMPARE(e.code, 2);
    QVERIFY(e.sortie.isEmpty());
    QVERIFY2(e.erreur.startsWith(u"quorvel-cli: "_qs), qPrintable(e.erreur));
    QVERIFY2(e.erreur.contains(message), qPrintable(e.erreur));
}

QTEST_GUILESS_MAIN(TestCliScore)
#include "tst_cliscore.moc"
