#include "core/activity_state.h"

#include <QSignalSpy>
#include <QtTest>

class TestActivityState : public QObject {
    Q_OBJECT

private slots:
    void beginStopAndEnd();
};

void TestActivityState::beginStopAndEnd() {
    using A = ActivityState::Activity;
    ActivityState state;
    QSignalSpy changes(&state, &ActivityState::changed);
    QVERIFY(state.isIdle());

    // A stop asked of what does not run is no stop at all.
    state.requestStop(A::Updating);
    QVERIFY(!state.stopRequested(A::Updating));
    QCOMPARE(changes.size(), 0);

    QVERIFY(state.begin(A::Calculating));
    QVERIFY(!state.begin(A::Calculating)); // one at a time of each kind
    QVERIFY(state.begin(A::Updating));     // an update while the calculation lets the window work
    QCOMPARE(changes.size(), 2);
    QVERIFY(!state.isIdle());

    state.setProgress(A::Calculating, 40, 3000);
    QCOMPARE(changes.size(), 2); // progress is read, not announced
    state.requestStop(A::Calculating);
    state.requestStop(A::Calculating);
    QCOMPARE(changes.size(), 3);
    QVERIFY(state.stopRequested(A::Calculating));
    QVERIFY(!state.stopRequested(A::Updating));

    // After its end an activity still says whether it was stopped and how far it got.
    state.end(A::Calculating);
    QVERIFY(!state.isRunning(A::Calculating));
    QVERIFY(state.stopRequested(A::Calculating));
    QCOMPARE(state.done(A::Calculating), 40);
    QCOMPARE(state.total(A::Calculating), 3000);

    state.requestStopAll();
    QVERIFY(state.stopRequested(A::Updating));
    state.end(A::Updating);
    QVERIFY(state.isIdle());

    // A new run starts afresh; the guard ends it.
    {
        ActivityState::Run run(state, A::Calculating);
        QVERIFY(run.began());
        QVERIFY(!state.stopRequested(A::Calculating));
        QCOMPARE(state.done(A::Calculating), 0);
        ActivityState::Run second(state, A::Calculating);
        QVERIFY(!second.began());
    }
    QVERIFY(state.isIdle());
}

QTEST_GUILESS_MAIN(TestActivityState)
#include "tst_activity_state.moc"
