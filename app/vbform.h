#pragma once

#include <QPixmap>
#include <QWidget>

namespace tavrel {

class TavrelApp;

// A top-level window of the program: fixed client size in twips, an optional background
// picture, and the closing rule (Form_Unload runs, then the window is destroyed).
class VbForm : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedToolWindow, FixedDialog, None };

    VbForm(TavrelApp &app, const QString &name, const QString &caption, int clientWidthTwips,
        int clientHeightTwips, Border border);

    TavrelApp &app() const { return m_app; }
    void setBackgroundPicture(const QPixmap &picture);
    QPixmap backgroundPicture() const { return m_background; }

protected:
    // The window's closing handler; runs for every close except when the program ends.
    virtual void unloadHandler() { }
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TavrelApp &m_app;
    QPixmap m_background;
};

} // namespace tavrel
