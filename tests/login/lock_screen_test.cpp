/*
 * Exercises the local login lockout on its data source first, then through the lock dialogs of a
 * running window. The lockout tests move a clock by hand and read each outcome from the returned
 * map and from the login_log rows that the login wrote. The summer-time tests do the same in a
 * zone where one wall-clock hour occurs twice. The dialog tests let the session timer expire, type
 * into the dialog that appears, and compare messages, session state and log. Clock, preferences,
 * database and services are shared by the steps of a test, so the order of those steps matters.
 */
#include "core/functions/app_clock.h"
#include "controller/auth/lock_screen_controller.h"
#include "data/data_source/local/login/local_auth_store.h"
#include "core/class/text_editing_controller.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/login/local_login_data.h"
#include "login/login_fixture.h"
#include "screen/auth/local_lock_screen.h"
#include "app/my_app.h"
#include "screen/auth/lock_screens.h"
#include "screen/auth/online_lock_screen.h"
#include "support/quiet_wait.h"
#include "widget/auth/busy_button.h"
#include "widget/auth/custom_text_form_auth.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTcpServer>

#include <ctime>

namespace {

QString status(const QVariantMap& r) { return r.value(QStringLiteral("status")).toString(); }

// The clock given to data captures this and reads now at each call, so assigning to now moves the
// time for the next login. Nothing here sleeps, and logins made without touching now share one
// instant.
class LockoutTest : public LoginTest {
protected:
    QDateTime now = QDateTime(QDate(2026, 3, 5), QTime(14, 0, 0));
    LocalLoginData data{[this] { return now; }};
};

TEST_F(LockoutTest, FiveFailuresWithinTenMinutesLockTheUserName) {
    const QString id = addUser(QStringLiteral("ahmed"), QStringLiteral("right"));
    // Four failures at 14:00, 14:01, 14:02 and 14:03 still answer with the plain reason. The clock
    // then stands at 14:04 for the fifth.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap r = data.login(QStringLiteral("ahmed"), QStringLiteral("wrong"));
        EXPECT_EQ(status(r), QStringLiteral("failure"));
        EXPECT_EQ(r.value("failure_reason").toString(), QStringLiteral("wrong_password"));
        now = now.addSecs(60);
    }
    // The attempt that completes the five already answers locked, not failure.
    EXPECT_EQ(status(data.login(QStringLiteral("ahmed"), QStringLiteral("wrong"))), QStringLiteral("locked"));
    QList<QVariantMap> log = loginLog();
    // Five failed rows and one locked row: the fifth attempt writes both, its own failure at index
    // 4 and the lock at index 5.
    ASSERT_EQ(log.size(), 6);
    EXPECT_EQ(log[4].value("login_status").toString(), QStringLiteral("failed"));
    EXPECT_EQ(log[5].value("login_status").toString(), QStringLiteral("locked"));
    EXPECT_EQ(log[5].value("failure_reason").toString(), QStringLiteral("too_many_attempts"));
    for (const QVariantMap& row : log) {
        // The user id stays null although the user exists; a row of a refused login is tied to the
        // account by the typed name alone.
        EXPECT_TRUE(row.value("user_id").isNull());
        EXPECT_TRUE(row.value("session_id").isNull());
        EXPECT_EQ(row.value("username").toString(), QStringLiteral("ahmed"));
    }
    EXPECT_EQ(log[0].value("login_date").toString(), QStringLiteral("2026-03-05T14:00:00.000"));

    // While five failures lie in the window even the right password is refused.
    now = now.addSecs(300);  // 14:09: the first failure (14:00) is still inside
    EXPECT_EQ(status(data.login(QStringLiteral("ahmed"), QStringLiteral("right"))), QStringLiteral("locked"));
    log = loginLog();
    // An attempt refused by the lockout adds a single locked row and no failed one, so six rows
    // become seven.
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log.last().value("login_status").toString(), QStringLiteral("locked"));

    // 14:10:01: the failure of 14:00 has left the window; four remain.
    now = QDateTime(QDate(2026, 3, 5), QTime(14, 10, 1));
    const QVariantMap ok = data.login(QStringLiteral("ahmed"), QStringLiteral("right"));
    // The locked rows of 14:04 and 14:09 are also less than ten minutes old. Success here shows
    // that they do not count: only the failures of 14:01 to 14:04 do, and trying during a lock
    // does not prolong it.
    ASSERT_EQ(status(ok), QStringLiteral("success"));
    EXPECT_EQ(ok.value("data").toMap().value("id").toString(), id);
    EXPECT_FALSE(ok.value("data").toMap().contains("password")) << "the hash stays in the data source";
    const QVariantMap last = loginLog().last();
    EXPECT_EQ(last.value("login_status").toString(), QStringLiteral("success"));
    EXPECT_EQ(last.value("user_id").toString(), id);
    // The session id is built from the same clock as the log, in milliseconds since the epoch, and
    // the caller gets the very id that was logged.
    EXPECT_EQ(last.value("session_id").toString(), QStringLiteral("sess_") + QString::number(now.toMSecsSinceEpoch()));
    EXPECT_EQ(ok.value("session_id"), last.value("session_id"));
}

