#include "core/langue.h"
#include "core/memoire.h"
#include "entry/udetailscore.h"
#include "entry/uformunscore.h"
#include "entry/uselectnom.h"
#include "graph/ugraph.h"
#include "mainwindow/umainform.h"
#include "mainwindow/upopup.h"
#include "stats/uformstats.h"
#include "ui/qtinteraction.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    regleMemoirePourLesFeuilles();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    QIcon icone;
    for (const char* taille : {"32x32", "64x64", "256x256"})
        icone.addFile(
            QStringLiteral(":/icons/%1/org.quorvel.Quorvel.png").arg(QLatin1String(taille)));
    QApplication::setWindowIcon(icone);
    const QString langue = installeTraductions(app, QApplication::arguments());
    QtInteraction interaction;

    // The seven windows, once each, in this order. The main window runs the
    // start-up of the sheet while it is built, before the others exist.
    TMainForm MainForm(interaction);
    MainForm.choisitLangueAide(langue);
    TFormUnScore FormUnScore(MainForm.etat(), interaction, &MainForm);
    TSelectNom SelectNom(MainForm.etat(), FormUnScore.UnScore, interaction, &MainForm);
    TFormDetailScore FormDetailScore(&MainForm);
    TPostIt PostIt(&MainForm);
    const auto compteur = [&MainForm] { return MainForm.compteur(); };
    TForm2 Form2(MainForm.etat(), compteur, &MainForm);
    TForm3 Form3(
        MainForm.etat(), *MainForm.ListeParties, compteur,
        [&MainForm] { return MainForm.etat().NewSave; }, PostIt, &MainForm);
    FormUnScore.attache(&SelectNom, &FormDetailScore);
    MainForm.attache(&FormUnScore, &SelectNom, &FormDetailScore, &PostIt, &Form2, &Form3);

    QObject::connect(&MainForm, &TMainForm::fermee, &app, &QApplication::quit);
    MainForm.show();
    return QApplication::exec();
}
