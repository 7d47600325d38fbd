#pragma once

// The score detail window: the explanation of the last computation.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TFormDetailScore final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormDetailScore)
public:
    explicit TFormDetailScore(QWidget* parent = nullptr);

    // Replaces the explanation by lignes, one per line (none: empty).
    void afficheExplication(const QStringList& lignes);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void auDebut();
};
