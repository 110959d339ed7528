// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace tavrel {

// A picture box used as a button: it shows its picture and reports mouse-down, mouse-up and
// the click that follows a release over it.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(int mousePointer READ mousePointer)
public:
    explicit PictureBox(QWidget *parent = nullptr);
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    void setCaptionHint(const QString &caption) { m_captionHint = caption; }
    int mousePointer() const { return m_mousePointer; }
    void setMouseIcon(const QCursor &cursor); // pointer 99: the custom picture

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QString m_captionHint;
    int m_mousePointer = 0;
    Qt::MouseButtons m_pressedButtons;
};

} // namespace tavrel
