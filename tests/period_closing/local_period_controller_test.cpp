/*
 * Drives the period closing controller over the local store and checks the dialogs, signals and
 * stored rows that follow from each action. Generating, closing, reopening and locking are refused
 * at once for user types without the right. Closing and locking then wait for a confirmation,
 * while reopening emits a signal and waits for submitReopenReason. The dialog presenter records
 * what is shown, and a test answers it by hand or sets an automatic answer beforehand. The current
 * language is shared state, so tests that change it affect the texts of later steps.
 */
#include "data/data_source/local/periods/local_periods_store.h"
#include "controller/period_closing/period_closing_controller.h"
#include "core/localization/my_translation.h"
#include "data/domain/period_closing/local_period_closing_helper.h"
#include "periods_fixture.h"

#include <QSignalSpy>

namespace {

class LocalPeriodControllerTest : public PeriodsTest {
protected:
    void SetUp() override {
        PeriodsTest::SetUp();
        // Built after the base set-up, so that the database, preferences and dialogs are in place
        // when the controller first needs them.
        c = std::make_unique<PeriodClosingControllerImp>(std::make_unique<LocalPeriodsStore>());
    }
    void TearDown() override {
        // Destroyed before the base tear-down, so the controller and its store don't outlive what
        // they work on.
        c.reset();
        PeriodsTest::TearDown();
    }
    QString lastTitle() const { return dialogs->lastRequest().title; }
    QString lastMessage() const { return dialogs->lastRequest().message; }
    std::unique_ptr<PeriodClosingControllerImp> c;
};

// Generates a year twice in each language: the first run fills it, the second only warns.
TEST_F(LocalPeriodControllerTest, GenerateWarnsOnAnExistingYearWithoutAsking) {
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        MyTranslation::setCurrentLanguage(QString::fromLatin1(lang));
        dialogs->clear();
        // Each language gets a year of its own, because the first pass has already filled 2027.
        const int year = QString::fromLatin1(lang) == QLatin1String("ar") ? 2027 : 2028;
        c->changeYear(year);
        // A year without periods is reported as empty, not as a failure.
        EXPECT_EQ(c->statusRequest(), StatusRequest::empty);
        c->generateFiscalYear(year);
        // No question first: the outcome is the only dialog.
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
        EXPECT_EQ(lastMessage(), year == 2027 ? QStringLiteral("تم توليد فترات السنة المالية 2027 بنجاح")
                                              : QStringLiteral("Fiscal year 2028 periods generated successfully"));
        ASSERT_EQ(c->periods().size(), 12);
        EXPECT_EQ(c->statusRequest(), StatusRequest::success);
        // Period names are stored in Arabic and aren't translated, so the English pass expects the
        // same month name.
        EXPECT_EQ(c->periods().last().periodName.value_or(QString()), QStringLiteral("ديسمبر ") + QString::number(year));

        c->generateFiscalYear(year);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
        EXPECT_EQ(lastMessage(), year == 2027 ? QStringLiteral("السنة 2027 تحتوي بالفعل على 12 فترة")
                                              : QStringLiteral("Year 2028 already has 12 period(s)"));
        // The second run added nothing; otherwise there would be 24 rows.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM accounting_periods WHERE fiscal_year = ?"), {year}), 12);
    }
}

// Renaming the table makes the very first read fail. The controller must show that error and not
// take the failed read for an empty year it may fill.
TEST_F(LocalPeriodControllerTest, GenerateShowsAFailedFirstRead) {
    run(QStringLiteral("ALTER TABLE accounting_periods RENAME TO accounting_periods_gone"));
    c->generateFiscalYear(2027);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(lastTitle(), QStringLiteral("خطأ"));
    // The database's own message is passed on and names the table it couldn't find.
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("accounting_periods"))) << lastMessage().toStdString();
}

