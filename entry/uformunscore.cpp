#include "entry/uformunscore.h"

#include "entry/udetailscore.h"
#include "entry/uselectnom.h"
#include "ui/interaction.h"

#include <QKeyEvent>
#include <QLineEdit>

TFormUnScore::TFormUnScore(EtatFeuille& etat, Interaction& interaction, QWidget* fenetrePrincipale)
    : QDialog(fenetrePrincipale), etat_(etat), interaction_(interaction),
      fenetrePrincipale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("FormUnScore"));
    Edit2 = new QLineEdit(QStringLiteral("1"), this);
}

void TFormUnScore::attache(TSelectNom* selectNom, TFormDetailScore* detail) {
    selectNom_ = selectNom;
    detail_ = detail;
}

int TFormUnScore::ouvre(const QString& numero) {
    setNumero(numero);
    return interaction_.executeDialogue(*this);
}

QString TFormUnScore::numero() const {
    return Edit2->text();
}

void TFormUnScore::setNumero(const QString& numero) {
    Edit2->setText(numero);
}

void TFormUnScore::BitBtn4Click() {}
void TFormUnScore::BitBtn1Click() {}
void TFormUnScore::OKBtnClick() {}
void TFormUnScore::CancelBtnClick() {
    reject();
}
void TFormUnScore::HelpBtnClick() {
    emit aideDemandee();
}
void TFormUnScore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
}
void TFormUnScore::keyPressEvent(QKeyEvent* event) {
    QDialog::keyPressEvent(event);
}
