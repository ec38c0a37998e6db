/*
 * Drives the online close, reopen, lock, summary, log and year-generation calls against a fake
 * company server and checks both what was sent and what the user is shown. The first tests call
 * OnlinePeriodClosingHelper directly; the later ones go through PeriodClosingControllerImp, whose
 * questions and results come out as recorded dialogs. A test scripts a reply by path, makes the
 * call, waits for the callback, dialog or signal, and then reads the recorded form fields. Replies
 * and recorded requests stay on the server for the whole test, so scripting must come before the
 * call it is meant for.
 */
#include "data/data_source/remote/periods/online_periods_store.h"
#include "controller/period_closing/period_closing_controller.h"
#include "core/localization/my_translation.h"
#include "data/domain/period_closing/online_period_closing_helper.h"
#include "online_periods_fixture.h"

#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>

namespace {

// These are compared with the whole recorded path, so they must match the requested path exactly,
// leading slash included.
const QString kClose = QStringLiteral("/periods/close.php");
const QString kAudit = QStringLiteral("/audit_log/add.php");
const QString kSummary = QStringLiteral("/periods/get_periods_summary.php");

using OnlinePeriodHelperTest = OnlinePeriodsTest;

// A successful close is two requests: the close itself, then an audit record whose description is
// built from the net_income in the close's reply.
TEST_F(OnlinePeriodHelperTest, CloseSendsTheUserAndWritesTheAuditRecord) {
    server->replyJson(kClose, {{"status", "success"}, {"net_income", 2500.5}, {"journal_entry_id", 77}});
    // An empty optional means the callback has not run yet, which an empty map could not tell
    // apart from an answer without data.
    std::optional<QVariantMap> got;
    QObject receiver;
    OnlinePeriodClosingHelper::closePeriod(QStringLiteral("3"), 103, &receiver, [&](const QVariantMap& r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_TRUE(got->value("success").toBool());
    EXPECT_DOUBLE_EQ(got->value("netIncome").toDouble(), 2500.5);
    EXPECT_EQ(got->value("journalEntryId").toLongLong(), 77);
    const auto close = requestsTo(kClose);
    // ASSERT rather than EXPECT, because the next lines index close[0]. The exact count also
    // catches a close sent twice.
    ASSERT_EQ(close.size(), 1);
    EXPECT_EQ(close[0].form.value("period_id"), QStringLiteral("103"));
    EXPECT_EQ(close[0].form.value("user_id"), QStringLiteral("9"));
    // The branch given to closePeriod is left out of the close request and appears in the audit
    // record, checked below as "3".
    EXPECT_FALSE(close[0].form.contains("branch_id"));
    // The audit request came before the answer.
    const auto audit = requestsTo(kAudit);
    ASSERT_EQ(audit.size(), 1);
    EXPECT_EQ(audit[0].form.value("table_name"), QStringLiteral("accounting_periods"));
    EXPECT_EQ(audit[0].form.value("action"), QStringLiteral("close"));
    EXPECT_EQ(audit[0].form.value("record_id"), QStringLiteral("103"));
    EXPECT_EQ(audit[0].form.value("branch_id"), QStringLiteral("3"));
    EXPECT_EQ(audit[0].form.value("user_id"), QStringLiteral("9"));
    // The amount is written as it came, 2500.5, without padding to two decimals; the controller's
    // dialog does pad its figure.
    EXPECT_EQ(audit[0].form.value("description"), QStringLiteral("إقفال فترة محاسبية - صافي الدخل: 2500.5"));

    // As received: a text stays text.
    server->replyJson(kClose, {{"status", "success"}, {"net_income", "1800.00"}});
    // Without the reset, the wait below would end at once on the first close's answer.
    got.reset();
    OnlinePeriodClosingHelper::closePeriod(QString(), 104, &receiver, [&](const QVariantMap& r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    // last() is needed because the first close's audit request is still in the server's record.
    EXPECT_EQ(requestsTo(kAudit).last().form.value("description"), QStringLiteral("إقفال فترة محاسبية - صافي الدخل: 1800.00"));
}

// Runs each action through its refusals and failures. The server's own message wins when there is
// one, otherwise the action's default text is used; a timeout or an HTTP error must still give
// some text.
TEST_F(OnlinePeriodHelperTest, RefusalsAndFailuresPerAction) {
    struct Case {
        const char* name;
        const char* path;
        // Sets up the server's behaviour for the path under test, just before the call is made.
        std::function<void(FakeCompanyServer&, const QString&)> script;
        QString message;  // empty: any non-empty text
    };
    const std::vector<Case> cases = {
        {"close refused with message", "/periods/close.php",
         [](FakeCompanyServer& s, const QString& p) { s.replyJson(p, {{"status", "failure"}, {"message", "مقفلة"}}); },
         QStringLiteral("مقفلة")},
        {"close refused bare", "/periods/close.php",
         [](FakeCompanyServer& s, const QString& p) { s.replyJson(p, {{"status", "failure"}}); }, QStringLiteral("فشل إقفال الفترة")},
        {"reopen refused bare", "/periods/reopen.php",
         [](FakeCompanyServer& s, const QString& p) { s.replyJson(p, {{"status", "error"}}); }, QStringLiteral("فشل إعادة فتح الفترة")},
        {"reopen refused with message", "/periods/reopen.php",
         [](FakeCompanyServer& s, const QString& p) { s.replyJson(p, {{"status", "error"}, {"message", "لا"}}); }, QStringLiteral("لا")},
        {"lock refused bare", "/periods/lock.php",
         [](FakeCompanyServer& s, const QString& p) { s.replyJson(p, {{"status", "failure"}}); }, QStringLiteral("فشل القفل النهائي")},
        {"lock HTTP 500", "/periods/lock.php", [](FakeCompanyServer& s, const QString& p) { s.replyStatus(p, 500); }, QString()},
        {"close no reply", "/periods/close.php",
         [](FakeCompanyServer& s, const QString& p) {
             // Shortens the wait so that the unanswered close fails after 300 ms. Crud::get() is
             // shared, so the value outlives this case until the loop sets it back.
             Crud::get()->setTimeoutMs(300);
             s.replyNever(p);
         },
         QString()},
    };
    QObject receiver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString::fromLatin1(c.path);
        c.script(*server, path);
        // Declared inside the loop so that a case cannot pass on the answer of the one before it.
        std::optional<QVariantMap> got;
        const auto done = [&](const QVariantMap& r) { got = r; };
        // The path picks the call. "/periods/reopen.php" does not contain "close", so the order of
        // the tests is harmless, and the lock path falls through to the last branch.
        if (path.contains("close")) OnlinePeriodClosingHelper::closePeriod(QStringLiteral("3"), 5, &receiver, done);
        else if (path.contains("reopen")) OnlinePeriodClosingHelper::reopenPeriod(QStringLiteral("3"), 5, QStringLiteral("r"), &receiver, done);
        else OnlinePeriodClosingHelper::lockPeriod(QStringLiteral("3"), 5, &receiver, done);
        ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
        EXPECT_FALSE(got->value("success").toBool());
        if (c.message.isEmpty()) EXPECT_FALSE(got->value("message").toString().isEmpty());
        else EXPECT_EQ(got->value("message").toString(), c.message);
        // Restores a normal timeout after each case, so the 300 ms of the unanswered close does
        // not reach later requests.
        Crud::get()->setTimeoutMs(3000);
    }
    // Counted once over the whole loop: none of the refused or failed actions may leave an audit
    // record.
    EXPECT_EQ(server->count(kAudit), 0);
}

TEST_F(OnlinePeriodHelperTest, SummariesMatchIdsAsNumbersOrText) {
    // The first id is sent as text and the second as a number, so the lookup by qint64 has to
    // match both forms.
    server->replyJson(kSummary, {{"status", "success"},
                                 {"periods", QJsonArray{QJsonObject{{"id", "103"}, {"total_revenue", 10}},
                                                        QJsonObject{{"id", 104}, {"total_revenue", 20}}}},
                                 {"year_totals", QJsonObject{{"total_revenue", 30}}}});
    QObject receiver;
    // Expected revenue per id: 103 finds the text id and gives 10, 104 finds the number and gives
    // 20. 105 is not in the reply; its -1 is a marker for "expect an empty map".
    for (const auto& [id, revenue] : std::vector<std::pair<qint64, double>>{{103, 10}, {104, 20}, {105, -1}}) {
        std::optional<QVariantMap> got;
        OnlinePeriodClosingHelper::getPeriodSummary(QString(), 2026, id, &receiver, [&](const QVariantMap& m) { got = m; });
        ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
        if (revenue < 0) EXPECT_TRUE(got->isEmpty());
        else EXPECT_DOUBLE_EQ(got->value("total_revenue").toDouble(), revenue) << id;
    }
    // first() is the lookup of 103, made with an empty branch; the branch is passed on as empty
    // and not replaced by the user's branch 3.
    EXPECT_EQ(requestsTo(kSummary).first().form.value("branch_id"), QString());
    EXPECT_EQ(requestsTo(kSummary).first().form.value("fiscal_year"), QStringLiteral("2026"));

    std::optional<QVariantMap> year;
    OnlinePeriodClosingHelper::getFiscalYearSummary(QStringLiteral("4"), 2026, &receiver, [&](const QVariantMap& m) { year = m; });
    ASSERT_TRUE(waitFor([&] { return year.has_value(); }));
    // The year summary keeps the periods list whole, where getPeriodSummary picks out a single
    // entry of the same reply.
    EXPECT_EQ(year->value("periods").toList().size(), 2);
    // A refused summary still runs the callback, with an empty map, so a caller must treat empty
    // as "no data" and not wait for an error.
    server->replyJson(kSummary, {{"status", "failure"}});
    year.reset();
    OnlinePeriodClosingHelper::getFiscalYearSummary(QStringLiteral("4"), 2026, &receiver, [&](const QVariantMap& m) { year = m; });
    ASSERT_TRUE(waitFor([&] { return year.has_value(); }));
    EXPECT_TRUE(year->isEmpty());

    // The log's rows come under "data", unlike the summary, which uses "periods" and
    // "year_totals".
    server->replyJson("/periods/closing_log.php", {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"action", "lock"}}}}});
    std::optional<QList<QVariantMap>> log;
    OnlinePeriodClosingHelper::getClosingLog(103, &receiver, [&](const QList<QVariantMap>& l) { log = l; });
    ASSERT_TRUE(waitFor([&] { return log.has_value(); }));
    ASSERT_EQ(log->size(), 1);
    EXPECT_EQ(requestsTo("/periods/closing_log.php").first().form.value("period_id"), QStringLiteral("103"));
}

