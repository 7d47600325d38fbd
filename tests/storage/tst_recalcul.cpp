// The totals stored with every game once games are cancelled, restored and
// corrected in any order: each stored total is the sum of the changes of the
// counting games up to it, and every game sums to zero.

#include "common/dossiertest.h"
#include "common/enregistrement.h"
#include "storage/annulation.h"
#include "storage/chargement.h"
#include "storage/enregistrement.h"
#include "storage/inifile.h"
#include "storage/recalcul.h"

#include <QTest>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Cancels or restores game n, the refusal told apart from a failed write as
// the callers do.
[[maybe_unused]] bool basculePartie(IniFile& ini, qint32 n, QString* erreur) {
    bool refusee = false;
    return basculeVisibilite(ini, n, erreur, refusee);
}

// One step: a click answered Yes on game `partie` (cancel or restore), or its
// correction with the roles and defence figure given, whose change was worked
// out by hand from the settlement rule.
struct Etape {
    qint32 partie = 0;
    bool corrige = false;
    quint8 preneur = 0, appele = 0, mort1 = 0, mort2 = 0;
    qint32 defense = 0;
    QList<qint64> change; // slots 1..7
};

Etape bascule(qint32 partie) {
    return Etape{partie, false, 0, 0, 0, 0, 0, {}};
}

Etape corrige(qint32 partie, quint8 preneur, quint8 appele, quint8 mort1, quint8 mort2,
              qint32 defense, const QList<qint64>& change) {
    return Etape{partie, true, preneur, appele, mort1, mort2, defense, change};
}

QString nomEtape(const Etape& e) {
    return (e.corrige ? u"correction de la partie "_s : u"clic sur la partie "_s) +
           QString::number(e.partie);
}

// What the sheet should hold: each game's change and whether it counts.
struct Modele {
    QList<Ecarts> changes;
    QList<bool> visibles;
};

// The changes a fixture holds, read the plain way: each game's totals minus
// those of the game before (every fixture game still counts in the chain).
Modele modeleInitial(const IniFile& ini) {
    Modele m;
    const qint32 parties = ini.litEntier(u"general"_s, u"parties"_s, 0);
    Ecarts avant{};
    for (qint32 n = 1; n <= parties; ++n) {
        const QString s = u"Partie_%1"_s.arg(n);
        Ecarts totaux{};
        Ecarts change{};
        for (int k = 1; k <= NbSlots; ++k) {
            totaux[size_t(k)] = ini.litEntier(s, u"Total_%1"_s.arg(k), 0);
            change[size_t(k)] = totaux[size_t(k)] - avant[size_t(k)];
        }
        avant = totaux;
        m.changes << change;
        m.visibles << ini.litBooleen(s, u"visible"_s, true);
    }
    return m;
}

qint64 somme(const Ecarts& e) {
    return std::accumulate(e.begin() + 1, e.end(), qint64(0));
}

QString texte(const Ecarts& e) {
    return texteEcarts(e);
}

} // namespace

Q_DECLARE_METATYPE(Etape)

class TestRecalcul final : public QObject {
    Q_OBJECT
private slots:
    void etapes_data();
    void etapes();
    void restaureeSansRecalcul();
    void horsLimitesRienNEstEcrit();
    void ecartsLus_data();
    void ecartsLus();
};

