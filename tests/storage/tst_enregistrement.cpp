#include "storage/enregistrement.h"
#include "storage/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

EtatFeuille quatreJoueurs(const QString& chemin) {
    EtatFeuille e;
    const char* noms[] = {"Anne", "Bruno", "Claire", "David"};
    for (int k = 1; k <= 4; ++k)
        e.Joueur[size_t(k)].Noms = QLatin1String(noms[k - 1]);
    e.Nombre = 4;
    e.NewSave = chemin;
    return e;
}

PartieAEnregistrer partie(const char* numero, quint8 preneur, qint32 leScore, qint32 attaque,
                          qint32 defense, const QDateTime& quand) {
    PartieAEnregistrer p;
    p.numero = QLatin1String(numero);
    p.roles.Preneur = preneur;
    p.leScore = leScore;
    p.attaque = attaque;
    p.defense = defense;
    p.quand = quand;
    return p;
}

} // namespace

class TestEnregistrement final : public QObject {
    Q_OBJECT
private slots:
    void reproduitLExemple();
    void cleesDesRolesEtPrimes();
    void commentaireSurUneLigne_data();
    void commentaireSurUneLigne();
    void echecRendLesTotaux();
    void refusAvantToutChangement_data();
    void refusAvantToutChangement();
    void sectionExistanteGardeSesAutresCles();
    void mortAvecRoleEtSlotDuNom();
};

void TestEnregistrement::reproduitLExemple() {
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("f.qvl"));
    EtatFeuille e = quatreJoueurs(chemin);
    PartieAEnregistrer p1 =
        partie("1", 1, 88, 264, -88, QDateTime(QDate(2021, 3, 5), QTime(21, 7, 45)));
    p1.saisie.contrat = Garde;
    p1.saisie.bouts = 3;
    p1.saisie.petit = true;
    QVERIFY(enregistrePartie(e, p1).ok);
    QVERIFY(contenu(chemin).contains("parties=1\r\n"));
    PartieAEnregistrer p2 =
        partie("2", 2, -55, -165, 55, QDateTime(QDate(2021, 3, 5), QTime(21, 15, 2)));
    p2.saisie.contrat = Prise;
    p2.saisie.bouts = 2; // counted by the defence: the taker had 1
    p2.saisie.boutsPar = Camp::Defense;
    p2.saisie.poignee = Poignee::Simple;
    QVERIFY(enregistrePartie(e, p2).ok);
    QCOMPARE(e.Joueur[1].Total, 319);
    QCOMPARE(e.Joueur[2].Total, -253);
    IniFile ini(chemin);
    ini.ecritBooleen(QStringLiteral("Partie_2"), QStringLiteral("visible"), false);
    QVERIFY(ini.enregistre());
    QCOMPARE(contenu(chemin), contenu(QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl")));
}

void TestEnregistrement::cleesDesRolesEtPrimes() {
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("f.qvl"));
    EtatFeuille e;
    for (int k = 1; k <= 7; ++k)
        e.Joueur[size_t(k)].Noms = QStringLiteral("J%1").arg(k);
    e.Nombre = 5;
    e.Morts = 2;
    e.NewSave = chemin;
    PartieAEnregistrer p = partie("1", 2, 10, 30, -10, QDateTime(QDate(2022, 1, 2), QTime(0, 0)));
    p.roles.Appele = 4;
    p.roles.Mort1 = 6;
    p.roles.Mort2 = 1;
    p.saisie.contrat = GardeContre;
    p.saisie.petit = true;
    p.saisie.petitPar = Camp::Defense;
    p.saisie.poignee = Poignee::Triple;
    p.saisie.chelemAnnonce = true;
    p.saisie.chelemRealise = true;
    p.commentaire = QStringLiteral("bien joué");
    QVERIFY(enregistrePartie(e, p).ok);
    const QByteArray attendu = "[Partie_1]\r\n"
                               "datetime=02/01/2022\r\n"
                               "preneur=J2\r\n"
                               "appele=J4\r\n"
                               "mort1=J6\r\n"
                               "mort2=J1\r\n"
                               "attaque=30\r\n"
                               "defense=-10\r\n"
                               "contrat=garde contre le chien\r\n"
                               "nbbouts=2\r\n"
                               "petitaubout=defense\r\n"
                               "poignee=triple\r\n"
                               "chelem=annoncerealise\r\n"
                               "comm=bien joué\r\n"
                               "Total_1=0\r\n"
                               "Total_2=20\r\n"
                               "Total_3=-10\r\n"
                               "Total_4=10\r\n"
                               "Total_5=-10\r\n"
                               "Total_6=0\r\n"
                               "Total_7=-10\r\n";
    const QByteArray fichier = contenu(chemin);
    QVERIFY2(fichier.endsWith(attendu), fichier.constData());
    QVERIFY(fichier.startsWith("[general]\r\nJoueur_1=J1\r\n"));
    QVERIFY(fichier.contains("Joueur_7=J7\r\nmorts=2\r\nnombre=5\r\nparties=1\r\n\r\n"));
}

void TestEnregistrement::commentaireSurUneLigne_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("CR LF") << "un\r\ndeux"
                           << "un\\ndeux";
    QTest::newRow("LF et section") << "a\n[general]\nparties=9"
                                   << "a\\n[general]\\nparties=9";
    QTest::newRow("CR seul") << "a\rb"
                             << "a\\nb";
    QTest::newRow("barre oblique") << "c:\\n"
                                   << "c:\\\\n";
}

