#pragma once

#include "core/functions/app_clock.h"
#include "controller/accounts_reports/date_picker_mixin.h"
#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "data/data_source/local/accounts/local_accounts_statements_store.h"
#include "data/data_source/remote/accounts/online_accounts_statements_store.h"
#include "core/services/service_registry.h"
#include "report_docs/report_docs_fixture.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

// The seeded chart on a real database with a small journal, a company with
// its logo, the share step recorded, and on request a company server with
// an administrator (id 9) of branch 3 and a second branch 4.
//
// The journal (all dated today unless said; the period is the first of the
// month to today):
//   capital     Dr 1111 1000 / Cr 3100 1000
//   sale        Dr 1111  600 / Cr 4100  600
//   rent        Dr 5300  250 / Cr 1111  250
//   land        Dr 1210  400 / Cr 2310  400 (a long-term loan)
//   reversed    Dr 5300   70 / Cr 1111   70, then reversed (today)
//   draft       Dr 1111  999 / Cr 4100  999, never posted
//   closing     Dr 4100  600 / Cr 3200  600, a period closing
//   last month  Dr 1111  300 / Cr 4200  300 (before the period)
class AccountsReportsTest : public ReportDocsTest {
protected:
    void SetUp() override {
        ReportDocsTest::SetUp();
        DatePickerMixin::setTodayForTesting({});
    }
    void TearDown() override {
        DatePickerMixin::setTodayForTesting({});
        ReportDocsTest::TearDown();
    }

    static QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    static QString todayText() { return dateText(AppClock::today()); }
    static QString monthStart() {
        const QDate t = AppClock::today();
        return dateText(QDate(t.year(), t.month(), 1));
    }
    static QString lastMonth() { return dateText(QDate(AppClock::today().year(), AppClock::today().month(), 1).addDays(-1)); }

    void seedJournal() {
        leaf(QStringLiteral("2310"), QStringLiteral("credit"), 0, QStringLiteral("2000"));
        const QString t = todayText();
        postEntry(t, {{"1111", 1000, 0}, {"3100", 0, 1000}});
        postEntry(t, {{"1111", 600, 0}, {"4100", 0, 600}});
        postEntry(t, {{"5300", 250, 0}, {"1111", 0, 250}});
        postEntry(t, {{"1210", 400, 0}, {"2310", 0, 400}});
        reversedId = postEntry(t, {{"5300", 70, 0}, {"1111", 0, 70}});
        data.reverseJournalEntry(reversedId);
        postEntry(t, {{"1111", 999, 0}, {"4100", 0, 999}}, false);
        postEntry(t, {{"4100", 600, 0}, {"3200", 0, 600}}, true, QStringLiteral("period_closing"));
        postEntry(lastMonth(), {{"1111", 300, 0}, {"4200", 0, 300}});
    }

    // What the raw lines give for an account: posted entries but period
    // closings, dated from..to (an empty from: the start of the books), by
    // the account's nature, plus its stored opening balance.
    static double rawBalance(const QString& code, const QString& from, const QString& to) {
        QSqlQuery q = run(QStringLiteral(
                              "SELECT a.account_nature, COALESCE(a.opening_balance, 0), COALESCE(SUM(l.debit), 0), "
                              "COALESCE(SUM(l.credit), 0) FROM accounts a LEFT JOIN journal_entry_lines l ON l.account_id = a.id "
                              "AND l.journal_entry_id IN (SELECT id FROM journal_entries WHERE is_posted = 1 AND "
                              "(reference_type IS NULL OR reference_type <> 'period_closing') AND entry_date >= ? AND entry_date <= ?) "
                              "WHERE a.code = ? GROUP BY a.id"),
                          {from, to, code});
        if (!q.next()) return 0;
        const double debit = q.value(2).toDouble();
        const double credit = q.value(3).toDouble();
        const double move = q.value(0).toString() == QLatin1String("debit") ? debit - credit : credit - debit;
        return q.value(1).toDouble() + move;
    }

    // A registered local statements controller, loaded for the default period.
    AccountsFinancialReportsController* localController() {
        auto* c = Services::put<AccountsFinancialReportsController>(new AccountsFinancialReportsController(std::make_unique<LocalAccountsStatementsStore>()));
        EXPECT_TRUE(waitFor([c] {
            return c->trialStatus() != StatusRequest::loading && c->trialStatus() != StatusRequest::none &&
                   c->incomeStatus() != StatusRequest::loading && c->balanceStatus() != StatusRequest::loading;
        }, 5000));
        return c;
    }

    void startOnline() {
        startServer();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        setManager(QStringLiteral("admin"));
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "الشمال"}, {"name_en", "North"}}}}});
    }
    void setManager(const QString& type) {
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", type}, {"branch_id", "3"}}}}});
    }
    void replyTrialRows(const QJsonArray& rows) {
        server->replyJson("/reports/trial_balance.php", {{"status", "success"}, {"data", QJsonObject{{"accounts", rows}}}});
    }
    static QJsonObject serverRow(const char* code, const char* type, QJsonValue debit, QJsonValue credit, QJsonValue balance) {
        return {{"code", code},         {"name_ar", QStringLiteral("ح ") + QLatin1String(code)},
                {"name_en", QStringLiteral("Acc ") + QLatin1String(code)}, {"account_type", type},
                {"debit", debit},       {"credit", credit},
                {"current_balance", balance}};
    }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    AccountsFinancialReportsController* onlineController() {
        auto* c = Services::put<AccountsFinancialReportsController>(new AccountsFinancialReportsController(std::make_unique<OnlineAccountsStatementsStore>()));
        EXPECT_TRUE(waitFor([c] { return settled(c); }, 8000));
        return c;
    }
    // One account's statement as the ledger page reads it (a date not given
    // is the controller's rule's), waited for; error says why it failed.
    struct ReadStatement {
        QVariantMap statement;
        QString error;
    };
    static ReadStatement readStatement(AccountsFinancialReportsController* c, qint64 accountId,
                                       const std::optional<QString>& from = std::nullopt,
                                       const std::optional<QString>& to = std::nullopt) {
        ReadStatement out;
        bool done = false;
        QObject receiver;
        c->loadAccountStatement(accountId, from, to, &receiver, [&](const QVariantMap& s, const QString& e) {
            out = {s, e};
            done = true;
        });
        EXPECT_TRUE(waitFor([&done] { return done; }, 10000));
        return out;
    }
    static bool settled(AccountsFinancialReportsController* c) {
        auto done = [](StatusRequest s) { return s != StatusRequest::loading && s != StatusRequest::none; };
        return done(c->trialStatus()) && done(c->incomeStatus()) && done(c->balanceStatus());
    }
    // Runs a controller's print and hands back what it shared.
    ReportShareRecorder::Shared printOf(AccountsFinancialReportsController* c, const std::function<void()>& print) {
        const qsizetype before = recorder->shares.size();
        bool finished = false;
        auto conn = QObject::connect(c, &AccountsFinancialReportsController::printFinished, [&finished] { finished = true; });
        print();
        EXPECT_TRUE(waitFor([&finished] { return finished; }, 15000));
        QObject::disconnect(conn);
        EXPECT_EQ(c->printingReport(), QString());
        if (recorder->shares.size() != before + 1) {
            ADD_FAILURE() << "nothing shared; dialogs: " << dialogs->count();
            return {};
        }
        return recorder->shares.last();
    }

    qint64 reversedId = 0;
};
