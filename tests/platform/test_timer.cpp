// The real timer service (not the tests' fake): switching on a running timer
// lets its period run on; switching on a stopped one starts a full period;
// no tick comes before a full period.  A short interval stands in for the
// penalty timer's 30 seconds where ticks are waited for.  A busy machine may
// hand a tick over late, never early: the checks compare with a lower
// bound, or with a second timer that keeps the first one's schedule.
#include <QElapsedTimer>
#include <QTest>

#include <vector>

#include "platform/services.h"

using namespace quiz;

namespace {

constexpr int Interval = 300;  // milliseconds
// A full period, as the clocks count it in whole milliseconds.
constexpr qint64 FullPeriod = Interval - 1;

// Real timers from the service, and the moments of their ticks counted from
// one clock.
struct TimedTimers {
    TimedTimers() : factory(makeQtTimerFactory()) { clock.start(); }
    std::unique_ptr<Timer> make(std::vector<qint64>& ticks) {
        auto timer = factory->create(Interval);
        timer->onTick = [this, &ticks] { ticks.push_back(clock.elapsed()); };
        return timer;
    }
    // The first tick after `from`.
    static qint64 firstFrom(const std::vector<qint64>& ticks, qint64 from) {
        for (qint64 t : ticks)
            if (t > from) return t;
        return -1;
    }
    std::unique_ptr<TimerFactory> factory;
    QElapsedTimer clock;
};

}  // namespace

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void ticksEveryIntervalWhileOn() {
        TimedTimers t;
        std::vector<qint64> ticks;
        auto timer = t.make(ticks);
        QCOMPARE(timer->interval(), Interval);
        QVERIFY(!timer->enabled());
        timer->setEnabled(true);
        QVERIFY(timer->enabled());
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 10 * Interval);
        QVERIFY(ticks[0] >= FullPeriod);
        QVERIFY(ticks[1] >= 2 * FullPeriod);
        timer->setEnabled(false);
        QVERIFY(!timer->enabled());
        const size_t count = ticks.size();
        QTest::qWait(Interval * 3 / 2);
        QCOMPARE(ticks.size(), count);  // no tick while off
    }

    void thePenaltyPeriodIsNeverCutShort() {
        // Qt runs a coarse timer of 20 seconds or more to whole seconds: one
        // switched on in the first half of a second would tick early, one in
        // the second half late.  Switched on at five points spread over a
        // second, the penalty timer's next tick is always a full period away.
        auto factory = makeQtTimerFactory();
        constexpr int Penalty = 30000;
        for (int i = 0; i < 5; ++i) {
            auto timer = factory->create(Penalty);
            QCOMPARE(timer->remainingTime(), -1);
            timer->setEnabled(true);
            const int remaining = timer->remainingTime();
            // The time between the two calls, on a loaded machine.
            QVERIFY2(remaining <= Penalty && remaining >= Penalty - 100,
                     qPrintable(QStringLiteral("next tick in %1 ms").arg(remaining)));
            timer->setEnabled(false);
            QCOMPARE(timer->remainingTime(), -1);
            QTest::qWait(200);
        }
    }

    void switchingOnARunningTimerLetsItsPeriodRunOn() {
        TimedTimers t;
        std::vector<qint64> ticks, witnessTicks;
        auto timer = t.make(ticks);
        auto witness = t.make(witnessTicks);  // started with it, never touched again
        timer->setEnabled(true);
        witness->setEnabled(true);
        QTest::qWait(Interval * 3 / 5);
        const qint64 again = t.clock.elapsed();
        timer->setEnabled(true);  // a right answer switches it on again
        QTRY_VERIFY_WITH_TIMEOUT(TimedTimers::firstFrom(ticks, again) >= 0 && TimedTimers::firstFrom(witnessTicks, again) >= 0,
                                 10 * Interval);
        // Its tick ends the period begun with the witness's, not a new one
        // begun when it was switched on again.
        const qint64 late = TimedTimers::firstFrom(ticks, again) - TimedTimers::firstFrom(witnessTicks, again);
        QVERIFY2(late < Interval / 3, qPrintable(QStringLiteral("tick %1 ms after the witness's").arg(late)));
    }

    void switchingOnAStoppedTimerStartsAFullPeriod() {
        TimedTimers t;
        std::vector<qint64> ticks;
        auto timer = t.make(ticks);
        timer->setEnabled(true);
        QTest::qWait(Interval * 3 / 5);
        timer->setEnabled(false);  // the notice shows
        QTest::qWait(Interval / 10);
        const qint64 again = t.clock.elapsed();
        timer->setEnabled(true);  // its OK
        QTRY_VERIFY_WITH_TIMEOUT(TimedTimers::firstFrom(ticks, again) >= 0, 10 * Interval);
        const qint64 after = TimedTimers::firstFrom(ticks, again) - again;
        QVERIFY2(after >= FullPeriod, qPrintable(QStringLiteral("tick %1 ms after switching on again").arg(after)));
    }
};

QTEST_MAIN(TimerTest)
#include "test_timer.moc"
