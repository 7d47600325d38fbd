#pragma once

// The report of one stored game, as lines of text.

#include <QString>
#include <QStringList>

class IniFile;

// n is the game number as the list shows it. Missing file, section or keys
// give the defaults; nothing is written.
QStringList DetailPartie(const QString& fichier, const QString& n);
QStringList DetailPartie(const IniFile& feuille, const QString& n);
