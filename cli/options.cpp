#include "cli/options.h"

std::optional<Options> analyseOptions(const QStringList& arguments,
                                      const QList<DefinitionOption>& definitions, QString& erreur) {
    Options o;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // "-h" where an option may stand asks for help; as an option's value
        // (--comm -h) it is taken above, with the option.
        if (a == QLatin1String("-h")) {
            o.valeurs[QStringLiteral("help")] << QString();
            continue;
        }
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            if (a == QLatin1String("--")) {
                for (++i; i < arguments.size(); ++i)
                    o.positionnels << arguments[i];
                break;
            }
            o.positionnels << a;
            continue;
        }
        QString nom = a.mid(2);
        std::optional<QString> valeur;
        if (const qsizetype egal = nom.indexOf(u'='); egal >= 0) {
            valeur = nom.mid(egal + 1);
            nom = nom.left(egal);
        }
        const auto def = std::find_if(definitions.begin(), definitions.end(),
                                      [&](const DefinitionOption& d) { return d.nom == nom; });
        if (def == definitions.end()) {
            erreur = QStringLiteral("option inconnue : --%1").arg(nom);
            return std::nullopt;
        }
        if (def->valeur) {
            if (!valeur) {
                if (i + 1 >= arguments.size()) {
                    erreur = QStringLiteral("l'option --%1 demande une valeur").arg(nom);
                    return std::nullopt;
                }
                valeur = arguments[++i];
            }
        } else if (valeur) {
            erreur = QStringLiteral("l'option --%1 ne prend pas de valeur").arg(nom);
            return std::nullopt;
        } else {
            valeur = QString();
        }
        if (!def->repetable && o.valeurs.contains(nom)) {
            erreur = QStringLiteral("l'option --%1 est donnée deux fois").arg(nom);
            return std::nullopt;
        }
        o.valeurs[nom] << *valeur;
    }
    return o;
}
