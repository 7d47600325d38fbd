#pragma once

// A score entry dialog with its picker and detail window, wired to a fake
// interaction, beside a bare main window. Picker answers are queued with
// repond(); each answer records the question and the names offered.

#include "../common/fausseinteraction.h"
#include "core/etat.h"
#include "entry/udetailscore.h"
#include "entry/uformunscore.h"
#include "entry/uselectnom.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

struct Montage {
    EtatFeuille etat;
    FausseInteraction f;
    QWidget principale;
    TFormUnScore dialogue{etat, f, &principale};
    TSelectNom selectNom{etat, f, &principale};
    TFormDetailScore detail{&principale};

    struct Question {
        QString texte;
        QStringList noms;
        QString selection; // the name selected as the picker opened, empty if none
    };
    QList<Question> questions; // every question the picker showed

    // noms: the roster (slots 1..n); nombre and morts as the main window derives them.
    Montage(const QStringList& noms, int nombre, int morts) {
        dialogue.attache(&selectNom, &detail);
        for (int k = 0; k < noms.size() && k < NbSlots; ++k)
            etat.Joueur[static_cast<std::size_t>(k + 1)].Noms = noms[k];
        etat.Nombre = static_cast<quint8>(nombre);
        etat.Morts = static_cast<quint8>(morts);
    }

    // Queues an answer to the picker: select nom (exactly, the last such
    // item) and press "Ok"; an empty nom presses "Ok" on whatever is
    // selected; nullptr presses "Annuler".
    void repond(const char* nom, bool effaceSelection = false) {
        const QString choix = nom == nullptr ? QString() : QString::fromUtf8(nom);
        const bool annule = nom == nullptr;
        f.reponsesDialogue.enqueue([this, choix, annule, effaceSelection](QDialog& d) {
            auto* picker = qobject_cast<TSelectNom*>(&d);
            if (picker == nullptr)
                return int(QDialog::Rejected);
            Question q{picker->Label1->text(), {}, {}};
            for (int i = 0; i < picker->ListBox1->count(); ++i)
                q.noms << picker->ListBox1->item(i)->text();
            if (const QList<QListWidgetItem*> s = picker->ListBox1->selectedItems(); !s.isEmpty())
                q.selection = s.first()->text();
            questions << q;
            if (effaceSelection)
                picker->ListBox1->clearSelection();
            if (!choix.isEmpty()) {
                const QList<QListWidgetItem*> items =
                    picker->ListBox1->findItems(choix, Qt::MatchExactly);
                if (!items.isEmpty())
                    picker->ListBox1->setCurrentItem(items.last());
            }
            picker->setResult(-1);
            QTest::mouseClick(annule ? picker->CancelBtn : picker->OKBtn, Qt::LeftButton);
            return picker->result();
        });
    }

    void clique(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void clique(int speedButton) { clique(dialogue.SpeedButton[speedButton]); }
};