// Runs the real controller on the online store, with the dialogs recorded by the base fixture.
// Tests call start() first and may then change the replies for the calls that follow.
class OnlinePeriodControllerTest : public OnlinePeriodsTest {
protected:
    void TearDown() override {
        // The controller must go before the base TearDown destroys the server and resets the
        // links. As a member it would otherwise live until the fixture's destructor, after both.
        c.reset();
        OnlinePeriodsTest::TearDown();
    }
    // Creates the controller and waits for its first load. "none" is excluded as well as
    // "loading", since the status may still be unset when the wait begins.
    void start() {
        c = std::make_unique<PeriodClosingControllerImp>(std::make_unique<OnlinePeriodsStore>());
        c->onInit();
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading && c->statusRequest() != StatusRequest::none; }));
    }
    // Waits for a reload after start(). It relies on the preceding call having already set
    // "loading"; otherwise the status of the earlier load would end the wait at once.
    void waitLoaded() {
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading; }));
    }
    QString lastMessage() const { return dialogs->lastRequest().message; }
    std::unique_ptr<PeriodClosingControllerImp> c;
};

TEST_F(OnlinePeriodControllerTest, LoadsTheBranchYearAndReadsRecordsStrictly) {
    start();
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    ASSERT_EQ(c->periods().size(), 12);
    // The scripted reply is chosen by path and holds the same twelve rows for whatever year or
    // branch is asked, so the form fields are what prove the right question was sent.
    const auto view = requestsTo("/periods/view.php").last();
    EXPECT_EQ(view.form.value("branch_id"), QStringLiteral("3"));
    EXPECT_EQ(view.form.value("user_type"), QStringLiteral("admin"));
    EXPECT_EQ(view.form.value("fiscal_year"), QString::number(c->selectedYear()));
    EXPECT_EQ(c->periods().first().branch_id.value_or(QString()), QStringLiteral("3"));

    struct Case {
        const char* name;
        QJsonObject reply;
        StatusRequest status;
        int rows;
    };
    // A full year in which January alone has its id as the text "101" instead of the number 101.
    QJsonArray textId = year2026();
    textId[0] = onlinePeriod(1, "open", QStringLiteral("101"));
    // An empty list is a success with no rows, while a refusal gives "empty". One text id among
    // twelve rows fails the whole load and leaves 0 rows, so no partial year is shown. The last
    // case proves that a good reply recovers from that failure.
    const std::vector<Case> cases = {
        {"empty data", {{"status", "success"}, {"data", QJsonArray{}}}, StatusRequest::success, 0},
        {"refused", {{"status", "failure"}, {"message", "x"}}, StatusRequest::empty, 0},
        {"id as text", {{"status", "success"}, {"data", textId}}, StatusRequest::failure, 0},
        {"the year again", {{"status", "success"}, {"data", year2026()}}, StatusRequest::success, 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        server->replyJson("/periods/view.php", k.reply);
        // Choosing a branch starts a reload, which makes the controller read the reply scripted
        // just above.
        c->filterByBranch(QStringLiteral("4"));
        waitLoaded();
        EXPECT_EQ(c->statusRequest(), k.status);
        EXPECT_EQ(c->periods().size(), k.rows);
        EXPECT_EQ(requestsTo("/periods/view.php").last().form.value("branch_id"), QStringLiteral("4"));
    }
    // The language changes after the periods were loaded, so the status name has to be looked up
    // at the time of the call.
    MyTranslation::setCurrentLanguage(QStringLiteral("en"));
    EXPECT_EQ(c->getStatusName(QStringLiteral("locked")), QStringLiteral("Finally Locked"));
}

// Generation first asks the server for the year's periods. If there are some it stops with a
// message; if there are none, or the check fails, it asks the user and sends the request after a
// yes.
TEST_F(OnlinePeriodControllerTest, GenerateChecksThenAlwaysAsks) {
    start();
    // The scripted reply already holds twelve periods, so this year stops at the check.
    c->generateFiscalYear(2026);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("السنة 2026 تحتوي بالفعل على 12 فترة مالية"));
    EXPECT_EQ(server->count("/periods/generate_year.php"), 0);

    MyTranslation::setCurrentLanguage(QStringLiteral("en"));
    // With no periods for the year, the check passes and the question is reached.
    server->replyJson("/periods/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
    server->replyJson("/periods/generate_year.php", {{"status", "success"}});
    dialogs->clear();
    c->generateFiscalYear(2027);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(requestsTo("/periods/view.php").last().form.value("fiscal_year"), QStringLiteral("2027"));
    // The check is a narrower request than the page's own load, which does send user_type.
    EXPECT_FALSE(requestsTo("/periods/view.php").last().form.contains("user_type"));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Generate Fiscal Year Periods"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Do you want to generate 12 monthly periods for year 2027?"));
    ASSERT_TRUE(dialogs->answer(true));
    // count() includes the question already answered, so 2 means the question plus the result.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("Fiscal year periods generated successfully"));
    const auto gen = requestsTo("/periods/generate_year.php");
    ASSERT_EQ(gen.size(), 1);
    EXPECT_EQ(gen[0].form.value("branch_id"), QStringLiteral("3"));
    EXPECT_EQ(gen[0].form.value("fiscal_year"), QStringLiteral("2027"));
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);

    // A failed check still asks; a refusal without a message gets the default.
    server->replyStatus("/periods/view.php", 500);
    // The refusal carries no message, so the text expected below is the controller's own default.
    server->replyJson("/periods/generate_year.php", {{"status", "failure"}});
    dialogs->clear();
    c->generateFiscalYear(2028);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("Failed to generate periods"));
}

