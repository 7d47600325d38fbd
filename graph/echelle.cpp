#include "graph/echelle.h"

#include <algorithm>
#include <limits>

#include "core/entiers.h"

namespace {

// Widget sizes never exceed this; keeping inputs below it keeps every product
// of a 32-bit value difference with a size well inside 64 bits.
constexpr int TailleMax = 1 << 24;

qint32 versInt(qint64 valeur) {
    return static_cast<qint32>(std::clamp<qint64>(valeur, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

// Text of cell (colonne, ligne), empty when the list does not have it.
QString texteCellule(const SourceListe& liste, int colonne, int ligne) {
    if (ligne < 0 || ligne >= liste.lignes || colonne < 0 || colonne >= liste.colonnes ||
        !liste.texte)
        return {};
    return liste.texte(colonne, ligne);
}

// An empty or unreadable cell repeats the previous total.
qint32 valeurCellule(const SourceListe& liste, int colonne, int ligne, qint32 precedente) {
    const QString texte = texteCellule(liste, colonne, ligne);
    if (texte.isEmpty())
        return precedente;
    return lisEntier(texte).value_or(precedente);
}

} // namespace

SourceListe sourceDe(const CellulesListe& cellules) {
    SourceListe source;
    source.lignes = static_cast<int>(std::min<qsizetype>(cellules.size(), TailleMax));
    for (const QStringList& rang : cellules)
        source.colonnes = static_cast<int>(
            std::min<qsizetype>(std::max<qsizetype>(source.colonnes, rang.size()), TailleMax));
    source.texte = [&cellules](int colonne, int ligne) {
        return cellules.at(ligne).value(colonne);
    };
    return source;
}

qint32 Echelle::y(qint32 v) const {
    if (!aDesCourbes())
        return MaxY / 2;
    const qint64 ecart = qint64{MaxPt} - qint64{MinPt};
    return versInt(qint64{MaxY} - ((qint64{v} - qint64{MinPt}) * qint64{MaxY}) / ecart);
}

QPoint Echelle::point(int m, int n, qint32 v) const {
    return {versInt(x(m, n)), versInt(qint64{m} + y(v))};
}

qint64 Echelle::partieSousX(int xClic) const {
    return (qint64{xClic} - qint64{MinX}) / qint64{std::max(Increment, 2)} + 1;
}

Graphe calculeGraphe(int largeur, int hauteur, const QString& compteur, int joueurs,
                     const CellulesListe& liste, const LargeurTexte& largeurTexte) {
    return calculeGraphe(largeur, hauteur, compteur, joueurs, sourceDe(liste), largeurTexte);
}

Graphe calculeGraphe(int largeur, int hauteur, const QString& compteur, int joueurs,
                     const SourceListe& liste, const LargeurTexte& largeurTexte) {
    Graphe g;
    Echelle& e = g.echelle;
    e.MaxX = std::clamp(largeur, 0, TailleMax) - 1;
    e.MaxY = std::clamp(hauteur, 0, TailleMax) - 1;
    e.NbPoints = std::max(lisEntier(compteur).value_or(0), 0);
    e.Joueurs = std::clamp(joueurs, 0, 7);

    // Rows past the list's last one are empty and repeat the last total, so
    // the range needs only the rows the list has.
    const int dernierePartie =
        static_cast<int>(std::min<qint64>(e.NbPoints, std::max(liste.lignes - 1, 0)));
    for (int m = 1; m <= e.Joueurs; ++m) {
        qint32 v = 0;
        for (int n = 1; n <= dernierePartie; ++n) {
            v = valeurCellule(liste, m, n, v);
            e.MaxPt = std::max(e.MaxPt, v);
            e.MinPt = std::min(e.MinPt, v);
        }
    }

    e.MinX =
        std::max(largeurTexte(QString::number(e.MaxPt)), largeurTexte(QString::number(e.MinPt)));
    if (e.NbPoints > 0)
        e.Increment = versInt((qint64{e.MaxX} - qint64{e.MinX}) / qint64{e.NbPoints});
    if (e.Increment < 2)
        e.Increment = 2;

    for (int m = 1; m <= e.Joueurs; ++m)
        g.noms.append(texteCellule(liste, m, 0));
    if (!e.aDesCourbes())
        return g;

    // Games whose points lie past the right edge draw nothing visible: stop at
    // the first one beyond it, so that a huge counter cannot stall the paint.
    const qint64 visibles = qint64{std::max(e.MaxX, 0)} / e.Increment + 1;
    const int aTracer = static_cast<int>(std::min<qint64>(e.NbPoints, visibles));
    g.valeurs.reserve(e.Joueurs);
    for (int m = 1; m <= e.Joueurs; ++m) {
        QList<qint32> courbe;
        courbe.reserve(aTracer);
        qint32 v = 0;
        for (int n = 1; n <= aTracer; ++n) {
            v = valeurCellule(liste, m, n, v);
            courbe.append(v);
        }
        g.valeurs.append(courbe);
    }
    return g;
}
