// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/textsink.h"

#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace tavrel {

// A multi-line text box. Its text keeps CR LF line breaks; appending goes to the end of the
// document without rewriting what is there, so a reader's tick costs the same at any length.
class VbTextArea : public QPlainTextEdit, public TextSink {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit VbTextArea(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
    void setScrollBars(bool vertical);

    void appendText(const QString &text) override;
    void clearText() override { setText(QString()); }
    void moveCaretToEnd() override;

signals:
    void dblClick();
    void mouseMove();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // What the input method shows while the user composes: its text and how it is drawn.
    struct Composition {
        QString text;
        QList<QInputMethodEvent::Attribute> attributes;
    };
    bool composing() const { return !m_composition.text.isEmpty(); }
    Composition takeComposition();
    void showComposition(const Composition &composition);
    void endOpenComposition();
    void clearCompositionsLeftBehind();

    bool m_lastWasCr = false;
    Composition m_composition;
};

} // namespace tavrel
