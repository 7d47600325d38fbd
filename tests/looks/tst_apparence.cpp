// The seven windows on a five-player evening, offscreen, at the scale the
// test is run with (QT_SCALE_FACTOR 1 and 2) and in the system's language
// (French, English): each opens at its size, every
// visible label, button, edit box and drop-down shows its whole text, every
// named control lies inside its parent, and no two named controls overlap
// unless they are stacked on purpose. A screenshot of each window is left in
// the working folder.

#include "app/langue.h"
#include "soiree.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

namespace {

QString sansEsperluette(QString texte) {
    return texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Width and height the text needs, and the room the control gives it.
struct Place {
    QSize besoin;
    QSize place;
};

std::optional<Place> placeDuTexte(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap())
            return std::nullopt;
        const int marge = 2 * l->margin() + 2 * std::max(0, l->indent());
        QSize besoin(fm.horizontalAdvance(l->text()), fm.height());
        if (l->text().contains(QLatin1Char('\n')))
            besoin =
                fm.boundingRect(QRect(0, 0, 100000, 100000), int(l->alignment()), l->text()).size();
        return Place{besoin + QSize(marge, 0), l->contentsRect().size()};
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QRect contenu = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        int largeur = fm.horizontalAdvance(sansEsperluette(b->text()));
        if (!b->icon().isNull())
            largeur += b->iconSize().width() + 4;
        return Place{QSize(largeur, fm.height()), contenu.size()};
    }
    if (auto* b = qobject_cast<QToolButton*>(w)) {
        // The text must stay inside the button's border.
        const int bord = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return Place{QSize(fm.horizontalAdvance(sansEsperluette(b->text())), fm.height()),
                     b->contentsRect().size() - QSize(2 * bord, 2 * bord)};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins m = e->textMargins();
        // QLineEdit keeps 2 pixels on each side of its text.
        const int largeur = r.width() - m.left() - m.right() - 4;
        return Place{QSize(fm.horizontalAdvance(e->text()), fm.height()),
                     QSize(largeur, r.height() - m.top() - m.bottom())};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.currentText = c->currentText();
        const QRect r =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        int largeur = 0;
        for (int i = 0; i < c->count(); ++i)
            largeur = std::max(largeur, fm.horizontalAdvance(c->itemText(i)));
        return Place{QSize(largeur, fm.height()), r.size()};
    }
    return std::nullopt;
}

// Named controls of a window, visible, not inside a composite control nor
// in another window the first one owns.
QList<QWidget*> controles(QWidget* fenetre) {
    QList<QWidget*> liste;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            !w->isVisible() || w->window() != fenetre)
            continue;
        liste << w;
    }
    return liste;
}

// What a control shows, in the window's coordinates. A label shows its text
// and nothing of its trailing blanks.
QRect dansFenetre(QWidget* w, QWidget* fenetre) {
    QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    if (auto* l = qobject_cast<QLabel*>(w);
        l != nullptr && !l->wordWrap() && (l->alignment() & Qt::AlignLeft) != 0) {
        const QString visible = l->text().trimmed();
        r.setWidth(std::min(r.width(), l->contentsRect().left() +
                                           l->fontMetrics().horizontalAdvance(visible)));
    }
    return r;
}

} // namespace

class TestApparence final : public QObject {
    Q_OBJECT

    QTemporaryDir dossier_;
    std::unique_ptr<Soiree> soiree_;
    int colonneNote_ = 0; // the list's column width when the note was opened
    QString echelle_;
    QString langue_;
    QDir sortie_; // the test's working folder, where the screenshots stay

    QWidget* fenetre(const QString& nom) {
        Soiree& s = *soiree_;
        const QHash<QString, QWidget*> fenetres{
            {QStringLiteral("MainForm"), &s.MainForm},
            {QStringLiteral("FormUnScore"), &s.FormUnScore},
            {QStringLiteral("SelectNom"), &s.SelectNom},
            {QStringLiteral("FormDetailScore"), &s.FormDetailScore},
            {QStringLiteral("PostIt"), &s.PostIt},
            {QStringLiteral("Form2"), &s.Form2},
            {QStringLiteral("Form3"), &s.Form3}};
        return fenetres.value(nom);
    }

