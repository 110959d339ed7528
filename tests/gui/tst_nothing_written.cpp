// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program writes no file: with the home folder, the XDG folders and the temporary folder
// pointing at empty folders before Qt starts, a tour of every window (with the real message and
// input boxes) and a random walk leave them all empty.
#include "app/start.h"
#include "app/startup.h"
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "support/monkey.h"
#include "support/userevents.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavrel;

namespace {

// Every place a desktop program or its libraries might write to.
const char *const writablePlaces[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
    "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR" };

// Answers every real dialog that opens while it exists: the input box with `answer`, a message
// box with OK.
class DialogAnswerer {
public:
    // The dialogs run their own event loop and block the call that opened them until they close. A
    // timer fires inside that loop every 10 ms, looks at the active modal widget and closes it, so
    // the test call returns. Any other modal widget is left alone.
    explicit DialogAnswerer(const QString &answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, answer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *input = qobject_cast<QInputDialog *>(modal)) {
                input->setTextValue(answer);
                input->accept();
                ++answered;
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->accept();
                ++answered;
            }
        });
        m_timer.start(10);
    }
    // Counts the dialogs closed, so a test can check that exactly the expected number opened.
    int answered = 0;

private:
    // A member, so the polling stops when the answerer leaves its scope. Because the connection
    // uses m_timer as its context, the lambda's captured `this` is never used after destruction.
    QTimer m_timer;
};

} // namespace

class NothingWrittenTest : public QObject {
    Q_OBJECT

public:
    explicit NothingWrittenTest(const QString &root)
        : m_root(root)
    {
    }

private:
    QString m_root;
    QSet<QString> m_seen; // windows that were visible at some point

    // Records windows by objectName. An unnamed window adds an empty string, and since m_seen is a
    // set, repeated visits add nothing.
    void noteVisible()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                m_seen.insert(window->objectName());
        }
    }

    // The order matters: each window is fetched with existing…() only after the click that opens
    // it, and the tour drives the same windows whose names are checked after the walk.
    void tour(TavrelApp &program)
    {
        program.startUp();
        noteVisible();
        for (int i = 0; i < 6; ++i)
            program.existingStart()->Timer1_Timer();
        // Flushes deleteLater requests queued by the start window's ticks before the main window
        // is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Form1 *main = program.form1();
        noteVisible();
        main->Picture1_Click();
        test::user::commit(
            main->Text1, QStringLiteral("dim pen as new drawing.pen(system.drawing.color.red,1)"));
        test::user::key(main->Text1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        main->Timer2_Timer();
        main->Timer1_Timer();
        {
            // Scoped to this one call, so its timer no longer runs when later dialogs open. The
            // answer "300" reaches the program through the input box, as freeStartOffset shows.
            DialogAnswerer answerer(QStringLiteral("300"));
            main->Picture6_Click(); // the real input box
            QCOMPARE(answerer.answered, 1);
        }
        QCOMPARE(main->freeStartOffset, 300);
        main->Combo1->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it as a user's pick would.
        emit main->Combo1->activated(2);
        main->Option1->setChecked(true);
        main->Label1_DblClick();
        main->Text2_DblClick();
        main->Check1->setChecked(true);
        main->List1->setCurrentRow(1);
        main->List1_DblClick();

        main->Picture4_Click();
        game *exam = program.existingGame();
        noteVisible();
        exam->Combo1->setCurrentIndex(0);
        emit exam->Combo1->activated(0);
        exam->Check2->setChecked(true);
        // At most 60 ticks, stopping early as soon as the exam's timer stops itself.
        for (int i = 0; i < 60 && exam->Timer1->isActive(); ++i)
            exam->Timer1_Timer();
        noteVisible(); // the pop-up
        exam->Label24_Click();
        exam->Label21_Click();
        exam->Label19_Click();
        exam->Label7_Click();
        exam->Label25_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        main->Picture7_Click();
        Form5 *reading = program.existingForm5();
        noteVisible();
        reading->Option3->setChecked(true);
        reading->Check1->setChecked(true);
        for (int i = 0; i < 300; ++i)
            reading->Timer1_Timer();
        reading->List1->setCurrentRow(3);
        {
            // Braces rather than parentheses: `DialogAnswerer answerer(QString())` would declare a
            // function, not an object.
            DialogAnswerer answerer { QString() };
            reading->Picture2_Click(); // an empty search text: two real message boxes
            QCOMPARE(answerer.answered, 2);
        }
        reading->Text3->setText(QStringLiteral("DataTable"));
        reading->Picture3_Click();

        reading->Picture4_Click();
        Form6 *sprite = program.existingForm6();
        noteVisible();
        for (int i = 0; i < 100; ++i)
            sprite->Timer1_Timer();
        sprite->Label6_Click();
        sprite->Text3->setText(QStringLiteral("3377"));
        sprite->Label1_Click();
        sprite->Label4_Click();
        sprite->Label5_Click();
        sprite->Label3_Click();
        reading->Picture1_Click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        installProgramLook();
        test::user::muteOffscreenLimits();
    }

    void everyWindowAndAWalkWriteNothing()
    {
        {
            // The tour and the walk each get their own program, and deferred deletions are flushed
            // between them, so the second program starts with the first one's windows deleted.
            TavrelApp program;
            tour(program);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            TavrelApp program;
            // A fixed seed of 11 and 1500 steps. noteVisible after each step adds to the same set
            // as the tour, so the check below passes if either part showed each window.
            test::Monkey monkey(program, 11);
            program.startUp();
            for (int i = 0; i < 1500; ++i) {
                monkey.step();
                noteVisible();
            }
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        for (const char *window : { "start", "Form1", "game", "inf", "Form5", "Form6" })
            QVERIFY2(m_seen.contains(QLatin1String(window)), window);
        QStringList written;
        // Hidden and System include dot files and special files such as sockets, which a library
        // might leave behind. NoDotAndDotDot keeps the "." and ".." entries out.
        QDirIterator it(m_root,
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Cuts the root and its slash off each path. The seven place folders are direct
            // children with no '/' and do not count, while, for example, "HOME/.config" does and
            // is reported.
            const QString path = it.next().mid(m_root.size() + 1);
            if (path.contains(QLatin1Char('/'))) // anything inside one of the places
                written.append(path);
        }
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QStringLiteral(", "))));
    }
};

int main(int argc, char *argv[])
{
    // The folders exist and are empty before Qt reads the environment.
    QTemporaryDir root;
    // Without a temporary folder no test runs, and the process exits with 1.
    if (!root.isValid())
        return 1;
    for (const char *place : writablePlaces) {
        const QString path = root.filePath(QString::fromLatin1(place));
        QDir().mkpath(path);
        // Owner-only access (0700). The XDG base directory rules require this for XDG_RUNTIME_DIR,
        // and Qt warns about a runtime folder with other permissions.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(place, QFile::encodeName(path));
    }
    QApplication application(argc, argv);
    // `root` lives until main returns, so the folders exist for the whole run and QTemporaryDir
    // removes them only after qExec.
    NothingWrittenTest test(root.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothing_written.moc"
