/*
 * Puts the online voucher controllers in front of a fake company server with prepared answers, so
 * that a test can drive a form and then read back what it sent. SetUp starts the server, writes
 * the preferences of an online administrator and loads the answers, which have to be in place
 * before a form is opened. openForm hands over a controller once its first loads have filled it.
 * Afterwards the test reads the recorded requests, the paper questions and the dialogs to judge
 * the result.
 */
#pragma once

#include "support/voucher_controllers.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "support/company_server_session.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "treasury/treasury_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>



inline const QString kReceiptAdd = QStringLiteral("/treasury_and_bank/add_receipt_voucher.php");
inline const QString kPaymentAdd = QStringLiteral("/treasury_and_bank/add_payment_voucher.php");
inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");

// The company server's answers a voucher form and list read: user 9, an
// administrator of branch 3; cash boxes, a bank, parties, unpaid invoices,
// accounts, voucher numbers, saves and the company record.
inline void serveOnlineVoucherCompany(FakeCompanyServer& server) {
    serveAdministrator(server, {{3, "أ", "A"}});
    // Amounts and ids come as text in some rows and as numbers in others: this box holds "100",
    // the bank below 250. The second box has no current_balance at all, so readers must cope with
    // the key missing.
    server.replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"name_en", "Box"}, {"current_balance", "100"}},
                                           QJsonObject{{"id", 2}, {"name_ar", "خ2"}, {"name_en", "Box2"}}}}});
    server.replyJson("/treasury_and_bank/view_banks.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "البنك"}, {"bank_name_en", "Bank"},
                                                       {"current_balance", 250}}}}});
    server.replyJson("/customers/viewcustomers.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 7}, {"name", "Ali"}}}}});
    server.replyJson("/supplier/viewsupplier.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 8}, {"name", "Sami"}}}}});
    // The customer owes nothing, while the supplier has two open invoices, 100 and 30, so only
    // supplier payments have an invoice to settle.
    server.replyJson("/customers/get_unpaid_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
    server.replyJson("/supplier/get_unpaid_invoices.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 41}, {"remaining", "100"}, {"created_at", "2026-12-01"}},
                                           QJsonObject{{"id", 42}, {"remaining", "30"}, {"created_at", "2026-12-02"}}}}});
    server.replyJson("/accounts/view.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 12}, {"code", "4100"}, {"name_ar", "إيراد"}, {"name_en", "Income"}}}}});
    server.replyJson("/expenses/get_expense_accounts.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "31"}, {"code", "5100"}, {"name_ar", "رواتب"}, {"name_en", "Salaries"}},
                                           QJsonObject{{"id", 36}, {"code", "5600"}, {"name_ar", "عمومية"}, {"name_en", "General"}}}}});
    server.replyJson("/treasury_and_bank/generate_receipt_voucher_number.php", {{"status", "success"}, {"voucher_number", "RV-5"}});
    server.replyJson("/treasury_and_bank/generate_payment_voucher_number.php", {{"status", "success"}, {"voucher_number", "PV-5"}});
    // One saved id is a number and the other is text, so a form has to accept both.
    server.replyJson(kReceiptAdd, {{"status", "success"}, {"voucher_id", 61}});
    server.replyJson(kPaymentAdd, {{"status", "success"}, {"voucher_id", "62"}});
    server.replyJson(kJournal, {{"status", "success"}});
    server.replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "شركة نافو"}, {"name_en", "Navo Co"}, {"logo", "l.png"}}}}});
    server.replyStatus("/upload/logo/l.png", 404);
}

// The online voucher forms and lists against a loopback company server.
class OnlineVoucherFormsTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        // A failed start leaves SetUp here, before the server is dereferenced below. GoogleTest
        // then skips the test body but still runs TearDown.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 2000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_vouchers"), true);
        serveOnlineVoucherCompany(*server);
        dialogs->setAutoAnswer(true);
    }
    // The server goes last. A derived class that keeps a controller or anything else using the
    // server must drop it before calling this.
    void TearDown() override {
        AppLink::reset();
        TreasuryTest::TearDown();
        server.reset();
    }

    // A form whose first loads have all come back; the paper question answers paper.
    template <class C>
    std::unique_ptr<C> openForm(std::optional<QString> paper = std::nullopt) {
        auto c = std::make_unique<C>();
        c->setPaperAsker([this, paper](const QString& number, VoucherFormController::PaperAnswer answer) {
            askedFor << number;
            answer(paper);
        });
        c->onInit();
        C* raw = c.get();
        // EXPECT is used because ASSERT cannot return from a function with a result; after a
        // timeout the test is marked failed but still gets the half-loaded form. Each list must
        // hold at least one row, so a test that serves an empty list of banks, for example, would
        // wait here in vain.
        EXPECT_TRUE(waitFor([raw] {
            return !raw->voucherNumber.text().isEmpty() && !raw->treasuries().isEmpty() && !raw->banks().isEmpty() &&
                   !raw->parties().isEmpty() && !raw->accounts().isEmpty() && raw->hasCompanyInfo();
        }));
        return c;
    }
    // Matches the whole path and keeps the order of arrival, so the size of the result is the
    // number of times that path was called.
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // Keeps the order and any repeats, so "a=1&b=2" gives a, b. The names are not percent-decoded,
    // and an empty body gives one empty name, not an empty list.
    static QStringList keysOf(const FakeCompanyServer::Request& r) {
        QStringList keys;
        for (const QByteArray& pair : r.body.split('&')) keys << QString::fromUtf8(pair.left(pair.indexOf('=')));
        return keys;
    }
    // Searches from the newest dialog back, passing over questions and notices shown after the
    // error. Empty when no error was shown.
    QString lastError() const {
        for (int i = dialogs->shown().size() - 1; i >= 0; --i)
            if (dialogs->shown()[i].request.kind == DialogPresenter::Kind::Error) return dialogs->shown()[i].request.message;
        return {};
    }

    std::unique_ptr<FakeCompanyServer> server;
    // The voucher numbers passed to the paper question, in the order asked.
    QStringList askedFor;
};

