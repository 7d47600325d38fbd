#include "storage/annulation.h"

#include "core/uresstrings.h"
#include "storage/detailpartie.h"
#include "storage/inifile.h"

namespace {

QString section(const QString& numero) {
    return QStringLiteral("Partie_") + numero;
}

} // namespace

Annulation annulationDe(const IniFile& feuille, const QString& numero) {
    const IniFile::SectionLue s = feuille.section(section(numero));
    Annulation a;
    a.visible = s.litBooleen(u"visible", true);
    const QChar blanc = u' ';
    a.question = (a.visible ? rsSupprimer() : rsRecuperer()) + blanc + rsContratDemande() +
                 blanc + rsPar() + blanc + s.litTexte(u"preneur", QString()) +
                 QStringLiteral(" : ") + motDuContrat(s.litTexte(u"contrat", QString()));
    return a;
}

bool basculeVisibilite(IniFile& feuille, const QString& numero, QString* erreur) {
    const bool visible = feuille.litBooleen(section(numero), QStringLiteral("visible"), true);
    feuille.ecritBooleen(section(numero), QStringLiteral("visible"), !visible);
    return feuille.enregistre(erreur);
}