TEST_F(LockoutTest, UnknownAndDeactivatedUsersFailAsNotFound) {
    addUser(QStringLiteral("gone"), QStringLiteral("right"), QStringLiteral("cashier"), false);
    for (const char* name : {"gone", "nobody"}) {
        const QVariantMap r = data.login(QString::fromLatin1(name), QStringLiteral("right"));
        EXPECT_EQ(status(r), QStringLiteral("failure")) << name;
        EXPECT_EQ(r.value("failure_reason").toString(), QStringLiteral("user_not_found")) << name;
    }
    // Failures of other user names do not count against this one.
    for (int i = 0; i < 5; ++i) data.login(QStringLiteral("nobody"), QStringLiteral("x"));
    // By now "nobody" has six failures and "gone" only one, all at the same instant. This is the
    // second for "gone", well below five, so a lock here would mean that the count ignores the
    // user name.
    EXPECT_EQ(status(data.login(QStringLiteral("gone"), QStringLiteral("x"))), QStringLiteral("failure"));
}

// Compares the counter of password checks before and after each login, because the work done must
// not reveal whether a name exists. Each name gets two attempts, which keeps it below the five
// failures that would lock it and change the status.
TEST_F(LockoutTest, EveryRefusalCostsOnePasswordCheckWhetherTheNameExistsOrNot) {
    addUser(QStringLiteral("ahmed"), QStringLiteral("right"));
    addUser(QStringLiteral("gone"), QStringLiteral("right"), QStringLiteral("cashier"), false);
    addUser(QStringLiteral("damaged"), QStringLiteral("x"));
    // A password column that holds no hash (edited by hand) must not answer faster.
    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE myadmin SET password = 'right' WHERE user_name = 'damaged'")));
    for (const char* user : {"ahmed", "gone", "nobody", "damaged"}) {
        // The second password has blanks around the right one. It must fail too, which shows that
        // the input is not trimmed before the check.
        for (const char* pass : {"wrong", " right "}) {
            const quint64 before = PasswordHash::checksMade();
            EXPECT_EQ(status(data.login(QString::fromLatin1(user), QString::fromLatin1(pass))), QStringLiteral("failure"));
            EXPECT_EQ(PasswordHash::checksMade() - before, 1u) << user << " [" << pass << "]";
        }
    }
}

// The log keeps local wall-clock text; the lockout must still count real
// elapsed time when the clocks go back and an hour of text repeats.
class SummerTimeEndTest : public LockoutTest {
protected:
    // The zone has to be in place before the base fixture starts, and tzset makes the C library
    // read TZ again. The earlier value is kept along with whether there was one, since an unset
    // variable and an empty one are different states to restore.
    void SetUp() override {
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_savedTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        LockoutTest::SetUp();
    }
    void TearDown() override {
        LockoutTest::TearDown();
        // The base fixture is torn down while the test zone still holds; only then does the
        // process get its own zone back, so that later tests do not run in Berlin time.
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
    }
    // 2026-10-25: Berlin's clocks go from 03:00 summer time back to 02:00.
    static QDateTime utc(int h, int m) { return QDateTime(QDate(2026, 10, 25), QTime(h, m), Qt::UTC); }

private:
    bool m_hadTz = false;
    QByteArray m_savedTz;
};

