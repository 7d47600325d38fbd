#include "common/dossiertest.h"
#include "storage/historique.h"
#include "storage/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

ContenuFichier present(const QByteArray& octets) {
    return {true, octets};
}

// Writes `apres` over the sheet as a change would, and notes the step.
void change(Historique& h, DossierTest& d, const QString& nom, const QString& libelle,
            const QByteArray& apres) {
    const QString chemin = d.chemin(nom);
    const std::optional<ContenuFichier> avant = contenuDe(chemin);
    QVERIFY(avant);
    d.ecrit(nom, apres);
    h.note(libelle, chemin, *avant, present(apres));
}

} // namespace

class TstHistorique final : public QObject {
    Q_OBJECT
private slots:
    void defaitEtRefaitOctetPourOctet_data();
    void defaitEtRefaitOctetPourOctet();
    void premierePartieDUneFeuilleNeuve();
    void refuseUnFichierChange_data();
    void refuseUnFichierChange();
    void ecritureEchoueeGardeLePas();
    void suitLesLiens();
    void nouvelleModificationOublieLaSuite();
    void autreFeuilleRecommence();
    void budgetOublieLesPlusAnciens();
    void fichierIlisibleRefuse();
};

void TstHistorique::defaitEtRefaitOctetPourOctet_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("c");
    QTest::newRow("feuille") << QByteArray("[general]\r\nparties=1\r\n")
                             << QByteArray("[general]\r\nparties=2\r\n")
                             << QByteArray("[general]\r\nparties=2\r\n[Partie_2]\r\nvisible=0\r\n");
    // What a re-reading would not give back: a BOM, odd line ends, no final
    // line end, a comment, blanks around the signs.
    QTest::newRow("octets exacts") << QByteArray("\xEF\xBB\xBF; note\n[general] \rJoueur_1 = A")
                                   << QByteArray("[general]\r\nJoueur_1=A\r\n") << QByteArray();
}

void TstHistorique::defaitEtRefaitOctetPourOctet() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, c);
    DossierTest d;
    const QString nom = QStringLiteral("soir.qvl");
    d.ecrit(nom, a);
    Historique h;
    change(h, d, nom, QStringLiteral("premier"), b);
    change(h, d, nom, QStringLiteral("second"), c);
    QCOMPARE(h.aDefaire(), QStringLiteral("second"));
    QVERIFY(!h.peutRefaire());

    Historique::Resultat r = h.defait();
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.libelle, QStringLiteral("second"));
    QCOMPARE(d.lit(nom), b);
    r = h.defait();
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.libelle, QStringLiteral("premier"));
    QCOMPARE(d.lit(nom), a);
    QVERIFY(!h.peutDefaire());
    QVERIFY(!h.defait().ok); // nothing left: nothing written
    QCOMPARE(d.lit(nom), a);

    QCOMPARE(h.aRefaire(), QStringLiteral("premier"));
    r = h.refait();
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(d.lit(nom), b);
    r = h.refait();
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.libelle, QStringLiteral("second"));
    QCOMPARE(d.lit(nom), c);
    QVERIFY(!h.peutRefaire());
    QVERIFY(!h.refait().ok);
    QCOMPARE(d.lit(nom), c);
    QCOMPARE(d.fichiers(), QStringList{nom}); // no temporary file left behind
}

void TstHistorique::premierePartieDUneFeuilleNeuve() {
    DossierTest d;
    const QString nom = QStringLiteral("nouveau.tmp");
    Historique h;
    change(h, d, nom, QStringLiteral("la partie n°1"), "[general]\r\nparties=1\r\n");
    QVERIFY(h.defait().ok);
    QVERIFY(!QFileInfo::exists(d.chemin(nom))); // as before its first game
    QVERIFY(h.refait().ok);
    QCOMPARE(d.lit(nom), QByteArray("[general]\r\nparties=1\r\n"));
}

