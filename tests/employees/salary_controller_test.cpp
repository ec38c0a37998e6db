/*
 * Drives SalaryControllerImp against the real local store and checks what the user would see: the
 * list and its figures, the dialogs, the emails and the printed report. A test usually writes its
 * rows first, then creates the controller and calls onInit(), because that is when the list,
 * accounts and deduction types are loaded. Dialogs, mail and prints are caught by recorders, which
 * are cleared or counted before the step under test. Mailing and printing finish later, so those
 * tests wait on a signal or a flag before they check anything.
 */
#include "core/functions/app_clock.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "controller/employees/salary_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "data/services/email/local_email_service.h"
#include "core/services/secret_store.h"
#include "documents/salaries_print/salaries_report.h"
#include "data/domain/salary_emails/salary_emails.h"
#include "salaries_fixture.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/smtp_test_server.h"
#include "support/test_certificates.h"

#include <QDate>

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

class SalaryControllerTest : public SalariesTest {
protected:
    // Turns each visible row into code@month/year, for example "B@3/2025", so one comparison
    // covers both which rows are shown and their order. Missing values become empty text.
    static QStringList shown(const SalaryControllerImp& c) {
        QStringList out;
        for (const EmployeeSalaryModel& s : c.filteredSalaries)
            out.append(s.employeeCode.value_or(QString()) + QLatin1Char('@') + s.salaryMonth.value_or(QString()) +
                       QLatin1Char('/') + s.salaryYear.value_or(QString()));
        return out;
    }
};

TEST_F(SalaryControllerTest, ListOrderLeavesOutDeletedAndMissingEmployeesAndTracesItsStartUp) {
    // The Arabic names run against the codes: B is called أ and A is called ب. B coming before A
    // in March therefore cannot be the result of sorting by code.
    const qint64 a = employee("A", QStringLiteral("ب"), 1000.0);
    const qint64 b = employee("B", QStringLiteral("أ"), 1000.0, QStringLiteral("inactive"));
    const qint64 gone = employee("D", QStringLiteral("د"), 1000.0, QStringLiteral("deleted"));
    salary(a, 2, 2025, 1000, 0, 0, 1000, 0);
    // An inactive employee's salary stays in the list, and the unknown status "x" is counted and
    // labelled as pending.
    salary(b, 3, 2025, 1000, 0, 0, 1499.5, 0, QStringLiteral("x"));
    salary(a, 3, 2025, 1000, 0, 0, 1000, 1000, QStringLiteral("paid"));
    salary(gone, 3, 2025, 1000, 0, 0, 1000, 0);
    // Employee 777 does not exist, so the row can only be inserted with foreign keys off. They are
    // turned on again before the controller runs.
    run("PRAGMA foreign_keys = OFF");
    salary(777, 3, 2025, 1000, 0, 0, 1000, 0);
    run("PRAGMA foreign_keys = ON");

    // The console trace goes to the standard output: caught in a file.
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    // Empties the stdio buffer first; otherwise text printed earlier would end up in the capture
    // file.
    std::fflush(stdout);
    // Keeps a copy of the real standard output, because the dup2() below makes descriptor 1 point
    // to the file.
    const int saved = dup(1);
    dup2(capture.handle(), 1);
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // The trace may still sit in the stdio buffer. It has to be flushed while descriptor 1 is the
    // file, or it would go to the console and the checks below would find nothing.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    // The duplicated descriptor shares its offset with the file's handle, so the position is at
    // the end of the trace and must be rewound before reading.
    capture.seek(0);
    EXPECT_EQ(c.statusRequest, StatusRequest::success);
    EXPECT_EQ(shown(c), QStringList({"B@3/2025", "A@3/2025", "A@2/2025"}));
    // The two are A's February row and B's row with status "x". The deleted employee's row and the
    // one for 777 are in neither count.
    EXPECT_EQ(c.pendingCount, 2);
    EXPECT_EQ(c.paidCount, 1);
    // 1499.5 + 1000 + 1000 over the three listed rows, paid or not.
    EXPECT_DOUBLE_EQ(c.totalNetSalaries, 3499.5);
    EXPECT_EQ(SalaryControllerImp::getPaymentStatusText(c.filteredSalaries[0].paymentStatus), txt("726"));
    EXPECT_EQ(*c.filteredSalaries[0].netSalary, "1499.5");
    EXPECT_EQ(c.deductionTypes.size(), 18);
    ASSERT_TRUE(c.selectedAccountId.has_value());
    EXPECT_EQ(*c.selectedAccountId, accountId("1111"));

    // Trace lines come in step order and end with the total.
    const QString trace = QString::fromUtf8(capture.readAll());
    int at = 0;
    for (const char* step : {"_loadAccounts", "getSalariesList", "getDeductionTypes", "getActiveEmployees",
                             "checkCanDownloadSalaries"}) {
        // Each START is searched from the END of the step before, so steps that overlap or come
        // out of order fail. A missing START gives -1, which is below any value of at.
        const int start = int(trace.indexOf(QString::fromLatin1(step) + QStringLiteral(" START"), at));
        const int end = int(trace.indexOf(QString::fromLatin1(step) + QStringLiteral(" END "), start));
        ASSERT_GE(start, at) << step;
        ASSERT_GT(end, start) << step;
        at = end;
    }
    EXPECT_GT(trace.indexOf(QStringLiteral("_initData TOTAL "), at), at);

    // Filters combine; the statistics stay those of every row.
    c.selectedMonth = QStringLiteral("3");
    // An unset year means no filter on the year. March and paid together leave one row: B's is in
    // March but not paid, and A's February row is neither.
    c.selectedYear.reset();
    c.selectedStatus = QStringLiteral("paid");
    c.filterSalaries();
    EXPECT_EQ(shown(c), QStringList({"A@3/2025"}));
    EXPECT_EQ(c.pendingCount, 2);
    // The full list is expected back without a call to filterSalaries(), so clearing has to apply
    // the empty filters itself.
    c.clearFilters();
    EXPECT_EQ(c.filteredSalaries.size(), 3);
}

