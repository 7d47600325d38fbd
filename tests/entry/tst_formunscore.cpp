// The score entry dialog alone: its controls, button groups, placement, keys,
// "CALCULER", "voir le détail" and "Annuler".

#include "montage.h"

#include "core/uresstrings.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

class TstFormUnScore final : public QObject {
    Q_OBJECT
private slots:
    void fenetre();
    void boutons_data();
    void boutons();
    void ordreTabulation();
    void groupes_data();
    void groupes();
    void calcule_data();
    void calcule();
    void pointsInvalides();
    void detail();
    void aide();
    void annuleGardeTout();
    void ouvre();
    void placement_data();
    void placement();
    void activation();
};

void TstFormUnScore::fenetre() {
    Montage m({}, 4, 0);
    QCOMPARE(m.dialogue.windowTitle(), QStringLiteral("Calculer un score"));
    QCOMPARE(m.dialogue.size(), QSize(548, 324));
    QCOMPARE(m.dialogue.Edit2->text(), QStringLiteral("1"));
    QVERIFY(m.dialogue.Edit2->isReadOnly());
    QCOMPARE(m.dialogue.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(m.dialogue.Edit3->text(), QStringLiteral("à calculer"));
    QCOMPARE(m.dialogue.Edit4->text(), QStringLiteral("à calculer"));
    QVERIFY(!m.dialogue.OKBtn->isEnabled());
    QVERIFY(m.dialogue.Commentaire->toPlainText().isEmpty());
    // Initially down: points and oudlers by the taker, garde, 2 oudlers, petit by the taker.
    for (int n = 1; n <= 20; ++n) {
        const bool attendu = n == 1 || n == 4 || n == 9 || n == 11 || n == 15;
        QVERIFY2(m.dialogue.SpeedButton[n]->isChecked() == attendu, qPrintable(QString::number(n)));
    }
    QCOMPARE(m.detail.windowTitle(), QStringLiteral("Détail du score"));
    QCOMPARE(m.detail.size(), QSize(431, 301));
    QCOMPARE(m.detail.OKBtn->text(), QStringLiteral("&Fermer"));
    QCOMPARE(m.selectNom.windowTitle(), QStringLiteral("Sélectionnez son nom"));
    QCOMPARE(m.selectNom.size(), QSize(317, 214));
    QCOMPARE(m.selectNom.Label1->text(), QStringLiteral("Qui était le preneur ?"));
}

void TstFormUnScore::boutons_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QRect>("place");
    const struct {
        const char* nom;
        const char* texte;
        QRect place;
    } lignes[] = {
        {"SpeedButton1", "le preneur", {345, 14, 80, 25}},
        {"SpeedButton2", "la défense", {440, 14, 80, 25}},
        {"SpeedButton3", "prise", {168, 80, 65, 25}},
        {"SpeedButton4", "garde", {240, 80, 65, 25}},
        {"SpeedButton5", "garde sans le chien", {168, 104, 137, 25}},
        {"SpeedButton6", "garde contre le chien", {168, 128, 137, 25}},
        {"SpeedButton7", "0", {24, 80, 25, 25}},
        {"SpeedButton8", "1", {53, 80, 25, 25}},
        {"SpeedButton9", "2", {80, 80, 25, 25}},
        {"SpeedButton10", "3", {112, 80, 25, 25}},
        {"SpeedButton11", "preneur", {24, 104, 54, 25}},
        {"SpeedButton12", "défense", {80, 104, 57, 25}},
        {"SpeedButton13", "petit au bout", {320, 80, 104, 25}},
        {"SpeedButton14", "chelem réalisé", {432, 168, 102, 25}},
        {"SpeedButton15", "preneur", {312, 104, 56, 25}},
        {"SpeedButton16", "poignée simple", {424, 80, 109, 25}},
        {"SpeedButton17", "poignée double", {424, 104, 109, 25}},
        {"SpeedButton18", "poignée triple", {424, 128, 109, 25}},
        {"SpeedButton19", "défense", {368, 104, 57, 25}},
        {"SpeedButton20", "chelem annoncé", {320, 168, 113, 25}},
        {"BitBtn1", "voir le détail", {32, 184, 97, 33}},
        {"BitBtn4", "CALCULER", {144, 184, 121, 33}},
        {"OKBtn", "Ok", {288, 284, 77, 36}},
        {"CancelBtn", "Annuler", {368, 284, 82, 36}},
        {"HelpBtn", "Aide", {457, 284, 77, 36}},
    };
    for (const auto& l : lignes)
        QTest::newRow(l.nom) << QString::fromLatin1(l.nom) << QString::fromUtf8(l.texte) << l.place;
}

