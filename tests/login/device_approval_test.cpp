/*
 * Tests both ends of device approval against scripted servers: a device that waits and polls for
 * its status, and the administrators' table that lists devices and acts on them. A reply is set
 * for a path before the step that requests it, and setting another one later moves the story on,
 * as from pending to approved. The tests then wait on request counts, the route and the
 * controllers' busy flags, because the replies come in through the event loop. Both fixtures work
 * in online mode and in English, which the texts compared here rely on.
 */
#include "controller/auth/system_login_controller.h"
#include "controller/devices/devices_management_controller.h"
#include "controller/devices/pending_approval_controller.h"
#include "core/class/text_editing_controller.h"
#include "login/login_fixture.h"
#include "screen/online_screen/devices/devices_management_screen.h"
#include "screen/online_screen/devices/pending_approval_screen.h"
#include "support/client_replies.h"
#include "widget/auth/busy_button.h"
#include "widget/general/bar_button.h"
#include "widget/general/custom_data_table.h"
#include "support/quiet_wait.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kCheck = QStringLiteral("/auth/devices_check_status.php");

// The cloud answers the sign-in and the company server answers the status checks, so only the
// latter count under kCheck.
class PendingApprovalTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        useEnglish();
        prefs().setString("mode", "online");
        startCompanyServer();
        startCloud();
        // This reply is what sends the sign-in to the pending page instead of into the program.
        cloud->replyJson("/navo_api/auth/system_login.php", {{"status", "pending_approval"}});
        company->replyJson(kCheck, {{"status", "success"}, {"device_status", "pending"}});
    }
    // Signs in through the page's controller and lands on the pending page.
    void reachPendingPage() {
        // The intervals must be set before this call, since the controller takes the defaults
        // current when it is made. A failed ASSERT here returns to the test, which goes on.
        openApp(QStringLiteral("/systemLogin"));
        auto* login = Services::find<SystemLoginControllerImp>();
        ASSERT_NE(login, nullptr);
        login->userName()->setText(QStringLiteral("sami"));
        login->password()->setText(QStringLiteral("pw"));
        login->login();
        ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/pendingApproval"); }));
    }
    // Looked up anew at each call, because the controller is unregistered once the page is left.
    PendingApprovalController* controller() const { return Services::find<PendingApprovalController>(); }
};

TEST_F(PendingApprovalTest, AsksEveryIntervalUntilApproved) {
    // The first number is the time between checks, the second the time one check may take, both in
    // milliseconds.
    PendingApprovalController::setDefaultIntervals(120, 1000);
    reachPendingPage();
    PendingApprovalController* c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pollIntervalMs(), 120);
    EXPECT_EQ(company->count(kCheck), 0) << "the first check waits one interval";
    // Three requests show that the timer repeats and does not fire just once.
    ASSERT_TRUE(waitFor([this] { return company->count(kCheck) >= 3; }));
    const auto sent = company->last();
    EXPECT_EQ(sent.form.value("username"), QStringLiteral("sami"));
    EXPECT_EQ(sent.form.value("device_id"), prefs().getString("desktop_device_id"));
    EXPECT_EQ(route(), QStringLiteral("/pendingApproval"));

    // Later checks get this reply, so the next poll finds the device approved and leaves the page.
    company->replyJson(kCheck, {{"status", "success"}, {"device_status", "approved"}});
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last().title, QStringLiteral("Approved"));
    EXPECT_EQ(notices.last().message, QStringLiteral("Your device has been approved. You can now log in."));
    EXPECT_EQ(notices.last().durationMs, 3000);
    EXPECT_FALSE(Services::isRegistered<PendingApprovalController>());
    const int asked = company->count(kCheck);
    // 400 ms would hold three more polls at 120 ms, so an unchanged count means the timer has
    // stopped.
    waitForNothing(400);
    EXPECT_EQ(company->count(kCheck), asked) << "polling stopped";
}