// The rows are put into the controller's list by hand and onInit() is not called, so only the
// filter is tested.
TEST_F(SalaryControllerTest, SearchIsCaseBlindForLettersWithCaseAndExactForTheRest) {
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    // Month and year are the same in each row, so only the code and the two names can make a
    // difference.
    const auto row = [](const char* code, const QString& ar, const QString& en) {
        EmployeeSalaryModel m;
        m.employeeCode = QString::fromLatin1(code);
        m.employeeNameAr = ar;
        m.employeeNameEn = en;
        m.salaryMonth = QStringLiteral("3");
        m.salaryYear = QStringLiteral("2025");
        return m;
    };
    c.salariesList = {row("EMP12", QStringLiteral("أحمد علي"), QStringLiteral("Ahmed Ali")),
                      row("EMP7", QStringLiteral("سارة"), QStringLiteral("Sara ÉLISE")),
                      row("X-1", QStringLiteral("محمد"), QStringLiteral("Omar"))};
    // Each case holds the search text, whether it has no letter with upper and lower case, and the
    // rows expected. Digits, signs and Arabic letters have no case, so "12", "-1" and "م" give
    // true, while "emp1" has Latin letters and gives false. "élise" finding "ÉLISE" shows that
    // case is folded beyond ASCII. "م" matches two rows because it occurs in both أحمد and محمد.
    const struct {
        const char* needle;
        bool noCase;
        QStringList shown;
    } cases[] = {
        {"ali", false, {"EMP12@3/2025"}},
        {"ALI", false, {"EMP12@3/2025"}},
        {"emp1", false, {"EMP12@3/2025"}},
        {"élise", false, {"EMP7@3/2025"}},
        {"12", true, {"EMP12@3/2025"}},
        {"-1", true, {"X-1@3/2025"}},
        {"علي", true, {"EMP12@3/2025"}},
        {"م", true, {"EMP12@3/2025", "X-1@3/2025"}},
        {"9", true, {}},
    };
    for (const auto& k : cases) {
        const QString needle = QString::fromUtf8(k.needle);
        EXPECT_EQ(SalaryControllerImp::hasNoCase(needle), k.noCase) << k.needle;
        c.searchController.setText(needle);
        c.filterSalaries();
        EXPECT_EQ(shown(c), k.shown) << k.needle;
    }
}

