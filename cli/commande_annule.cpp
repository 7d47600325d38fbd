#include "cli/commun.h"

#include "storage/annulation.h"
#include "storage/inifile.h"

int commandeAnnule(const QStringList& arguments, Sortie& sortie) {
    int code = 0;
    const auto o = analyse(arguments, {}, 2,
                           QStringLiteral("Usage : quorvel-cli annule FICHIER N\n"), sortie, code);
    if (!o)
        return code;
    IniFile ini(o->positionnels[0]);
    const auto n = partieDeLaFeuille(ini, o->positionnels[1], sortie, code);
    if (!n)
        return code;
    const QString numero = QString::number(*n);
    sortie.ligne(annulationDe(ini, numero).question);
    QString erreur;
    if (!basculeVisibilite(ini, numero, &erreur))
        return sortie.fichier(erreur);
    return 0;
}