TEST_F(PendingApprovalTest, EachCheckGivesUpAfterItsTimeOutAndPollingGoesOn) {
    PendingApprovalController::setDefaultIntervals(100, 150);
    // With no reply at all, only the 150 ms limit can end the check.
    company->replyNever(kCheck);
    reachPendingPage();
    PendingApprovalController* c = controller();
    auto* page = qobject_cast<PendingApprovalScreen*>(nav()->currentPage());
    ASSERT_NE(page, nullptr);
    // Waits for both sides: the controller is busy and the request has reached the server, so the
    // count of 1 below is settled.
    ASSERT_TRUE(waitFor([this, c] { return c->isChecking() && company->count(kCheck) == 1; }));
    EXPECT_FALSE(page->checkNowButton()->isEnabled()) << "Check Now waits for the running check";
    EXPECT_EQ(page->statusLine()->text(), QStringLiteral("Checking..."));
    // click() on a disabled button does nothing, so the count must stay at 1.
    page->checkNowButton()->click();
    EXPECT_EQ(company->count(kCheck), 1) << "no second request while one runs";
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(waitFor([c] { return !c->isChecking(); }));
    // The clock starts a little after the check did, so less than 150 ms may remain; 100 allows
    // for that delay and still rules out an immediate end.
    EXPECT_GE(t.elapsed(), 100);
    EXPECT_TRUE(page->checkNowButton()->isEnabled());
    EXPECT_EQ(page->statusLine()->text(), QStringLiteral("Auto-checking every 15 seconds"));
    // A second request proves that a check that timed out did not end the polling.
    ASSERT_TRUE(waitFor([this] { return company->count(kCheck) >= 2; }));
    EXPECT_EQ(route(), QStringLiteral("/pendingApproval"));
    EXPECT_TRUE(c->isPolling());
}

TEST_F(PendingApprovalTest, BlockedAndBackToLoginLeaveThePage) {
    // A minute between polls keeps the timer out of this test, so the requests counted are those
    // made by hand.
    PendingApprovalController::setDefaultIntervals(60000, 1000);
    reachPendingPage();
    // Anything but approved or blocked keeps waiting, including a broken reply.
    company->replyRaw(kCheck, "not json", 200, "text/html");
    controller()->checkStatus();
    // The request has arrived and the check is over, so the broken reply has been dealt with
    // before the route is looked at.
    ASSERT_TRUE(waitFor([this] { return company->count(kCheck) == 1 && !controller()->isChecking(); }));
    EXPECT_EQ(route(), QStringLiteral("/pendingApproval"));

    company->replyJson(kCheck, {{"status", "success"}, {"device_status", "blocked"}});
    auto* page = qobject_cast<PendingApprovalScreen*>(nav()->currentPage());
    page->checkNowButton()->click();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    EXPECT_EQ(notices.last().title, QStringLiteral("Device Blocked"));
    EXPECT_EQ(notices.last().durationMs, 4000);

    auto* login = Services::find<SystemLoginControllerImp>();
    login->userName()->setText(QStringLiteral("sami"));
    login->password()->setText(QStringLiteral("pw"));
    // The cloud still answers pending_approval, so a second sign-in leads back to the waiting
    // page.
    login->login();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/pendingApproval"); }));
    qobject_cast<PendingApprovalScreen*>(nav()->currentPage())->backButton()->click();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    EXPECT_EQ(prefs().getString("pending_username"), QStringLiteral("sami")) << "kept for the next time";
}

// ---- the administrators' table ---------------------------------------------

