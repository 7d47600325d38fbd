#pragma once

// The score detail window: the explanation of the last computation.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormDetailScore final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormDetailScore)
public:
    explicit TFormDetailScore(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;
};
