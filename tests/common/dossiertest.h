#pragma once

// A fresh, empty working folder for one test case: the program works in its
// current folder, so each case gets its own and leaves nothing behind.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class DossierTest final {
public:
    DossierTest() : ancien_(QDir::currentPath()) { QDir::setCurrent(dossier_.path()); }
    ~DossierTest() { QDir::setCurrent(ancien_); }
    DossierTest(const DossierTest&) = delete;
    DossierTest& operator=(const DossierTest&) = delete;

    QString chemin(const QString& nom) const { return dossier_.filePath(nom); }

    // Copies a fixture sheet of tests/data under `nom`; returns its full path.
    QString copie(const QString& fixture, const QString& nom) const {
        const QString cible = chemin(nom);
        QFile::remove(cible);
        if (!QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/") + fixture, cible))
            qFatal("fixture %s introuvable", qPrintable(fixture));
        QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner);
        return cible;
    }

    void ecrit(const QString& nom, const QByteArray& contenu) const {
        QFile f(chemin(nom));
        if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
            qFatal("écriture impossible : %s", qPrintable(nom));
    }

    QByteArray lit(const QString& nom) const { return contenu(chemin(nom)); }

    static QByteArray fixture(const QString& nom) {
        return contenu(QStringLiteral(QUORVEL_TEST_DATA "/") + nom);
    }

    // A file's bytes; empty when it cannot be read.
    static QByteArray contenu(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList fichiers() const {
        return QDir(dossier_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir dossier_;
    QString ancien_;
};