class DevicesTableTest : public LoginTest {
protected:
    // The id and user type are set before the page opens; the id 4 is what the requests carry as
    // admin_user_id.
    void SetUp() override {
        LoginTest::SetUp();
        useEnglish();
        prefs().setString("mode", "online");
        prefs().setString("id", "4");
        prefs().setString("userType", "admin");
        startCompanyServer();
        // The rows differ on purpose: ids as text and as a number, a missing user name, an empty
        // date and one that is no date, and an id and a status the program does not know. The id
        // "x" is read as 0, which is how the tests below reach that row.
        const QJsonArray devices{
            QJsonObject{{"id", "31"}, {"user_name", "sami"}, {"browser_name", "Desktop"}, {"os_name", "Windows"},
                        {"status", "pending"}, {"created_at", "2026-03-05 14:22:10"}},
            QJsonObject{{"id", 32}, {"user_name", "huda"}, {"status", "approved"}, {"created_at", ""}},
            QJsonObject{{"id", "33"}, {"status", "blocked"}, {"created_at", "last week"}},
            QJsonObject{{"id", "x"}, {"user_name", "odd"}, {"status", "retired"}},
        };
        company->replyJson("/auth/devices_list.php", {{"status", "success"}, {"data", devices}});
    }
    // Returns a value, so it can use EXPECT but not ASSERT, which needs a void function; the
    // predicates therefore test for null themselves. It waits for the controller's data first and
    // then for the table, which the clicks and cell reads depend on.
    DevicesManagementController* open() {
        openApp(QStringLiteral("/devicesManagement"));
        auto* c = Services::find<DevicesManagementController>();
        EXPECT_NE(c, nullptr);
        EXPECT_TRUE(waitFor([c] { return c && !c->isBusy() && !c->allDevices().isEmpty(); }));
        EXPECT_TRUE(waitFor([this, c] {
            return screen() && screen()->table()->model()->rowCount() == int(c->filteredDevices().size());
        })) << "the table shows the devices";
        return c;
    }
    DevicesManagementScreen* screen() const { return qobject_cast<DevicesManagementScreen*>(nav()->currentPage()); }
    // The actions of a device's row, by name, in the order they show.
    QStringList buttonsOf(int id) const {
        const int row = screen()->rowOf(id);
        // A device without a row gives a marker that matches no expected list, so the comparison
        // fails readably and no row -1 is read.
        if (row < 0) return {QStringLiteral("<no row>")};
        QStringList names;
        for (const TableAction& a : screen()->table()->rowAt(row)->cells[DevicesManagementScreen::Actions].actions)
            names << a.id;
        return names;
    }
    // The device must have a row in the table; there is no check for a missing one here.
    QString badgeOf(int id) const {
        return screen()->table()->cellText(screen()->rowOf(id), DevicesManagementScreen::Status);
    }
    // Clicks a row's action where the table draws it.
    void clickAction(int id, const QString& name) const {
        // The click lands on the spot where the table draws the button, so the drawing and the hit
        // test are checked together. The action's place in the row comes from buttonsOf, and a
        // name that is not there stops before the click.
        CustomDataTable* table = screen()->table();
        const QModelIndex cell = table->model()->index(screen()->rowOf(id), DevicesManagementScreen::Actions);
        const int action = int(buttonsOf(id).indexOf(name));
        ASSERT_GE(action, 0) << name.toStdString();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->actionRect(cell, action).center());
    }
};

TEST_F(DevicesTableTest, EachRowShowsTheButtonsOfItsStatus) {
    DevicesManagementController* c = open();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(company->last().form.value("admin_user_id"), QStringLiteral("4"));
    EXPECT_EQ(company->last().form.value("status"), QStringLiteral("all"));
    EXPECT_EQ(buttonsOf(31), (QStringList{"approve", "reject", "block"}));
    EXPECT_EQ(buttonsOf(32), (QStringList{"block"}));
    EXPECT_EQ(buttonsOf(33), (QStringList{"approve"}));
    // The unknown status gets no reject button, unlike a real pending device, although its badge
    // reads Pending.
    EXPECT_EQ(buttonsOf(0), (QStringList{"approve", "block"})) << "an unknown status is shown as pending";
    EXPECT_EQ(badgeOf(0), QStringLiteral("Pending"));
    EXPECT_EQ(badgeOf(32), QStringLiteral("Approved"));
    // The counters go by the status as sent, so the retired device is in none of them: 1 + 1 + 1
    // for four devices.
    EXPECT_EQ(c->count("pending"), 1);
    EXPECT_EQ(c->count("approved"), 1);
    EXPECT_EQ(c->count("blocked"), 1);

    // A filter only narrows what was fetched.
    const int fetched = company->count("/auth/devices_list.php");
    c->changeFilter("blocked");
    EXPECT_TRUE(waitFor([this] { return screen()->table()->model()->rowCount() == 1; }));
    EXPECT_EQ(c->filteredDevices().size(), 1);
    EXPECT_GE(screen()->rowOf(33), 0);
    // A device the filter leaves out has no row, and rowOf then gives -1.
    EXPECT_EQ(screen()->rowOf(31), -1);
    EXPECT_EQ(c->count("pending"), 1) << "counters stay those of all devices";
    EXPECT_EQ(company->count("/auth/devices_list.php"), fetched);
    // "all" lists every device, whatever its status.
    c->changeFilter("all");
    // All four, the retired one included, though none of the three counters holds it.
    EXPECT_EQ(c->filteredDevices().size(), 4);

    // No devices (a null list counts as empty).
    company->replyRaw("/auth/devices_list.php", R"({"status":"success","data":null})", 200, "application/json");
    screen()->findChild<BarButton*>(QStringLiteral("devicesRefresh"))->click();
    ASSERT_TRUE(waitFor([c] { return !c->isBusy() && c->allDevices().isEmpty(); }));
    // The label follows the controller a moment later, so it is waited for. isHidden() asks for
    // the label's own state, whatever its parents show.
    EXPECT_TRUE(waitFor([this] { return !screen()->findChild<QLabel*>(QStringLiteral("devicesEmpty"))->isHidden(); }));
    EXPECT_FALSE(screen()->findChild<QLabel*>(QStringLiteral("devicesEmpty"))->isHidden());
    EXPECT_TRUE(screen()->table()->isHidden());
    EXPECT_EQ(c->count("pending"), 0);

    // A refused list keeps what was shown.
    company->replyJson("/auth/devices_list.php", {{"status", "fail"}, {"message", "later"}});
    c->loadDevices();
    // Two more than before the filters: one list from the refresh button and one from this call.
    // With one fetch on opening, that is the third.
    ASSERT_TRUE(waitFor([this, fetched] { return company->count("/auth/devices_list.php") == fetched + 2; }));
    ASSERT_TRUE(waitFor([c] { return !c->isBusy(); }));
    // What was shown before was the empty list, so it has to be empty still.
    EXPECT_TRUE(c->allDevices().isEmpty());
    EXPECT_EQ(dialogs->count(), 0) << "list failures are silent";
}

