#pragma once

// The report of one stored game, as lines of text.

#include <QString>
#include <QStringList>

class IniFile;

// The report of game n (the number as the list shows it): whether the game is
// cancelled, and the report's lines without the cancellation line.
struct RapportPartie {
    bool annulee = false;
    QStringList lignes;
};
RapportPartie rapportPartie(const IniFile& feuille, const QString& n);

// The report as the game list shows it: the cancellation line first for a
// cancelled game. Missing file, section or keys give the defaults; nothing is
// written.
QStringList DetailPartie(const QString& fichier, const QString& n);
QStringList DetailPartie(const IniFile& feuille, const QString& n);

// The translatable word of a stored contract; any other stored text is shown
// as it stands.
QString motDuContrat(const QString& contrat);

// The margin of a stored game, from the defence figure: the points the taker
// missed the contract by (> 0) or made it with to spare (<= 0, as -M). 64 bits,
// so no stored figure can overflow it.
qint64 margePartie(qint32 defense, QStringView contrat, QStringView poignee,
                   QStringView petitAuBout);
