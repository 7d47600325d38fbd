// TMainForm: undo and redo of the changes this window made to its sheet,
// and the line under the list that says what they did.

#include "mainwindow/umainform.h"

#include "core/uresstrings.h"
#include "ui/interaction.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

void TMainForm::defait() {
    parcourtHistorique(false);
}

void TMainForm::refait() {
    parcourtHistorique(true);
}

void TMainForm::parcourtHistorique(bool refaire) {
    if (feuille_ == nullptr || (refaire ? !feuille_->peutRefaire() : !feuille_->peutDefaire())) {
        montreHistorique(refaire ? tr("Rien à refaire.") : tr("Rien à défaire."));
        return;
    }
    // Another program's change is never written over: told, and shown.
    if (!feuilleIntacte())
        return;
    const Resultat<QString> r = refaire ? feuille_->refait() : feuille_->defait();
    if (!r) {
        interaction_.message(this, rsErreur(), r.message(),
                             r.genre() == ErreurFeuille::Genre::Changee ? Icone::Avertissement
                                                                        : Icone::Erreur);
        return;
    }
    suitLaFeuille();
    montreHistorique(refaire ? tr("Refait : %1 (Ctrl+Z pour défaire)").arg(*r)
                             : tr("Défait : %1 (Ctrl+Maj+Z pour refaire)").arg(*r));
}

void TMainForm::montreHistorique(const QString& texte) {
    // One line: a long name is shortened in its middle, the whole text stays
    // in the tooltip.
    const QFontMetrics mesure(LbHistorique->font());
    LbHistorique->setText(mesure.elidedText(texte, Qt::ElideMiddle, LbHistorique->width()));
    LbHistorique->setToolTip(texte);
    LbHistorique->show();
    effaceHistorique_->start();
}
