#include "cli/commun.h"

#include "storage/annulation.h"
#include "storage/inifile.h"

int commandeAnnule(const QStringList& arguments, Sortie& sortie) {
    int code = 0;
    const auto o = analyse(arguments, {}, 2,
                           QStringLiteral("Usage : quorvel-cli annule FICHIER N\n"), sortie, code);
    if (!o)
        return code;
    const QString chemin = o->positionnels[0];
    Verrou verrou;
    if (!verrouilleFeuille(verrou, chemin, false, sortie, code))
        return code;
    IniFile ini(chemin);
    const auto n = partieDeLaFeuille(ini, o->positionnels[1], sortie, code);
    if (!n)
        return code;
    const QString numero = QString::number(*n);
    // The totals of every game are worked out again in the same write; a
    // total that would leave the sheet's range refuses the change.
    bool refusee = false;
    QString erreur;
    const QString question = annulationDe(ini, numero).question;
    if (!basculeVisibilite(ini, numero, &erreur, refusee))
        return refusee ? sortie.usage(erreur) : sortie.fichier(erreur);
    sortie.ligne(question);
    return 0;
}
