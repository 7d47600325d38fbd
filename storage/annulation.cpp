#include "storage/annulation.h"

#include "core/uresstrings.h"
#include "storage/chargement.h"
#include "storage/detailpartie.h"
#include "storage/inifile.h"

Annulation annulationDe(const IniFile& feuille, const QString& numero) {
    const IniFile::SectionLue s = feuille.section(sectionPartie(numero));
    Annulation a;
    a.visible = partieVisible(s);
    const QChar blanc = u' ';
    a.question = (a.visible ? rsSupprimer() : rsRecuperer()) + blanc + rsContratDemande() + blanc +
                 rsPar() + blanc + s.litTexte(u"preneur", QString()) + QStringLiteral(" : ") +
                 motDuContrat(s.litTexte(u"contrat", QString()));
    return a;
}

bool basculeVisibilite(IniFile& feuille, const QString& numero, QString* erreur) {
    const bool visible = partieVisible(feuille.section(sectionPartie(numero)));
    feuille.ecritBooleen(sectionPartie(numero), QStringLiteral("visible"), !visible);
    return feuille.enregistre(erreur);
}
