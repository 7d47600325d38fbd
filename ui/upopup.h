#pragma once

// The note popup: a borderless pale yellow note shown beside the pointer while
// a mouse button is held on the game list or the graph. It never takes the
// focus or the input.

#include <QRect>
#include <QWidget>

class QPlainTextEdit;
class QTableView;

class TPostIt final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPostIt)
public:
    explicit TPostIt(QWidget* parent = nullptr);

    void vide();
    void ajouteLigne(const QString& ligne);
    QStringList lignes() const;

    // List placement: pointer (x, y) in the list's own coordinates (the
    // table view's, headers included).
    void placeListe(QPoint pointeur, const QTableView& liste, const QWidget& fenetrePrincipale);
    // Graph placement: pointer in the paint area's coordinates, MinX of the graph.
    void placeGraphe(QPoint pointeur, int minX, const QWidget& fenetreGraphe);

    // The list placement's arithmetic: size and top-left corner on the screen
    // for nbLignes lines, the pointer at `pointeur` on the screen (before the
    // +10/+50 offsets) and the screen's size. The note is 13 pixels a line
    // plus 50 high, or hauteurTexte when its wrapped lines need more.
    static QRect geometrieListe(int nbLignes, int largeurColonne, QPoint pointeur, QSize ecran,
                                int hauteurTexte = 0);

    void montre();
    void ferme();

    QPlainTextEdit* Memo1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The note's height that shows every line of the text, wrapped lines
    // included, with Memo1 that wide; at most the screen's height.
    int hauteurPourLeTexte(int largeurMemo, int hauteurEcran) const;
};
