// Cancelling and restoring a game: the question asked, the one key the write
// changes, and a failed write that leaves the sheet byte for byte.

#include "common/dossiertest.h"
#include "storage/annulation.h"
#include "storage/inifile.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray feuille = "[general]\r\nparties=3\r\n\r\n"
                           "[Partie_1]\r\npreneur=Alice\r\ncontrat=garde\r\n\r\n"
                           "[Partie_2]\r\npreneur=Bob\r\ncontrat=garde sans le chien\r\n"
                           "visible=0\r\n\r\n"
                           "[Partie_3]\r\npreneur=Chloé\r\ncontrat=petite\r\nvisible=1\r\n"_ba;

} // namespace

class TestAnnulation final : public QObject {
    Q_OBJECT
private slots:
    void bascule_data();
    void bascule();
    void echecDEcritureLaisseLeFichier();
};

void TestAnnulation::bascule_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("avant"); // the game's lines that change
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("visible, sans la clé")
        << u"1"_s << true << u"Supprimer contrat demandé par Alice : garde"_s
        << "contrat=garde\r\n"_ba
        << "contrat=garde\r\nvisible=0\r\n"_ba;
    QTest::newRow("annulée") << u"2"_s << false
                             << u"Récupérer contrat demandé par Bob : garde sans le chien"_s
                             << "visible=0\r\n"_ba
                             << "visible=1\r\n"_ba;
    QTest::newRow("visible, contrat inconnu tel quel")
        << u"3"_s << true << u"Supprimer contrat demandé par Chloé : petite"_s << "visible=1\r\n"_ba
        << "visible=0\r\n"_ba;
}

void TestAnnulation::bascule() {
    QFETCH(QString, numero);
    QFETCH(bool, visible);
    QFETCH(QString, question);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    const DossierTest d;
    d.ecrit(u"f.qvl"_s, feuille);
    IniFile ini(d.chemin(u"f.qvl"_s));
    const Annulation a = annulationDe(ini, numero);
    QCOMPARE(a.visible, visible);
    QCOMPARE(a.question, question);
    QString erreur;
    QVERIFY(basculeVisibilite(ini, numero, &erreur));
    QVERIFY(erreur.isEmpty());
    // Only that game's key changed; the other games keep their bytes.
    QByteArray attendu = feuille;
    const qsizetype debut = attendu.indexOf(QByteArray("[Partie_" + numero.toUtf8() + "]"));
    attendu.replace(attendu.indexOf(avant, debut), avant.size(), apres);
    QCOMPARE(d.lit(u"f.qvl"_s), attendu);
    QCOMPARE(annulationDe(IniFile(d.chemin(u"f.qvl"_s)), numero).visible, !visible);
}

void TestAnnulation::echecDEcritureLaisseLeFichier() {
    const DossierTest d;
    d.ecrit(u"f.qvl"_s, feuille);
    IniFile ini(d.chemin(u"f.qvl"_s));
    ini.remplaceEcrivain([](const QString&, const QByteArray&, QString* raison) {
        *raison = u"disque plein"_s;
        return false;
    });
    QString erreur;
    QVERIFY(!basculeVisibilite(ini, u"1"_s, &erreur));
    QVERIFY2(erreur.contains(u"f.qvl"_s) && erreur.contains(u"disque plein"_s), qPrintable(erreur));
    QCOMPARE(d.lit(u"f.qvl"_s), feuille);
    QCOMPARE(d.fichiers(), QStringList{u"f.qvl"_s});
}

QTEST_GUILESS_MAIN(TestAnnulation)
#include "tst_annulation.moc"