void TstHistorique::refuseUnFichierChange_data() {
    QTest::addColumn<QString>("changement");
    QTest::addColumn<bool>("apresDefaire"); // the change comes after an undo
    for (const bool apres : {false, true}) {
        const char* quand = apres ? ", à refaire" : ", à défaire";
        QTest::addRow("modifiée%s", quand) << "modifie" << apres;
        QTest::addRow("supprimée%s", quand) << "supprime" << apres;
        QTest::addRow("même taille%s", quand) << "meme-taille" << apres;
    }
}

void TstHistorique::refuseUnFichierChange() {
    QFETCH(QString, changement);
    QFETCH(bool, apresDefaire);
    DossierTest d;
    const QString nom = QStringLiteral("soir.qvl");
    d.ecrit(nom, "[general]\r\nparties=1\r\n");
    Historique h;
    change(h, d, nom, QStringLiteral("la correction de la partie n°1"),
           "[general]\r\nparties=2\r\n");
    if (apresDefaire)
        QVERIFY(h.defait().ok);
    // Another program, behind the window's back.
    const QByteArray ailleurs = changement == QLatin1String("meme-taille")
                                    ? QByteArray("[general]\r\nparties=7\r\n")
                                    : QByteArray("[general]\r\nparties=9\r\n[Partie_9]\r\n");
    if (changement == QLatin1String("supprime"))
        QVERIFY(QFile::remove(d.chemin(nom)));
    else
        d.ecrit(nom, ailleurs);

    const Historique::Resultat r = apresDefaire ? h.refait() : h.defait();
    QVERIFY(!r.ok);
    QVERIFY(r.fichierChange);
    QVERIFY2(r.erreur.contains(d.chemin(nom)), qPrintable(r.erreur));
    QVERIFY2(r.erreur.contains(QStringLiteral("la correction de la partie n°1")),
             qPrintable(r.erreur));
    QVERIFY2(r.erreur.contains(QStringLiteral("Rien n'a été écrit")), qPrintable(r.erreur));
    if (changement == QLatin1String("supprime"))
        QVERIFY(!QFileInfo::exists(d.chemin(nom))); // not recreated
    else
        QCOMPARE(d.lit(nom), ailleurs);
    // The step is still there, should the file come back as it was.
    QCOMPARE(apresDefaire ? h.peutRefaire() : h.peutDefaire(), true);
}

void TstHistorique::ecritureEchoueeGardeLePas() {
    DossierTest d;
    const QString nom = QStringLiteral("soir.qvl");
    d.ecrit(nom, "avant");
    Historique h;
    change(h, d, nom, QStringLiteral("pas"), "après");
    const Ecrivain disquePlein = [](const QString&, const QByteArray&, QString* raison) {
        *raison = QStringLiteral("No space left on device");
        return false;
    };
    Historique::Resultat r = h.defait(disquePlein);
    QVERIFY(!r.ok);
    QVERIFY(!r.fichierChange);
    QVERIFY2(r.erreur.contains(QStringLiteral("No space left on device")), qPrintable(r.erreur));
    QVERIFY2(r.erreur.contains(d.chemin(nom)), qPrintable(r.erreur));
    QCOMPARE(d.lit(nom), QByteArray("après"));
    // Once the disk has room again, the same undo goes through.
    r = h.defait();
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(d.lit(nom), QByteArray("avant"));
}

void TstHistorique::suitLesLiens() {
    DossierTest d;
    d.ecrit(QStringLiteral("vraie.qvl"), "avant");
    const QString lien = d.chemin(QStringLiteral("lien.qvl"));
    QVERIFY(QFile::link(d.chemin(QStringLiteral("vraie.qvl")), lien));
    Historique h;
    change(h, d, QStringLiteral("vraie.qvl"), QStringLiteral("pas"), "après");
    // The step as the window notes it: under the name it opened, the link.
    Historique parLien;
    parLien.note(QStringLiteral("pas"), lien, present("avant"), present("après"));
    QVERIFY(parLien.defait().ok);
    QVERIFY(QFileInfo(lien).isSymLink());
    QCOMPARE(d.lit(QStringLiteral("vraie.qvl")), QByteArray("avant"));
    QVERIFY(parLien.refait().ok);
    QVERIFY(QFileInfo(lien).isSymLink());
    QCOMPARE(d.lit(QStringLiteral("vraie.qvl")), QByteArray("après"));
}

