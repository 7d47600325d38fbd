#include "core/langue.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    installeTraductions(app, QApplication::arguments());
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Quorvel 2"));
    fenetre.show();
    return QApplication::exec();
}
