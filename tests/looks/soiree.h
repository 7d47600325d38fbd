#pragma once

// The seven windows as the program builds them, wired together, with a score
// sheet loaded at start-up through a fake interaction. Used by the looks test
// and by the README's screenshot program.

#include "../common/fausseinteraction.h"
#include "app/programme.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

struct Soiree {
    FausseInteraction f;
    bool feuilleDonnee;
    Programme programme;
    TMainForm& MainForm = programme.MainForm;
    TFormUnScore& FormUnScore = programme.FormUnScore;
    TSelectNom& SelectNom = programme.SelectNom;
    TFormDetailScore& FormDetailScore = programme.FormDetailScore;
    TPostIt& PostIt = programme.PostIt;
    TForm2& Form2 = programme.Form2;
    TForm3& Form3 = programme.Form3;

    // feuille: the sheet chosen in the open dialog at start-up.
    explicit Soiree(const QString& feuille)
        : feuilleDonnee((f.reponsesOuvrir << feuille, true)), programme(f) {}

    // The thirteenth game of the evening, entered and computed: a garde
    // with two oudlers, 47 points, petit au bout and a simple poignée.
    void saisitPartie() {
        FormUnScore.setNumero(MainForm.compteurEntier() + 1);
        FormUnScore.SpeedButton[4]->click();  // garde
        FormUnScore.SpeedButton[9]->click();  // two oudlers
        FormUnScore.SpeedButton[13]->click(); // petit au bout
        FormUnScore.SpeedButton[16]->click(); // poignée simple
        FormUnScore.Edit1->setText(QStringLiteral("47"));
        FormUnScore.Commentaire->setPlainText(QStringLiteral("Garde serrée, Chloé appelée"));
        FormUnScore.BitBtn4Click();
    }

    // The name picker as the recording shows it for the taker.
    void preparePicker() {
        SelectNom.Label1->setText(QStringLiteral("Qui était le preneur ?"));
        SelectNom.ListBox1->clear();
        for (int k = 1; k <= MainForm.etat().Nombre + MainForm.etat().Morts; ++k)
            SelectNom.ListBox1->addItem(MainForm.etat().Joueur[static_cast<std::size_t>(k)].Noms);
        SelectNom.ListBox1->setCurrentRow(2);
    }

    // The note popup with the report of game 6, as a right press on its row shows it.
    void preparePostIt() {
        const QTableView& liste = *MainForm.ListeParties;
        const int largeur = liste.horizontalHeader()->defaultSectionSize();
        const int hauteur = liste.verticalHeader()->defaultSectionSize();
        MainForm.ListePartiesMouseDown(Qt::RightButton,
                                       liste.contentsRect().topLeft() +
                                           QPoint(largeur / 2, 6 * hauteur + hauteur / 2));
    }
};
