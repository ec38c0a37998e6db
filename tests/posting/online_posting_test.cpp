/*
 * Sends accounting summaries and audit records to a fake company server and checks both the form
 * fields that arrive and the outcome handed back to the caller. The fixture points the app at that
 * server and scripts a success reply for the journal path, so a test only scripts what differs.
 * Summaries go through send(), which turns the asynchronous callback into a value the test can
 * inspect. The request side is then read from server->last(), and the failure side from the
 * outcome and the error log. Audit records take a separate path, and their callback carries no
 * result.
 */
#include "core/constant/app_link.h"
#include "core/services/error_log_service.h"
#include "data/domain/posting/online_audit_trail_helper.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/refusing_port.h"

#include <QJsonObject>

#include <memory>
#include <optional>

using O = OnlineJournalEntryHelper;

namespace {
// The one path all summaries here are expected on; the entry_type field, not the address, tells a
// sale from a voucher or a salary.
const QString kAutoEntryPath = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
}  // namespace

class OnlinePostingTest : public NavoTest {
protected:
    // The base fixture comes first because the preferences and the server build on it. The id "7"
    // stored here is what the audit test expects as user_id, since logAction is given no user. The
    // ASSERT keeps the replyJson line from using a server that did not start.
    void SetUp() override {
        NavoTest::SetUp();
        ErrorLogService::resetPath();
        prefs().setString("id", "7");
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        server->replyJson(kAutoEntryPath, {{"status", "success"}});
    }
    // The server object is released last, after the app link and the base fixture have been reset,
    // so it still exists while they shut down.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Runs one summary and waits for its outcome.
    std::optional<O::Outcome> send(const std::function<void(QObject*, O::Done)>& post) {
        // Empty until the callback runs, so an empty result means no outcome came within the wait.
        // The wait uses EXPECT because a fatal ASSERT needs a function returning void; callers
        // therefore assert has_value() before they read the outcome.
        std::optional<O::Outcome> got;
        post(&receiver, [&got](const O::Outcome& o) { got = o; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 6000));
        return got;
    }
    // Has the same signature as the post callbacks, so it can stand in a case table or go straight
    // to send(). The reference 55 matters beyond the form: the failure test looks for
    // "sales_invoice #55" in the error log.
    static void sendSale(QObject* r, O::Done d) {
        O::createSalesInvoiceEntry("2", std::nullopt, std::nullopt, "55", "cash", "7", 100, 15, 115, r, d);
    }
    std::unique_ptr<FakeCompanyServer> server;
    // The QObject passed along with the callback in send(); as a fixture member it outlives the
    // wait for a reply.
    QObject receiver;
};