TEST_F(SummerTimeEndTest, FailuresInTheRepeatedHourLockAtTheFifth) {
    // Stops the test when the zone did not take effect. Without a repeated hour the two texts
    // differ, and the cases below would prove nothing.
    ASSERT_EQ(LocalLoginData::logTime(utc(0, 30)), LocalLoginData::logTime(utc(1, 30)))
        << "the test needs a time zone whose clocks go back";
    addUser(QStringLiteral("ahmed"), QStringLiteral("right"));
    struct Case {
        QDateTime first;
        const char* firstText;
    };
    const Case cases[] = {
        {utc(1, 0), "2026-10-25T02:00:00.000"},   // the second 02:00
        {utc(0, 57), "2026-10-25T02:57:00.000"},  // across the change
        {utc(1, 40), "2026-10-25T02:40:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstText);
        // Each case needs an empty log, or the failures of the case before it would count towards
        // the lock.
        rows(QStringLiteral("DELETE FROM login_log"));
        now = c.first;
        QStringList statuses;
        // Twelve attempts a minute apart span eleven minutes. In the second case the logged texts
        // run 02:57, 02:58, 02:59 and then 02:00, so comparing texts would lose the first three
        // failures.
        for (int i = 0; i < 12; ++i) {
            statuses.append(status(data.login(QStringLiteral("ahmed"), QStringLiteral("wrong"))));
            now = now.addSecs(60);
        }
        EXPECT_EQ(statuses.mid(0, 4), QStringList(4, QStringLiteral("failure")));
        // The lock holds to the end of the run. At the twelfth attempt the first failure is eleven
        // minutes old and no longer counts, but the wrong password makes a new failure and so
        // completes five again.
        EXPECT_EQ(statuses.mid(4), QStringList(8, QStringLiteral("locked")));
        EXPECT_EQ(loginLog().first().value("login_date").toString(), QString::fromLatin1(c.firstText))
            << "the log keeps the local wall-clock text";
    }
}

// Five failures are logged at 02:30 to 02:34 summer time, and the right password comes at 02:36
// after the change. By the text they are two to six minutes old; in real time they are 62 to 66.
// The outcome depends on whether a later row settles which hour is meant.
TEST_F(SummerTimeEndTest, AnHourOldRunOfFailuresIsToldApartByTheRowsAfterIt) {
    addUser(QStringLiteral("ahmed"), QStringLiteral("right"));
    struct Case {
        const char* what;
        bool laterFailure;  // one more failure at 02:50 summer time
        const char* expected;
    };
    const Case cases[] = {
        // The 02:50 row was written after the five, so they are from the
        // first 02:3x, an hour before the attempt at the second 02:36.
        {"dated by a later row", true, "success"},
        // Nothing tells the two 02:3x apart: the lockout takes the recent one.
        {"nothing after them", false, "locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows(QStringLiteral("DELETE FROM login_log"));
        for (int i = 0; i < 5; ++i) {
            now = utc(0, 30 + i);
            data.login(QStringLiteral("ahmed"), QStringLiteral("wrong"));
        }
        if (c.laterFailure) {
            // Sixteen minutes after the last of the five, so the window is empty again and this
            // attempt is logged as an ordinary failure.
            now = utc(0, 50);
            data.login(QStringLiteral("ahmed"), QStringLiteral("wrong"));
        }
        now = utc(1, 36);
        EXPECT_EQ(status(data.login(QStringLiteral("ahmed"), QStringLiteral("right"))), QString::fromLatin1(c.expected));
    }
}

// ---- the dialogs -----------------------------------------------------------

class LockDialogTest : public LoginTest {
protected:
    // The language is set before a test opens its window, and the factory must be known before the
    // session locks, as it creates the dialog that lockAfterIdle looks for.
    void SetUp() override {
        LoginTest::SetUp();
        useEnglish();
        MyApp::setLockScreenFactory(&LockScreens::create);
    }
    // Signs `user` in (session keys only), opens the window and lets the
    // inactivity timer run out.
    LockScreenDialog* lockAfterIdle(const QString& id, const QString& user, const QString& mode = QStringLiteral("local")) {
        prefs().setString("mode", mode);
        prefs().setString("id", id);
        prefs().setString("userName", user);
        prefs().setString("name", QStringLiteral("أحمد"));
        openApp(QStringLiteral("/errorLog"));
        SessionManager* sm = SessionManager::get();
        sm->setTimeoutMs(30);
        sm->startSessionTimer();
        EXPECT_TRUE(waitFor([sm] { return sm->isLocked(); }));
        sm->setTimeoutMs(SessionManager::kDefaultTimeoutSeconds * 1000);  // no second lock after the unlock
        LockScreenDialog* d = nullptr;
        waitFor([&] {
            d = app->findChild<LockScreenDialog*>();
            return d && d->isVisible();
        });
        return d;
    }
    // Empties both the line edit and the controller's text first, so that a rejected password from
    // an earlier call cannot mix with the new one. Return then submits as a user would. After a
    // right password the dialog gets deleted, so callers watch it through a QPointer.
    void typeAndEnter(LockScreenDialog* d, const QString& password) {
        QLineEdit* e = d->passwordField()->lineEdit();
        e->clear();
        d->controller()->password()->clear();
        QTest::keyClicks(e, password);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

TEST_F(LockDialogTest, TheSignedInUsersPasswordUnlocksAndNothingElseCloses) {
    const QString id = addUser(QStringLiteral("ahmed"), QStringLiteral("right pass"));
    LockScreenDialog* d = lockAfterIdle(id, QStringLiteral("ahmed"));
    ASSERT_NE(d, nullptr);
    EXPECT_NE(qobject_cast<LocalLockScreen*>(d), nullptr);
    EXPECT_TRUE(Services::isRegistered<LockScreenController>());
    EXPECT_EQ(d->controller()->displayName(), QStringLiteral("أحمد"));
    EXPECT_EQ(d->passwordField()->lineEdit()->echoMode(), QLineEdit::Password);

    // Escape, a close request and the barrier do not close it.
    QTest::keyClick(d, Qt::Key_Escape);
    d->close();
    d->reject();
    // Lets pending events run, so that a close that was merely queued would show up before the
    // check.
    runQueuedWork();
    EXPECT_TRUE(d->isVisible());

    typeAndEnter(d, QStringLiteral("right pass "));  // not trimmed: the blank makes it wrong
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("❌ Error"));
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Incorrect password"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->controller()->isBusy());

    QPointer<LockScreenDialog> guard(d);
    typeAndEnter(d, QStringLiteral("right pass"));
    // The local check is finished when the key press returns, so the session state can be read at
    // once. The deletion of the dialog and the success message come later and have to be waited
    // for.
    EXPECT_FALSE(SessionManager::get()->isLocked());
    EXPECT_TRUE(SessionManager::get()->isTimerRunning());
    ASSERT_TRUE(waitFor([&] { return guard.isNull(); })) << "the dialog closes and is deleted";
    EXPECT_FALSE(Services::isRegistered<LockScreenController>());
    ASSERT_TRUE(waitFor([this] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Successfully unlocked"));
    const QList<QVariantMap> log = loginLog();
    // One row for the password with the trailing blank and one for the right one; Escape and the
    // close requests logged nothing.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1].value("login_status").toString(), QStringLiteral("success"));
    EXPECT_EQ(log[1].value("user_id").toString(), id);
}

TEST_F(LockDialogTest, EveryPasswordAUserCanHaveFitsTheField) {
    const QString fifty(50, QLatin1Char('p'));
    const QString id = addUser(QStringLiteral("long"), fifty);
    LockScreenDialog* d = lockAfterIdle(id, QStringLiteral("long"));
    ASSERT_NE(d, nullptr);

    d->unlockButton()->click();  // empty
    EXPECT_EQ(d->passwordField()->errorText(), QStringLiteral("This field is required"));
    // 51 characters against a limit of 50. The field reports this itself, and the login is not
    // reached.
    typeAndEnter(d, fifty + QLatin1Char('p'));
    EXPECT_EQ(d->passwordField()->errorText(), QStringLiteral("Maximum value 50"));
    EXPECT_TRUE(loginLog().isEmpty()) << "a refused field checks nothing";
    EXPECT_EQ(dialogs->count(), 0);

    QPointer<LockScreenDialog> guard(d);
    typeAndEnter(d, fifty);
    EXPECT_TRUE(waitFor([&] { return guard.isNull(); }));
    EXPECT_FALSE(SessionManager::get()->isLocked());
}

TEST_F(LockDialogTest, AnotherUsersPasswordAndTheLockoutKeepTheDialog) {
    const QString id = addUser(QStringLiteral("ahmed"), QStringLiteral("mine"));
    addUser(QStringLiteral("other"), QStringLiteral("theirs"));
    // The stored user name is another user's: the check passes for a user
    // who is not the signed-in one.
    LockScreenDialog* d = lockAfterIdle(id, QStringLiteral("other"));
    ASSERT_NE(d, nullptr);
    typeAndEnter(d, QStringLiteral("theirs"));
    // The password is right for "other", but the id that comes back is not the one stored for the
    // session. A correct password alone is therefore not enough to unlock.
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Identity verification error"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(SessionManager::get()->isLocked());

    prefs().setString("userName", "ahmed");
    // The controller has to run onInit again to pick up the changed user name; the later unlock
    // with "mine" depends on it.
    d->controller()->onInit();
    auto* local = qobject_cast<LocalLockScreen*>(d)->localStore();
    QDateTime now = AppClock::now();
    // The clock refers to the local variable now, which must live as long as logins are made
    // through this dialog.
    local->loginData().setClock([&now] { return now; });
    for (int i = 0; i < 5; ++i) typeAndEnter(d, QStringLiteral("guess"));
    typeAndEnter(d, QStringLiteral("mine"));
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Incorrect password")) << "locked looks like a wrong password";
    EXPECT_TRUE(d->isVisible());
    // All five guesses were made at the same instant, so 601 seconds, one more than ten minutes,
    // takes them out of the window together.
    now = now.addSecs(601);
    QPointer<LockScreenDialog> guard(d);
    typeAndEnter(d, QStringLiteral("mine"));
    EXPECT_TRUE(waitFor([&] { return guard.isNull(); }));
}

TEST_F(LockDialogTest, ADatabaseThatCannotBeOpenedIsAConnectionError) {
    const QString id = addUser(QStringLiteral("ahmed"), QStringLiteral("mine"));
    LockScreenDialog* d = lockAfterIdle(id, QStringLiteral("ahmed"));
    ASSERT_NE(d, nullptr);
    SqliteService::close();
    // The open database is closed first, so that the next login must open it again and run into
    // the hook's error text. The hook is static and is removed right after the attempt, before it
    // can affect anything else that opens the database.
    SqliteService::setOpenHookForTesting([] { return QStringLiteral("disk unplugged"); });
    typeAndEnter(d, QStringLiteral("mine"));
    SqliteService::setOpenHookForTesting({});
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Connection Error"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->controller()->isBusy());
}

TEST_F(LockDialogTest, TheOnlineLockAsksTheCompanyServer) {
    // The server must be running and its address loaded before the window opens and the dialog
    // sends its request.
    FakeCompanyServer* server = startCompanyServer();
    LockScreenDialog* d = lockAfterIdle(QStringLiteral("12"), QStringLiteral("sami"), QStringLiteral("online"));
    ASSERT_NE(d, nullptr);
    ASSERT_NE(qobject_cast<OnlineLockScreen*>(d), nullptr);
    auto* c = d->controller();

    struct Case {
        QByteArray reply;
        const char* message;
    };
    // The session belongs to id 12. The first reply refuses the password; the second accepts it
    // but names user 13, which must not unlock either.
    const Case refusals[] = {
        {R"({"status":"fail"})", "Incorrect password"},
        {R"({"status":"success","data":{"id":13}})", "Identity verification error"},
    };
    for (const Case& k : refusals) {
        SCOPED_TRACE(k.reply.toStdString());
        server->replyRaw("/auth/login.php", k.reply, 200, "application/json");
        const int before = dialogs->count();
        typeAndEnter(d, QStringLiteral("pw"));
        // The reply arrives over the network, so each attempt waits for one more dialog than
        // before instead of checking right after the key press.
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == before + 1; }));
        EXPECT_EQ(lastDialogMessage(), QString::fromLatin1(k.message));
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(c->isBusy());
    }
    EXPECT_EQ(server->last().form.value("username"), QStringLiteral("sami"));
    EXPECT_EQ(server->last().form.value("password"), QStringLiteral("pw"));

    server->replyStatus("/auth/login.php", 500);
    int before = dialogs->count();
    typeAndEnter(d, QStringLiteral("pw"));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == before + 1; }));
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Connection Error"));

    // Here the id is the text "12", while the refusal above sent a number.
    server->replyJson("/auth/login.php", {{"status", "success"}, {"data", QJsonObject{{"id", "12"}}}});
    QPointer<LockScreenDialog> guard(d);
    before = dialogs->count();
    typeAndEnter(d, QStringLiteral("pw"));
    ASSERT_TRUE(waitFor([&] { return guard.isNull(); }));
    EXPECT_EQ(dialogs->count(), before + 1);
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Successfully unlocked"));
    EXPECT_TRUE(loginLog().isEmpty()) << "the online check writes nothing locally";
}

}  // namespace
