// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

namespace tavrel {

class FormHost;

// A top-level window of the program: fixed client size in twips, an optional background
// picture, and the closing rule (Form_Unload runs, then the window is destroyed).
class VbForm : public QWidget {
    Q_OBJECT
public:
    // Every window has a fixed size and no maximise box. Only FixedSingle has a minimise box,
    // so that the window can go to the taskbar.
    enum class Border { FixedSingle, FixedDialog, FixedToolWindow, None };

    VbForm(FormHost &host, const QString &name, const QString &caption, int clientWidthTwips,
        int clientHeightTwips, Border border);

    void setBackgroundPicture(const QPixmap &picture);
    // The drawing assets/<name> as the background, drawn when the window is first painted or
    // its background is asked for: a window that is never shown costs no pixels.
    void setBackgroundArtwork(const QString &name, QSize size);
    QPixmap backgroundPicture() const;

protected:
    // The window's closing handler; runs for every close except when the program ends.
    virtual void unloadHandler() { }
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FormHost &m_host;
    mutable QPixmap m_background;
    QString m_backgroundArtwork;
    QSize m_backgroundSize;
};

// Puts a fixed-size top-level window back to its own size and place at once when a window
// manager maximises it or makes it full screen.
void keepNormalState(QWidget *window);

} // namespace tavrel
