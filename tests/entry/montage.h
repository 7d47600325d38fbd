#pragma once

// A score entry dialog with its picker and detail window, wired to a fake
// interaction, beside a bare main window. Picker answers are queued with
// repond(); each answer records the question and the names offered.

#include "../common/enregistrement.h"
#include "../common/fausseinteraction.h"
#include "core/etat.h"
#include "entry/udetailscore.h"
#include "entry/uformunscore.h"
#include "entry/uselectnom.h"
#include "storage/empreinte.h"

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

    // The sheet as ouvre() found it: "Ok" writes nothing over a sheet
    // changed since (nothing to compare before the first ouvre()).
    std::optional<Empreinte> vue;
    int ecritures = 0;

    // noms: the roster (slots 1..n); nombre and morts as the main window derives them.
    Montage(const QStringList& noms, int nombre, int morts) {
        dialogue.attache(&selectNom, &detail);
        // "Ok" records into etat.NewSave over etat's totals, as a main window
        // holding that sheet would.
        DestinationPartie d;
        d.tientPartie = [this](qint32 n) { return partieTenue(IniFile(chemin()), n); };
        d.changee = [this]() -> std::optional<QString> {
            if (!vue)
                return std::nullopt;
            const Changement c = changement(*vue, empreinteDe(chemin()));
            if (c == Changement::Aucun)
                return std::nullopt;
            return texteChangement(c, chemin());
        };
        d.enregistre = [this](const PartieAEnregistrer& partie) -> Resultat<PartieEnregistree> {
            const ResultatEnregistrement r = enregistreDansLeFichier(etat, partie);
            if (!r.ok)
                return ErreurFeuille{r.refusee ? ErreurFeuille::Genre::Refus
                                               : ErreurFeuille::Genre::Fichier,
                                     r.erreur};
            ++ecritures;
            if (vue)
                vue = empreinteDe(chemin());
            PartieEnregistree p;
            p.numero = partie.numero;
            p.parties = r.parties;
            p.correction = r.correction;
            for (int k = 1; k <= NbSlots; ++k)
                p.totaux[size_t(k)] = etat.Joueur[size_t(k)].Total;
            return p;
        };
        dialogue.setDestination(d);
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

    QString chemin() const { return etat.NewSave.isEmpty() ? fichierTravail() : etat.NewSave; }
    // Opens the dialog for game n, the sheet seen as it is now.
    int ouvre(qint32 n) {
        vue = empreinteDe(chemin());
        return dialogue.ouvre(n);
    }
    // The sheet's game count after the last recording.
    qint32 parties() const { return dialogue.enregistree() ? dialogue.enregistree()->parties : 0; }

    void clique(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void clique(int speedButton) { clique(dialogue.SpeedButton[speedButton]); }
};
