#pragma once

#include <QLineEdit>
#include <QWidget>

namespace tavrel {

// A single-line text box. keyPress comes for every character key before the character is
// inserted (13 Enter, 8 Backspace), also once per character committed by an input method;
// keyUp comes after every key release. Neither changes the key.
class VbTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget *parent = nullptr);

signals:
    void keyPress(int keyAscii);
    void keyUp(int keyCode);
    void dblClick();
    void mouseMove();

protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace tavrel
