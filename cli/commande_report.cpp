#include "cli/commun.h"

#include "storage/detailpartie.h"
#include "storage/inifile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int commandeReport(const QStringList& arguments, Sortie& sortie) {
    int code = 0;
    const auto o =
        analyse(arguments, {{QStringLiteral("json"), false}}, 2,
                QStringLiteral("Usage : quorvel-cli report FICHIER N [--json]\n"), sortie, code);
    if (!o)
        return code;
    const IniFile ini(o->positionnels[0]);
    const auto n = partieDeLaFeuille(ini, o->positionnels[1], sortie, code);
    if (!n)
        return code;
    const QStringList lignes = DetailPartie(ini, QString::number(*n));
    if (o->a(QStringLiteral("json"))) {
        QJsonObject j;
        j[QStringLiteral("lignes")] = QJsonArray::fromStringList(lignes);
        sortie.out += QJsonDocument(j).toJson(QJsonDocument::Compact) + '\n';
        return 0;
    }
    for (const QString& l : lignes)
        sortie.ligne(l);
    return 0;
}
