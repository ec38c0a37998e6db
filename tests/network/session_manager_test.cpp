/*
 * Checks the idle lock through its signal, its timer state and the stored preferences. A countdown
 * is armed when a session id is stored and the switch is on. Its expiry emits lockScreenRequested
 * with the current mode and sets the locked flag; unlock() clears the flag and, with the switch
 * still on, counts again. Tests that need a running countdown must store the id before calling
 * started(), because arming happens during start-up.
 */
#include "core/services/session_manager.h"
#include "support/navo_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Milliseconds, short enough for a real expiry to fit well inside the 2000 ms waits.
constexpr int kShort = 60;

class SessionManagerTest : public NavoTest {
protected:
    void signIn() { prefs().setString(QStringLiteral("id"), QStringLiteral("7")); }
    // A manager started the way start-up starts it, with a short timeout.
    std::unique_ptr<SessionManager> started(int timeoutMs = kShort) {
        auto sm = std::make_unique<SessionManager>();
        // Set before onInit(), which starts the countdown, so the first run already has this
        // length instead of the default 900 seconds.
        sm->setTimeoutMs(timeoutMs);
        sm->onInit();
        return sm;
    }
};

}  // namespace

TEST_F(SessionManagerTest, WithNobodySignedInNoLockEverOpens) {
    auto sm = started();
    QSignalSpy locks(sm.get(), &SessionManager::lockScreenRequested);
    EXPECT_FALSE(sm->isTimerRunning());
    // Pointer activity and the switch do not arm it either.
    sm->resetTimer();
    sm->setSessionLockEnabled(true);
    // Nothing counts down, so nothing can lock.
    EXPECT_FALSE(sm->isTimerRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(locks.count(), 0);
    EXPECT_FALSE(sm->isLocked());
}

TEST_F(SessionManagerTest, WithASessionItLocksAfterTheTimeoutInTheChosenSystem) {
    signIn();
    prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
    auto sm = started();
    QSignalSpy locks(sm.get(), &SessionManager::lockScreenRequested);
    EXPECT_TRUE(sm->isTimerRunning());
    ASSERT_TRUE(locks.wait(2000));
    EXPECT_EQ(locks.count(), 1);
    EXPECT_EQ(locks.first().first().toString(), QStringLiteral("online"));
    EXPECT_TRUE(sm->isLocked());
    EXPECT_FALSE(sm->isTimerRunning());

    // The mode changes while the manager is locked and the next lock reports the new value, so the
    // mode is not fixed at start-up.
    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    sm->unlock();
    ASSERT_TRUE(locks.wait(2000));
    EXPECT_EQ(locks.last().first().toString(), QStringLiteral("local"));
}

TEST_F(SessionManagerTest, ResetTimerStartsTheFullTimeoutAgainButNotWhileLocked) {
    signIn();
    auto sm = started(10000);
    // Lets at least 200 ms of the 10000 drain first. Without a restart, the time left plus the
    // time gone since would stay at about 9800 or less; after one it comes to about 10000.
    ASSERT_TRUE(waitFor([&] { return sm->remainingMs() <= 9800; }));
    QElapsedTimer sinceReset;
    sinceReset.start();
    sm->resetTimer();
    // What is left and the time gone since make the full timeout again.
    EXPECT_GT(sm->remainingMs() + sinceReset.elapsed(), 9800);

    sm->setTimeoutMs(kShort);
    QSignalSpy locks(sm.get(), &SessionManager::lockScreenRequested);
    // Starts a run of 60 ms; the earlier one of 10000 ms would outlast the wait below.
    sm->resetTimer();
    ASSERT_TRUE(locks.wait(2000));
    EXPECT_EQ(SessionManager::kDefaultTimeoutSeconds, 900);

    sm->resetTimer();
    EXPECT_TRUE(sm->isLocked());
    EXPECT_FALSE(sm->isTimerRunning());
}

TEST_F(SessionManagerTest, SwitchingTheLockOffStopsItAndOnStartsAFullTimeout) {
    signIn();
    auto sm = started();
    QSignalSpy locks(sm.get(), &SessionManager::lockScreenRequested);
    sm->setSessionLockEnabled(false);
    EXPECT_FALSE(sm->isSessionLockEnabled());
    // The switch is stored as text in the preferences, which is how the second manager below
    // starts with it off.
    EXPECT_EQ(prefs().getString(QStringLiteral("session_lock_enabled")), QStringLiteral("false"));
    EXPECT_FALSE(sm->isTimerRunning());
    sm->resetTimer();
    EXPECT_FALSE(sm->isTimerRunning()) << "nothing counts down, so nothing can lock";
    QCoreApplication::processEvents();
    EXPECT_EQ(locks.count(), 0);

    // Start-up with the switch off arms nothing either.
    auto second = started();
    EXPECT_FALSE(second->isTimerRunning());

    sm->setSessionLockEnabled(true);
    EXPECT_TRUE(sm->isSessionLockEnabled());
    EXPECT_TRUE(sm->isTimerRunning());
    ASSERT_TRUE(locks.wait(2000));
}

TEST_F(SessionManagerTest, UnlockRestartsAndTheLockedFlagKeepsASecondLockAway) {
    signIn();
    auto sm = started();
    QSignalSpy locks(sm.get(), &SessionManager::lockScreenRequested);
    QSignalSpy unlocked(sm.get(), &SessionManager::unlocked);
    ASSERT_TRUE(locks.wait(2000));

    // Turning the switch on again while locked starts a timer whose expiry
    // finds the flag set and does nothing.
    sm->setSessionLockEnabled(true);
    EXPECT_TRUE(sm->isTimerRunning());
    ASSERT_TRUE(waitFor([&] { return !sm->isTimerRunning(); }, 2000)) << "the timer never ran out";
    EXPECT_EQ(locks.count(), 1);

    sm->unlock();
    EXPECT_EQ(unlocked.count(), 1);
    EXPECT_FALSE(sm->isLocked());
    EXPECT_TRUE(sm->isTimerRunning());
    // wait() returns on a new emission, so this is the second lock, from the countdown that
    // unlock() started.
    ASSERT_TRUE(locks.wait(2000));

    // Switched off while the lock screen shows: after the unlock no timer runs.
    sm->setSessionLockEnabled(false);
    sm->unlock();
    EXPECT_FALSE(sm->isTimerRunning());
}

TEST_F(SessionManagerTest, ASessionThatEndsWhileCountingNeverLocks) {
    signIn();
    auto sm = started();
    QSignalSpy locks(sm.get(), &SessionManager::lockScreenRequested);
    // The running timer is not touched by this. The run still ends, but its expiry finds no
    // session and emits nothing.
    prefs().remove(QStringLiteral("id"));
    ASSERT_TRUE(sm->isTimerRunning());
    ASSERT_TRUE(waitFor([&] { return !sm->isTimerRunning(); }, 2000)) << "the timer never ran out";
    EXPECT_EQ(locks.count(), 0);
    sm->onClose();
    EXPECT_FALSE(sm->isTimerRunning());
}