TEST_F(SalaryControllerTest, RunTellsTheCountAndTurnsTheButtonOff) {
    setLanguage("en");
    employee("A", QStringLiteral("أ"), 1000.0);
    employee("B", QStringLiteral("ب"), 2000.0);
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    ASSERT_TRUE(c.canDownloadSalaries);
    // Drops whatever start-up may have shown, so that the count of one below belongs to the run
    // alone.
    dialogs->clear();
    c.downloadSalaries(3, 2025, false);
    ASSERT_EQ(dialogs->count(), 1);
    // The number at the end is how many salaries were made, here one for each of the two
    // employees.
    EXPECT_EQ(dialogs->lastRequest().message, txt("730") + QStringLiteral(" 3/2025 ") + txt("731") + QStringLiteral(" 2"));
    EXPECT_FALSE(c.canDownloadSalaries);
    // The test does not reload the list itself: the run has to do it.
    EXPECT_EQ(c.salariesList.size(), 2);
    dialogs->clear();
    // A second run for the same month is turned away with a message, and the button stays off.
    c.downloadSalaries(3, 2025, false);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم تنزيل رواتب هذا الشهر مسبقاً"));
    EXPECT_FALSE(c.canDownloadSalaries);
}

TEST_F(SalaryControllerTest, PaymentsRefuseAShortBoxAndPostTheEntryOnce) {
    const qint64 e = employee("A", QStringLiteral("أ"), 5200.0);
    const qint64 s = salary(e, 3, 2025, 5200, 0, 0, 5200, 0);
    prefs().setString(QStringLiteral("default_salary_cost_center"), QString());
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    ASSERT_EQ(c.salariesList.size(), 1);

    // The dialogs' checks.
    struct Case {
        // The remaining balance is 5200. A full payment takes any amount above 0 up to and
        // including 5200, while a partial one must stay below it, so "5200" passes only the first
        // check. "5200.01" is too much for both, and "1,000" is refused because of its comma.
        const char* amount;
        bool fullOk, partialOk;
    };
    for (const Case& k : {Case{"5200", true, false}, Case{"100", true, true}, Case{"0", false, false},
                          Case{"5200.01", false, false}, Case{"1,000", false, false}, Case{"abc", false, false}}) {
        // The checks return the text of the refusal, so an empty text means that the amount is
        // accepted.
        EXPECT_EQ(SalaryControllerImp::fullPaymentRefusal(c.salariesList[0], QString::fromLatin1(k.amount)).isEmpty(), k.fullOk) << k.amount;
        EXPECT_EQ(SalaryControllerImp::partialPaymentRefusal(c.salariesList[0], QString::fromLatin1(k.amount)).isEmpty(), k.partialOk) << k.amount;
    }

    // Leaves 100 on the cash account against a salary of 5200, without a journal entry behind the
    // change.
    run("UPDATE accounts SET current_balance = 100 WHERE code = '1111'");
    dialogs->clear();
    c.paySalary(QString::number(s), QString(), 5200);
    EXPECT_EQ(dialogs->lastRequest().message, Money::shortBalanceText(Money::Source::CashBox, 100, 5200));
    // The refusal must come before anything is written: the row still shows nothing paid.
    EXPECT_DOUBLE_EQ(salaryRow(s).value("paid_amount").toDouble(), 0);
    run("UPDATE accounts SET current_balance = 20000 WHERE code = '1111'");
    // The books are put straight again for the test's own sums.
    run("UPDATE accounts SET current_balance = (SELECT COALESCE(SUM(debit) - SUM(credit), 0) FROM journal_entry_lines "
        "WHERE account_id = accounts.id) WHERE code = '1111'");

    dialogs->clear();
    c.paySalary(QString::number(s), QStringLiteral("R1"), 5200);
    // Looks at the first dialog, not the last, so another one shown after the success does not
    // matter.
    EXPECT_EQ(dialogs->shown().first().request.kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(salaryRow(s).value("payment_status").toString(), "paid");
    // The refused attempt must not have left an entry behind, so only the successful payment is
    // counted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'salary'").toInt(), 1);
    EXPECT_EQ(c.salariesList[0].paymentStatus, "paid");
    expectBooksBalance();
}

TEST_F(SalaryControllerTest, DeductionOperationsTellAndReload) {
    const qint64 a = employee("A", QStringLiteral("أ"), 3000.0);
    // The salary row and the deduction are given the same month and year, taken from the
    // application's clock, so the deduction falls on that row whenever the test runs.
    const QDate today = AppClock::today();
    const qint64 s = salary(a, today.month(), today.year(), 3000, 0, 0, 3000, 0);
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    dialogs->clear();
    c.addEmployeeDeduction({{"employee_id", QString::number(a)}, {"deduction_type_id", "3"}, {"deduction_amount", "250"},
                            {"deduction_reason", ""}, {"salary_month", QString::number(today.month())},
                            {"salary_year", QString::number(today.year())}});
    EXPECT_EQ(dialogs->lastRequest().message, txt("741"));
    // 3000 less 250, read from the controller's own list, which shows that it was reloaded after
    // the deduction. The value is text and keeps one decimal.
    EXPECT_EQ(*c.salariesList[0].netSalary, "2750.0");
    ASSERT_EQ(c.employeeDeductions.size(), 1);
    // Copied out of the list, because the operations below may reload employeeDeductions and a
    // reference into it would not survive.
    const QString id = *c.employeeDeductions[0].id;
    c.updateDeduction(id, {{"deduction_amount", "abc"}, {"deduction_reason", "x"}});
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("البيانات المطلوبة غير مكتملة أو مبلغ الخصم غير صالح"));
    c.deleteDeduction(id);
    EXPECT_EQ(dialogs->lastRequest().message, txt("748"));
    // Deleting the same id again must be reported as not found and change nothing. If the 250 were
    // given back twice, the net at the end would be 3250 and not 3000.
    c.deleteDeduction(id);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("الخصم غير موجود"));
    EXPECT_DOUBLE_EQ(salaryRow(s).value("net_salary").toDouble(), 3000);
}

