// TMainForm: the events it watches: keys before the focused control, clicks
// on the list, the name boxes and the dealer's markers; showing and closing.

#include "mainwindow/umainform.h"

#include "ui/upopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>

bool TMainForm::eventFilter(QObject* objet, QEvent* event) {
    const bool depuisListe =
        ListeParties != nullptr &&
        (objet == ListeParties->viewport() ||
         objet == ListeParties->horizontalHeader()->viewport() ||
         objet == ListeParties->verticalHeader()->viewport() ||
         (objet->parent() == ListeParties && qobject_cast<QAbstractButton*>(objet) != nullptr));
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // Key preview: the key is seen once, where it first arrives (the focus
        // widget, or the window itself), and goes on unconsumed.
        QWidget* premier = QApplication::focusWidget();
        if (premier == nullptr || !isAncestorOf(premier))
            premier = this;
        if (objet == premier) {
            if (touche->key() == Qt::Key_F1)
                BtnHelpClick();
            else if (touche->key() == Qt::Key_F2)
                exporte();
            else if (touche->matches(QKeySequence::Open)) {
                ouvreAutreFeuille();
                return true; // not a letter O for the focused box
            }
        }
        if (!touche->text().isEmpty())
            for (int q = 3; q <= 6; ++q)
                if (objet == Nom[q])
                    Nom3KeyPress(q);
        return false;
    }
    case QEvent::ShortcutOverride: {
        // In a box being typed in, Ctrl+Z and Ctrl+Shift+Z take back and redo
        // the typing while there is some; then they reach the sheet's changes.
        const auto* touche = static_cast<QKeyEvent*>(event);
        const QKeyCombination c = touche->keyCombination();
        const bool defaire = c == QKeyCombination(Qt::CTRL | Qt::Key_Z);
        const bool refaire =
            c == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || c == QKeyCombination(Qt::CTRL | Qt::Key_Y);
        if (auto* boite = qobject_cast<QLineEdit*>(objet);
            boite != nullptr && (defaire || refaire)) {
            const bool saisie =
                !boite->isReadOnly() &&
                (defaire ? touche->matches(QKeySequence::Undo) && boite->isUndoAvailable()
                         : touche->matches(QKeySequence::Redo) && boite->isRedoAvailable());
            // Accepted: the key goes to the box; otherwise to the shortcuts.
            event->setAccepted(saisie);
            return true;
        }
        return false;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A box hidden by the roster itself is not edited by the user.
        for (int k = 1; k <= NbSlots; ++k)
            if (objet == Nom[k] && !Nom[k]->isHidden() && !rendLeFocus_ &&
                reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                NomEditingDone(k);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (depuisListe) {
            const auto* souris = static_cast<QMouseEvent*>(event);
            const QPoint point =
                static_cast<QWidget*>(objet)->mapTo(ListeParties, souris->position().toPoint());
            ListePartiesMouseDown(souris->button(), point);
            return true;
        }
        if (objet == Label11 && event->type() == QEvent::MouseButtonDblClick) {
            Label11DblClick();
            return true;
        }
        for (int k = 1; k <= NbSlots; ++k)
            if (objet == Donneur[k] &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                choisitDonneur(k);
                return true;
            }
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A name box shown or hidden: its marker's place goes with it.
        for (int k = 1; k <= NbSlots; ++k)
            if (objet == Nom[k])
                montreDonneur();
        break;
    case QEvent::MouseButtonRelease:
        if (depuisListe) {
            ListePartiesMouseUp();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(objet, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (postIt_ != nullptr)
        postIt_->ferme();
    emit fermee();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!dejaMontree_) {
        dejaMontree_ = true;
        if (const QScreen* ecran = screen())
            move(ecran->availableGeometry().center() - rect().center());
    }
    FormShow();
}