void TestRecalcul::etapes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QList<Etape>>("etapes");
    // Four players; games 2 and 4 cancelled by an earlier version, so they
    // still count in the later totals.
    QTest::newRow("quatre joueurs, annulées qui comptent encore")
        << u"anciennes-annulees.qvl"_s
        << QList<Etape>{bascule(1),
                        bascule(2),
                        corrige(3, 2, 0, 0, 0, -40, {-40, 120, -40, -40, 0, 0, 0}),
                        bascule(5),
                        corrige(4, 4, 0, 0, 0, 60, {60, 60, 60, -180, 0, 0, 0}),
                        bascule(4),
                        bascule(1),
                        bascule(5)};
    QTest::newRow("quatre joueurs, correction avant tout clic")
        << u"anciennes-annulees.qvl"_s
        << QList<Etape>{corrige(1, 3, 0, 0, 0, 25, {25, 25, -75, 25, 0, 0, 0}), bascule(3),
                        bascule(2)};
    // Five players, two of the games a taker calling himself (4L).
    QTest::newRow("cinq joueurs, appel de soi-même")
        << u"recit-cinq.qvl"_s
        << QList<Etape>{corrige(2, 3, 3, 0, 0, -30, {-30, -30, 120, -30, -30, 0, 0}),
                        bascule(8),
                        bascule(1),
                        corrige(8, 4, 1, 0, 0, 50, {-50, 50, 50, -100, 50, 0, 0}),
                        bascule(4),
                        corrige(1, 5, 5, 0, 0, 10, {10, 10, 10, 10, -40, 0, 0}),
                        bascule(4),
                        bascule(8),
                        bascule(1)};
    QTest::newRow("six joueurs, un mort")
        << u"six-un-mort.qvl"_s
        << QList<Etape>{bascule(3),
                        bascule(3),
                        corrige(1, 1, 3, 2, 0, -20, {40, 0, 20, -20, -20, -20, 0}),
                        corrige(3, 6, 6, 5, 0, 35, {35, 35, 35, 35, 0, -140, 0}),
                        bascule(2),
                        bascule(4),
                        bascule(3)};
    QTest::newRow("sept joueurs, deux morts")
        << u"recit-sept.qvl"_s
        << QList<Etape>{bascule(2), corrige(2, 7, 1, 2, 3, -45, {45, 0, 0, -45, -45, -45, 90}),
                        bascule(1), corrige(3, 3, 5, 6, 7, 100, {100, 100, -200, 100, -100, 0, 0}),
                        bascule(2), bascule(1),
                        bascule(3)};
}

void TestRecalcul::etapes() {
    QFETCH(QString, fixture);
    QFETCH(QList<Etape>, etapes);
    const DossierTest d;
    const QString chemin = d.copie(fixture, u"f.qvl"_s);
    Modele m = modeleInitial(IniFile(chemin));
    QVERIFY(m.changes.size() >= 3);
    for (const Ecarts& e : std::as_const(m.changes))
        QCOMPARE(somme(e), 0);
    const QByteArray avant = d.lit(u"f.qvl"_s);

    for (const Etape& etape : etapes) {
        const QByteArray message = nomEtape(etape).toUtf8();
        const qsizetype i = etape.partie - 1;
        if (etape.corrige) {
            EtatFeuille etat = etatApresChargement(chargeFeuille(chemin), chemin);
            PartieAEnregistrer p;
            p.numero = etape.partie;
            p.roles.Preneur = etape.preneur;
            p.roles.Appele = etape.appele;
            p.roles.Mort1 = etape.mort1;
            p.roles.Mort2 = etape.mort2;
            p.defense = etape.defense;
            p.saisie.contrat = Prise;
            const ResultatEnregistrement r = enregistreDansLeFichier(etat, p);
            QVERIFY2(r.ok, qPrintable(r.erreur));
            Ecarts change{};
            for (int k = 1; k <= NbSlots; ++k)
                change[size_t(k)] = etape.change[k - 1];
            QCOMPARE(somme(change), 0);
            m.changes[i] = change;
            // The state follows the sheet: the totals after its last game.
            Ecarts fin{};
            for (qsizetype j = 0; j < m.changes.size(); ++j)
                for (int k = 1; k <= NbSlots; ++k)
                    if (m.visibles[j])
                        fin[size_t(k)] += m.changes[j][size_t(k)];
            for (int k = 1; k <= NbSlots; ++k)
                QCOMPARE(etat.Joueur[size_t(k)].Total, fin[size_t(k)]);
        } else {
            IniFile ini(chemin);
            QString erreur;
            QVERIFY2(basculePartie(ini, etape.partie, &erreur), qPrintable(erreur));
            m.visibles[i] = !m.visibles[i];
        }

        const IniFile ini(chemin);
        Ecarts cumul{};
        for (qsizetype j = 0; j < m.changes.size(); ++j) {
            const QString s = u"Partie_%1"_s.arg(j + 1);
            if (m.visibles[j])
                for (int k = 1; k <= NbSlots; ++k)
                    cumul[size_t(k)] += m.changes[j][size_t(k)];
            Ecarts stockes{};
            for (int k = 1; k <= NbSlots; ++k)
                stockes[size_t(k)] = ini.litEntier(s, u"Total_%1"_s.arg(k), 0);
            const QByteArray ecart = message + ", partie " + QByteArray::number(j + 1) + " : " +
                                     texte(stockes).toUtf8() + " au lieu de " +
                                     texte(cumul).toUtf8();
            QVERIFY2(stockes == cumul, ecart.constData());
            QCOMPARE(somme(stockes), 0);
            QCOMPARE(ini.litBooleen(s, u"visible"_s, true), bool(m.visibles[j]));
            // A cancelled game keeps its change; a counting one has no key.
            QCOMPARE(ini.litTexte(s, u"ecarts"_s, u"absent"_s),
                     m.visibles[j] ? u"absent"_s : texte(m.changes[j]));
        }
        // Read back, the sheet gives the same changes as the model.
        const QList<EcartPartie> lues = ecartsDesParties(ini);
        QCOMPARE(lues.size(), m.changes.size());
        for (qsizetype j = 0; j < lues.size(); ++j) {
            QCOMPARE(lues[j].numero, qint32(j + 1));
            QCOMPARE(lues[j].visible, bool(m.visibles[j]));
            QVERIFY2(lues[j].ecarts == m.changes[j], message.constData());
        }
        QCOMPARE(ini.litEntier(u"general"_s, u"parties"_s, 0), qint32(m.changes.size()));
    }
    QVERIFY(d.lit(u"f.qvl"_s) != avant);
    QCOMPARE(d.fichiers(), QStringList{u"f.qvl"_s});
}

