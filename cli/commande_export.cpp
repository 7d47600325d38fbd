#include "cli/commun.h"

#include "storage/exportcsv.h"

int commandeExport(const QStringList& arguments, Sortie& sortie) {
    // "-o SORTIE" is a short flag: take it out before the common parser.
    QStringList reste;
    QString destination = fichierExport();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-o")) {
            if (i + 1 >= arguments.size())
                return sortie.usage(QStringLiteral("l'option -o demande une valeur"));
            destination = arguments[++i];
        } else {
            reste << arguments[i];
        }
    }
    int code = 0;
    const auto o =
        analyse(reste, {}, 1, QStringLiteral("Usage : quorvel-cli export FICHIER [-o SORTIE]\n"),
                sortie, code);
    if (!o)
        return code;
    const QString chemin = o->positionnels[0];
    if (!chargeFeuilleExistante(IniFile(chemin), sortie, code))
        return code;
    if (destination == QLatin1String("-")) {
        sortie.out += texteExport(chemin);
        return 0;
    }
    QString erreur;
    if (!ExportDonnees(chemin, destination, &erreur))
        return sortie.fichier(erreur);
    return 0;
}
