#pragma once

// The note popup: a borderless pale yellow note shown beside the pointer while
// a mouse button is held on the game list or the graph. It never takes the
// focus or the input.

#include <QWidget>

class QPlainTextEdit;
class QTableWidget;

class TPostIt final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPostIt)
public:
    explicit TPostIt(QWidget* parent = nullptr);

    void vide();
    void ajouteLigne(const QString& ligne);
    QStringList lignes() const;

    // List placement: pointer (x, y) in the list's viewport coordinates.
    void placeListe(QPoint pointeur, const QTableWidget& liste, const QWidget& fenetrePrincipale);
    // Graph placement: pointer in the paint area's coordinates, MinX of the graph.
    void placeGraphe(QPoint pointeur, int minX, const QWidget& fenetreGraphe);

    void montre();
    void ferme();

    QPlainTextEdit* Memo1 = nullptr;
};