// A game cancelled in a recomputed sheet and then restored by a program that
// only flips "visible": its change is still its "ecarts", and the next
// recomputation counts it again.
void TestRecalcul::restaureeSansRecalcul() {
    const DossierTest d;
    const QString chemin = d.copie(u"anciennes-annulees.qvl"_s, u"f.qvl"_s);
    const QList<EcartPartie> origine = ecartsDesParties(IniFile(chemin));
    {
        IniFile ini(chemin);
        QVERIFY(basculePartie(ini, 3, nullptr));
    }
    {
        IniFile ini(chemin);
        ini.ecritBooleen(u"Partie_3"_s, u"visible"_s, true);
        QVERIFY(ini.enregistre());
    }
    QList<EcartPartie> lues = ecartsDesParties(IniFile(chemin));
    QCOMPARE(lues.size(), origine.size());
    QVERIFY(lues[2].visible);
    QVERIFY(lues[2].ecarts == origine[2].ecarts);
    QVERIFY(lues[3].ecarts == origine[3].ecarts);
    // Restoring game 2 recomputes the whole sheet, game 3 counting.
    IniFile ini(chemin);
    QVERIFY(basculePartie(ini, 2, nullptr));
    const IniFile relue(chemin);
    QVERIFY(!relue.section(u"Partie_3").vue(u"ecarts"));
    lues = ecartsDesParties(relue);
    Ecarts attendu{};
    for (const EcartPartie& p : std::as_const(origine))
        if (p.numero != 4)
            for (int k = 1; k <= NbSlots; ++k)
                attendu[size_t(k)] += p.ecarts[size_t(k)];
    for (int k = 1; k <= NbSlots; ++k)
        QCOMPARE(qint64(relue.litEntier(u"Partie_5"_s, u"Total_%1"_s.arg(k), 0)),
                 attendu[size_t(k)]);
}

