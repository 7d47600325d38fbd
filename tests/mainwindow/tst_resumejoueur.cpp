// The player summary: which lines, in which order, with which rates.

#include "core/etat.h"
#include "mainwindow/resumejoueur.h"

#include <QTest>
#include <limits>

class TstResumeJoueur final : public QObject {
    Q_OBJECT
private slots:
    void lignes_data();
    void lignes();
};

void TstResumeJoueur::lignes_data() {
    QTest::addColumn<QList<qint32>>("comptes"); // prise, garde, sans, contre, gagné, perdu
    QTest::addColumn<qint64>("parties");
    QTest::addColumn<QStringList>("attendu");

    QTest::newRow("aucune partie")
        << QList<qint32>{0, 0, 0, 0, 0, 0} << qint64{0} << QStringList{QStringLiteral("Anne")};
    QTest::newRow("n'a jamais pris")
        << QList<qint32>{0, 0, 0, 0, 0, 0} << qint64{4}
        << QStringList{QStringLiteral("Anne"), QStringLiteral("% d'audace : 0")};
    QTest::newRow("chaque compte")
        << QList<qint32>{1, 2, 3, 4, 7, 3} << qint64{20}
        << QStringList{QStringLiteral("Anne"),
                       QStringLiteral("Prises : 1"),
                       QStringLiteral("Nb de gardes : 2"),
                       QStringLiteral("Nb de gardes sans le chien : 3"),
                       QStringLiteral("Nombre de gardes contre le chien : 4"),
                       QStringLiteral("Gagnées : 7"),
                       QStringLiteral("Perdues : 3"),
                       QStringLiteral("% d'audace : 50"),
                       QStringLiteral("% de réussite : 70")};
    // Rates are truncated, not rounded.
    QTest::newRow("taux tronqués") << QList<qint32>{0, 2, 0, 0, 2, 1} << qint64{9}
                                   << QStringList{QStringLiteral("Anne"),
                                                  QStringLiteral("Nb de gardes : 2"),
                                                  QStringLiteral("Gagnées : 2"),
                                                  QStringLiteral("Perdues : 1"),
                                                  QStringLiteral("% d'audace : 33"),
                                                  QStringLiteral("% de réussite : 66")};
    // A counter not a number (0) gives no boldness rate; success needs no counter.
    QTest::newRow("compteur nul, parties jouées")
        << QList<qint32>{0, 0, 0, 0, 0, 2} << qint64{0}
        << QStringList{QStringLiteral("Anne"), QStringLiteral("Perdues : 2"),
                       QStringLiteral("% de réussite : 0")};
    // Counts at the top of 32 bits: the rates are formed in 64 bits.
    const qint32 max = std::numeric_limits<qint32>::max();
    QTest::newRow("comptes extrêmes")
        << QList<qint32>{0, 0, 0, 0, max, max} << qint64{max}
        << QStringList{QStringLiteral("Anne"), QStringLiteral("Gagnées : 2147483647"),
                       QStringLiteral("Perdues : 2147483647"), QStringLiteral("% d'audace : 200"),
                       QStringLiteral("% de réussite : 50")};
}

void TstResumeJoueur::lignes() {
    QFETCH(QList<qint32>, comptes);
    QFETCH(qint64, parties);
    QFETCH(QStringList, attendu);
    TJoueur j;
    j.Noms = QStringLiteral("Anne");
    j.NbPrise = comptes.at(0);
    j.NbGarde = comptes.at(1);
    j.NbSans = comptes.at(2);
    j.NbContre = comptes.at(3);
    j.NbGagne = comptes.at(4);
    j.NbPerdu = comptes.at(5);
    j.Total = -40; // not part of the summary
    QCOMPARE(resumeJoueur(j, parties), attendu);
}

QTEST_GUILESS_MAIN(TstResumeJoueur)
#include "tst_resumejoueur.moc"