void TstFormUnScore::boutons() {
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(QRect, place);
    Montage m({}, 4, 0);
    auto* b = m.dialogue.findChild<QAbstractButton*>(nom);
    QVERIFY(b != nullptr);
    QCOMPARE(b->text(), texte);
    QCOMPARE(b->geometry(), place);
}

void TstFormUnScore::ordreTabulation() {
    Montage m({}, 4, 0);
    TFormUnScore& d = m.dialogue;
    const QList<QWidget*> attendu{d.OKBtn, d.CancelBtn, d.HelpBtn, d.Edit1,   d.Edit2,
                                  d.Edit3, d.Edit4,     d.BitBtn4, d.BitBtn1, d.Commentaire};
    QList<QWidget*> chaine;
    QWidget* w = d.OKBtn;
    do {
        if (attendu.contains(w))
            chaine << w;
        w = w->nextInFocusChain();
    } while (w != d.OKBtn && chaine.size() < attendu.size());
    QCOMPARE(chaine, attendu);
    // Tab goes to the boxes and buttons, not to the speed buttons, the game number or the comment.
    QCOMPARE(d.SpeedButton[1]->focusPolicy(), Qt::NoFocus);
    QVERIFY(!(d.Edit2->focusPolicy() & Qt::TabFocus));
    QVERIFY(!(d.Commentaire->focusPolicy() & Qt::TabFocus));
}

void TstFormUnScore::groupes_data() {
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QList<int>>("enfonces"); // every button down afterwards
    const QList<int> depart{1, 4, 9, 11, 15};
    QTest::newRow("rien") << QList<int>{} << depart;
    QTest::newRow("camp des points") << QList<int>{2} << QList<int>{2, 4, 9, 11, 15};
    QTest::newRow("bouton enfoncé reste") << QList<int>{1, 4, 9, 11, 15} << depart;
    QTest::newRow("contrat") << QList<int>{6, 3} << QList<int>{1, 3, 9, 11, 15};
    QTest::newRow("bouts") << QList<int>{7, 10, 12} << QList<int>{1, 4, 10, 12, 15};
    QTest::newRow("petit défense") << QList<int>{13, 19} << QList<int>{1, 4, 9, 11, 13, 19};
    QTest::newRow("petit relâché") << QList<int>{13, 13} << depart;
    QTest::newRow("poignée change") << QList<int>{16, 18} << QList<int>{1, 4, 9, 11, 15, 18};
    QTest::newRow("poignée relâchée") << QList<int>{17, 17} << depart;
    QTest::newRow("chelems indépendants")
        << QList<int>{20, 14, 16} << QList<int>{1, 4, 9, 11, 14, 15, 16, 20};
    QTest::newRow("chelem relâché") << QList<int>{20, 14, 20} << QList<int>{1, 4, 9, 11, 14, 15};
}

void TstFormUnScore::groupes() {
    QFETCH(QList<int>, clics);
    QFETCH(QList<int>, enfonces);
    Montage m({}, 4, 0);
    m.dialogue.show();
    for (int n : clics)
        m.clique(n);
    QList<int> obtenus;
    for (int n = 1; n <= 20; ++n)
        if (m.dialogue.SpeedButton[n]->isChecked())
            obtenus << n;
    QCOMPARE(obtenus, enfonces);
}

void TstFormUnScore::calcule_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<int>("leScore");
    QTest::addColumn<QString>("attaque");
    QTest::addColumn<QString>("defense");
    QTest::addColumn<bool>("attaqueRouge");
    QTest::addColumn<QString>("derniereLigne");
    QTest::newRow("garde gagnée à 4")
        << 4 << QStringLiteral("45") << QList<int>{10, 13} << 88 << QStringLiteral("+264")
        << QStringLiteral("-88") << false << QStringLiteral("Chaque défenseur paye 88 au preneur.");
    QTest::newRow("prise perdue à 5")
        << 5 << QStringLiteral("50") << QList<int>{3, 2, 12, 13, 19, 16} << -65
        << QStringLiteral("-195") << QStringLiteral("+65") << true
        << QStringLiteral("L'appelé prend 1/3 des bénéfices ou pertes du preneur à sa charge.");
    QTest::newRow("chelem à 3") << 3 << QStringLiteral("91") << QList<int>{3, 10, 20, 14} << 480
                                << QStringLiteral("+960") << QStringLiteral("-480") << false
                                << QStringLiteral("Chaque défenseur paye 480 au preneur.");
    QTest::newRow("six actifs") << 6 << QStringLiteral(" 41") << QList<int>{} << 50
                                << QStringLiteral("+250") << QStringLiteral("-50") << false
                                << QStringLiteral("Chaque défenseur paye 50 au preneur.");
}