// Adds a local SMTP server with its own certificate authority, so messages are really sent and can
// be counted. Each test calls startMailbox() before it creates the controller.
class SalaryEmailTest : public SalariesTest {
protected:
    // The order matters: the authority signs the server's certificate, the certificate is set
    // before the server starts, and the port is read once it runs. The certificate is made for the
    // same host that is stored in the preferences. Without the password the mailbox is set up but
    // cannot be used, which is the case the second test needs.
    void startMailbox(bool withPassword) {
        authority = TestCertificates::makeAuthority(QStringLiteral("Salary Mail CA"));
        const TestIdentity leaf = TestCertificates::makeServer(QStringLiteral("127.0.0.1"), authority);
        smtp.setCertificate(leaf.certificate, leaf.key);
        ASSERT_TRUE(smtp.start());
        prefs().setString(QStringLiteral("smtp_host"), QStringLiteral("127.0.0.1"));
        LocalEmailService::instance()->setServerForTesting(smtp.port(), authority.certificate.toPem(), 3);
        // Selected before the write below, so that the password is stored there.
        SecretStore::instance().useSealedFiles();
        if (withPassword)
            SecretStore::instance().write(QString::fromLatin1(LocalEmailService::kPasswordSecret), QStringLiteral("pw"));
        // The email and gmail_email columns differ on purpose: the company report is expected at
        // the first.
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, logo) "
            "VALUES ('م', 'S', '', '1', '', '', 'boss@shop.sa', 'shop@gmail.com', '')");
    }
    static QString subjectOf(const SmtpTestServer::Message& m) {
        for (const QByteArray& line : m.data.split('\n'))
            if (line.startsWith("Subject:")) return QString::fromUtf8(line.mid(8).trimmed());
        return {};
    }
    TestIdentity authority;
    SmtpTestServer smtp;
};

