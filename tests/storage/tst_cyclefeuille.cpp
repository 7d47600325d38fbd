#include "common/dossiertest.h"
#include "storage/cyclefeuille.h"

#include <QTest>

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

    void partiesDuTravail() {
        DossierTest d;
        QCOMPARE(partiesDe(QStringLiteral("nouveau.tmp")), 0);
        d.copie(QStringLiteral("exemple.qvl"), QStringLiteral("nouveau.tmp"));
        QCOMPARE(partiesDe(QStringLiteral("nouveau.tmp")), 2);
    }
};

QTEST_GUILESS_MAIN(TstCycleFeuille)
#include "tst_cyclefeuille.moc"
