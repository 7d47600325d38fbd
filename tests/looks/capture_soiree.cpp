// The README's screenshots, from the current windows: the main window, the
// score entry with a game computed, the statistics and the graph, on the
// evening sheet that tests/looks/soiree.sh records. Run by scripts/captures.sh:
//   QT_QPA_PLATFORM=offscreen capture_soiree soiree.qvl docs/images

#include "soiree.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

bool enregistre(QWidget& fenetre, const QDir& sortie, const QString& nom) {
    fenetre.show();
    QApplication::processEvents();
    const QString chemin = sortie.absoluteFilePath(nom);
    if (!fenetre.grab().save(chemin)) {
        qWarning("impossible d'écrire %s", qPrintable(chemin));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage : capture_soiree feuille.qvl dossier");
        return 2;
    }
    const QString source = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const QDir sortie(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    // The program writes into its working folder: work on a copy elsewhere.
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    const QString feuille = dossier.filePath(QStringLiteral("vendredi.qvl"));
    if (!QFile::copy(source, feuille)) {
        qWarning("feuille introuvable : %s", qPrintable(source));
        return 1;
    }

    Soiree s(feuille);
    s.MainForm.show();
    QApplication::processEvents();
    bool ok = enregistre(s.MainForm, sortie, QStringLiteral("fenetre-principale.png"));

    s.saisitPartie();
    ok = enregistre(s.FormUnScore, sortie, QStringLiteral("saisie.png")) && ok;
    s.FormUnScore.hide();

    s.MainForm.BtnStatsClick();
    // As after the next recorded game: the columns are fitted to the values
    // of the fill before.
    s.Form2.FormShow();
    ok = enregistre(s.Form2, sortie, QStringLiteral("statistiques.png")) && ok;
    s.Form2.hide();

    s.MainForm.BtnGraphClick();
    ok = enregistre(s.Form3, sortie, QStringLiteral("graphe.png")) && ok;
    s.Form3.hide();

    if (const QString erreurs = s.f.verifie(); !erreurs.isEmpty()) {
        qWarning("%s", qPrintable(erreurs));
        return 1;
    }
    return ok ? 0 : 1;
}
