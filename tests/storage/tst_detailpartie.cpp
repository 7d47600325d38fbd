#include "storage/detailpartie.h"
#include "storage/inifile.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDetailPartie final : public QObject {
    Q_OBJECT
private slots:
    void lignes_data();
    void lignes();
    void depuisLeFichier();
    void annulee_data();
    void annulee();
};

void TestDetailPartie::lignes_data() {
    QTest::addColumn<QStringList>("cles"); // key=value lines of section Partie_12
    QTest::addColumn<QStringList>("attendu");
    const QString titre = QStringLiteral("Détail du score 12 25/12/2020 21:34:56");
    const QString date = QStringLiteral("datetime=25/12/2020 21:34:56");
    QTest::newRow("garde gagnée de 9")
        << QStringList{date, u"preneur=Alice"_s, u"defense=-88"_s, u"contrat=garde"_s,
                       u"petitaubout=preneur"_s}
        << QStringList{titre, u"contrat demandé par Alice : garde"_s, u"gagné de 9"_s,
                       u"primes petit au bout(preneur)"_s};
    QTest::newRow("prise perdue de 10")
        << QStringList{date,
                       u"preneur=Bob"_s,
                       u"defense=65"_s,
                       u"contrat=prise"_s,
                       u"petitaubout=defense"_s,
                       u"poignee=simple"_s}
        << QStringList{titre, u"contrat demandé par Bob : prise"_s, u"perdu de 10"_s,
                       u"primes petit au bout(défense) poignée simple"_s};
    QTest::newRow("juste faite") << QStringList{date, u"preneur=A"_s, u"defense=-25"_s,
                                                u"contrat=prise"_s}
                                 << QStringList{titre, u"contrat demandé par A : prise"_s,
                                                u"gagné de 0"_s};
    // The slam is a bonus: out of the margin, named among the bonuses.
    QTest::newRow("garde contre et chelem")
        << QStringList{date, u"preneur=A"_s, u"defense=-380"_s, u"contrat=garde contre le chien"_s,
                       u"chelem=realise"_s}
        << QStringList{titre, u"contrat demandé par A : garde contre le chien"_s, u"gagné de 5"_s,
                       u"primes chelem réalisé"_s};
    QTest::newRow("prise de 55, chelem annoncé et réalisé")
        << QStringList{date, u"preneur=A"_s, u"defense=-480"_s, u"contrat=prise"_s,
                       u"chelem=annoncerealise"_s}
        << QStringList{titre, u"contrat demandé par A : prise"_s, u"gagné de 55"_s,
                       u"primes chelem annoncé et réalisé"_s};
    QTest::newRow("prise faite de 66, chelem annoncé manqué")
        << QStringList{date, u"preneur=A"_s, u"defense=109"_s, u"contrat=prise"_s,
                       u"chelem=annonce"_s}
        << QStringList{titre, u"contrat demandé par A : prise"_s, u"gagné de 66"_s,
                       u"primes chelem annoncé"_s};
    QTest::newRow("prise chutée de 10, chelem réalisé")
        << QStringList{date, u"preneur=A"_s, u"defense=-165"_s, u"contrat=prise"_s,
                       u"chelem=realise"_s}
        << QStringList{titre, u"contrat demandé par A : prise"_s, u"perdu de 10"_s,
                       u"primes chelem réalisé"_s};
    // Garde, 4 players, 46 points with 2 oudlers (by 5): 30 + 10 petit = 40, x2 = 80,
    // + 20 poignée = 100, + 400 slam = 500.
    QTest::newRow("garde, petit, poignée et chelem")
        << QStringList{date,
                       u"preneur=A"_s,
                       u"defense=-500"_s,
                       u"contrat=garde"_s,
                       u"petitaubout=preneur"_s,
                       u"poignee=simple"_s,
                       u"chelem=annoncerealise"_s}
        << QStringList{titre, u"contrat demandé par A : garde"_s, u"gagné de 5"_s,
                       u"primes petit au bout(preneur) poignée simple chelem annoncé et réalisé"_s};
    QTest::newRow("date du trou de l'heure d'été")
        << QStringList{u"datetime=31/03/2024 02:30:00"_s, u"preneur=A"_s, u"defense=-25"_s,
                       u"contrat=prise"_s}
        << QStringList{u"Détail du score 12 31/03/2024 02:30:00"_s,
                       u"contrat demandé par A : prise"_s, u"gagné de 0"_s};
    QTest::newRow("prise et grand chelem")
        << QStringList{date, u"preneur=A"_s, u"defense=-480"_s, u"contrat=prise"_s}
        << QStringList{titre, u"contrat demandé par A : prise"_s, u"gagné de 455"_s};
    QTest::newRow("garde sans, triple")
        << QStringList{date, u"preneur=A"_s, u"defense=200"_s, u"contrat=garde sans le chien"_s,
                       u"poignee=triple"_s}
        << QStringList{titre, u"contrat demandé par A : garde sans le chien"_s, u"perdu de 15"_s,
                       u"primes poignée triple"_s};
    QTest::newRow("annulée")
        << QStringList{date,           u"preneur=A"_s, u"defense=-25"_s, u"contrat=prise"_s,
                       u"visible=0"_s, u"poignee=dx"_s}
        << QStringList{u"ATTENTION, partie annulée"_s, titre, u"contrat demandé par A : prise"_s,
                       u"perdu de 30"_s, u"primes poignée double"_s};
    QTest::newRow("minuit, poignée inconnue")
        << QStringList{u"datetime=25/12/2020"_s, u"preneur=A"_s, u"defense=-50"_s,
                       u"contrat=garde"_s,       u"poignee=x"_s, u"petitaubout=autre"_s}
        << QStringList{u"Détail du score 12 25/12/2020"_s, u"contrat demandé par A : garde"_s,
                       u"gagné de 0"_s, u"primes petit au bout(preneur)"_s};
    QTest::newRow("contrat inconnu : le mot tel quel")
        << QStringList{date, u"preneur=A"_s, u"defense=-30"_s, u"contrat=petite"_s}
        << QStringList{titre, u"contrat demandé par A : petite"_s, u"gagné de 30"_s};
    QTest::newRow("section absente") << QStringList{}
                                     << QStringList{u"Détail du score 12 30/12/1899"_s,
                                                    u"contrat demandé par  : "_s, u"gagné de 0"_s};
    QTest::newRow("défense minimale sans débordement")
        << QStringList{date, u"preneur=A"_s, u"defense=-2147483648"_s, u"contrat=prise"_s}
        << QStringList{titre, u"contrat demandé par A : prise"_s, u"gagné de 2147483623"_s};
}

