#pragma once

#include "core/textsink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWidget>

// The control kinds the windows are built from. Each keeps its caption or text exactly as set
// (line breaks included) and reports the events the windows' handlers are named after.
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
    void endOpenComposition();
    void clearCompositionsLeftBehind();

    bool m_lastWasCr = false;
    bool m_composing = false;
};

// Circle or rectangle with a fill colour, moved by Left and Top.
class VbShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
public:
    enum class Kind { Rectangle, Circle };
    VbShape(Kind kind, QWidget *parent = nullptr);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor borderColor() const { return m_border; }
    void setBorderColor(const QColor &color);
    void setFilled(bool filled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    bool m_filled = false;
};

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

// Rows tall enough for the lowest ink of their font: descenders, "_" and "," included.
class GlyphRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    static int rowHeight(const QFont &font);
};

// A list box whose rows show every glyph of their text.
class VbListBox : public QListWidget {
    Q_OBJECT
public:
    explicit VbListBox(QWidget *parent = nullptr);
};

// An editable combo box whose text can be set apart from its items.
class VbComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit VbComboBox(QWidget *parent = nullptr);
    QString text() const { return currentText(); }
    void setText(const QString &text) { setEditText(text); }
    void clearAll(); // items and text
    // Appends items; the text stays as it was (Qt would select the first item of an empty list).
    void appendItems(const QStringList &items);

signals:
    void click();
};

// A timer whose interval 0 means no ticks. It runs while enabled with an interval above 0.
// Like the desktop timers the windows were designed for, it ticks at most once per 16 ms:
// an interval asked for below that runs at 16 ms.
class VbTimer : public QTimer {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
public:
    static constexpr int shortestInterval = 16; // ms
    // The interval the timer really runs at when asked for `askedMs`; 0 means no ticks.
    static int effectiveInterval(int askedMs);

    explicit VbTimer(QObject *parent = nullptr);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; } // as asked for
    void setIntervalMs(int ms);

protected:
    // Every tick passes here, so a tick outside the rule is never delivered, also after a
    // caller reached QTimer's own setters.
    void timerEvent(QTimerEvent *event) override;

private:
    void apply();
    bool m_enabled = false;
    int m_interval = 0;
};

// Labels and shapes are drawn on the window's own surface, so they lie beneath every other
// control (text, list and combo boxes, check boxes, option buttons, picture boxes) and never
// take its clicks. Within each layer the creation order holds.
bool isLightweightControl(const QWidget *control);
void stackControlLayers(QWidget *window);

// Geometry and look helpers for building controls from their design values.
void placeTwips(QWidget *control, int left, int top, int width, int height);
void placeTwips(QWidget *control, int left, int top); // keeps the size
void setForeBack(QWidget *control, const QColor &fore, const QColor &back = QColor());

} // namespace tavrel