TEST_F(LocalPeriodControllerTest, OnlyAdministratorsAndAccountantsChangePeriods) {
    post("2026-03-02", {{"1111", 50, 0}, {"4100", 0, 50}});
    c->changeYear(2026);
    const qint64 march = periodId(2026, 3);
    QSignalSpy reasons(c.get(), &PeriodClosingController::reopenReasonRequested);
    // The empty string covers a user type that is stored but blank.
    for (const char* type : {"cashier", "warehouse", ""}) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        dialogs->clear();
        c->generateFiscalYear(2029);
        c->closePeriod(march);
        c->reopenPeriod(march);
        c->lockPeriod(march);
        // One dialog per action, so none of the four is dropped silently or goes on to its own
        // question.
        ASSERT_EQ(dialogs->count(), 4) << type;
        for (const auto& s : dialogs->shown()) EXPECT_EQ(s.request.kind, DialogPresenter::Kind::PermissionDenied);
    }
    // The right is checked before the reason is asked for, so the signal never fires for these
    // users.
    EXPECT_EQ(reasons.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM accounting_periods WHERE fiscal_year = 2029")), 0);
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    dialogs->clear();
    c->closePeriod(march);
    // The same call now gets as far as the question. It isn't answered, so March stays open.
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("confirmPeriodClose"));
}

TEST_F(LocalPeriodControllerTest, CloseConfirmsWhatItDoesAndReportsTheFigures) {
    post("2026-03-01", {{"1111", 10000, 0}, {"4100", 0, 10000}});
    post("2026-03-31", {{"5300", 7500, 0}, {"1111", 0, 7500}});
    c->changeYear(2026);
    const qint64 march = periodId(2026, 3);
    c->closePeriod(march);
    // Copied before the answer, because the answer brings up another dialog that becomes the last
    // request.
    const DialogPresenter::Request q = dialogs->lastRequest();
    EXPECT_EQ(q.title, QStringLiteral("تأكيد الإقفال"));
    EXPECT_EQ(q.message, QStringLiteral("هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n"
                                        "• ترحيل صافي الدخل للأرباح المحتجزة\n"
                                        "• رفض كل مستند أو قيد أو تعديل أو حذف بتاريخ داخل الفترة حتى يُعاد فتحها"));
    EXPECT_EQ(q.confirmText, QStringLiteral("إقفال"));
    EXPECT_EQ(q.cancelText, QStringLiteral("إلغاء"));
    // The close runs only now; until the answer the question alone has been shown.
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(lastTitle(), QStringLiteral("تم الإقفال بنجاح"));
    EXPECT_EQ(lastMessage(), QStringLiteral("إيرادات: 10000.00\nمصروفات: 7500.00\nصافي الدخل: 2500.00"));
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    // The list starts at 0, so index 2 is March. It was refreshed by the close itself, with no new
    // call to changeYear.
    EXPECT_EQ(c->periods().at(2).statusText(), QStringLiteral("closed"));

    // Closed meanwhile: the engine's refusal, and the list as it was.
    run(QStringLiteral("UPDATE accounting_periods SET status = 'open' WHERE id = ?"), {march});
    dialogs->clear();
    c->closePeriod(march);
    // The status changes between the question and the answer. The question was asked about an open
    // period, so the refusal shows that the status is checked again when the close runs.
    run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE id = ?"), {march});
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(lastMessage(), QStringLiteral("الفترة مقفلة بالفعل"));
    EXPECT_EQ(c->periods().at(2).statusText(), QStringLiteral("closed"));
    // A refused close leaves the page showing its list and doesn't put it into an error state.
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);

    MyTranslation::setCurrentLanguage(QStringLiteral("en"));
    dialogs->clear();
    // April has no entries. The question is asked all the same, and the refusal comes only after
    // the confirmation.
    c->closePeriod(periodId(2026, 4));
    EXPECT_EQ(lastMessage(), QStringLiteral("Close this period?\n\nThis will:\n• Close revenue and expense accounts\n"
                                            "• Post net income to retained earnings\n"
                                            "• Refuse every document, entry, edit or delete dated inside the period until "
                                            "it is reopened"));
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(lastTitle(), QStringLiteral("Error"));
    // The title follows the chosen language, while the message comes from the helper and stays in
    // Arabic.
    EXPECT_EQ(lastMessage(), QStringLiteral("لا توجد حركات في هذه الفترة للإقفال"));
}

