<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
  <context>
    <name>uresstrings</name>
    <message>
      <source>erreur</source>
      <translation>error</translation>
    </message>
    <message>
      <source>fermer</source>
      <translation>close</translation>
    </message>
    <message>
      <source>= 1 point.</source>
      <translation>= 1 point.</translation>
    </message>
    <message>
      <source>= %s points.</source>
      <translation>= %s points.</translation>
    </message>
    <message>
      <source>vous n'avez pas choisi le contrat</source>
      <translation>you have not chosen the contract</translation>
    </message>
    <message>
      <source>Le preneur avait %s bouts. Il devait donc faire </source>
      <translation>The taker had %s oudlers. So he needed </translation>
    </message>
    <message>
      <source>56 points.</source>
      <translation>56 points.</translation>
    </message>
    <message>
      <source>51 points.</source>
      <translation>51 points.</translation>
    </message>
    <message>
      <source>41 points.</source>
      <translation>41 points.</translation>
    </message>
    <message>
      <source>36 points.</source>
      <translation>36 points.</translation>
    </message>
    <message>
      <source>En fait, il fait %s points.</source>
      <translation>In fact, he made %s points.</translation>
    </message>
    <message>
      <source>Il perd donc de %s points.</source>
      <translation>So he lost by %s points.</translation>
    </message>
    <message>
      <source>Il gagne donc de %s points.</source>
      <translation>So he won by %s points.</translation>
    </message>
    <message>
      <source>on y ajoute le forfait de 25 points</source>
      <translation>add the flat 25 points</translation>
    </message>
    <message>
      <source>Le %spetit au bout%s compte pour le camp qui l'a mené au dernier pli.</source>
      <translation>The %spetit au bout%s counts for the side that led it to the last trick.</translation>
    </message>
    <message>
      <source>Cela amène notre score à %s qu'il faut multiplier par le contrat.</source>
      <translation>This brings our score to %s, to be multiplied by the contract.</translation>
    </message>
    <message>
      <source>Pour une prise (petite ou pousse), une fois ce score.</source>
      <translation>For a prise (petite or pousse), once this score.</translation>
    </message>
    <message>
      <source>Pour une garde, DEUX fois ce score.</source>
      <translation>For a garde, TWICE this score.</translation>
    </message>
    <message>
      <source>Pour une garde sans le chien, QUATRE fois ce score.</source>
      <translation>For a garde sans le chien, FOUR times this score.</translation>
    </message>
    <message>
      <source>Pour une garde contre le chien, SIX fois ce score.</source>
      <translation>For a garde contre le chien, SIX times this score.</translation>
    </message>
    <message>
      <source>Ce qui amène à un total de %s points</source>
      <translation>Which gives a total of %s points</translation>
    </message>
    <message>
      <source>on ajoute 20 points pour la poignée</source>
      <translation>add 20 points for the poignée</translation>
    </message>
    <message>
      <source>on ajoute 30 points pour la double poignée</source>
      <translation>add 30 points for the double poignée</translation>
    </message>
    <message>
      <source>on ajoute 40 points pour la triple poignée</source>
      <translation>add 40 points for the triple poignée</translation>
    </message>
    <message>
      <source>Sans oublier le chelem !</source>
      <translation>Not forgetting the chelem!</translation>
    </message>
    <message>
      <source>Le preneur paye %s à chacun des défenseurs.</source>
      <translation>The taker pays %s to each defender.</translation>
    </message>
    <message>
      <source>Chaque défenseur paye %s au preneur.</source>
      <translation>Each defender pays %s to the taker.</translation>
    </message>
    <message>
      <source>L'appelé prend 1/3 des bénéfices ou pertes du preneur à sa charge.</source>
      <translation>The called partner takes on 1/3 of the taker's gains or losses.</translation>
    </message>
    <message>
      <source>Qui était le preneur ?</source>
      <translation>Who was the taker?</translation>
    </message>
    <message>
      <source>Vous n'avez pas désigné le preneur.</source>
      <translation>You have not named the taker.</translation>
    </message>
    <message>
      <source>Qui tenait avec ?</source>
      <translation>Who was the called partner?</translation>
    </message>
    <message>
      <source>Vous n'avez pas désigné le joueur appelé.</source>
      <translation>You have not named the called partner.</translation>
    </message>
    <message>
      <source>Qui jouait le mort ?</source>
      <translation>Who sat out this deal?</translation>
    </message>
    <message>
      <source>Vous n'avez pas désigné celui qui ne jouait pas.</source>
      <translation>You have not named the player who sat out.</translation>
    </message>
    <message>
      <source>Second mort ?</source>
      <translation>Second player sitting out?</translation>
    </message>
    <message>
      <source>Vous n'avez pas désigné le second mort.</source>
      <translation>You have not named the second player sitting out.</translation>
    </message>
    <message>
      <source>Un joueur %smort%s ne peut être preneur ou appelé.</source>
      <translation>A player who %ssat out%s cannot be the taker or the called partner.</translation>
    </message>
    <message>
      <source>à calculer</source>
      <translation>to compute</translation>
    </message>
    <message>
      <source>Vous devez répondre à la question.</source>
      <translation>You must answer the question.</translation>
    </message>
    <message>
      <source>prise</source>
      <translation>prise</translation>
    </message>
    <message>
      <source>garde</source>
      <translation>garde</translation>
    </message>
    <message>
      <source>garde sans le chien</source>
      <translation>garde sans le chien</translation>
    </message>
    <message>
      <source>garde contre le chien</source>
      <translation>garde contre le chien</translation>
    </message>
    <message>
      <source>Détail du score</source>
      <translation>Score details</translation>
    </message>
    <message>
      <source>contrat demandé</source>
      <translation>contract bid</translation>
    </message>
    <message>
      <source>primes</source>
      <translation>bonuses</translation>
    </message>
    <message>
      <source>preneur</source>
      <translation>taker</translation>
    </message>
    <message>
      <source>défense</source>
      <translation>defence</translation>
    </message>
    <message>
      <source>petit au bout</source>
      <translation>petit au bout</translation>
    </message>
    <message>
      <source>poignée simple</source>
      <translation>single poignée</translation>
    </message>
    <message>
      <source>poignée double</source>
      <translation>double poignée</translation>
    </message>
    <message>
      <source>poignée triple</source>
      <translation>triple poignée</translation>
    </message>
    <message>
      <source>par</source>
      <translation>by</translation>
    </message>
    <message>
      <source>perdu de</source>
      <translation>lost by</translation>
    </message>
    <message>
      <source>gagné de</source>
      <translation>won by</translation>
    </message>
    <message>
      <source>Supprimer</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Attention</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Récupérer</source>
      <translation>Restore</translation>
    </message>
    <message>
      <source>ATTENTION, partie annulée</source>
      <translation>WARNING, game cancelled</translation>
    </message>
    <message>
      <source>nom</source>
      <translation>name</translation>
    </message>
    <message>
      <source>score</source>
      <translation>score</translation>
    </message>
    <message>
      <source>prises</source>
      <translation>prises</translation>
    </message>
    <message>
      <source>gardes</source>
      <translation>gardes</translation>
    </message>
    <message>
      <source>gardes sans</source>
      <translation>gardes sans</translation>
    </message>
    <message>
      <source>gardes contre</source>
      <translation>gardes contre</translation>
    </message>
    <message>
      <source>contrats gagnés</source>
      <translation>contracts won</translation>
    </message>
    <message>
      <source>contrats perdus</source>
      <translation>contracts lost</translation>
    </message>
    <message>
      <source>taux d'attaque</source>
      <translation>taking rate</translation>
    </message>
    <message>
      <source>taux de réussite</source>
      <translation>success rate</translation>
    </message>
    <message>
      <source>chelems</source>
      <translation>chelems</translation>
    </message>
    <message>
      <source>poignées</source>
      <translation>poignées</translation>
    </message>
    <message>
      <source>gain moyen</source>
      <translation>average win</translation>
    </message>
    <message>
      <source>ecart type sur gain</source>
      <translation>deviation of wins</translation>
    </message>
    <message>
      <source>perte moyenne</source>
      <translation>average loss</translation>
    </message>
    <message>
      <source>ecart type sur perte</source>
      <translation>deviation of losses</translation>
    </message>
    <message>
      <source>moyenne globale</source>
      <translation>overall average</translation>
    </message>
    <message>
      <source>ecart type global</source>
      <translation>overall deviation</translation>
    </message>
    <message>
      <source>Les points doivent être un nombre entier.</source>
      <translation>The points must be a whole number.</translation>
    </message>
    <message>
      <source>Le score du preneur et celui de la défense doivent être des nombres entiers.</source>
      <translation>The taker's score and the defence's score must be whole numbers.</translation>
    </message>
  </context>
</TS>
