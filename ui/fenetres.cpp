#include "ui/fenetres.h"

#include "ui/placement.h"

#include <QFrame>
#include <QScreen>
#include <QWidget>

void policeDialogue(QWidget& dialogue) {
    QFont police = dialogue.font();
    police.setPixelSize(11);
    police.setBold(true);
    dialogue.setFont(police);
}

QFrame* nouveauBevel(QWidget* parent, const QRect& place) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(place);
    return bevel;
}

int largeurBureau(const QWidget& fenetre) {
    const QScreen* ecran = fenetre.screen();
    return ecran != nullptr ? ecran->availableGeometry().width() : 0;
}

void placeACoteDe(QWidget& fenetre, QWidget* principale, int largeurBureau) {
    if (principale == nullptr)
        return;
    const PlacementACote p =
        placeACote(principale->pos(), principale->width(), fenetre.width(), largeurBureau);
    if (p.principale)
        principale->move(*p.principale);
    if (p.fenetre)
        fenetre.move(*p.fenetre);
}
