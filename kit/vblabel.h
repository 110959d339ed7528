// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace tavrel {

// A label: plain text only, so that code such as "<b>" is never read as markup. With word
// wrap on, a word wider than the label breaks inside the word, so no character is cut off,
// and a text longer than the label ends its last visible line with an ellipsis.
// The caption (text()) is never changed by how it is drawn: only the drawing fits the box.
class VbLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit VbLabel(QWidget *parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setColors(const QColor &fore, const QColor &back = QColor()); // invalid back: transparent
    // The wrapped lines as they are drawn, in the label's coordinates.
    QList<QRectF> lineRects() const;
    // A one-line caption too large for its box is drawn at a smaller size that fits (a single
    // character such as the next-character hint); by default it is only condensed.
    void setShrinkToFit(bool shrink) { m_shrinkToFit = shrink; }
    // The lines as drawn: a text longer than a wrapped label ends in "…" on its last whole line.
    QStringList shownLines() const;
    // The face a caption is drawn in: the label's font, adjusted to fit its box.
    QFont drawingFont() const;

signals:
    void click();
    void dblClick();
    void mouseMove();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    template <typename LineVisitor> void layOutWrapped(LineVisitor visit) const;
    void paintWrapped(QPainter &painter) const;
    void paintOneLine(QPainter &painter) const;
    QRectF captionBox() const;
    QFont fittedFont(qreal pixelRatio) const;

    QString m_caption;
    bool m_pressed = false;
    bool m_shrinkToFit = false;
};

} // namespace tavrel
