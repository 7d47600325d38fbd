#include "app/langue.h"
#include "app/programme.h"
#include "ui/qtinteraction.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // Answered before any window system is needed, so it works on a console.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorvel %s\n", QUORVEL_VERSION);
            return 0;
        }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    QIcon icone;
    for (const char* taille : {"32x32", "64x64", "256x256"})
        icone.addFile(
            QStringLiteral(":/icons/%1/org.quorvel.Quorvel.png").arg(QLatin1String(taille)));
    QApplication::setWindowIcon(icone);
    const QString langue = installeTraductions(app, QApplication::arguments());
    QtInteraction interaction;

    Programme programme(interaction, langue);
    QObject::connect(&programme.MainForm, &TMainForm::fermee, &app, &QApplication::quit);
    programme.MainForm.show();
    return QApplication::exec();
}
