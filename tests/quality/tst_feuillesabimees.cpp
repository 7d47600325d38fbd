// Damaged sheets: truncated, binary garbage, a byte-order mark, repeated
// sections, numbers beyond 32 bits, thousands of games without their section
// and a game count of two billion. Each opens in the main window without an
// error, lists what the file holds, and goes through the report, the
// statistics, the export and the graph. The big ones are built here.

#include "app/programme.h"
#include "common/dossiertest.h"
#include "common/enregistrement.h"
#include "common/fausseinteraction.h"
#include "stats/ustats.h"
#include "storage/chargement.h"
#include "storage/detailpartie.h"
#include "storage/enregistrement.h"
#include "storage/exportcsv.h"
#include "storage/inifile.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <random>

namespace {

QByteArray exempleAvec(const QByteArray& parties) {
    QByteArray octets = DossierTest::fixture(QStringLiteral("exemple.qvl"));
    octets.replace("parties=2\r\n", QByteArray("parties=" + parties + "\r\n"));
    return octets;
}

// Bytes of every value, NUL and broken UTF-8 included, the same at every run.
QByteArray octetsQuelconques(qsizetype taille) {
    std::minstd_rand alea(20240315);
    QByteArray octets(taille, Qt::Uninitialized);
    for (char& c : octets)
        c = static_cast<char>(alea() & 0xFF);
    return octets;
}

QByteArray dixMilleSansSection() {
    return "[general]\r\nJoueur_1=A\r\nJoueur_2=B\r\nJoueur_3=C\r\nmorts=0\r\nnombre=3\r\n"
           "parties=10000\r\n";
}

// The program as main() builds it, the main window and the graph at hand.
struct Fenetres {
    FausseInteraction f;
    std::unique_ptr<Programme> programme;
    TMainForm* w = nullptr;
    TPostIt* postIt = nullptr;
    TForm3* graphe = nullptr;

    explicit Fenetres(const QString& choix) {
        f.reponsesOuvrir << std::optional<QString>(choix);
        programme = std::make_unique<Programme>(f);
        w = &programme->MainForm;
        postIt = &programme->PostIt;
        graphe = &programme->Form3;
    }
    Q_DISABLE_COPY_MOVE(Fenetres)

    QStringList ligne(int r) const {
        QStringList cellules;
        for (int c = 0; c < w->nbColonnesListe(); ++c)
            cellules << w->celluleListe(c, r);
        return cellules;
    }
};

QStringList cellules(std::initializer_list<const char*> textes) {
    QStringList l;
    for (const char* t : textes)
        l << QString::fromUtf8(t);
    return l;
}

qsizetype lignesCsv(const QByteArray& csv) {
    return csv.count("\r\n");
}

} // namespace

class TstFeuillesAbimees final : public QObject {
    Q_OBJECT
private slots:
    void ouvreEtMontreCeQuIlContient_data();
    void ouvreEtMontreCeQuIlContient();
    void deuxMilliardsPartieSuivante();
    void sectionIsoleeAuLoin();
};

void TstFeuillesAbimees::ouvreEtMontreCeQuIlContient_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("refusee");         // not a sheet: a message, a new sheet starts
    QTest::addColumn<QString>("compteur");     // the game counter after loading
    QTest::addColumn<int>("lignes");           // rows of the list, the header row included
    QTest::addColumn<QStringList>("premiere"); // row 1 of the list (0 when none)
    QTest::addColumn<QStringList>("derniere"); // the last row of the list
    QTest::addColumn<int>("exportees");        // game lines of the export

    const QStringList exemple1 = cellules({"1", "264", "-88", "-88", "-88"});
    const QStringList exemple2 = cellules({"2", "", "", "", ""});
    QTest::newRow("tronquée au milieu d'une ligne")
        << DossierTest::fixture(QStringLiteral("abime-tronquee.qvl")) << false << "2" << 3
        << exemple1 << cellules({"2", "319", "-2", "0", "0"}) << 2;
    QTest::newRow("octets quelconques après les parties")
        << DossierTest::fixture(QStringLiteral("exemple.qvl")) + octetsQuelconques(64 * 1024)
        << false << "2" << 3 << exemple1 << exemple2 << 1;
    QTest::newRow("octets quelconques seuls")
        << octetsQuelconques(64 * 1024) << true << "0" << 2 << cellules({"", "", "", ""})
        << cellules({"", "", "", ""}) << 0;
    QTest::newRow("Latin-1 : lue, jamais écrite")
        << QByteArray(
               "[general]\r\nJoueur_1=H\xe9l\xe8ne\r\nJoueur_2=Bruno\r\nJoueur_3=Claire\r\n"
               "morts=0\r\nnombre=3\r\nparties=1\r\n\r\n[Partie_1]\r\npreneur=H\xe9l\xe8ne\r\n"
               "defense=-25\r\ncontrat=prise\r\ncomm=d\xe9j\xe0 vu\r\nTotal_1=50\r\n"
               "Total_2=-25\r\nTotal_3=-25\r\n")
        << false << "1" << 2 << cellules({"1", "50", "-25", "-25"})
        << cellules({"1", "50", "-25", "-25"}) << 1;
    QTest::newRow("marque d'ordre UTF-8")
        << "\xEF\xBB\xBF" + DossierTest::fixture(QStringLiteral("exemple.qvl")) << false << "2" << 3
        << exemple1 << exemple2 << 1;
    QTest::newRow("sections et clés en double")
        << DossierTest::fixture(QStringLiteral("abime-doublons.qvl")) << false << "2" << 3
        << cellules({"1", "100", "-50", "-50"}) << cellules({"2", "40", "10", "-50"}) << 2;
    QTest::newRow("nombres énormes")
        << DossierTest::fixture(QStringLiteral("abime-enormes.qvl")) << false << "3" << 4
        << cellules({"1", "2147483647", "-2147483648", "0"})
        << cellules({"3", "2147483647", "2147483647", "2147483647"}) << 3;
    QTest::newRow("10 000 parties sans section")
        << dixMilleSansSection() << false << "10000" << 10001 << cellules({"1", "0", "0", "0"})
        << cellules({"10000", "0", "0", "0"}) << 10000;
    QTest::newRow("parties de 2 000 000 000")
        << exempleAvec("2000000000") << false << "2000000000" << 3 << exemple1 << exemple2 << 1;
    QTest::newRow("parties de 2 000 000 000 sans section")
        << QByteArray(
               "[general]\r\nJoueur_1=A\r\nJoueur_2=B\r\nJoueur_3=C\r\nparties=2000000000\r\n")
        << false << "2000000000" << 1 << cellules({"", "A", "B", "C"})
        << cellules({"", "A", "B", "C"}) << 0;
}