TEST_F(LocalPeriodControllerTest, ReopenNeedsAReasonAndLockIsFinal) {
    post("2026-03-01", {{"1111", 100, 0}, {"4100", 0, 100}});
    c->changeYear(2026);
    const qint64 march = periodId(2026, 3);
    // Confirms the close without a separate answer. Setting nullopt afterwards makes later
    // questions wait again.
    dialogs->setAutoAnswer(true);
    c->closePeriod(march);
    dialogs->setAutoAnswer(std::nullopt);
    dialogs->clear();

    QSignalSpy reasons(c.get(), &PeriodClosingController::reopenReasonRequested);
    c->reopenPeriod(march);
    ASSERT_EQ(reasons.count(), 1);
    EXPECT_EQ(reasons.first().first().toLongLong(), march);
    // The reason is trimmed before it is checked, so spaces and a line break count as empty. The
    // call returns false and the period stays closed.
    EXPECT_FALSE(c->submitReopenReason(march, QStringLiteral("   \n ")));
    EXPECT_EQ(lastTitle(), QStringLiteral("تنبيه"));
    EXPECT_EQ(lastMessage(), QStringLiteral("يرجى إدخال سبب إعادة الفتح"));
    EXPECT_EQ(periodRow(march).value("status").toString(), QStringLiteral("closed"));
    EXPECT_TRUE(c->submitReopenReason(march, QStringLiteral("  قيد ناقص  ")));
    EXPECT_EQ(lastMessage(), QStringLiteral("تم إعادة فتح الفترة بنجاح"));
    // The reason is logged without the spaces around it.
    EXPECT_EQ(LocalPeriodClosingHelper::getClosingLog(march).value(0).value("reason").toString(), QStringLiteral("قيد ناقص"));

    dialogs->clear();
    dialogs->setAutoAnswer(true);
    // The reopen gave the movement back, so the same period can be closed a second time.
    c->closePeriod(march);
    dialogs->setAutoAnswer(std::nullopt);
    EXPECT_EQ(lastTitle(), QStringLiteral("تم الإقفال بنجاح"));
    dialogs->clear();
    c->lockPeriod(march);
    const DialogPresenter::Request q = dialogs->lastRequest();
    EXPECT_EQ(q.title, QStringLiteral("تحذير"));
    EXPECT_EQ(q.message, QStringLiteral("القفل النهائي للفترة لا يمكن التراجع عنه!\n\nهل أنت متأكد؟"));
    EXPECT_EQ(q.confirmText, QStringLiteral("قفل نهائي"));
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(lastMessage(), QStringLiteral("تم القفل النهائي للفترة"));
    EXPECT_EQ(c->periods().at(2).statusText(), QStringLiteral("locked"));
    c->reopenPeriod(march);
    // True means that the reason was accepted, not that the period was reopened: the locked period
    // is still refused, and the refusal arrives as a dialog.
    EXPECT_TRUE(c->submitReopenReason(march, QStringLiteral("x")));
    EXPECT_EQ(lastMessage(), QStringLiteral("الفترة مقفلة نهائياً ولا يمكن إعادة فتحها"));
}

