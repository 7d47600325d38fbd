#include "bench/feuilles.h"

#include "bench/generateur.h"

#include <QHash>
#include <QTemporaryDir>

QString dossierBench() {
    static QTemporaryDir dossier;
    return dossier.path();
}

QString feuilleDe(int parties) {
    static QHash<int, QString> feuilles;
    auto it = feuilles.find(parties);
    if (it == feuilles.end()) {
        const QString chemin = dossierBench() + QStringLiteral("/bench-%1.qvl").arg(parties);
        genereFeuille(chemin, parties, 7);
        it = feuilles.insert(parties, chemin);
    }
    return *it;
}