void TstFeuillesAbimees::ouvreEtMontreCeQuIlContient() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, refusee);
    QFETCH(QString, compteur);
    QFETCH(int, lignes);
    QFETCH(QStringList, premiere);
    QFETCH(QStringList, derniere);
    QFETCH(int, exportees);
    DossierTest d;
    d.ecrit(QStringLiteral("abime.qvl"), octets);
    const QString chemin = d.chemin(QStringLiteral("abime.qvl"));

    Fenetres p(chemin);
    TMainForm& w = *p.w;
    // A sheet opens without a message, the counter as stored, every game
    // listed; a file that is no sheet says so and is left alone.
    QCOMPARE(p.f.messages.size(), refusee ? 1 : 0);
    QCOMPARE(d.lit(QStringLiteral("abime.qvl")), octets);
    QCOMPARE(w.Edit13->text(), compteur);
    QCOMPARE(w.nbLignesListe(), lignes);
    const int premiereLigne = lignes > 1 ? 1 : 0;
    QCOMPARE(p.ligne(premiereLigne).mid(0, premiere.size()), premiere);
    QCOMPARE(p.ligne(lignes - 1).mid(0, derniere.size()), derniere);

    // The readers of a stored sheet over it.
    const IniFile ini(chemin);
    QVERIFY(DetailPartie(ini, 1).size() >= 3);
    QVERIFY(DetailPartie(ini, compteur.toInt()).size() >= 3);
    QCOMPARE(TableStats(w.etat(), w.compteurEntier()).size(), 19);
    const QByteArray csv = texteExport(ini);
    QCOMPARE(lignesCsv(csv), 1 + exportees);

    // The graph draws the list as it stands.
    p.graphe->resize(400, 300);
    p.graphe->show();
    QVERIFY(!p.graphe->grab().isNull());
}

void TstFeuillesAbimees::deuxMilliardsPartieSuivante() {
    // The next game of a sheet announcing two billion gets the next number,
    // and the sheet lists it after the games it holds.
    DossierTest d;
    d.ecrit(QStringLiteral("abime.qvl"), exempleAvec("2000000000"));
    EtatFeuille etat;
    etat.NewSave = d.chemin(QStringLiteral("abime.qvl"));
    etat.Nombre = 4;
    for (int k = 1; k <= 4; ++k)
        etat.Joueur[size_t(k)].Noms = cellules({"Anne", "Bruno", "Claire", "David"})[k - 1];
    PartieAEnregistrer partie;
    partie.numero = 2000000001;
    partie.roles.Preneur = 1;
    partie.defense = -30;
    partie.saisie.contrat = Prise;
    const ResultatEnregistrement r = enregistreDansLeFichier(etat, partie);
    QVERIFY2(r.ok, qPrintable(r.erreur));

    Fenetres p(etat.NewSave);
    QCOMPARE(p.w->Edit13->text(), QStringLiteral("2000000001"));
    QCOMPARE(p.w->nbLignesListe(), 4);
    QCOMPARE(p.ligne(3), (cellules({"2000000001", "90", "-30", "-30", "-30"})));
    QCOMPARE(lignesCsv(texteExport(IniFile(etat.NewSave))), 3);
}

void TstFeuillesAbimees::sectionIsoleeAuLoin() {
    // A lone game section two billion games away is listed, not the gap.
    DossierTest d;
    d.ecrit(QStringLiteral("abime.qvl"),
            exempleAvec("2000000000") +
                "\r\n[Partie_1999999999]\r\npreneur=Anne\r\nTotal_1=5\r\nTotal_2=6\r\n"
                "Total_3=7\r\nTotal_4=8\r\n");
    const FeuilleChargee f = chargeFeuille(d.chemin(QStringLiteral("abime.qvl")));
    QCOMPARE(f.parties, 2000000000);
    QCOMPARE(f.lignes.size(), 3);
    QCOMPARE(f.lignes[2].numero, 1999999999);
    QCOMPARE(f.lignes[2].totaux, (QList<qint32>{5, 6, 7, 8}));
    QCOMPARE(f.boitesTotaux[4], QStringLiteral("+8"));
}

QTEST_MAIN(TstFeuillesAbimees)
#include "tst_feuillesabimees.moc"