    void lignesFenetres() {
        QTest::addColumn<QString>("nom");
        for (const char* nom : {"MainForm", "FormUnScore", "SelectNom", "FormDetailScore", "PostIt",
                                "Form2", "Form3"})
            QTest::newRow(nom) << QString::fromLatin1(nom);
    }

private slots:
    void initTestCase() {
        QVERIFY(dossier_.isValid());
        sortie_ = QDir::current();
        QDir::setCurrent(dossier_.path());
        const QString feuille = dossier_.filePath(QStringLiteral("soiree.qvl"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/tests/looks/soiree.qvl"), feuille));
        QFile::setPermissions(feuille, QFile::ReadOwner | QFile::WriteOwner);
        echelle_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        // The windows in the system's language, as the program shows them.
        langue_ = installeTraductions(*QCoreApplication::instance(), {});

        soiree_ = std::make_unique<Soiree>(feuille);
        Soiree& s = *soiree_;
        s.MainForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.MainForm));
        QCOMPARE(s.MainForm.compteur(), QStringLiteral("12"));
        s.saisitPartie();
        s.FormUnScore.show();
        s.preparePicker();
        s.SelectNom.show();
        s.FormDetailScore.show();
        colonneNote_ = s.MainForm.ListeParties->horizontalHeader()->defaultSectionSize();
        s.preparePostIt();
        s.MainForm.BtnStatsClick();
        s.MainForm.BtnGraphClick();
        QApplication::processEvents();
        QVERIFY(s.PostIt.isVisible());
        QVERIFY(s.Form2.isVisible());
        QVERIFY(s.Form3.isVisible());
        QCOMPARE(s.f.verifie(), QString());
    }

    void cleanupTestCase() {
        // Leaves the working folder's copy of the sheet alone, not the screenshots.
        soiree_.reset();
    }

