// A stored game read back as it was entered: the values the score entry
// reopens it with, the points stored or recovered, and recording it again
// unchanged.

#include "common/dossiertest.h"
#include "storage/chargement.h"
#include "storage/correction.h"
#include "storage/enregistrement.h"
#include "storage/inifile.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

IniFile feuilleAvec(const QStringList& cles) {
    QByteArray octets = "[general]\nparties=3\n[Partie_3]\n"_ba;
    for (const QString& c : cles)
        octets += c.toUtf8() + '\n';
    return IniFile::depuisOctets(octets);
}

// The entry as one line, so that a table row states all of it.
QString resume(const SaisieScore& s) {
    return u"%1 %2pts %3b petit:%4 poignée:%5 chelem:%6%7"_s.arg(int(s.contrat))
        .arg(s.points)
        .arg(s.bouts)
        .arg(s.petit ? (s.petitPar == Camp::Defense ? u"défense"_s : u"preneur"_s) : u"non"_s)
        .arg(int(s.poignee))
        .arg(s.chelemAnnonce ? u"A"_s : u"-"_s)
        .arg(s.chelemRealise ? u"R"_s : u"-"_s);
}

} // namespace

class TestCorrection final : public QObject {
    Q_OBJECT
private slots:
    void relue_data();
    void relue();
    void partieAbsente();
    void pointsDesFeuilles();
    void reEnregistreeALIdentique_data();
    void reEnregistreeALIdentique();
};

void TestCorrection::relue_data() {
    QTest::addColumn<QStringList>("cles");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("pointsConnus");
    QTest::addColumn<QStringList>("roles"); // preneur, appelé, mort1, mort2, donneur
    QTest::addColumn<QString>("commentaire");
    QTest::addColumn<bool>("visible");
    QTest::newRow("tout, points stockés")
        << QStringList{u"datetime=15/12/2026 12:45:38"_s,
                       u"preneur=Émile"_s,
                       u"appele=Claire"_s,
                       u"mort1=Fanny"_s,
                       u"mort2=Gilles"_s,
                       u"defense=-956"_s,
                       u"contrat=garde contre le chien"_s,
                       u"nbbouts=3"_s,
                       u"petitaubout=defense"_s,
                       u"poignee=triple"_s,
                       u"chelem=annoncerealise"_s,
                       u"comm=c:\\\\temp\\nfin"_s,
                       u"points=87"_s,
                       u"donneur=David"_s,
                       u"visible=0"_s}
        << u"6 87pts 3b petit:défense poignée:3 chelem:AR"_s << true
        << QStringList{u"Émile"_s, u"Claire"_s, u"Fanny"_s, u"Gilles"_s, u"David"_s}
        << u"c:\\temp\nfin"_s << false;
    QTest::newRow("feuille d'avant : points retrouvés")
        << QStringList{u"preneur=Anne"_s, u"defense=-88"_s, u"contrat=garde"_s, u"nbbouts=3"_s,
                       u"petitaubout=preneur"_s}
        << u"2 45pts 3b petit:preneur poignée:0 chelem:--"_s << true
        << QStringList{u"Anne"_s, QString(), QString(), QString(), QString()} << QString() << true;
    // The words as the report reads them: a poignée by its first letter, any
    // side but "defense" for the taker.
    QTest::newRow("mots lus comme le détail")
        << QStringList{u"preneur=A"_s,  u"defense=38"_s,        u"contrat=prise"_s,  u"nbbouts=1"_s,
                       u"poignee=dx"_s, u"petitaubout=autre"_s, u"chelem=annonce"_s, u"points=38"_s}
        << u"1 38pts 1b petit:preneur poignée:2 chelem:A-"_s << true
        << QStringList{u"A"_s, QString(), QString(), QString(), QString()} << QString() << true;
    QTest::newRow("feuille retouchée : points inconnus")
        << QStringList{u"preneur=A"_s, u"defense=-20"_s, u"contrat=prise"_s, u"nbbouts=2"_s}
        << u"1 pts 2b petit:non poignée:0 chelem:--"_s << false
        << QStringList{u"A"_s, QString(), QString(), QString(), QString()} << QString() << true;
    QTest::newRow("contrat inconnu, bouts hors de 0 à 3")
        << QStringList{u"preneur=A"_s, u"defense=-20"_s, u"contrat=petite"_s, u"nbbouts=7"_s,
                       u"points=50"_s}
        << u"0 50pts 2b petit:non poignée:0 chelem:--"_s << true
        << QStringList{u"A"_s, QString(), QString(), QString(), QString()} << QString() << true;
    QTest::newRow("section vide") << QStringList{} << u"0 pts 2b petit:non poignée:0 chelem:--"_s
                                  << false
                                  << QStringList{QString(), QString(), QString(), QString(),
                                                 QString()}
                                  << QString() << true;
}