// Amounts must arrive as text with at least one decimal: 115 becomes "115.0", while 20.25 stays
// "20.25". Absent ids must arrive as empty strings, not be left out.
TEST_F(OnlinePostingTest, SummariesSendTheirFieldsAsText) {
    struct Case {
        const char* name;
        std::function<void(QObject*, O::Done)> post;
        // Compared as a whole map, so an extra or a missing field fails the case just as a wrong
        // value does.
        QMap<QString, QString> fields;
    };
    const QList<Case> cases = {
        {"sale without customer or cost center", &OnlinePostingTest::sendSale,
         {{"entry_type", "sales_invoice"}, {"reference_id", "55"}, {"total_amount", "115.0"}, {"tax_amount", "15.0"},
          {"net_amount", "100.0"}, {"amount", "115.0"}, {"payment_method", "cash"}, {"customer_id", ""},
          {"user_id", "7"}, {"branch_id", "2"}, {"cost_center_id", ""}, {"exchange_amount", "0.0"}}},
        {"sale against a return",
         [](QObject* r, O::Done d) {
             // The cost center (4) comes before the customer (9) in the arguments. The trailing
             // 20.25 arrives as exchange_amount, which the first case omits and so expects as
             // "0.0".
             O::createSalesInvoiceEntry("2", 4, 9, "56", "deferred", "7", 80.5, 0, 80.5, r, d, 20.25);
         },
         {{"entry_type", "sales_invoice"}, {"reference_id", "56"}, {"total_amount", "80.5"}, {"tax_amount", "0.0"},
          {"net_amount", "80.5"}, {"amount", "80.5"}, {"payment_method", "deferred"}, {"customer_id", "9"},
          {"user_id", "7"}, {"branch_id", "2"}, {"cost_center_id", "4"}, {"exchange_amount", "20.25"}}},
        {"receipt from a customer",
         [](QObject* r, O::Done d) {
             // The empty first argument is the bank and "3" is the treasury, as the expected
             // fields show. The payerId option is sent under the name payee_id.
             O::createReceiptVoucherEntry("", "2", "customer", "cash", "3", "7", 150, "12", r, d,
                                          {.payerId = "9", .costCenterId = std::nullopt, .incomeAccountId = {}});
         },
         {{"entry_type", "receipt_voucher"}, {"reference_id", "12"}, {"amount", "150.0"}, {"payment_method", "cash"},
          {"payment_from", "customer"}, {"payee_id", "9"}, {"treasury_id", "3"}, {"bank_id", ""},
          {"income_account_id", ""}, {"user_id", "7"}, {"branch_id", "2"}, {"cost_center_id", ""}}},
        {"purchase without supplier",
         [](QObject* r, O::Done d) {
             // The total is 110 although 100 + 15 is 115, so the case passes only if the given
             // total is sent unchanged and not worked out again from net and tax.
             O::createPurchaseInvoiceEntry("2", std::nullopt, "31", "cash", std::nullopt, "7", 100, 15, 110, r, d);
         },
         {{"entry_type", "purchase_invoice"}, {"reference_id", "31"}, {"total_amount", "110.0"},
          {"tax_amount", "15.0"}, {"net_amount", "100.0"}, {"amount", "110.0"}, {"payment_method", "cash"},
          {"supplier_id", ""}, {"user_id", "7"}, {"branch_id", "2"}, {"cost_center_id", ""}}},
        {"expense voucher with net and tax",
         [](QObject* r, O::Done d) {
             // Net and tax are given as options here and must be sent as 100.0 and 15.0 beside the
             // amount of 115.0.
             O::createPaymentVoucherEntry("", "2", "كهرباء", "bank", "expense", "", 115, "7", "40", r, d,
                                          {.costCenterId = 5, .expenseAccountId = "77", .netAmount = 100,
                                           .taxAmount = 15});
         },
         {{"entry_type", "payment_voucher"}, {"reference_id", "40"}, {"amount", "115.0"}, {"net_amount", "100.0"},
          {"tax_amount", "15.0"}, {"payment_method", "bank"}, {"payment_to", "expense"}, {"expense_type", "كهرباء"},
          {"expense_account_id", "77"}, {"user_id", "7"}, {"branch_id", "2"}, {"treasury_id", ""}, {"bank_id", ""},
          {"cost_center_id", "5"}}},
        {"supplier voucher without net amount",
         [](QObject* r, O::Done d) {
             // With no options, net_amount falls back to the full amount, 60.0, and tax_amount to
             // 0.0.
             O::createPaymentVoucherEntry("4", "2", "", "bank", "supplier", "", 60, "7", "41", r, d);
         },
         {{"entry_type", "payment_voucher"}, {"reference_id", "41"}, {"amount", "60.0"}, {"net_amount", "60.0"},
          {"tax_amount", "0.0"}, {"payment_method", "bank"}, {"payment_to", "supplier"}, {"expense_type", ""},
          {"expense_account_id", ""}, {"user_id", "7"}, {"branch_id", "2"}, {"treasury_id", ""}, {"bank_id", "4"},
          {"cost_center_id", ""}}},
        {"salary",
         [](QObject* r, O::Done d) { O::createSalaryEntry("2", std::nullopt, 14, "9", 30, "7", 2500.5, 2500.5, r, d); },
         {{"entry_type", "salary"}, {"reference_id", "30"}, {"amount", "2500.5"}, {"gross_salary", "2500.5"},
          {"net_salary", "2500.5"}, {"basic_salary", "2500.5"}, {"allowances", "0.0"}, {"deductions", "0.0"},
          {"description", "راتب موظف رقم: 14"}, {"liquid_account_id", "9"}, {"user_id", "7"}, {"branch_id", "2"},
          {"cost_center_id", ""}}},
    };
    // The success reply from SetUp serves the whole loop. Since last() is the newest request, each
    // case must finish before the next is sent, which send() ensures by waiting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = send(c.post);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(outcome->ok) << outcome->error.toStdString();
        EXPECT_EQ(server->last().path, kAutoEntryPath);
        EXPECT_EQ(server->last().form, c.fields);
    }
}

