#include "app/programme.h"

Programme::Programme(Interaction& interaction, const QString& langue)
    : MainForm(interaction), FormUnScore(MainForm.etat(), interaction, &MainForm),
      SelectNom(MainForm.etat(), FormUnScore.UnScore, interaction, &MainForm),
      FormDetailScore(&MainForm), PostIt(&MainForm),
      Form2(MainForm.etat(), [this] { return MainForm.compteur(); }, &MainForm),
      Form3(
          MainForm.etat(), *MainForm.ListeParties, [this] { return MainForm.compteur(); },
          [this] { return MainForm.etat().NewSave; }, PostIt, &MainForm) {
    MainForm.choisitLangueAide(langue);
    FormUnScore.attache(&SelectNom, &FormDetailScore);
    MainForm.attache(&FormUnScore, &SelectNom, &FormDetailScore, &PostIt, &Form2, &Form3);
}
