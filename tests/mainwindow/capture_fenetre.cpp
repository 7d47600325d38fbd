// Grabs the main window with the example sheet loaded into a PNG, offscreen:
//   QT_QPA_PLATFORM=offscreen capture_fenetre docs/images/fenetre-principale.png

#include "common/fausseinteraction.h"
#include "mainwindow/umainform.h"
#include "ui/upopup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage : capture_fenetre fichier.png");
        return 2;
    }
    const QString sortie = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    const QString feuille = dossier.filePath(QStringLiteral("vendredi.qvl"));
    QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/main-sept.qvl"), feuille);

    FausseInteraction f;
    f.reponsesOuvrir << feuille;
    TMainForm fenetre(f);
    fenetre.show();
    QApplication::processEvents();
    if (!fenetre.grab().save(sortie)) {
        qWarning("impossible d'écrire %s", qPrintable(sortie));
        return 1;
    }
    return 0;
}