void TestDetailPartie::lignes() {
    QFETCH(QStringList, cles);
    QFETCH(QStringList, attendu);
    IniFile ini{QString()};
    ini.ecritEntier(QStringLiteral("general"), QStringLiteral("parties"), 12);
    for (const QString& c : cles) {
        const qsizetype egal = c.indexOf(u'=');
        ini.ecritTexte(QStringLiteral("Partie_12"), c.left(egal), c.mid(egal + 1));
    }
    QCOMPARE(DetailPartie(ini, QStringLiteral("12")), attendu);
}

void TestDetailPartie::depuisLeFichier() {
    const QString exemple = QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl");
    QCOMPARE(
        DetailPartie(exemple, QStringLiteral("2")),
        (QStringList{u"ATTENTION, partie annulée"_s, u"Détail du score 2 05/03/2021 21:15:02"_s,
                     u"contrat demandé par Bruno : prise"_s, u"perdu de 10"_s,
                     u"primes poignée simple"_s}));
    QCOMPARE(DetailPartie(QStringLiteral("absent.qvl"), QStringLiteral("1")).size(), 3);
}

void TestDetailPartie::annulee_data() {
    QTest::addColumn<QByteArray>("partie"); // the lines of section Partie_1
    QTest::addColumn<bool>("annulee");
    QTest::newRow("sans la clé") << "preneur=A\ncontrat=prise\n"_ba << false;
    QTest::newRow("visible=1") << "preneur=A\nvisible=1\n"_ba << false;
    QTest::newRow("visible=0") << "preneur=A\nvisible=0\n"_ba << true;
    QTest::newRow("guillemets") << "visible=\"0\"\n"_ba << true;
}

// The report says whether the game is cancelled; its lines never hold the
// cancellation line, which DetailPartie puts first.
void TestDetailPartie::annulee() {
    QFETCH(QByteArray, partie);
    QFETCH(bool, annulee);
    const IniFile ini = IniFile::depuisOctets("[general]\nparties=1\n[Partie_1]\n"_ba + partie);
    const RapportPartie r = rapportPartie(ini, QStringLiteral("1"));
    QCOMPARE(r.annulee, annulee);
    QCOMPARE(r.lignes.size(), 3);
    QVERIFY(r.lignes.first().startsWith(u"Détail du score 1"_s));
    const QStringList detail = DetailPartie(ini, QStringLiteral("1"));
    QCOMPARE(detail, annulee ? QStringList{u"ATTENTION, partie annulée"_s} + r.lignes : r.lignes);
}

QTEST_GUILESS_MAIN(TestDetailPartie)
#include "tst_detailpartie.moc"
