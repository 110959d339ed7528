// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/formhost.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QPoint;
class QRect;
class QSize;
class QWidget;

// The program and its windows.
//
//   start ──creates──> Form1 (practice; builds the title lists, which creates game hidden)
//     │ sixth tick or a click: closes itself, shows Form1
//   Form1 ──"记忆考场"──> game (exam) ──uses──> inf (topmost title pop-up)
//         ──"快速阅读"──> Form5 (reading, search) ──"阅读精灵"──> Form6 (topmost strip)
//   Form2 holds the button pictures and is never shown.
//
// Each window exists at most once. Asking for it here creates it when it does not exist
// (controls from their design values, then its Form_Load) without showing it. Closing a
// window runs its Form_Unload and destroys it; its window-level variables stay here.
// Only Form1's exit button and close box end the program, without any closing handler.
//
// A window reaches another only by asking this frame (the calls under "What one window asks
// of another"), so that it knows no other window's controls; only the frame knows them all.
namespace tavrel {

// Where a window whose frame has the given size opens centred on its owner's frame, kept
// inside the available area; when it is larger than the area, its top-left corner stays in.
QPoint centredPlace(const QRect &ownerFrame, const QSize &frameSize, const QRect &available);

class start;
class Form1;
class Form2;
class game;
class inf;
class Form5;
class Form6;

struct Form5Variables;
struct GameVariables;
struct Module1;

class TavrelApp : public QObject, public FormHost {
    Q_OBJECT
public:
    TavrelApp();
    ~TavrelApp() override;

    // Creates the splash (its Form_Load builds the main window) and shows it.
    void startUp();

    start *existingStart() const; // the splash; null once it has closed
    Form1 *form1();
    Form2 *form2();
    game *gameWindow();
    inf *infWindow();
    Form5 *form5();
    Form6 *form6();

    // What one window asks of another. Showing a window creates it when it does not exist.
    void loadMainWindow(); // creates it hidden; its start-up runs to the end
    void showMainWindow();
    // Shows the main window with its title emptied and the focus in its input box.
    void showMainWindowReadyToType();
    QCursor handPointer(); // the picture the main window's Image1 holds
    void emptyExamChooser();
    void fillExamChooser(const QStringList &titles);
    void showExam();
    void showFastReading();
    void showSprite();

    // The window if it exists, without creating it.
    game *existingGame() const;
    inf *existingInf() const;
    Form5 *existingForm5() const;
    Form6 *existingForm6() const;

    // Closes a window: its Form_Unload runs (unless the program is ending), then it is
    // destroyed; the next use creates it anew.
    void closeWindow(QWidget *window);
    // Called by a window closed from outside (close box) after its Form_Unload ran.
    void forget(QWidget *window) override;

    void endProgram();
    bool isEnding() const override { return m_ending; }

    // Window-level variables that outlive their windows.
    GameVariables &gameVariables() { return *m_gameVariables; }
    Form5Variables &form5Variables() { return *m_form5Variables; }
    Module1 &module1() { return *m_module1; }

signals:
    void programEnded();

private:
    // Calls visit(slot) for each window's slot, in the order they go when the program ends.
    template <typename Visit> void forEachWindow(Visit visit);
    void opensOverMainWindow(QWidget *window);
    void centreOnMainWindow(QWidget *window) const;

    QPointer<start> m_start;
    QPointer<Form1> m_form1;
    QPointer<Form2> m_form2;
    QPointer<game> m_game;
    QPointer<inf> m_inf;
    QPointer<Form5> m_form5;
    QPointer<Form6> m_form6;
    bool m_ending = false;
    const std::unique_ptr<GameVariables> m_gameVariables;
    const std::unique_ptr<Form5Variables> m_form5Variables;
    const std::unique_ptr<Module1> m_module1;
};

} // namespace tavrel
