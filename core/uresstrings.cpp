#include "core/uresstrings.h"

#include <QCoreApplication>

namespace {
QString tr(const char* source) {
    return QCoreApplication::translate("uresstrings", source);
}
} // namespace

QString rsErreur() { return tr(QT_TRANSLATE_NOOP("uresstrings", "erreur")); }
QString rsFermer() { return tr(QT_TRANSLATE_NOOP("uresstrings", "fermer")); }
QString rs1Point() { return tr(QT_TRANSLATE_NOOP("uresstrings", "= 1 point.")); }
QString rsPoints() { return tr(QT_TRANSLATE_NOOP("uresstrings", "= %s points.")); }
QString rsVousNAvezPas() { return tr(QT_TRANSLATE_NOOP("uresstrings", "vous n'avez pas choisi le contrat")); }
QString rsLePreneurAva() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Le preneur avait %s bouts. Il devait donc faire ")); }
QString rs56Points() { return tr(QT_TRANSLATE_NOOP("uresstrings", "56 points.")); }
QString rs51Points() { return tr(QT_TRANSLATE_NOOP("uresstrings", "51 points.")); }
QString rs41Points() { return tr(QT_TRANSLATE_NOOP("uresstrings", "41 points.")); }
QString rs36Points() { return tr(QT_TRANSLATE_NOOP("uresstrings", "36 points.")); }
QString rsEnFaitIlFait() { return tr(QT_TRANSLATE_NOOP("uresstrings", "En fait, il fait %s points.")); }
QString rsIlPerdDoncDe() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Il perd donc de %s points.")); }
QString rsIlGagneDoncD() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Il gagne donc de %s points.")); }
QString rsOnYAjouteLeF() { return tr(QT_TRANSLATE_NOOP("uresstrings", "on y ajoute le forfait de 25 points")); }
QString rsLePetitAuBou() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Le %spetit au bout%s compte pour le camp qui l'a mené au dernier pli.")); }
QString rsCelaAmneNotr() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Cela amène notre score à %s qu'il faut multiplier par le contrat.")); }
QString rsPourUnePrise() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Pour une prise (petite ou pousse), une fois ce score.")); }
QString rsPourUneGarde() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Pour une garde, DEUX fois ce score.")); }
QString rsPourUneGarde2() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Pour une garde sans le chien, QUATRE fois ce score.")); }
QString rsPourUneGarde3() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Pour une garde contre le chien, SIX fois ce score.")); }
QString rsCeQuiAmneUnT() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Ce qui amène à un total de %s points")); }
QString rsOnAjoute20Po() { return tr(QT_TRANSLATE_NOOP("uresstrings", "on ajoute 20 points pour la poignée")); }
QString rsOnAjoute30Po() { return tr(QT_TRANSLATE_NOOP("uresstrings", "on ajoute 30 points pour la double poignée")); }
QString rsOnAjoute40Po() { return tr(QT_TRANSLATE_NOOP("uresstrings", "on ajoute 40 points pour la triple poignée")); }
QString rsSansOublierL() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Sans oublier le chelem !")); }
QString rsLePreneurPay() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Le preneur paye %s à chacun des défenseurs.")); }
QString rsChaqueDfense() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Chaque défenseur paye %s au preneur.")); }
QString rsLappelPrend1() { return tr(QT_TRANSLATE_NOOP("uresstrings", "L'appelé prend 1/3 des bénéfices ou pertes du preneur à sa charge.")); }
QString rsQuiTaitLePre() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Qui était le preneur ?")); }
QString rsVousNAvezPas3() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Vous n'avez pas désigné le preneur.")); }
QString rsQuiTenezAvec() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Qui tenait avec ?")); }
QString rsVousNAvezPas4() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Vous n'avez pas désigné le joueur appelé.")); }
QString rsQuiJouaitLeM() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Qui jouait le mort ?")); }
QString rsVousNAvezPas5() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Vous n'avez pas désigné celui qui ne jouait pas.")); }
QString rsSecondMort() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Second mort ?")); }
QString rsVousNAvezPas6() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Vous n'avez pas désigné le second mort.")); }
QString rsUnJoueurMort() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Un joueur %smort%s ne peut être preneur ou appelé.")); }
QString rsCalculer() { return tr(QT_TRANSLATE_NOOP("uresstrings", "à calculer")); }
QString rsVousDevezRpo() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Vous devez répondre à la question.")); }
QString rsPrise() { return tr(QT_TRANSLATE_NOOP("uresstrings", "prise")); }
QString rsGarde() { return tr(QT_TRANSLATE_NOOP("uresstrings", "garde")); }
QString rsGardeSans() { return tr(QT_TRANSLATE_NOOP("uresstrings", "garde sans le chien")); }
QString rsGardeContre() { return tr(QT_TRANSLATE_NOOP("uresstrings", "garde contre le chien")); }
QString rsDetailDuScore() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Détail du score")); }
QString rsContratDemande() { return tr(QT_TRANSLATE_NOOP("uresstrings", "contrat demandé")); }
QString rsPrimes() { return tr(QT_TRANSLATE_NOOP("uresstrings", "primes")); }
QString rsPreneur() { return tr(QT_TRANSLATE_NOOP("uresstrings", "preneur")); }
QString rsDefense() { return tr(QT_TRANSLATE_NOOP("uresstrings", "défense")); }
QString rsPetitAuBout() { return tr(QT_TRANSLATE_NOOP("uresstrings", "petit au bout")); }
QString rsPoigneeSimple() { return tr(QT_TRANSLATE_NOOP("uresstrings", "poignée simple")); }
QString rsPoigneeDouble() { return tr(QT_TRANSLATE_NOOP("uresstrings", "poignée double")); }
QString rsPoigneeTriple() { return tr(QT_TRANSLATE_NOOP("uresstrings", "poignée triple")); }
QString rsPar() { return tr(QT_TRANSLATE_NOOP("uresstrings", "par")); }
QString rsPerduDe() { return tr(QT_TRANSLATE_NOOP("uresstrings", "perdu de")); }
QString rsGagneDe() { return tr(QT_TRANSLATE_NOOP("uresstrings", "gagné de")); }
QString rsSupprimer() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Supprimer")); }
QString rsAttention() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Attention")); }
QString rsRecuperer() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Récupérer")); }
QString rsPartieNulle() { return tr(QT_TRANSLATE_NOOP("uresstrings", "ATTENTION, partie annulée")); }
QString rsNom() { return tr(QT_TRANSLATE_NOOP("uresstrings", "nom")); }
QString rsScore() { return tr(QT_TRANSLATE_NOOP("uresstrings", "score")); }
QString rsPrises() { return tr(QT_TRANSLATE_NOOP("uresstrings", "prises")); }
QString rsGardes() { return tr(QT_TRANSLATE_NOOP("uresstrings", "gardes")); }
QString rsGardesSans() { return tr(QT_TRANSLATE_NOOP("uresstrings", "gardes sans")); }
QString rsGardesContre() { return tr(QT_TRANSLATE_NOOP("uresstrings", "gardes contre")); }
QString rsContratsGagn() { return tr(QT_TRANSLATE_NOOP("uresstrings", "contrats gagnés")); }
QString rsContratsPerd() { return tr(QT_TRANSLATE_NOOP("uresstrings", "contrats perdus")); }
QString rsTauxDAttaque() { return tr(QT_TRANSLATE_NOOP("uresstrings", "taux d'attaque")); }
QString rsTauxDeRussit() { return tr(QT_TRANSLATE_NOOP("uresstrings", "taux de réussite")); }
QString rsChelems() { return tr(QT_TRANSLATE_NOOP("uresstrings", "chelems")); }
QString rsPoignes() { return tr(QT_TRANSLATE_NOOP("uresstrings", "poignées")); }
QString rsGainMoyen() { return tr(QT_TRANSLATE_NOOP("uresstrings", "gain moyen")); }
QString rsEcartTypeSur() { return tr(QT_TRANSLATE_NOOP("uresstrings", "ecart type sur gain")); }
QString rsPerteMoyenne() { return tr(QT_TRANSLATE_NOOP("uresstrings", "perte moyenne")); }
QString rsEcartTypeSur2() { return tr(QT_TRANSLATE_NOOP("uresstrings", "ecart type sur perte")); }
QString rsMoyenneGloba() { return tr(QT_TRANSLATE_NOOP("uresstrings", "moyenne globale")); }
QString rsEcartTypeGlo() { return tr(QT_TRANSLATE_NOOP("uresstrings", "ecart type global")); }
QString rsPointsInvalides() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Les points doivent être un nombre entier.")); }
QString rsScoreInvalide() { return tr(QT_TRANSLATE_NOOP("uresstrings", "Le score du preneur et celui de la défense doivent être des nombres entiers.")); }
