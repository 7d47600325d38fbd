#include "ui/placement.h"

PlacementACote placeACote(QPoint principale, int largeurPrincipale, int largeurFenetre,
                          int largeurBureau) {
    PlacementACote p;
    // 64 bits: widths come from the window system and are not trusted to be small.
    const qint64 ensemble = qint64{largeurPrincipale} + qint64{largeurFenetre};
    if (ensemble >= largeurBureau)
        return p;
    QPoint m = principale;
    if (qint64{m.x()} + ensemble > largeurBureau) {
        m.setX(static_cast<int>(qint64{largeurBureau} - ensemble));
        p.principale = m;
    }
    p.fenetre = QPoint(static_cast<int>(qint64{m.x()} + largeurPrincipale + 2), m.y() + 10);
    return p;
}
