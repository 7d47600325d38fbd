#pragma once

// The words a game's section stores for its contract, poignée, slam and the
// side of the petit au bout: one table each, read both ways, so that the
// recording, the readers and quorvel-cli cannot disagree.

#include "core/calculescore.h"

#include <QString>
#include <QStringView>
#include <optional>

// "prise", "garde", "garde sans le chien", "garde contre le chien"; empty for
// no contract.
QString motContrat(Contrat contrat);
// The contract a stored word names; nothing for any other text.
std::optional<Contrat> contratDuMot(QStringView mot);

// "simple", "double", "triple"; empty for none.
QString motPoignee(Poignee poignee);
// The poignée a stored word names (Aucune for an empty word); nothing for any
// other text.
std::optional<Poignee> poigneeDuMot(QStringView mot);

// The slam as stored: "annonce", "realise", "annoncerealise"; empty for none.
struct Chelem {
    bool annonce = false;
    bool realise = false;
};
QString motChelem(Chelem chelem);
// The slam a stored word names (none for an empty word); nothing for any
// other text.
std::optional<Chelem> chelemDuMot(QStringView mot);

// "preneur", "defense".
QString motCamp(Camp camp);
std::optional<Camp> campDuMot(QStringView mot);