TEST_F(SalaryEmailTest, NoticesGoArabicFirstThenTheCompanyReport) {
    startMailbox(true);
    const qint64 a = employee("A", QStringLiteral("أحمد"), 1500.0, QStringLiteral("active"), QStringLiteral("a@x.test"));
    employee("B", QStringLiteral("باسم"), 1000.0);
    allowance(a, 200);
    allowance(a, 10, QStringLiteral("percentage"));
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // A value that is not a possible count, so "not finished yet" can be told from a finished run
    // that notified nobody (0).
    int notified = -2;
    QObject::connect(&c, &SalaryControllerImp::emailsFinished, [&](int n) { notified = n; });
    c.downloadSalaries(3, 2025, true);
    ASSERT_TRUE(waitFor([&] { return notified != -2; }, 60000));
    // Counts employees, not messages. Only A has an address, and gets an Arabic and an English
    // notice; the company's report in both languages makes four messages.
    EXPECT_EQ(notified, 1);
    ASSERT_EQ(smtp.messages().size(), 4);
    EXPECT_EQ(smtp.messages()[0].recipients, QStringList({"<a@x.test>"}));
    EXPECT_EQ(smtp.messages()[3].recipients, QStringList({"<boss@shop.sa>"}));

    // The pages themselves.
    const QVariantMap employeeRow{{"name_ar", QStringLiteral("أحمد")}, {"name_en", "<b>Ahmed</b>"}, {"employee_code", "A"}};
    const QVariantMap pay{{"basic_salary", 1500.0}, {"allowances", 200.0}, {"deductions", 0.0}, {"net_salary", 1500.0},
                          {"salary_month", 3}, {"salary_year", 2025}};
    const QVariantList allowances{QVariantMap{{"allowance_type", "fixed"}, {"allowance_amount", 200}}};
    const QString en = SalaryEmails::employeeNotice(allowances, {}, employeeRow, "en", pay);
    EXPECT_TRUE(en.contains("1500.00 SAR"));
    EXPECT_TRUE(en.contains("Allowance"));
    // A name is data, so markup in it must appear as text in the message and not be rendered.
    EXPECT_TRUE(en.contains("&lt;b&gt;Ahmed&lt;/b&gt;"));
    EXPECT_FALSE(en.contains("<b>Ahmed</b>"));
    const QString ar = SalaryEmails::employeeNotice(allowances, {}, employeeRow, "ar", pay);
    EXPECT_TRUE(ar.contains(QStringLiteral("بدل")));
    EXPECT_TRUE(ar.contains("dir=\"rtl\""));
    // The subjects are read from the message builder and not from the received mail, so no
    // decoding of mail headers is needed. They also fix the order: both notices first, then both
    // reports, Arabic before English each time.
    const auto messages = SalaryEmails::messagesOf(
        {{"email_jobs", QVariantList{QVariantMap{{"employee", QVariantMap{{"email", "a@x.test"}}}, {"salary", pay}}}},
         {"company_email", "boss@shop.sa"}},
        3, 2025);
    QStringList subjects;
    for (const auto& m : messages) subjects.append(m.subject);
    EXPECT_EQ(subjects, QStringList({QStringLiteral("إشعار صرف الراتب - 3/2025"), "Salary Payment Notification - 3/2025",
                                     QStringLiteral("تقرير رواتب الموظفين - 3/2025"), "Employee Salary Report - 3/2025"}));
}

TEST_F(SalaryEmailTest, NoMailboxTellsOnceAndEmailsOffSendNothing) {
    startMailbox(false);
    // Three employees with addresses, so that an error shown per message would give more than the
    // single one expected.
    for (int i = 0; i < 3; ++i)
        employee(QStringLiteral("E%1").arg(i), QStringLiteral("م%1").arg(i), 1000.0, QStringLiteral("active"),
                 QStringLiteral("e%1@x.test").arg(i));
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    int notified = -2;
    QObject::connect(&c, &SalaryControllerImp::emailsFinished, [&](int n) { notified = n; });
    dialogs->clear();
    c.downloadSalaries(3, 2025, true);
    ASSERT_TRUE(waitFor([&] { return notified != -2; }, 30000));
    EXPECT_EQ(notified, 0);
    int errors = 0;
    for (const auto& d : dialogs->shown()) errors += d.request.kind == DialogPresenter::Kind::Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(smtp.messages().size(), 0);
    // Failing to send does not undo the run: all three salaries are stored.
    EXPECT_EQ(count("employee_salaries"), 3);

    notified = -2;
    // April is used because March has already been run and would be turned away.
    c.downloadSalaries(4, 2025, false);
    // The condition is never true, so this simply lets the event loop run for 200 ms. A mail
    // started by mistake would have time to show itself.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(notified, -2);
    // Covers both runs: with no password stored, the first one must stop before it even connects.
    EXPECT_EQ(smtp.connections(), 0);
}

