#pragma once

// The benchmark sheets, generated once per run in a temporary folder.

#include <QString>

QString feuilleDe(int parties); // path of the sheet of that many games
QString dossierBench();         // the temporary folder