void TstFormUnScore::calcule() {
    QFETCH(int, nombre);
    QFETCH(QString, points);
    QFETCH(QList<int>, clics);
    QFETCH(int, leScore);
    QFETCH(QString, attaque);
    QFETCH(QString, defense);
    QFETCH(bool, attaqueRouge);
    QFETCH(QString, derniereLigne);
    Montage m({}, nombre, 0);
    m.dialogue.show();
    m.detail.Memo1->setPlainText(QStringLiteral("ancienne explication"));
    m.dialogue.Edit1->clear();
    QTest::keyClicks(m.dialogue.Edit1, points);
    for (int n : clics)
        m.clique(n);
    m.clique(m.dialogue.BitBtn4);
    QCOMPARE(m.dialogue.LeScore, leScore);
    QCOMPARE(m.dialogue.Edit3->text(), attaque);
    QCOMPARE(m.dialogue.Edit4->text(), defense);
    const QColor rouge(Qt::red), bleu(Qt::blue);
    QCOMPARE(m.dialogue.Edit3->palette().color(QPalette::Text), attaqueRouge ? rouge : bleu);
    QCOMPARE(m.dialogue.Edit4->palette().color(QPalette::Text), attaqueRouge ? bleu : rouge);
    QVERIFY(m.dialogue.OKBtn->isEnabled());
    const QStringList lignes = m.detail.Memo1->toPlainText().split(u'\n');
    QCOMPARE(lignes.first(), QStringLiteral("Détail du score"));
    QCOMPARE(lignes.last(), derniereLigne);
    QVERIFY(m.f.messages.isEmpty());
}

void TstFormUnScore::pointsInvalides() {
    Montage m({}, 4, 0);
    m.dialogue.show();
    m.clique(m.dialogue.BitBtn4); // 0 points: a valid game, lost
    QCOMPARE(m.dialogue.Edit3->text(), QStringLiteral("-396"));
    m.dialogue.Edit1->setText(QStringLiteral("45.5"));
    m.clique(m.dialogue.BitBtn4);
    QCOMPARE(m.f.messages.size(), 1);
    QCOMPARE(m.f.messages[0].titre, QStringLiteral("erreur"));
    QCOMPARE(m.f.messages[0].texte, QStringLiteral("Les points doivent être un nombre entier."));
    // The last figures stay; the explanation is emptied.
    QCOMPARE(m.dialogue.Edit3->text(), QStringLiteral("-396"));
    QCOMPARE(m.dialogue.LeScore, -132);
    QVERIFY(m.detail.Memo1->toPlainText().isEmpty());
}

void TstFormUnScore::detail() {
    Montage m({}, 4, 0);
    m.dialogue.show();
    QString vu = QStringLiteral("pas montré");
    auto regarde = [&vu](QDialog& d) {
        auto* detail = qobject_cast<TFormDetailScore*>(&d);
        vu = detail == nullptr ? QStringLiteral("autre fenêtre") : detail->Memo1->toPlainText();
        return int(QDialog::Accepted);
    };
    m.f.reponsesDialogue.enqueue(regarde);
    m.clique(m.dialogue.BitBtn1);
    QCOMPARE(vu, QString()); // before any computation the explanation is empty
    m.dialogue.Edit1->setText(QStringLiteral("56"));
    m.clique(m.dialogue.BitBtn4);
    m.f.reponsesDialogue.enqueue(regarde);
    m.clique(m.dialogue.BitBtn1);
    QVERIFY2(vu.startsWith(QStringLiteral("Détail du score\n")), qPrintable(vu));
    QVERIFY(vu.contains(QStringLiteral("Il gagne donc de 15 points.")));
    QVERIFY2(m.f.verifie().isEmpty(), qPrintable(m.f.verifie()));
    // "Fermer" closes the detail window.
    m.detail.show();
    m.clique(m.detail.OKBtn);
    QVERIFY(!m.detail.isVisible());
}

