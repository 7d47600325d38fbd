#pragma once

// Recording a game straight into the file etat.NewSave names (the working
// file when empty), read now: the storage functions under test without the
// open-sheet object around them.

#include "core/etat.h"
#include "storage/enregistrement.h"
#include "storage/inifile.h"

inline ResultatEnregistrement enregistreDansLeFichier(EtatFeuille& etat,
                                                      const PartieAEnregistrer& partie,
                                                      const Ecrivain& ecrivain = {}) {
    if (etat.NewSave.isEmpty())
        etat.NewSave = fichierTravail();
    IniFile ini(etat.NewSave);
    if (ecrivain)
        ini.remplaceEcrivain(ecrivain);
    return enregistrePartie(etat, partie, ini);
}