TEST_F(OnlinePeriodControllerTest, CloseShowsTheNetIncomeAsReceived) {
    start();
    // Pairs a reply with the line shown: net_income 2500 becomes "2500.00", and a reply without
    // net_income becomes "0.00".
    for (const auto& [reply, shown] : std::vector<std::pair<QJsonObject, QString>>{
             {{{"status", "success"}, {"net_income", 2500}}, QStringLiteral("صافي الدخل: 2500.00")},
             {{{"status", "success"}}, QStringLiteral("صافي الدخل: 0.00")}}) {
        server->replyJson(kClose, reply);
        dialogs->clear();
        // 104 is April, the first month that year2026() serves as open. The question is raised
        // within this call, so its text is read below without a wait.
        c->closePeriod(104);
        EXPECT_EQ(lastMessage(), QStringLiteral("هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n"
                                                "• ترحيل صافي الدخل للأرباح المحتجزة"));
        ASSERT_TRUE(dialogs->answer(true));
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
        EXPECT_EQ(lastMessage(), shown);
        EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    }
    EXPECT_EQ(requestsTo(kClose).last().form.value("user_id"), QStringLiteral("9"));
    // The last close had no net_income. The dialog showed 0.00, but the audit text ends after the
    // colon, because it records what was received and not a substituted zero.
    EXPECT_EQ(requestsTo(kAudit).last().form.value("description"), QStringLiteral("إقفال فترة محاسبية - صافي الدخل: "));
}

