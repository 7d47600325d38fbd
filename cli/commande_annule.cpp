#include "cli/commun.h"

#include "core/uresstrings.h"
#include "mainwindow/detailpartie.h"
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
    const QString s = QStringLiteral("Partie_") + QString::number(*n);
    const bool visible = ini.litBooleen(s, QStringLiteral("visible"), true);
    const QString blanc = QStringLiteral(" ");
    sortie.ligne((visible ? rsSupprimer() : rsRecuperer()) + blanc + rsContratDemande() + blanc +
                 rsPar() + blanc + ini.litTexte(s, QStringLiteral("preneur"), QString()) +
                 QStringLiteral(" : ") +
                 motDuContrat(ini.litTexte(s, QStringLiteral("contrat"), QString())));
    ini.ecritBooleen(s, QStringLiteral("visible"), !visible);
    QString erreur;
    if (!ini.enregistre(&erreur))
        return sortie.fichier(erreur);
    return 0;
}
