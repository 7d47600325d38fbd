#pragma once

// What quorvel-cli record and corrige share once the table is known: the
// roles designated from names as the name picker does, the defence figure
// (computed or typed over) with its --attaque check, and the totals printed.

#include "cli/commandes.h"
#include "core/etat.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <optional>

// The flags of a recorded game: those of the game's deal (optionsSaisie),
// its roles, its figures, comment, dealer and --json.
QList<DefinitionOption> optionsPartie();

// The names given for the roles of one game; nothing for a role not given.
struct NomsDesRoles {
    std::optional<QString> preneur;
    std::optional<QString> appele;
    QStringList morts; // in order: the first dead player, then the second
};

// Designates the roles the table asks for (core/roles), in the picker's order.
// Returns 0, or the exit status of a refusal whose message is written: a role
// asked for and not given, a name not offered, --appele when no partner is
// asked for, too many dead players, a dead player with a role. `complement`,
// when not empty, follows the message (where the names came from).
int designeRoles(const EtatFeuille& etat, const NomsDesRoles& noms, TUnScore& roles, Sortie& sortie,
                 const QString& complement = QString());

// The defence figure: --defense when given, else `calculee`; with --attaque,
// which must then be what the attack side receives. Returns 0, or the exit
// status of a refusal whose message is written.
int figureDeLaDefense(const Options& o, const EtatFeuille& etat, const TUnScore& roles,
                      const QString& calculee, qint32& defense, Sortie& sortie);

// The seven totals, for --json.
QJsonArray totauxJson(const EtatFeuille& etat);
// One line per player in play: NAME<TAB>TOTAL, signed as the total boxes show it.
void afficheTotaux(const EtatFeuille& etat, Sortie& sortie);