class SalariesReportTest : public SalariesTest {
protected:
    void SetUp() override {
        SalariesTest::SetUp();
        setLanguage("en");
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, logo) "
            "VALUES ('شركة', 'Shop Co', 'Riyadh', '0111', '', '', 'co@shop.sa', '', '')");
    }
    // Prints and returns the text of the new PDF, or an empty text if nothing new was shared.
    // Printing ends later, so it waits until isPrinting is false. EXPECT_TRUE is used because
    // ASSERT_TRUE cannot be used in a function that returns a value.
    QString printed(SalaryControllerImp& c, RecordingPrintOutput* out) {
        const int before = int(out->shares.size());
        c.printSalariesReport();
        EXPECT_TRUE(waitFor([&] { return !c.isPrinting; }, 20000));
        if (out->shares.size() == before) return {};
        return PdfText::text(out->shares.last().pdf);
    }
};

TEST_F(SalariesReportTest, FiguresAndFiltersAsShown) {
    // The share collected, paid over net. A net of 0 gives "0.0%" without dividing, and more paid
    // than due is shown as it is: 1125 of 1000 is "112.5%".
    EXPECT_EQ(SalariesReport::collectionText(2, 3), "66.7%");
    EXPECT_EQ(SalariesReport::collectionText(5, 0), "0.0%");
    EXPECT_EQ(SalariesReport::collectionText(1125, 1000), "112.5%");
    EXPECT_TRUE(SalariesReport::fileName(12).startsWith("Salaries_Report_12"));

    const qint64 a = employee("A", QStringLiteral("أ"), 1000.0);
    run("UPDATE employees SET name_en = 'Alice' WHERE id = ?", {a});
    salary(a, 3, 2026, 1234.5, 0, 0, 1234.5, 1234.5, QStringLiteral("paid"));
    // An unpaid row that the filter has to remove. With it, the share collected would be 1234.5 of
    // 2234.5, or 55.2%, and not the 100.0% expected at the end.
    salary(a, 2, 2026, 1000, 0, 0, 1000, 0);
    auto* out = recordPrints();
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // At opening every row shows: no filter is named.
    QString text = printed(c, out);
    EXPECT_TRUE(text.contains("1234.50")) << text.toStdString();
    EXPECT_FALSE(text.contains("Month :")) << text.toStdString();
    EXPECT_TRUE(out->shares.last().fileName.startsWith("Salaries_Report_"));
    EXPECT_TRUE(out->shares.last().fileName.endsWith(".pdf"));

    c.selectedMonth = "3";
    c.selectedYear = "2026";
    c.selectedStatus = "paid";
    c.filterSalaries();
    // The same controller prints again, so the report must follow the filters set now and not
    // those at opening.
    text = printed(c, out);
    EXPECT_TRUE(text.contains("Month : March")) << text.toStdString();
    EXPECT_TRUE(text.contains("Year : 2026"));
    EXPECT_TRUE(text.contains("Payment Status : Paid"));
    EXPECT_TRUE(text.contains("100.0%"));
}

TEST_F(SalariesReportTest, ADialogClosedWithoutPrintingSaysNothing) {
    const qint64 a = employee("A", QStringLiteral("أ"), 1000.0);
    salary(a, 3, 2026, 1000, 0, 0, 1000, 0);
    auto* out = recordPrints();
    // The recorder answers the print dialog as a user who cancels would.
    out->dialogAnswer = PrintOutcome::cancel();
    prefs().setBool(QStringLiteral("auto_print"), true);
    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    dialogs->clear();
    c.printSalariesReport();
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting; }, 20000));
    // Only this one message is ruled out; the loop also passes when no dialog was shown at all.
    for (const auto& d : dialogs->shown()) EXPECT_NE(d.request.message, txt("1011"));
}

}  // namespace