// A message from the server is passed on word for word, and an error without one gets a general
// text. An HTML page, a 500 and silence all give the same connection text.
TEST_F(OnlinePostingTest, ServerAnswersBecomeTheFailureTexts) {
    struct Case {
        const char* name;
        std::function<void()> script;
        bool ok;
        QString error;
    };
    const QList<Case> cases = {
        {"error with a message", [&] { server->replyJson(kAutoEntryPath, {{"status", "error"}, {"message", "الحساب مقفل"}}); },
         false, "الحساب مقفل"},
        {"error without a message", [&] { server->replyJson(kAutoEntryPath, {{"status", "error"}}); }, false,
         "فشل إنشاء القيد"},
        {"an HTML error page", [&] { server->replyHtmlError(kAutoEntryPath); }, false, "فشل الاتصال بالسيرفر"},
        {"HTTP 500", [&] { server->replyStatus(kAutoEntryPath, 500); }, false, "فشل الاتصال بالسيرفر"},
        {"no reply at all", [&] { server->replyNever(kAutoEntryPath); }, false, "فشل الاتصال بالسيرفر"},
        {"success", [&] { server->replyJson(kAutoEntryPath, {{"status", "success"}}); }, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the reply for the path just before sending; the earlier cases' replies must not
        // be the ones that answer.
        c.script();
        const auto outcome = send(&OnlinePostingTest::sendSale);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->ok, c.ok);
        EXPECT_EQ(outcome->error, c.error);
        // The newest log entry is expected first. It must name the summary and its reference as
        // well as the text the caller got, so a failed posting can be traced to its document.
        if (!c.ok) {
            const QStringList log = ErrorLogService::getEntries();
            ASSERT_FALSE(log.isEmpty());
            EXPECT_TRUE(log.first().contains("sales_invoice #55")) << log.first().toStdString();
            EXPECT_TRUE(log.first().contains(c.error)) << log.first().toStdString();
        }
    }
}

TEST_F(OnlinePostingTest, UnreachableServerFailsAsAConnectionFailure) {
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isBound());
    // Storing the address is not enough: loadApiUrl() has to run for the link to take it up. The
    // refusing port object stays in scope until the send is over.
    prefs().setString(QStringLiteral("api_url"), refusing.baseUrl());
    AppLink::loadApiUrl();
    const auto outcome = send(&OnlinePostingTest::sendSale);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->error, QStringLiteral("فشل الاتصال بالسيرفر"));
}

// An error status and then a 500 are scripted, and the callback must run both times; it takes no
// argument, so a caller learns only that the call has ended.
TEST_F(OnlinePostingTest, AuditRecordsSendTheirFieldsAndNeverFail) {
    const QString path = QStringLiteral("/audit_log/add.php");
    server->replyJson(path, {{"status", "error"}});
    bool finished = false;
    OnlineAuditTrailHelper::logAction("reopen", "3", "إعادة فتح فترة محاسبية - السبب: تصحيح", 17,
                                      [&] { finished = true; });
    ASSERT_TRUE(waitFor([&] { return finished; }, 6000));
    EXPECT_EQ(server->last().path, path);
    EXPECT_EQ(server->last().form,
              (QMap<QString, QString>{{"user_id", "7"}, {"branch_id", "3"}, {"table_name", "accounting_periods"},
                                      {"action", "reopen"}, {"record_id", "17"}, {"old_values", ""},
                                      {"new_values", ""}, {"description", "إعادة فتح فترة محاسبية - السبب: تصحيح"},
                                      {"ip_address", ""}}));
    server->replyStatus(path, 500);
    // Cleared before the second call, or the wait below would succeed at once on the first call's
    // result.
    finished = false;
    OnlineAuditTrailHelper::logAction("lock", "3", "قفل نهائي للفترة المحاسبية", 17, [&] { finished = true; });
    ASSERT_TRUE(waitFor([&] { return finished; }, 6000));
}