// Reopening takes two steps: reopenPeriod() emits a signal asking for a reason, and
// submitReopenReason() sends the request. A lock goes through a yes or no question instead.
TEST_F(OnlinePeriodControllerTest, ReopenLockAndTheDialogsAnswers) {
    start();
    server->replyJson("/periods/reopen.php", {{"status", "success"}});
    // The spy stands in for the page that would show the reason dialog.
    QSignalSpy reasons(c.get(), &PeriodClosingController::reopenReasonRequested);
    // 103 is March, the one month that year2026() serves as closed.
    c->reopenPeriod(103);
    ASSERT_EQ(reasons.count(), 1);
    // A reason of blanks counts as missing: the call returns false and raises a warning, so the
    // page can keep its dialog open.
    EXPECT_FALSE(c->submitReopenReason(103, QStringLiteral("  ")));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("تنبيه"));
    dialogs->clear();
    EXPECT_TRUE(c->submitReopenReason(103, QStringLiteral(" سهو ")));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("تم إعادة فتح الفترة بنجاح"));
    // " سهو " was submitted; the blanks around it are trimmed before both the request and the
    // audit text.
    EXPECT_EQ(requestsTo("/periods/reopen.php").last().form.value("reason"), QStringLiteral("سهو"));
    EXPECT_EQ(requestsTo(kAudit).last().form.value("description"), QStringLiteral("إعادة فتح فترة محاسبية - السبب: سهو"));

    server->replyJson("/periods/lock.php", {{"status", "success"}});
    dialogs->clear();
    // Switched before the lock so that the question and the result come in English.
    MyTranslation::setCurrentLanguage(QStringLiteral("en"));
    c->lockPeriod(103);
    EXPECT_EQ(lastMessage(), QStringLiteral("Final lock of this period cannot be undone!\n\nAre you sure?"));
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("Period finally locked"));
    // The audit text stays Arabic although the screen is English, so stored records do not depend
    // on the user's language.
    EXPECT_EQ(requestsTo(kAudit).last().form.value("description"), QStringLiteral("قفل نهائي للفترة المحاسبية"));

    // The dialogs' data.
    QSignalSpy summaries(c.get(), &PeriodClosingController::periodSummaryReady);
    QSignalSpy years(c.get(), &PeriodClosingController::fiscalYearSummaryReady);
    // Period 103 is complete, 104 has nothing but its revenue, and the year totals lack
    // net_income. The gaps test what each view fills in by itself.
    server->replyJson(kSummary, {{"status", "success"},
                                 {"periods", QJsonArray{QJsonObject{{"id", 103}, {"period_name", "مارس 2026"}, {"total_revenue", 100},
                                                                    {"total_expenses", 1334.5}, {"net_income", -1234.5},
                                                                    {"entries_count", 4}, {"status", "closed"}},
                                                        QJsonObject{{"id", 104}, {"total_revenue", 1234.56}}}},
                                 {"year_totals", QJsonObject{{"total_revenue", 1334.56}, {"total_expenses", 1334.5}}}});
    c->showPeriodSummary(103);
    ASSERT_TRUE(waitFor([&] { return summaries.count() == 1; }));
    const auto s = summaries.first().first().value<PeriodSummaryView>();
    // The label is translated but the period's name is shown as it came.
    EXPECT_EQ(s.title, QStringLiteral("Summary: مارس 2026"));
    // The summary reply has no dates, so this one comes from the March row loaded by start().
    EXPECT_EQ(s.from, QStringLiteral("2026-03-01"));
    EXPECT_EQ(s.entries, 4);
    EXPECT_DOUBLE_EQ(s.netIncome, -1234.5);
    c->showFiscalYearSummary();
    ASSERT_TRUE(waitFor([&] { return years.count() == 1; }));
    const auto y = years.first().first().value<FiscalYearSummaryView>();
    EXPECT_EQ(y.title, QStringLiteral("Fiscal Year ") + QString::number(c->selectedYear()) + QStringLiteral(" Summary"));
    ASSERT_EQ(y.rows.size(), 2);
    EXPECT_DOUBLE_EQ(y.rows[1].net, 1234.56);  // no net_income: revenue - expenses
    // Unlike a row, the total is not worked out again: 1334.56 less 1334.5 would have given 0.06.
    EXPECT_DOUBLE_EQ(y.net, 0);                // year totals as sent, net missing
    // A row without a status gets an empty name, not a default one.
    EXPECT_EQ(y.rows[1].statusName, QString());

    // A good reply with an empty list and a failed request give different texts: "No periods" here
    // and "No data" after the 500 below.
    server->replyJson(kSummary, {{"status", "success"}, {"periods", QJsonArray{}}});
    dialogs->clear();
    c->showFiscalYearSummary();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("No periods for year ") + QString::number(c->selectedYear()));
    server->replyStatus(kSummary, 500);
    dialogs->clear();
    c->showFiscalYearSummary();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("No data for year ") + QString::number(c->selectedYear()));
    dialogs->clear();
    // The same failed summary has its own text when a single period was asked for.
    c->showPeriodSummary(103);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("Period data not found"));
}

}  // namespace