// Checks the status names in both languages, then the data handed to the summary, year and log
// views.
TEST_F(LocalPeriodControllerTest, StatusNamesAndDialogData) {
    struct Case {
        const char* lang;
        const char* status;
        const char* name;
    };
    // An unknown or empty status gives an empty name, not the raw status text.
    const Case cases[] = {{"ar", "open", "مفتوحة"},  {"ar", "closed", "مقفلة"}, {"ar", "locked", "مقفلة نهائياً"},
                          {"en", "open", "Open"},     {"en", "closed", "Closed"}, {"en", "locked", "Locked"},
                          {"en", "pending", ""},      {"ar", "", ""}};
    for (const Case& k : cases) {
        MyTranslation::setCurrentLanguage(QString::fromLatin1(k.lang));
        EXPECT_EQ(c->getStatusName(QString::fromUtf8(k.status)), QString::fromUtf8(k.name)) << k.lang << k.status;
    }
    // The titles and names checked below are in Arabic, and the last case isn't relied on to leave
    // the language that way.
    MyTranslation::setCurrentLanguage(QStringLiteral("ar"));

    post("2026-03-01", {{"1111", 1234.56, 0}, {"4100", 0, 1234.56}});
    post("2026-03-02", {{"5300", 2469.06, 0}, {"1111", 0, 2469.06}});
    c->changeYear(2026);
    // The spies must be connected before the calls, since they record only the signals sent
    // afterwards.
    QSignalSpy summaries(c.get(), &PeriodClosingController::periodSummaryReady);
    QSignalSpy years(c.get(), &PeriodClosingController::fiscalYearSummaryReady);
    QSignalSpy logs(c.get(), &PeriodClosingController::closingLogReady);
    c->showPeriodSummary(periodId(2026, 3));
    ASSERT_EQ(summaries.count(), 1);
    const auto s = summaries.first().first().value<PeriodSummaryView>();
    EXPECT_EQ(s.title, QStringLiteral("ملخص الفترة: مارس 2026"));
    EXPECT_EQ(s.from, QStringLiteral("2026-03-01"));
    EXPECT_EQ(s.entries, 2);
    ASSERT_EQ(s.revenues.size(), 1);
    EXPECT_EQ(s.revenues[0].name, QStringLiteral("إيرادات المبيعات"));
    // 1234.56 - 2469.06 = -1234.5, so a loss reaches the view with its sign.
    EXPECT_NEAR(s.netIncome, -1234.5, 1e-9);

    c->showPeriodSummary(99999);
    // An unknown period gives a message and no summary signal.
    EXPECT_EQ(lastMessage(), QStringLiteral("لم يتم العثور على بيانات الفترة"));

    c->showFiscalYearSummary();
    ASSERT_EQ(years.count(), 1);
    const auto y = years.first().first().value<FiscalYearSummaryView>();
    EXPECT_EQ(y.title, QStringLiteral("ملخص السنة المالية 2026"));
    ASSERT_EQ(y.rows.size(), 12);
    EXPECT_NEAR(y.rows[2].revenue, 1234.56, 1e-9);
    EXPECT_EQ(y.rows[2].statusName, QStringLiteral("مفتوحة"));
    // The year's total is the sum of its rows, and only March has any movement.
    EXPECT_NEAR(y.revenue, 1234.56, 1e-9);
    c->changeYear(2031);
    c->showFiscalYearSummary();
    EXPECT_EQ(lastMessage(), QStringLiteral("لا توجد فترات للسنة 2031"));

    // The log row is written directly, so the details can be tested without closing the period.
    run(QStringLiteral("INSERT INTO period_closing_log (period_id, action, performed_by, action_date, reason) "
                       "VALUES (?, 'close', 7, '2026-04-01', 'r')"),
        {periodId(2026, 3)});
    c->showClosingDetails(periodId(2026, 3));
    c->showClosingDetails(periodId(2026, 4));
    // A period without log rows still sends its signal, with an empty list, so the view opens in
    // both cases.
    ASSERT_EQ(logs.count(), 2);
    const auto l = logs.at(0).first().value<ClosingLogView>();
    ASSERT_EQ(l.rows.size(), 1);
    EXPECT_EQ(l.rows[0].title, QStringLiteral("إقفال"));
    EXPECT_EQ(l.rows[0].color, QColor(0xC9A84C));
    EXPECT_TRUE(logs.at(1).first().value<ClosingLogView>().rows.isEmpty());
}

}  // namespace