void TstFormUnScore::aide() {
    Montage m({}, 4, 0);
    m.dialogue.show();
    QSignalSpy aide(&m.dialogue, &TFormUnScore::aideDemandee);
    QTest::keyClick(&m.dialogue, Qt::Key_F2);
    QCOMPARE(aide.count(), 0);
    QTest::keyClick(&m.dialogue, Qt::Key_F1);
    QCOMPARE(aide.count(), 1);
    m.clique(m.dialogue.HelpBtn);
    QCOMPARE(aide.count(), 2);
    QVERIFY(m.dialogue.isVisible());
}

void TstFormUnScore::annuleGardeTout() {
    Montage m({}, 4, 0);
    m.dialogue.show();
    m.dialogue.Edit1->setText(QStringLiteral("60"));
    m.clique(6);
    m.clique(m.dialogue.BitBtn4);
    const QString figure = m.dialogue.Edit3->text();
    m.clique(m.dialogue.CancelBtn);
    QCOMPARE(m.dialogue.result(), int(QDialog::Rejected));
    QVERIFY(!m.dialogue.isVisible());
    QCOMPARE(m.dialogue.Edit1->text(), QStringLiteral("60"));
    QVERIFY(m.dialogue.SpeedButton[6]->isChecked());
    QCOMPARE(m.dialogue.Edit3->text(), figure);
    QVERIFY(m.dialogue.OKBtn->isEnabled());
}

void TstFormUnScore::ouvre() {
    Montage m({}, 4, 0);
    QString vu;
    m.f.reponsesDialogue.enqueue([&vu](QDialog& d) {
        vu = d.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text();
        return int(QDialog::Rejected);
    });
    QCOMPARE(m.dialogue.ouvre(QStringLiteral("12")), int(QDialog::Rejected));
    QCOMPARE(vu, QStringLiteral("12"));
    QCOMPARE(m.dialogue.numero(), QStringLiteral("12"));
    QVERIFY2(m.f.verifie().isEmpty(), qPrintable(m.f.verifie()));
}

void TstFormUnScore::placement_data() {
    QTest::addColumn<int>("bureau");
    QTest::addColumn<QRect>("principale");
    QTest::addColumn<bool>("deplace");
    QTest::addColumn<int>("gauchePrincipale");
    QTest::addColumn<QPoint>("dialogue");
    QTest::newRow("place à droite")
        << 1200 << QRect(10, 20, 400, 300) << true << 10 << QPoint(412, 30);
    QTest::newRow("principale poussée")
        << 1000 << QRect(300, 50, 400, 300) << true << 52 << QPoint(454, 60);
    QTest::newRow("juste assez") << 949 << QRect(0, 0, 400, 300) << true << 0 << QPoint(402, 10);
    QTest::newRow("trop étroit") << 948 << QRect(0, 0, 400, 300) << false << 0 << QPoint();
    QTest::newRow("bien plus étroit") << 800 << QRect(5, 0, 700, 300) << false << 5 << QPoint();
}

void TstFormUnScore::placement() {
    QFETCH(int, bureau);
    QFETCH(QRect, principale);
    QFETCH(bool, deplace);
    QFETCH(int, gauchePrincipale);
    QFETCH(QPoint, dialogue);
    const TFormUnScore::Placement p = TFormUnScore::placement(bureau, principale, QSize(548, 324));
    QCOMPARE(p.deplace, deplace);
    QCOMPARE(p.gauchePrincipale, gauchePrincipale);
    if (deplace)
        QCOMPARE(p.dialogue, dialogue);
}

void TstFormUnScore::activation() {
    Montage m({}, 4, 0);
    const int bureau = m.dialogue.screen()->availableGeometry().width();
    QVERIFY(bureau > 548 + 100);
    // The main window sticks out to the right: it moves left, the dialog goes beside it.
    m.principale.setGeometry(bureau - 50, 40, 100, 100);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&m.dialogue, &activation);
    QCOMPARE(m.principale.x(), bureau - 100 - 548);
    QCOMPARE(m.dialogue.pos(), QPoint(bureau - 548 + 2, 50));
    QCOMPARE(m.dialogue.focusWidget(), m.dialogue.Edit1);
}

QTEST_MAIN(TstFormUnScore)
#include "tst_formunscore.moc"