namespace {

// A period's close is not on the send-once road: the server closes a period
// once (one closing entry) and refuses to close it again, so a reply lost
// after the server closed it, and the user's second close, cannot close it
// twice. The second close shows the server's refusal.
class ProvesOrAsksRefusals : public OnlinePeriodControllerTest {};

TEST_F(ProvesOrAsksRefusals, APeriodClosedOnceIsRefusedWhenItsLostCloseIsSentAgain) {
    // The server's memory of closed periods, kept between the two presses.
    QSet<QString> closed;
    int closings = 0;
    // Returning nullopt leaves a request to the scripted replies, which start() needs for its own
    // loads; closes alone are decided here.
    server->setResolver([&](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path != kClose) return std::nullopt;
        FakeCompanyServer::Reply reply;
        const QString id = r.form.value("period_id");
        // Checked before the insert, so the first close of an id counts and a repeat is refused
        // without counting.
        if (closed.contains(id)) {
            reply.body = QJsonDocument(QJsonObject{{"status", "error"}, {"message", "الفترة مقفلة بالفعل"}}).toJson();
            return reply;
        }
        closed.insert(id);
        ++closings;
        reply.drop = true;  // closed, and the connection closed unanswered
        return reply;
    });
    start();
    // Each press yields two dialogs, the question and its outcome. The first outcome is the lost
    // reply and the second is the refusal checked below.
    for (int press = 0; press < 2; ++press) {
        dialogs->clear();
        c->closePeriod(104);
        ASSERT_TRUE(dialogs->answer(true));
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    }
    EXPECT_EQ(lastMessage(), QStringLiteral("الفترة مقفلة بالفعل"));
    // Two presses reached the user, but the server closed the period once.
    EXPECT_EQ(closings, 1) << "the period's closing entry was made twice";
    // The resolver holds references to closed and closings, which end with this function, while
    // the server lives on until TearDown.
    server->setResolver({});
}

}  // namespace
