#include "entry/uselectnom.h"

#include "core/uresstrings.h"
#include "ui/fenetres.h"
#include "ui/interaction.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

TSelectNom::TSelectNom(const EtatFeuille& etat, TUnScore& unScore, Interaction& interaction,
                       QWidget* parent)
    : QDialog(parent), etat_(etat), unScore_(unScore), interaction_(interaction) {
    setObjectName(QStringLiteral("SelectNom"));
    setWindowTitle(tr("Sélectionnez son nom"));
    setFixedSize(317, 214);
    policeDialogue(*this);

    nouveauBevel(this, QRect(8, 8, 300, 161));

    Label1 = new QLabel(rsQuiTaitLePre(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont policeQuestion = font();
    policeQuestion.setPixelSize(13);
    Label1->setFont(policeQuestion);
    Label1->move(40, 24);
    Label1->resize(260, 20);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setGeometry(66, 48, 185, 112);
    ListBox1->addItem(QStringLiteral("..."));

    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(24, 168, 120, 39);
    OKBtn->setDefault(true);

    CancelBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Annuler"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(184, 168, 110, 39);

    connect(OKBtn, &QPushButton::clicked, this, &TSelectNom::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSelectNom::CancelBtnClick);
}

void TSelectNom::OKBtnClick() {
    const QList<QListWidgetItem*> choix = ListBox1->selectedItems();
    if (choix.isEmpty()) {
        interaction_.message(this, rsErreur(), u'"' + rsVousDevezRpo() + u'"', Icone::Erreur);
        reject();
        return;
    }
    const QString nom = choix.first()->text();
    quint8 slot = 0;
    for (int n = 1; n <= NbSlots; ++n)
        if (etat_.Joueur[static_cast<std::size_t>(n)].Noms == nom)
            slot = static_cast<quint8>(n);
    if (unScore_.Preneur == 0)
        unScore_.Preneur = slot;
    else if (etat_.Nombre == 5 && unScore_.Appele == 0)
        unScore_.Appele = slot;
    else if (unScore_.Mort1 == 0)
        unScore_.Mort1 = slot;
    else if (unScore_.Mort2 == 0)
        unScore_.Mort2 = slot;
    accept();
}

void TSelectNom::CancelBtnClick() {
    reject();
}

void TSelectNom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ListBox1->setFocus();
}
