// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/typingmarks.h"

#include <QLineEdit>
#include <QList>
#include <QWidget>

class QTimer;

namespace tavrel {

// A single-line text box. keyPress comes for every character key before the character is
// inserted (13 Enter, 8 Backspace), also once per character committed by an input method;
// keyUp comes after every key release. Neither changes the key.
//
// With marking on, the spans given by setWrongSpans are drawn dark red and underlined; the
// text itself never changes. flashRejected frames the box in red for a moment.
class VbTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget *parent = nullptr);

    void setMarking(bool on);
    bool marking() const { return m_marking; }
    void setWrongSpans(const QList<TextSpan> &spans);
    QList<TextSpan> wrongSpans() const { return m_wrongSpans; }

    void flashRejected();
    bool rejectedFlashShown() const { return m_rejectedFlashShown; }
    QTimer *rejectedFlashTimer() const { return m_rejectedFlash; }

    static QColor wrongColor();
    static QColor rejectedColor();

public slots:
    void endRejectedFlash();

signals:
    void keyPress(int keyAscii);
    void keyUp(int keyCode);
    void dblClick();
    void mouseMove();

protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void relayInputMethodEvent(QInputMethodEvent *event);
    void applyWrongSpans();

    bool m_marking = false;
    QList<TextSpan> m_wrongSpans;
    // What the line edit draws now, unless an input method has replaced it since.
    QList<TextSpan> m_drawnSpans;
    bool m_drawnKnown = true;
    bool m_inInputMethodEvent = false;
    bool m_composing = false;

    QTimer *const m_rejectedFlash;
    bool m_rejectedFlashShown = false;
};

} // namespace tavrel
