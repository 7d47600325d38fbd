#pragma once

// Cancelling or restoring a stored game: the question a click on its row
// asks, then the opposite of its "visible" value in one atomic write. The
// game list and quorvel-cli annule both go through here.

#include <QString>

class IniFile;

struct Annulation {
    bool visible = true; // the game counts now (a Yes cancels it)
    QString question;    // "Supprimer contrat demandé par Alice : garde"
};

// What game `numero` (as the list shows it) is and what the question says.
Annulation annulationDe(const IniFile& feuille, const QString& numero);

// Writes the opposite of the game's "visible" value; false with a message
// naming the file and the reason, the file unchanged.
bool basculeVisibilite(IniFile& feuille, const QString& numero, QString* erreur);