    // The window's client area at open, in the window's own pixels.
    void taille_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("attendue");
        QTest::newRow("MainForm") << QStringLiteral("MainForm") << QSize(879, 646);
        QTest::newRow("FormUnScore") << QStringLiteral("FormUnScore") << QSize(548, 324);
        QTest::newRow("SelectNom") << QStringLiteral("SelectNom") << QSize(317, 214);
        QTest::newRow("FormDetailScore") << QStringLiteral("FormDetailScore") << QSize(431, 301);
        QTest::newRow("Form2") << QStringLiteral("Form2") << QSize(515, 503);
        QTest::newRow("Form3") << QStringLiteral("Form3") << QSize(600, 436);
    }
    void taille() {
        QFETCH(QString, nom);
        QFETCH(QSize, attendue);
        QCOMPARE(fenetre(nom)->size(), attendue);
    }

    // The note opened on the game list: three columns wide, 13 pixels a line
    // plus 50, taller when its wrapped lines need it: its last line shows.
    void tailleNote() {
        const TPostIt& note = soiree_->PostIt;
        QVERIFY(note.lignes().size() >= 4);
        QCOMPARE(note.width(), 3 * colonneNote_);
        QVERIFY(note.height() >= 13 * int(note.lignes().size()) + 50);
        QTextCursor fin(note.Memo1->document());
        fin.movePosition(QTextCursor::End);
        const QRect derniere = note.Memo1->cursorRect(fin);
        QVERIFY2(note.Memo1->y() + derniere.bottom() < note.height(),
                 qPrintable(QStringLiteral("dernière ligne à %1, note haute de %2")
                                .arg(note.Memo1->y() + derniere.bottom())
                                .arg(note.height())));
    }

    // The note shows the report from its first line, the game's title.
    void noteDepuisLeDebut() {
        const TPostIt& note = soiree_->PostIt;
        QVERIFY(note.lignes().value(0).contains(QStringLiteral(" 6 ")));
        const QScrollBar* barre = note.Memo1->verticalScrollBar();
        QCOMPARE(barre->value(), barre->minimum());
        const QTextBlock premier = note.Memo1->document()->firstBlock();
        QCOMPARE(note.Memo1->cursorForPosition(QPoint(4, 4)).block().blockNumber(),
                 premier.blockNumber());
    }

    void capture_data() { lignesFenetres(); }
    void capture() {
        QFETCH(QString, nom);
        QWidget* w = fenetre(nom);
        const QPixmap image = w->grab();
        QCOMPARE(image.deviceIndependentSize().toSize(), w->size());
        QCOMPARE(image.size(), w->size() * image.devicePixelRatio());
        const QString fichier =
            QStringLiteral("apparence-%1-%2-x%3.png").arg(nom, langue_, echelle_);
        QVERIFY(image.save(sortie_.absoluteFilePath(fichier)));
    }

    void textesEntiers_data() { lignesFenetres(); }
    void textesEntiers() {
        QFETCH(QString, nom);
        QStringList coupes;
        int vus = 0;
        for (QWidget* w : controles(fenetre(nom))) {
            const auto p = placeDuTexte(w);
            if (!p)
                continue;
            ++vus;
            if (p->besoin.width() > p->place.width() || p->besoin.height() > p->place.height())
                coupes << QStringLiteral("%1 (%2 × %3 pour %4 × %5)")
                              .arg(w->objectName())
                              .arg(p->besoin.width())
                              .arg(p->besoin.height())
                              .arg(p->place.width())
                              .arg(p->place.height());
        }
        QVERIFY(vus > 0 || nom == QLatin1String("Form3") || nom == QLatin1String("PostIt") ||
                nom == QLatin1String("Form2") || nom == QLatin1String("FormDetailScore"));
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral(", "))));
    }

    void dansLeParent_data() { lignesFenetres(); }
    // The note's text box reaches past the note's lower edge on purpose: its
    // height is the note's own, from 8 pixels down.
    void dansLeParent() {
        QFETCH(QString, nom);
        QStringList dehors;
        for (QWidget* w : controles(fenetre(nom))) {
            if (nom == QLatin1String("PostIt") && w->objectName() == QLatin1String("Memo1"))
                continue;
            QWidget* parent = w->parentWidget();
            if (!parent->rect().contains(w->geometry()))
                dehors
                    << QStringLiteral("%1 hors de %2").arg(w->objectName(), parent->objectName());
        }
        QVERIFY2(dehors.isEmpty(), qPrintable(dehors.join(QStringLiteral(", "))));
    }

    // Frames drawn around a group of controls (Bevel1) and the note's corner
    // shape under its text (Shape1) are stacked on purpose; the buttons of one
    // block share a one-pixel border, and so do the roster boxes, whose column
    // lets Nom2 and Nom6 ride two pixels over the box above them.
    // Seven players with long names: the statistics window has a column for
    // each, every name and value whole, and the window stays on the screen
    // (as wide as every column needs, or as the desktop when that is less:
    // the grid then scrolls).
    void septJoueursDansLesStats() {
        const QString feuille = dossier_.filePath(QStringLiteral("sept.qvl"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/tests/looks/sept.qvl"), feuille));
        QFile::setPermissions(feuille, QFile::ReadOwner | QFile::WriteOwner);
        Soiree sept(feuille);
        sept.MainForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sept.MainForm));
        QCOMPARE(sept.MainForm.compteur(), QStringLiteral("3"));
        sept.MainForm.BtnStatsClick();
        QApplication::processEvents();
        TForm2& stats = sept.Form2;
        QVERIFY(stats.isVisible());
        const QTableWidget& grille = *stats.StringGrid1;
        QCOMPARE(grille.columnCount(), 8);
        QStringList coupes;
        const QFontMetrics fm(grille.font());
        int largeur = 2 * grille.frameWidth();
        for (int c = 0; c < grille.columnCount(); ++c) {
            largeur += grille.columnWidth(c);
            for (int r = 0; r < grille.rowCount(); ++r)
                if (const QTableWidgetItem* cellule = grille.item(r, c);
                    cellule != nullptr &&
                    fm.horizontalAdvance(cellule->text()) > grille.columnWidth(c))
                    coupes << cellule->text();
        }
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral(", "))));
        QCOMPARE(grille.item(0, 7)->text(), QStringLiteral("Gilles-Henri Fontaine"));
        // Within the desktop's width: no player's column beyond its right edge.
        const QRect bureau = stats.screen()->availableGeometry();
        QVERIFY2(stats.x() >= bureau.left() && stats.x() + stats.width() <= bureau.right() + 1,
                 qPrintable(QStringLiteral("%1 + %2 hors de %3 à %4")
                                .arg(stats.x())
                                .arg(stats.width())
                                .arg(bureau.left())
                                .arg(bureau.right())));
        QVERIFY(stats.width() >= std::min(largeur, bureau.width()));
        const QPixmap image = stats.grab();
        QVERIFY(image.save(sortie_.absoluteFilePath(
            QStringLiteral("apparence-Form2-sept-%1-x%2.png").arg(langue_, echelle_))));
        QCOMPARE(sept.f.verifie(), QString());
    }

    void sansChevauchement_data() { lignesFenetres(); }
    void sansChevauchement() {
        QFETCH(QString, nom);
        QWidget* f = fenetre(nom);
        const QStringList empiles{QStringLiteral("Bevel1"), QStringLiteral("Shape1")};
        QList<QWidget*> liste;
        for (QWidget* w : controles(f))
            if (!empiles.contains(w->objectName()) && w->parentWidget() != nullptr &&
                (w->parentWidget() == f || w->parentWidget()->objectName().isEmpty() ||
                 w->parentWidget() == f->findChild<QWidget*>(w->parentWidget()->objectName())))
                liste << w;
        const QStringList colonneRoster{QStringLiteral("Nom1+Nom2"), QStringLiteral("Nom5+Nom6")};
        QStringList chevauchements;
        for (int i = 0; i < liste.size(); ++i)
            for (int j = i + 1; j < liste.size(); ++j) {
                if (liste[i]->isAncestorOf(liste[j]) || liste[j]->isAncestorOf(liste[i]))
                    continue;
                const QRect commun = dansFenetre(liste[i], f).intersected(dansFenetre(liste[j], f));
                const QString paire =
                    liste[i]->objectName() + QLatin1Char('+') + liste[j]->objectName();
                const int admis = colonneRoster.contains(paire) ? 2 : 1;
                if (!commun.isEmpty() && std::min(commun.width(), commun.height()) > admis)
                    chevauchements << QStringLiteral("%1 et %2 (%3 × %4)")
                                          .arg(liste[i]->objectName(), liste[j]->objectName())
                                          .arg(commun.width())
                                          .arg(commun.height());
            }
        QVERIFY2(chevauchements.isEmpty(), qPrintable(chevauchements.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestApparence)
#include "tst_apparence.moc"
