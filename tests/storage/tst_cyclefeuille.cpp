#include "common/dossiertest.h"
#include "storage/cyclefeuille.h"
#include "storage/verrou.h"

#include <QMap>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

QMap<QString, QByteArray> contenus(const DossierTest& d) {
    QMap<QString, QByteArray> m;
    for (const QString& nom : d.fichiers())
        m.insert(nom, d.lit(nom));
    return m;
}

// The folder before a save that must fail: a working file, the old sheet
// and its old backup (which may be the only copy of an earlier sheet).
void prepare(const DossierTest& d) {
    d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
    d.ecrit(QStringLiteral("vendredi.qvl"), "ancien\r\n");
    d.ecrit(QStringLiteral("vendredi.qvl.bak"), "plus ancien\r\n");
}

bool ecrivainPlein(const QString&, const QByteArray&, QString* raison) {
    *raison = QStringLiteral("No space left on device");
    return false;
}

} // namespace

class TstCycleFeuille final : public QObject {
    Q_OBJECT
private slots:
    void metDeCotePremierNomLibre() {
        DossierTest d;
        d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
        d.ecrit(QStringLiteral("recuperation-1.qvl"), "autre\r\n");
        const MiseDeCote m = metDeCote(QStringLiteral("nouveau.tmp"));
        QVERIFY2(m.erreur.isEmpty(), qPrintable(m.erreur));
        QCOMPARE(m.fichier, d.chemin(QStringLiteral("recuperation-2.qvl")));
        QCOMPARE(d.lit(QStringLiteral("recuperation-2.qvl")),
                 DossierTest::fixture(QStringLiteral("exemple.qvl")));
        QCOMPARE(d.lit(QStringLiteral("recuperation-1.qvl")), QByteArray("autre\r\n"));
        QVERIFY(!QFile::exists(d.chemin(QStringLiteral("nouveau.tmp"))));
    }

    void metDeCoteFichierVideOuAbsent() {
        DossierTest d;
        QVERIFY(metDeCote(QStringLiteral("nouveau.tmp")).fichier.isEmpty());
        d.ecrit(QStringLiteral("nouveau.tmp"), "");
        const MiseDeCote m = metDeCote(QStringLiteral("nouveau.tmp"));
        QVERIFY(m.fichier.isEmpty());
        QVERIFY(m.erreur.isEmpty());
        QCOMPARE(d.fichiers(), QStringList());
    }

    void sauveAvecCopieEtPointeur() {
        DossierTest d;
        d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
        d.ecrit(QStringLiteral("vendredi.qvl"), "ancien\r\n");
        d.ecrit(QStringLiteral("vendredi.qvl.bak"), "plus ancien\r\n");
        const QString nom = d.chemin(QStringLiteral("vendredi.qvl"));
        const Sauvegarde s =
            sauveFeuilleNeuve(QStringLiteral("nouveau.tmp"), nom, QStringLiteral("Quorvel.ini"));
        QVERIFY2(s.ok, qPrintable(s.erreur));
        QVERIFY(s.avertissement.isEmpty());
        QCOMPARE(d.lit(QStringLiteral("vendredi.qvl")),
                 DossierTest::fixture(QStringLiteral("exemple.qvl")));
        QCOMPARE(d.lit(QStringLiteral("vendredi.qvl.bak")), QByteArray("ancien\r\n"));
        QCOMPARE(d.lit(QStringLiteral("Quorvel.ini")), nom.toUtf8() + "\r\n");
        QVERIFY(!QFile::exists(d.chemin(QStringLiteral("nouveau.tmp"))));
    }

    void sauveEchoueGardeLeTravail() {
        DossierTest d;
        d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
        const QString nom = d.chemin(QStringLiteral("absent/vendredi.qvl"));
        const Sauvegarde s =
            sauveFeuilleNeuve(QStringLiteral("nouveau.tmp"), nom, QStringLiteral("Quorvel.ini"));
        QVERIFY(!s.ok);
        QVERIFY2(s.erreur.contains(QStringLiteral("vendredi.qvl")), qPrintable(s.erreur));
        QCOMPARE(d.lit(QStringLiteral("nouveau.tmp")),
                 DossierTest::fixture(QStringLiteral("exemple.qvl")));
        QVERIFY(!QFile::exists(d.chemin(QStringLiteral("Quorvel.ini"))));
    }

    void sauveSurLeTravailLuiMemeRefuse() {
        DossierTest d;
        d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
        const Sauvegarde s = sauveFeuilleNeuve(QStringLiteral("nouveau.tmp"),
                                               d.chemin(QStringLiteral("nouveau.tmp")),
                                               QStringLiteral("Quorvel.ini"));
        QVERIFY(!s.ok);
        QCOMPARE(d.fichiers(), QStringList{QStringLiteral("nouveau.tmp")});
    }

