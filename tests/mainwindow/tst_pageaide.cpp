// Which help page opens, for each language and each set of pages present in
// the working folder and in the installed copy.

#include "mainwindow/pageaide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstPageAide final : public QObject {
    Q_OBJECT
private slots:
    void page_data();
    void page();
    void nomDeLangue_data();
    void nomDeLangue();
    void copieDesDossiersDeDonnees();
};

namespace {

const QString Fr = QStringLiteral("quorvel.html");
const QString En = QStringLiteral("en/quorvel.html");

QString travail(const QString& page) {
    return QString(QStringLiteral("travail/") + page);
}
QString installee(const QString& page) {
    return QString(QStringLiteral("installee/") + page);
}

bool ecrit(const QString& chemin) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write("<html></html>") > 0;
}

} // namespace

void TstPageAide::page_data() {
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QStringList>("locales");    // pages under the working folder's html/
    QTest::addColumn<QStringList>("installees"); // pages of the installed copy
    QTest::addColumn<QString>("ouverte");        // "travail/..." or "installee/...", or empty

    QTest::newRow("français, locale")
        << "fr" << QStringList{Fr, En} << QStringList{Fr} << travail(Fr);
    QTest::newRow("anglais, locale")
        << "en" << QStringList{Fr, En} << QStringList{Fr, En} << travail(En);
    QTest::newRow("anglais installé avant le français local")
        << "en" << QStringList{Fr} << QStringList{En} << installee(En);
    QTest::newRow("anglais sans page anglaise")
        << "en" << QStringList{Fr} << QStringList{} << travail(Fr);
    QTest::newRow("français installé seulement")
        << "fr" << QStringList{} << QStringList{Fr, En} << installee(Fr);
    QTest::newRow("allemand, rien d'allemand")
        << "de" << QStringList{} << QStringList{Fr} << installee(Fr);
    QTest::newRow("aucune page") << "en" << QStringList{} << QStringList{} << QString();
    // A language is a name, never a path.
    QTest::newRow("langue qui remonte")
        << ".." << QStringList{Fr, QStringLiteral("../quorvel.html")} << QStringList{}
        << travail(Fr);
    QTest::newRow("langue avec une barre")
        << "en/../en" << QStringList{Fr, En} << QStringList{} << travail(Fr);
}

void TstPageAide::page() {
    QFETCH(QString, langue);
    QFETCH(QStringList, locales);
    QFETCH(QStringList, installees);
    QFETCH(QString, ouverte);
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QDir dossier(racine.path());
    for (const QString& p : std::as_const(locales))
        QVERIFY(ecrit(dossier.filePath(QStringLiteral("travail/html/") + p)));
    for (const QString& p : std::as_const(installees))
        QVERIFY(ecrit(dossier.filePath(QStringLiteral("installee/") + p)));
    const CopieInstallee copie = [&dossier](const QString& relatif) {
        const QString chemin = dossier.filePath(QStringLiteral("installee/") + relatif);
        return QFile::exists(chemin) ? chemin : QString();
    };

    const PageAide aide =
        cherchePageAide(langue, dossier.filePath(QStringLiteral("travail")), copie);
    QString attendu;
    if (ouverte.startsWith(u"travail/"))
        attendu = dossier.filePath(QStringLiteral("travail/html/") + ouverte.mid(8));
    else if (!ouverte.isEmpty())
        attendu = dossier.filePath(ouverte);
    QCOMPARE(aide.page, attendu);
    QCOMPARE(aide.locale, dossier.filePath(QStringLiteral("travail/html/quorvel.html")));
    QVERIFY(aide.installee.endsWith(QStringLiteral("quorvel/html/quorvel.html")));
}

void TstPageAide::nomDeLangue_data() {
    QTest::addColumn<QString>("langue");
    QTest::addColumn<bool>("nom");
    QTest::newRow("en") << "en" << true;
    QTest::newRow("fr") << "fr" << true;
    QTest::newRow("trois lettres") << "ast" << true;
    QTest::newRow("vide") << "" << false;
    QTest::newRow("une lettre") << "e" << false;
    QTest::newRow("quatre lettres") << "engl" << false;
    QTest::newRow("majuscules") << "EN" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("chemin") << "en/x" << false;
    QTest::newRow("fin de ligne") << "en\n" << false;
}

void TstPageAide::nomDeLangue() {
    QFETCH(QString, langue);
    QFETCH(bool, nom);
    QCOMPARE(estNomDeLangue(langue), nom);
}

// The installed copy is found among the system's data folders, under quorvel/html.
void TstPageAide::copieDesDossiersDeDonnees() {
    QTemporaryDir donnees;
    QVERIFY(donnees.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.filePath(QStringLiteral("maison"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(donnees.path()));
    QCOMPARE(pageInstallee(En), QString());
    const QString page = donnees.filePath(QStringLiteral("quorvel/html/en/quorvel.html"));
    QVERIFY(ecrit(page));
    QCOMPARE(pageInstallee(En), page);
    QCOMPARE(pageInstallee(Fr), QString());
    QTemporaryDir travail;
    QCOMPARE(cherchePageAide(QStringLiteral("en"), travail.path()).page, page);
}

QTEST_GUILESS_MAIN(TstPageAide)
#include "tst_pageaide.moc"