// A cancellation or a correction that would take a later total beyond 32
// bits is refused: the sheet stays byte for byte, the state as it was.
void TestRecalcul::horsLimitesRienNEstEcrit() {
    const QByteArray feuille = "[general]\r\nJoueur_1=Anne\r\nJoueur_2=Bruno\r\nJoueur_3=Claire\r\n"
                               "morts=0\r\nnombre=3\r\nparties=3\r\n\r\n"
                               "[Partie_1]\r\npreneur=Anne\r\ncontrat=prise\r\n"
                               "Total_1=2000000000\r\nTotal_2=-1000000000\r\n"
                               "Total_3=-1000000000\r\n\r\n"
                               "[Partie_2]\r\npreneur=Bruno\r\ncontrat=prise\r\n"
                               "Total_1=0\r\nTotal_2=0\r\nTotal_3=0\r\n\r\n"
                               "[Partie_3]\r\npreneur=Anne\r\ncontrat=prise\r\n"
                               "Total_1=2000000000\r\nTotal_2=-1000000000\r\n"
                               "Total_3=-1000000000\r\n"_ba;
    const DossierTest d;
    d.ecrit(u"f.qvl"_s, feuille);
    const QString chemin = d.chemin(u"f.qvl"_s);
    {
        IniFile ini(chemin);
        QString erreur;
        bool refusee = false;
        QVERIFY(!basculeVisibilite(ini, 2, &erreur, refusee));
        QVERIFY(refusee);
        QVERIFY2(erreur.contains(u"n°3"_s) && erreur.contains(u"Anne"_s) &&
                     erreur.contains(u"4000000000"_s),
                 qPrintable(erreur));
        QCOMPARE(ini.octets(), feuille); // nothing written, not even in memory
    }
    QCOMPARE(d.lit(u"f.qvl"_s), feuille);

    // Game 2 corrected so that Anne wins again: beyond the limit too.
    EtatFeuille etat = etatApresChargement(chargeFeuille(chemin), chemin);
    const EtatFeuille avant = etat;
    PartieAEnregistrer p;
    p.numero = 2;
    p.roles.Preneur = 1;
    p.defense = -10;
    p.saisie.contrat = Prise;
    const ResultatEnregistrement r = enregistreDansLeFichier(etat, p);
    QVERIFY(!r.ok);
    QVERIFY(r.refusee);
    QVERIFY2(r.erreur.contains(u"n°3"_s), qPrintable(r.erreur));
    QCOMPARE(d.lit(u"f.qvl"_s), feuille);
    for (int k = 1; k <= NbSlots; ++k)
        QCOMPARE(etat.Joueur[size_t(k)].Total, avant.Joueur[size_t(k)].Total);
}

void TestRecalcul::ecartsLus_data() {
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("lu"); // as written back; empty: not read
    QTest::newRow("forme écrite") << u"-50,25,25,0,0,0,0"_s << u"-50,25,25,0,0,0,0"_s;
    QTest::newRow("signes et blancs") << u"+0, -50 ,25,+25,0,0,00"_s << u"0,-50,25,25,0,0,0"_s;
    QTest::newRow("écart maximal")
        << u"4294967295,-4294967295,0,0,0,0,0"_s << u"4294967295,-4294967295,0,0,0,0,0"_s;
    QTest::newRow("au-delà de deux totaux") << u"4294967296,0,0,0,0,0,0"_s << QString();
    QTest::newRow("six valeurs") << u"1,2,3,4,5,6"_s << QString();
    QTest::newRow("huit valeurs") << u"1,2,3,4,5,6,7,8"_s << QString();
    QTest::newRow("valeur vide") << u"1,,3,4,5,6,7"_s << QString();
    QTest::newRow("texte") << u"1,2,3,4,5,6,x"_s << QString();
    QTest::newRow("vide") << QString() << QString();
}

void TestRecalcul::ecartsLus() {
    QFETCH(QString, stocke);
    QFETCH(QString, lu);
    const std::optional<Ecarts> e = ::ecartsLus(stocke);
    QCOMPARE(e.has_value(), !lu.isEmpty());
    if (e)
        QCOMPARE(texteEcarts(*e), lu);
}

QTEST_GUILESS_MAIN(TestRecalcul)
#include "tst_recalcul.moc"