void TstHistorique::nouvelleModificationOublieLaSuite() {
    DossierTest d;
    const QString nom = QStringLiteral("soir.qvl");
    d.ecrit(nom, "a");
    Historique h;
    change(h, d, nom, QStringLiteral("b"), "b");
    change(h, d, nom, QStringLiteral("c"), "c");
    QVERIFY(h.defait().ok);
    change(h, d, nom, QStringLiteral("d"), "d");
    QVERIFY(!h.peutRefaire());
    QCOMPARE(h.nombrePas(), std::size_t{2});
    QVERIFY(h.defait().ok);
    QCOMPARE(d.lit(nom), QByteArray("b"));
    QVERIFY(h.defait().ok);
    QCOMPARE(d.lit(nom), QByteArray("a"));
}

void TstHistorique::autreFeuilleRecommence() {
    DossierTest d;
    d.ecrit(QStringLiteral("un.qvl"), "1");
    d.ecrit(QStringLiteral("deux.qvl"), "2");
    Historique h;
    change(h, d, QStringLiteral("un.qvl"), QStringLiteral("un"), "1b");
    change(h, d, QStringLiteral("deux.qvl"), QStringLiteral("deux"), "2b");
    QCOMPARE(h.nombrePas(), std::size_t{1});
    QCOMPARE(h.feuille(), d.chemin(QStringLiteral("deux.qvl")));
    QVERIFY(h.defait().ok);
    QVERIFY(!h.peutDefaire()); // never across the other sheet
    QCOMPARE(d.lit(QStringLiteral("un.qvl")), QByteArray("1b"));
    QCOMPARE(d.lit(QStringLiteral("deux.qvl")), QByteArray("2"));
    h.vide();
    QVERIFY(!h.peutRefaire());
    QVERIFY(h.feuille().isEmpty());
}

void TstHistorique::budgetOublieLesPlusAnciens() {
    DossierTest d;
    const QString nom = QStringLiteral("soir.qvl");
    const qint64 taille = 1000;
    const auto octets = [taille](char c) { return QByteArray(taille, c); };
    d.ecrit(nom, octets('a'));
    // Room for four files: each step shares the file the previous one left,
    // so three steps fit (a, b, c, d), not two as with two copies each.
    Historique h(4 * taille);
    for (char c : {'b', 'c', 'd', 'e', 'f'})
        change(h, d, nom, QString(QLatin1Char(c)), octets(c));
    QCOMPARE(h.nombrePas(), std::size_t{3});
    int defaits = 0;
    while (h.defait().ok)
        ++defaits;
    QCOMPARE(defaits, 3);
    QCOMPARE(d.lit(nom), octets('c'));
    // A single step larger than the budget is still kept.
    Historique petit(10);
    petit.note(QStringLiteral("gros"), d.chemin(nom), present(octets('c')), present(octets('z')));
    d.ecrit(nom, octets('z'));
    QVERIFY(petit.defait().ok);
    QCOMPARE(d.lit(nom), octets('c'));
}

void TstHistorique::fichierIlisibleRefuse() {
    DossierTest d;
    const QString nom = QStringLiteral("soir.qvl");
    Historique h;
    h.note(QStringLiteral("pas"), d.chemin(nom), present("avant"), present("après"));
    // A folder now stands where the sheet was: read as nothing, written never.
    QVERIFY(QDir(d.chemin(QString())).mkdir(nom));
    const Historique::Resultat r = h.defait();
    QVERIFY(!r.ok);
    QVERIFY(!r.fichierChange);
    QVERIFY2(r.erreur.contains(QStringLiteral("Rien n'a été écrit")), qPrintable(r.erreur));
    QVERIFY(QFileInfo(d.chemin(nom)).isDir());
    QVERIFY(h.peutDefaire());
}

QTEST_GUILESS_MAIN(TstHistorique)
#include "tst_historique.moc"