    // A save that fails leaves every file as it was, the working file
    // included, and says where the games are.
    void sauveEchoueSansRienAbimer_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("ecrivainEnPanne");
        QTest::addColumn<QString>("message");
        QTest::newRow("disque plein (écrivain)") << "vendredi.qvl" << true << "No space left";
        QTest::newRow("le pointeur") << "Quorvel.ini" << false << "Quorvel.ini";
        QTest::newRow("un fichier de travail ailleurs")
            << "sous/nouveau.tmp" << false << "nouveau.tmp";
        QTest::newRow("un verrou") << "vendredi.qvl.lock" << false << "verrou";
        QTest::newRow("un dossier") << "sous" << false << "ordinaire";
    }
    void sauveEchoueSansRienAbimer() {
        QFETCH(QString, nom);
        QFETCH(bool, ecrivainEnPanne);
        QFETCH(QString, message);
        DossierTest d;
        prepare(d);
        QVERIFY(QDir(d.chemin({})).mkdir(QStringLiteral("sous")));
        const auto avant = contenus(d);
        const Sauvegarde s = sauveFeuilleNeuve(
            QStringLiteral("nouveau.tmp"), d.chemin(nom), QStringLiteral("Quorvel.ini"),
            ecrivainEnPanne ? Ecrivain(ecrivainPlein) : Ecrivain());
        QVERIFY(!s.ok);
        QVERIFY2(s.erreur.contains(message), qPrintable(s.erreur));
        // Where the games are.
        QVERIFY2(s.erreur.contains(d.chemin(QStringLiteral("nouveau.tmp"))), qPrintable(s.erreur));
        QCOMPARE(contenus(d), avant);
        QVERIFY(QDir(d.chemin(QStringLiteral("sous"))).isEmpty());
    }

    // A real full disk: no file may grow past a few bytes. The old sheet and
    // its backup stay byte for byte; nothing is left behind.
    void sauveSurDisquePlein() {
        DossierTest d;
        prepare(d);
        const auto avant = contenus(d);
        rlimit ancienne{};
        getrlimit(RLIMIT_FSIZE, &ancienne);
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = ancienne;
        r.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &r), 0);
        const Sauvegarde s = sauveFeuilleNeuve(QStringLiteral("nouveau.tmp"),
                                               d.chemin(QStringLiteral("vendredi.qvl")),
                                               QStringLiteral("Quorvel.ini"));
        setrlimit(RLIMIT_FSIZE, &ancienne);
        std::signal(SIGXFSZ, signalAvant);
        QVERIFY(!s.ok);
        QVERIFY2(s.erreur.contains(QStringLiteral("File too large")), qPrintable(s.erreur));
        QVERIFY2(s.erreur.contains(QStringLiteral("vendredi.qvl")), qPrintable(s.erreur));
        QCOMPARE(contenus(d), avant);
    }

    // Saved through a link: the link stays, its target gets the sheet, and the
    // target's old content becomes the backup beside it.
    void sauveAuTraversDUnLien() {
        DossierTest d;
        prepare(d);
        QVERIFY(QDir(d.chemin({})).mkdir(QStringLiteral("vrai")));
        d.ecrit(QStringLiteral("vrai/samedi.qvl"), "ancien samedi\r\n");
        QVERIFY(QFile::link(d.chemin(QStringLiteral("vrai/samedi.qvl")),
                            d.chemin(QStringLiteral("lien.qvl"))));
        const Sauvegarde s =
            sauveFeuilleNeuve(QStringLiteral("nouveau.tmp"), d.chemin(QStringLiteral("lien.qvl")),
                              QStringLiteral("Quorvel.ini"));
        QVERIFY2(s.ok, qPrintable(s.erreur));
        QVERIFY(QFileInfo(d.chemin(QStringLiteral("lien.qvl"))).isSymLink());
        QCOMPARE(d.lit(QStringLiteral("vrai/samedi.qvl")),
                 DossierTest::fixture(QStringLiteral("exemple.qvl")));
        QCOMPARE(d.lit(QStringLiteral("vrai/samedi.qvl.bak")), QByteArray("ancien samedi\r\n"));
        QCOMPARE(QDir(d.chemin(QStringLiteral("vrai"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("samedi.qvl"), QStringLiteral("samedi.qvl.bak")}));
        QVERIFY(!QFile::exists(d.chemin(QStringLiteral("nouveau.tmp"))));
    }

    // A sheet another window records into is not replaced.
    void sauveSurUneFeuilleTenueRefuse() {
        DossierTest d;
        prepare(d);
        const auto avant = contenus(d);
        Verrou autre;
        QVERIFY(autre.prend(d.chemin(QStringLiteral("vendredi.qvl")), 0));
        Sauvegarde s;
        // Taken by a thread of its own, as another program would.
        std::thread([&] {
            s = sauveFeuilleNeuve(QStringLiteral("nouveau.tmp"),
                                  d.chemin(QStringLiteral("vendredi.qvl")),
                                  QStringLiteral("Quorvel.ini"));
        }).join();
        QVERIFY(!s.ok);
        QVERIFY2(s.erreur.contains(QStringLiteral("vendredi.qvl")), qPrintable(s.erreur));
        autre.relache();
        QCOMPARE(contenus(d), avant);
    }

    void partiesDuTravail() {
        DossierTest d;
        QCOMPARE(partiesDe(QStringLiteral("nouveau.tmp")), 0);
        d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
        QCOMPARE(partiesDe(QStringLiteral("nouveau.tmp")), 2);
    }
};

QTEST_GUILESS_MAIN(TstCycleFeuille)
#include "tst_cyclefeuille.moc"
