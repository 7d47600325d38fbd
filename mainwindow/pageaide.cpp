#include "mainwindow/pageaide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace {

const QString PageFrancaise = QStringLiteral("quorvel.html");

QString dansLesDonnees(const QString& relatif) {
    return QStringLiteral("quorvel/html/") + relatif;
}

// The copy installed with this program, under its own prefix (bin/../share):
// found whatever the prefix, /opt or a home folder included.
QString aCoteDuProgramme(const QString& relatif) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                           dansLesDonnees(relatif));
}

} // namespace

QString pageInstallee(const QString& relatif) {
    const QString trouvee =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, dansLesDonnees(relatif));
    if (!trouvee.isEmpty())
        return trouvee;
    const QString voisine = aCoteDuProgramme(relatif);
    return QFileInfo(voisine).isFile() ? voisine : QString();
}

bool estNomDeLangue(const QString& langue) {
    // Letters checked one by one: a pattern's "$" would let a final line break through.
    return langue.size() >= 2 && langue.size() <= 3 &&
           std::all_of(langue.cbegin(), langue.cend(),
                       [](QChar c) { return c >= u'a' && c <= u'z'; });
}

PageAide cherchePageAide(const QString& langue, const QString& dossierTravail,
                         const CopieInstallee& installee) {
    const QDir travail(dossierTravail);
    const auto dansLeDossier = [&travail](const QString& relatif) {
        return travail.absoluteFilePath(QStringLiteral("html/") + relatif);
    };
    const auto copie = [&installee](const QString& relatif) {
        return installee ? installee(relatif) : QString();
    };

    PageAide resultat;
    resultat.locale = dansLeDossier(PageFrancaise);
    // Where this program's own installation would hold it.
    resultat.installee = aCoteDuProgramme(PageFrancaise);

    // French is the pages' own language: it has no folder of its own.
    QList<std::function<QString()>> candidates;
    if (langue != u"fr" && estNomDeLangue(langue)) {
        const QString traduite = langue + QStringLiteral("/") + PageFrancaise;
        candidates << [=] { return dansLeDossier(traduite); } << [=] { return copie(traduite); };
    }
    candidates << [&resultat] { return resultat.locale; } << [=] { return copie(PageFrancaise); };
    for (const auto& candidate : std::as_const(candidates)) {
        const QString chemin = candidate();
        if (!chemin.isEmpty() && QFileInfo(chemin).isFile()) {
            resultat.page = chemin;
            break;
        }
    }
    return resultat;
}
