// The colour of a figure: red below zero, blue otherwise.

#include "ui/couleurs.h"

#include <QLineEdit>
#include <QTest>
#include <limits>

class TstCouleurs final : public QObject {
    Q_OBJECT
private slots:
    void duSigne_data();
    void duSigne();
    void boite();
};

void TstCouleurs::duSigne_data() {
    QTest::addColumn<qint64>("valeur");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("négatif") << qint64{-88} << QColor(Qt::red);
    QTest::newRow("-1") << qint64{-1} << QColor(Qt::red);
    QTest::newRow("zéro") << qint64{0} << QColor(Qt::blue);
    QTest::newRow("positif") << qint64{264} << QColor(Qt::blue);
    QTest::newRow("plus petit") << std::numeric_limits<qint64>::min() << QColor(Qt::red);
    QTest::newRow("plus grand") << std::numeric_limits<qint64>::max() << QColor(Qt::blue);
}

void TstCouleurs::duSigne() {
    QFETCH(qint64, valeur);
    QFETCH(QColor, couleur);
    QCOMPARE(couleurDuSigne(valeur), couleur);
}

void TstCouleurs::boite() {
    QLineEdit boite;
    const QColor fond = boite.palette().color(QPalette::Base);
    coloreTexte(boite, couleurDe(Couleur::Rouge));
    QCOMPARE(boite.palette().color(QPalette::Text), QColor(Qt::red));
    coloreTexte(boite, couleurDe(Couleur::Bleu));
    QCOMPARE(boite.palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(boite.palette().color(QPalette::Base), fond);
}

QTEST_MAIN(TstCouleurs)
#include "tst_couleurs.moc"