void TestEnregistrement::commentaireSurUneLigne() {
    QFETCH(QString, saisi);
    QFETCH(QString, stocke);
    QCOMPARE(commentaireStocke(saisi), stocke);
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("f.qvl"));
    EtatFeuille e = quatreJoueurs(chemin);
    PartieAEnregistrer p = partie("1", 1, 25, 75, -25, QDateTime::currentDateTime());
    p.saisie.contrat = Prise;
    p.commentaire = saisi;
    QVERIFY(enregistrePartie(e, p).ok);
    const IniFile ini(chemin);
    QCOMPARE(ini.litTexte(QStringLiteral("Partie_1"), QStringLiteral("comm"), {}), stocke);
    QCOMPARE(ini.litEntier(QStringLiteral("general"), QStringLiteral("parties"), 0), 1);
    QCOMPARE(ini.litEntier(QStringLiteral("Partie_1"), QStringLiteral("Total_1"), 0), 75);
}

void TestEnregistrement::echecRendLesTotaux() {
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("f.qvl"));
    QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl"), chemin);
    EtatFeuille e = quatreJoueurs(chemin);
    e.Joueur[1].Total = 319;
    e.Joueur[2].Total = -253;
    const EtatFeuille avant = e;
    PartieAEnregistrer p = partie("3", 3, 50, 150, -50, QDateTime::currentDateTime());
    p.saisie.contrat = Garde;
    const ResultatEnregistrement r =
        enregistrePartie(e, p, [](const QString&, const QByteArray&, QString* raison) {
            *raison = QStringLiteral("disque plein");
            return false;
        });
    QVERIFY(!r.ok);
    QVERIFY2(r.erreur.contains(QDir::toNativeSeparators(chemin)), qPrintable(r.erreur));
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(e.Joueur[size_t(k)].Total, avant.Joueur[size_t(k)].Total);
    QCOMPARE(contenu(chemin), contenu(QStringLiteral(QUORVEL_TEST_DATA "/exemple.qvl")));
    // A sheet in a folder that does not exist fails the same way.
    e.NewSave = dir.filePath(QStringLiteral("absent/f.qvl"));
    QVERIFY(!enregistrePartie(e, p).ok);
    QCOMPARE(e.Joueur[3].Total, 0);
}

void TestEnregistrement::refusAvantToutChangement_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("preneur");
    QTest::addColumn<int>("contrat");
    QTest::newRow("numéro texte") << "abc" << 1 << int(Prise);
    QTest::newRow("numéro 0") << "0" << 1 << int(Prise);
    QTest::newRow("sans preneur") << "1" << 0 << int(Prise);
    QTest::newRow("preneur hors table") << "1" << 9 << int(Prise);
    QTest::newRow("sans contrat") << "1" << 1 << int(AucunContrat);
}

void TestEnregistrement::refusAvantToutChangement() {
    QFETCH(QString, numero);
    QFETCH(int, preneur);
    QFETCH(int, contrat);
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("f.qvl"));
    EtatFeuille e = quatreJoueurs(chemin);
    PartieAEnregistrer p = partie("1", quint8(preneur), 40, 120, -40, QDateTime::currentDateTime());
    p.numero = numero;
    p.saisie.contrat = Contrat(contrat);
    const ResultatEnregistrement r = enregistrePartie(e, p);
    QVERIFY(!r.ok);
    QVERIFY(!r.erreur.isEmpty());
    QVERIFY(!QFile::exists(chemin));
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(e.Joueur[size_t(k)].Total, 0);
}

void TestEnregistrement::sectionExistanteGardeSesAutresCles() {
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("f.qvl"));
    EtatFeuille e = quatreJoueurs(chemin);
    e.NewSave.clear(); // an empty sheet name records into the working file
    QDir::setCurrent(dir.path());
    PartieAEnregistrer p = partie("1", 1, 40, 120, -40, QDateTime::currentDateTime());
    p.saisie.contrat = Garde;
    p.roles.Appele = 2;
    QVERIFY(enregistrePartie(e, p).ok);
    QCOMPARE(e.NewSave, QStringLiteral("nouveau.tmp"));
    p.roles.Appele = 0;
    p.saisie.contrat = Prise;
    QVERIFY(enregistrePartie(e, p).ok);
    const IniFile ini(dir.filePath(QStringLiteral("nouveau.tmp")));
    QCOMPARE(ini.litTexte(QStringLiteral("Partie_1"), QStringLiteral("appele"), {}),
             QStringLiteral("Bruno"));
    QCOMPARE(ini.litTexte(QStringLiteral("Partie_1"), QStringLiteral("contrat"), {}),
             QStringLiteral("prise"));
    QCOMPARE(ini.litEntier(QStringLiteral("general"), QStringLiteral("parties"), 0), 1);
}

void TestEnregistrement::mortAvecRoleEtSlotDuNom() {
    TUnScore r;
    r.Preneur = 2;
    r.Appele = 3;
    r.Mort1 = 4;
    QVERIFY(!mortAvecRole(r, 1));
    r.Mort2 = 3;
    QVERIFY(!mortAvecRole(r, 1)); // only one dead player: Mort2 is not looked at
    QVERIFY(mortAvecRole(r, 2));
    r.Mort1 = 2;
    QVERIFY(mortAvecRole(r, 1));
    QVERIFY(!mortAvecRole(r, 0));

    EtatFeuille e;
    e.Joueur[1].Noms = QStringLiteral("Max");
    e.Joueur[3].Noms = QStringLiteral("Max");
    e.Joueur[7].Noms = QStringLiteral("max");
    QCOMPARE(slotDuNom(e, QStringLiteral("Max")), 3);
    QCOMPARE(slotDuNom(e, QStringLiteral("max")), 7);
    QCOMPARE(slotDuNom(e, QStringLiteral("Zoé")), 0);
}

QTEST_GUILESS_MAIN(TestEnregistrement)
#include "tst_enregistrement.moc"