void TestCorrection::relue() {
    QFETCH(QStringList, cles);
    QFETCH(QString, saisie);
    QFETCH(bool, pointsConnus);
    QFETCH(QStringList, roles);
    QFETCH(QString, commentaire);
    QFETCH(bool, visible);
    const std::optional<PartieRelue> p = partieRelue(feuilleAvec(cles), 3);
    QVERIFY(p);
    QCOMPARE(p->numero, 3);
    QCOMPARE(resume(p->saisie), saisie);
    QCOMPARE(p->saisie.pointsPar, Camp::Preneur);
    QCOMPARE(p->saisie.boutsPar, Camp::Preneur);
    QCOMPARE(p->pointsConnus, pointsConnus);
    QCOMPARE((QStringList{p->preneur, p->appele, p->mort1, p->mort2, p->donneur}), roles);
    QCOMPARE(p->commentaire, commentaire);
    QCOMPARE(p->visible, visible);
    QCOMPARE(p->quand.isValid(), cles.value(0).startsWith(u"datetime="_s));
    if (p->quand.isValid())
        QCOMPARE(p->quand.toString(u"dd/MM/yyyy HH:mm:ss"_s), u"15/12/2026 12:45:38"_s);
}

void TestCorrection::partieAbsente() {
    const IniFile ini = feuilleAvec({u"preneur=A"_s});
    QVERIFY(!partieRelue(ini, 2));
    QVERIFY(!partieRelue(ini, 0));
    QVERIFY(!partieRelue(ini, -3));
    QVERIFY(partieRelue(ini, 3));
}

// Every game of every fixture that stores its points reopens with them, and
// with them once the key is gone (recovered from its figures).
void TestCorrection::pointsDesFeuilles() {
    const QDir donnees(QStringLiteral(QUORVEL_TEST_DATA));
    int verifiees = 0;
    for (const QString& nom : donnees.entryList({QStringLiteral("*.qvl")}, QDir::Files)) {
        const QByteArray octets = DossierTest::fixture(nom);
        const IniFile ini = IniFile::depuisOctets(octets);
        IniFile sansPoints = IniFile::depuisOctets(octets);
        const qint32 parties = ini.litEntier(u"general"_s, u"parties"_s, 0);
        for (qint32 n = 1; n <= parties; ++n) {
            const QString s = u"Partie_%1"_s.arg(n);
            const QString stockes = ini.litTexte(s, u"points"_s, QString());
            if (stockes.isEmpty())
                continue;
            sansPoints.effaceCle(s, u"points"_s);
            const auto p = partieRelue(ini, n);
            const auto retrouvee = partieRelue(sansPoints, n);
            QVERIFY(p && retrouvee);
            QCOMPARE(p->saisie.points, stockes);
            QVERIFY2(
                retrouvee->pointsConnus && retrouvee->saisie.points == stockes,
                qPrintable(u"%1, partie %2 : %3"_s.arg(nom).arg(n).arg(retrouvee->saisie.points)));
            ++verifiees;
        }
    }
    QVERIFY(verifiees >= 20);
}

// A game reopened and recorded again as it stands gives back its section
// byte for byte: nothing is lost or added on the way. (The sheet with a
// cancelled game is recomputed, so only the game's section is compared.)
void TestCorrection::reEnregistreeALIdentique_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("partie");
    QTest::newRow("cinq, commentaire sur deux lignes") << u"recit-cinq.qvl"_s << 1;
    QTest::newRow("cinq, tous les bonus") << u"recit-cinq.qvl"_s << 4;
    QTest::newRow("sept, deux morts") << u"recit-sept.qvl"_s << 2;
    QTest::newRow("six, un mort") << u"six-un-mort.qvl"_s << 2;
}

void TestCorrection::reEnregistreeALIdentique() {
    QFETCH(QString, fixture);
    QFETCH(int, partie);
    const DossierTest d;
    const QString chemin = d.copie(fixture, u"f.qvl"_s);
    IniFile ini(chemin);
    const auto p = partieRelue(ini, partie);
    QVERIFY(p);
    EtatFeuille etat = etatApresChargement(chargeFeuille(ini), chemin);
    const auto slot = [&etat](const QString& nom) {
        for (int k = 1; k <= NbSlots; ++k)
            if (!nom.isEmpty() && etat.Joueur[size_t(k)].Noms == nom)
                return quint8(k);
        return quint8(0);
    };
    PartieAEnregistrer e;
    e.numero = partie;
    e.roles.Preneur = slot(p->preneur);
    e.roles.Appele = slot(p->appele);
    e.roles.Mort1 = slot(p->mort1);
    e.roles.Mort2 = slot(p->mort2);
    e.defense = ini.litEntier(u"Partie_%1"_s.arg(partie), u"defense"_s, 0);
    e.saisie = p->saisie;
    e.commentaire = p->commentaire;
    e.points = pointsDuPreneur(p->saisie);
    e.donneur = p->donneur;
    e.quand = QDateTime::currentDateTime(); // the stored date stays
    const QByteArray avant = d.lit(u"f.qvl"_s);
    const qsizetype debut =
        avant.indexOf(QByteArray("[Partie_" + QByteArray::number(partie) + "]"));
    const qsizetype fin = avant.indexOf("\r\n\r\n", debut);
    const QByteArray section = avant.mid(debut, fin < 0 ? -1 : fin - debut);
    const ResultatEnregistrement r = enregistrePartie(etat, e, ini);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    const QByteArray apres = d.lit(u"f.qvl"_s);
    QVERIFY2(apres.contains(section), apres.constData());
    // Where no game is cancelled, nothing else moves either.
    if (!avant.contains("visible=0"))
        QCOMPARE(apres, avant);
}

QTEST_GUILESS_MAIN(TestCorrection)
#include "tst_correction.moc"