TEST_F(DevicesTableTest, ActionsPostAndReloadOrShowTheServersMessage) {
    DevicesManagementController* c = open();
    company->replyJson("/auth/devices_action.php", {{"status", "success"}});
    clickAction(31, QStringLiteral("reject"));
    // The first list came with opening the page, the second is the reload after the action.
    ASSERT_TRUE(waitFor([this] { return company->count("/auth/devices_list.php") == 2; }));
    // The reload is the latest request, so the action that caused it is the one before.
    const auto action = company->requests().at(company->requests().size() - 2);
    EXPECT_EQ(action.path, QStringLiteral("/auth/devices_action.php"));
    EXPECT_EQ(action.form.value("device_id"), QStringLiteral("31"));
    EXPECT_EQ(action.form.value("admin_user_id"), QStringLiteral("4"));
    EXPECT_EQ(action.form.value("action"), QStringLiteral("reject"));
    // Only the presence of the field is checked, not its text.
    EXPECT_TRUE(action.form.contains("note"));
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last().title, QStringLiteral("Done"));
    EXPECT_EQ(notices.last().message, QStringLiteral("Action completed"));
    EXPECT_EQ(notices.last().durationMs, 2000);

    // The reload has to be finished before the next action, so that its reply cannot mix with the
    // counts and dialogs checked below.
    ASSERT_TRUE(waitFor([c] { return !c->isBusy(); }));
    ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); })) << "the reload's reply is in";
    company->replyJson("/auth/devices_action.php", {{"status", "fail"}, {"message", "Not allowed"}});
    c->blockDevice(32);
    ASSERT_TRUE(waitFor([this] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Error"));
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Not allowed"));
    // A bare 500 brings no message from the server, so the dialog shows the name of the request's
    // status instead.
    company->replyStatus("/auth/devices_action.php", 500);
    c->approveDevice(33);
    ASSERT_TRUE(waitFor([this] { return dialogs->count() == 2; }));
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("StatusRequest.serverFailure"));
    // Still the opening and the one reload: neither the refusal nor the server error fetched the
    // list again.
    EXPECT_EQ(company->count("/auth/devices_list.php"), 2) << "a refused action reloads nothing";
}

// The time is dropped after a space or a T, an empty date becomes a dash, and text that is no date
// passes through unchanged.
TEST_F(DevicesTableTest, DatesShowAsDays) {
    EXPECT_EQ(DevicesManagementController::dateCell("2026-03-05 14:22:10"), QStringLiteral("2026-03-05"));
    EXPECT_EQ(DevicesManagementController::dateCell("2026-03-05T14:22:10"), QStringLiteral("2026-03-05"));
    EXPECT_EQ(DevicesManagementController::dateCell(""), QStringLiteral("—"));
    EXPECT_EQ(DevicesManagementController::dateCell("last week"), QStringLiteral("last week"));
}

}  // namespace
