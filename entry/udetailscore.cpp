#include "entry/udetailscore.h"

#include "core/uresstrings.h"
#include "ui/fenetres.h"

#include <QFont>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

TFormDetailScore::TFormDetailScore(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDetailScore"));
    setWindowTitle(rsDetailDuScore());
    setFixedSize(431, 301);
    policeDialogue(*this);

    nouveauBevel(this, QRect(8, 8, 409, 241));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(18, 16, 391, 225);

    OKBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Fermer"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(184, 260, 77, 27);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormDetailScore::afficheExplication(const QStringList& lignes) {
    Memo1->clear();
    for (const QString& ligne : lignes)
        Memo1->appendPlainText(ligne);
    auDebut();
}

void TFormDetailScore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    auDebut();
}

void TFormDetailScore::auDebut() {
    // Appending leaves the cursor after the last line, and showing would
    // scroll there: the explanation reads from its first line.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
}
