#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace tavrel {

// A label: plain text only, so that code such as "<b>" is never read as markup. With word
// wrap on, a word wider than the label breaks inside the word, so no character is cut off.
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

    QString m_caption;
    bool m_pressed = false;
};

} // namespace tavrel
