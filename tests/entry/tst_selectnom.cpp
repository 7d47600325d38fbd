// The name picker alone: which role field receives the answer and which slot
// a name designates.

#include "montage.h"

class TstSelectNom final : public QObject {
    Q_OBJECT
private slots:
    void remplitLePremierRoleLibre_data();
    void remplitLePremierRoleLibre();
    void sansSelection();
    void annule();
};

namespace {
// Offers noms, selects choix (the last item of that text) and presses "Ok".
int choisit(Montage& m, const QStringList& noms, const QString& choix) {
    m.selectNom.ListBox1->clear();
    m.selectNom.ListBox1->addItems(noms);
    const QList<QListWidgetItem*> items = m.selectNom.ListBox1->findItems(choix, Qt::MatchExactly);
    if (!items.isEmpty())
        m.selectNom.ListBox1->setCurrentItem(items.last());
    m.selectNom.setResult(-1);
    QTest::mouseClick(m.selectNom.OKBtn, Qt::LeftButton);
    return m.selectNom.result();
}
} // namespace

void TstSelectNom::remplitLePremierRoleLibre_data() {
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("choix");
    QTest::addColumn<QList<int>>("roles"); // Preneur, Appele, Mort1, Mort2
    const QStringList cinq{QStringLiteral("Ana"), QStringLiteral("Bob"), QStringLiteral("Cléo"),
                           QStringLiteral("Dan"), QStringLiteral("Eve")};
    QTest::newRow("preneur") << cinq << 5 << QStringList{QStringLiteral("Cléo")}
                             << QList<int>{3, 0, 0, 0};
    QTest::newRow("appelé à cinq")
        << cinq << 5 << QStringList{QStringLiteral("Cléo"), QStringLiteral("Ana")}
        << QList<int>{3, 1, 0, 0};
    QTest::newRow("à quatre le second va au mort")
        << cinq << 4 << QStringList{QStringLiteral("Cléo"), QStringLiteral("Ana")}
        << QList<int>{3, 0, 1, 0};
    QTest::newRow("tous remplis, rien de plus")
        << cinq << 5
        << QStringList{QStringLiteral("Ana"), QStringLiteral("Bob"), QStringLiteral("Cléo"),
                       QStringLiteral("Dan"), QStringLiteral("Eve")}
        << QList<int>{1, 2, 3, 4};
    QTest::newRow("homonymes : le dernier slot")
        << QStringList{QStringLiteral("Ana"), QStringLiteral("Bob"), QStringLiteral("Ana"),
                       QStringLiteral("Dan")}
        << 4 << QStringList{QStringLiteral("Ana")} << QList<int>{3, 0, 0, 0};
    QTest::newRow("casse exacte") << QStringList{QStringLiteral("ana"), QStringLiteral("Ana"),
                                                 QStringLiteral("ANA")}
                                  << 3 << QStringList{QStringLiteral("Ana")}
                                  << QList<int>{2, 0, 0, 0};
}

void TstSelectNom::remplitLePremierRoleLibre() {
    QFETCH(QStringList, roster);
    QFETCH(int, nombre);
    QFETCH(QStringList, choix);
    QFETCH(QList<int>, roles);
    Montage m(roster, nombre, 0);
    for (const QString& nom : choix)
        QCOMPARE(choisit(m, roster, nom), int(QDialog::Accepted));
    const TUnScore& u = m.dialogue.UnScore;
    QCOMPARE((QList<int>{u.Preneur, u.Appele, u.Mort1, u.Mort2}), roles);
    QVERIFY(m.f.messages.isEmpty());
}

void TstSelectNom::sansSelection() {
    Montage m({QStringLiteral("Ana"), QStringLiteral("Bob"), QStringLiteral("Cléo")}, 3, 0);
    QCOMPARE(choisit(m, {QStringLiteral("Ana"), QStringLiteral("Bob")}, QString()),
             int(QDialog::Rejected));
    QCOMPARE(m.dialogue.UnScore.Preneur, quint8{0});
    QCOMPARE(m.f.messages.size(), 1);
    QCOMPARE(m.f.messages[0].titre, QStringLiteral("erreur"));
    QCOMPARE(m.f.messages[0].texte, QStringLiteral("\"Vous devez répondre à la question.\""));
    QCOMPARE(m.f.messages[0].icone, Icone::Erreur);
}

void TstSelectNom::annule() {
    Montage m({QStringLiteral("Ana"), QStringLiteral("Bob"), QStringLiteral("Cléo")}, 3, 0);
    m.selectNom.ListBox1->clear();
    m.selectNom.ListBox1->addItems({QStringLiteral("Ana"), QStringLiteral("Bob")});
    m.selectNom.ListBox1->setCurrentRow(1);
    m.selectNom.setResult(-1);
    QTest::mouseClick(m.selectNom.CancelBtn, Qt::LeftButton);
    QCOMPARE(m.selectNom.result(), int(QDialog::Rejected));
    QCOMPARE(m.dialogue.UnScore.Preneur, quint8{0});
    QVERIFY(m.f.messages.isEmpty());
}

QTEST_MAIN(TstSelectNom)
#include "tst_selectnom.moc"
