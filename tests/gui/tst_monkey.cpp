// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random walk over every window, as a careless user drives the program, with the
// invariants checked after every action. TAVREL_MONKEY_SEED and TAVREL_MONKEY_ACTIONS choose
// the walk; TAVREL_MONKEY_TRACE=1 prints every action as it runs.
#include "app/startup.h"
#include "app/tavrelapp.h"
#include "support/monkey.h"

#include <QElapsedTimer>
#include <QMap>
#include <QtTest>

using namespace tavrel;

namespace {

// The seed used when TAVREL_MONKEY_SEED is unset or is not a whole number.
constexpr quint64 defaultSeed = 20261101;
constexpr qint64 defaultActions = 3000;

// Reads the environment variable `name` as a whole number. An unset variable, an empty one, or
// text that toLongLong cannot parse (such as "3k") gives `fallback`. A negative number is returned
// as it is, so a negative action count makes the walk loop run zero times.
qint64 fromEnvironment(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installProgramLook(); }

    void walkKeepsEveryInvariant()
    {
        // The cast wraps a negative seed to a large unsigned value. For example, -1 becomes
        // 18446744073709551615.
        const quint64 seed = quint64(fromEnvironment("TAVREL_MONKEY_SEED", defaultSeed));
        const qint64 actions = fromEnvironment("TAVREL_MONKEY_ACTIONS", defaultActions);
        qInfo("walk: seed %llu, %lld actions", seed, actions);

        // Measured before the program is built, so the report at the end can set memory before the
        // walk against memory after it.
        const qint64 residentBefore = test::residentKiB();
        QElapsedTimer clock;
        clock.start();
        QMap<QString, qint64> seen; // actions after which each window was visible
        {
            // The inner scope ends the program's and the monkey's lifetimes before the pending
            // deferred deletions are flushed below.
            TavrelApp program;
            test::Monkey monkey(program, seed);
            monkey.setTrace(qEnvironmentVariableIntValue("TAVREL_MONKEY_TRACE") != 0);
            program.startUp();
            for (qint64 i = 0; i < actions; ++i) {
                monkey.step();
                // The invariants are checked after every single step, so the failure message, the
                // monkey's replay report, names the first action that broke one.
                const QString broken = monkey.brokenInvariant();
                if (!broken.isEmpty())
                    QFAIL(qPrintable(monkey.replayReport(broken)));
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window->isVisible())
                        ++seen[window->objectName()];
                }
                // Progress is printed only for walks of at least 100000 actions. There actions /
                // 10 is at least 10000, so the modulo never divides by zero, and the line appears
                // ten times: after 10000, 20000 and so on up to 100000.
                if (actions >= 100000 && (i + 1) % (actions / 10) == 0)
                    qInfo("after %lld actions: %lld s, resident %lld KiB (heap in use %lld KiB), "
                          "slowest %.1f ms",
                        i + 1, clock.elapsed() / 1000, test::residentKiB(), test::heapInUseKiB(),
                        monkey.slowestNanoseconds() / 1e6);
            }
            qInfo("%lld actions in %.1f s; resident memory %lld KiB before, %lld KiB after",
                actions, clock.elapsed() / 1000.0, residentBefore, test::residentKiB());
            qInfo("slowest action: %.1f ms, %s", monkey.slowestNanoseconds() / 1e6,
                qPrintable(monkey.slowestAction()));
            qInfo("%d messages shown", monkey.messagesShown());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList visits;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            visits.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        qInfo("windows visible after that many actions: %s",
            qPrintable(visits.join(QStringLiteral(", "))));
        // A short run, such as TAVREL_MONKEY_ACTIONS=50, skips this check because it may never
        // reach some windows.
        if (actions >= 2000) { // a walk this long reaches every window
            for (const char *window : { "start", "Form1", "game", "inf", "Form5", "Form6" })
                QVERIFY2(seen.contains(QLatin1String(window)), window);
        }
    }
};

int main(int argc, char *argv[])
{
    // A long walk outlasts QtTest's five-minute watchdog: it gets 5 ms per action.
    const qint64 actions = fromEnvironment("TAVREL_MONKEY_ACTIONS", defaultActions);
    // A QTEST_FUNCTION_TIMEOUT that the caller has set wins. Otherwise the default 3000 actions
    // give 15000 ms, so the 300000 ms floor applies, while 100000 actions give 500000 ms.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qMax<qint64>(300000, actions * 5)));
    QApplication application(argc, argv);
    // Fonts are laid out at 96 DPI whatever the screen reports, so sizes do not depend on the
    // machine running the walk.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
