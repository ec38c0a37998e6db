/*
 * Sets up a fake company server with a reply ready for each request the online salary page makes
 * while opening, and for its later actions. A test replaces single replies through the small
 * helpers, then takes a loaded controller from opened(), and reads back what was sent with to(),
 * order() and trail(). The server outlives the base class's TearDown and is released last.
 * Amounts, flags and months come in mixed forms on purpose, so the reading code is tried with text
 * and numbers alike.
 */
#pragma once

#include "core/functions/app_clock.h"
#include "controller/employees/salary_controller.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/services/branch_manager.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"
#include "support/recording_print_output.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

// The online salary page's controller against a loopback company server:
// rows of three months (amounts as text and as numbers, an unknown status,
// a month written "05"), deduction types, employees, the download
// permission, accounts 1112 then 1111 and the automatic-entry endpoint.
class OnlineSalariesTest : public NavoTest {
protected:
    static constexpr const char* kSalaries = "/employee/employee_salaries_view.php";
    static constexpr const char* kDeductions = "/employee/deductions_management.php";
    static constexpr const char* kDownload = "/employee/salary_manual_processor.php";
    static constexpr const char* kPay = "/employee/salary_processing.php";
    static constexpr const char* kEmployees = "/employee/employee_view.php";
    static constexpr const char* kAccounts = "/accounts/view.php";
    static constexpr const char* kEntry = "/journal_entries/add_journal_entry_auto.php";

    void SetUp() override {
        NavoTest::SetUp();
        // Comes before every reply below, since they all need the server. A failure ends this
        // function, so a derived SetUp has to check HasFatalFailure before it goes on.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(BranchManager::kIdKey, QStringLiteral("3"));
        // Taken from the program's own clock, so that row 11 falls into the month the page regards
        // as the current one, whenever the tests run.
        const QDate today = AppClock::today();
        month = QString::number(today.month());
        year = QString::number(today.year());
        // Row 11 is half paid, 1500 of 3000, with its amounts as text; row 12 is settled and uses
        // numbers; row 13 has a fraction and a status outside pending and paid.
        rows({row(11, 7, "E007", QStringLiteral("أحمد"), "Ahmed ALI", month, year, "3000", "1500", "1500", "pending"),
              row(12, 8, "E008", QStringLiteral("سارة"), "Sara", QStringLiteral("05"), year, 2000, 2000, 0, "paid"),
              row(13, 9, "X100", QStringLiteral("خالد"), "Omar", QStringLiteral("5"), QStringLiteral("2025"), "1000.5",
                  "0", "1000.5", "on_hold")});
        server->replyJsonFor(kDeductions, QStringLiteral("get_deduction_types"),
                             {{"status", "success"},
                              {"data", QJsonArray{QJsonObject{{"id", 3}, {"deduction_name_ar", QStringLiteral("غياب")},
                                                              {"deduction_name_en", "Absence"}, {"is_active", 1}}}}});
        // The list comes wrapped in an HTML notice and a trailing comment, so the JSON has to be
        // found inside the body instead of being parsed as a whole.
        deductionList(QJsonArray{deductionJson(51, "Ahmed", "100", "late"), deductionJson(52, "Sara", "50", "")},
                      "<br><b>Notice</b>: undefined index\n", "\n<!-- end -->");
        for (const char* action : {"add_employee_deduction", "update_employee_deduction", "delete_employee_deduction"})
            server->replyJsonFor(kDeductions, QString::fromLatin1(action), {{"status", "success"}});
        permission(true);
        server->replyJsonFor(kDownload, QStringLiteral("download_salaries"),
                             {{"status", "success"}, {"processed_count", 12}, {"emails_sent", 0}});
        server->replyJson(kPay, {{"status", "success"}, {"payment_amount", 1500}, {"total_paid", 3000},
                                 {"remaining_balance", 0}, {"payment_status", "paid"}});
        // Employee 5 is terminated, which gives the list of active employees something to leave
        // out.
        server->replyJson(kEmployees,
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", QStringLiteral("أحمد")}, {"employee_status", "active"}},
                                               QJsonObject{{"id", 8}, {"name_ar", QStringLiteral("سارة")}, {"employee_status", "active"}},
                                               QJsonObject{{"id", 5}, {"name_ar", QStringLiteral("قديم")}, {"employee_status", "terminated"}}}}});
        // 1112 stands before 1111 here, so a test can tell an account chosen by its code from one
        // chosen for being first.
        accounts(QJsonArray{account(21, "1112", 900), account(22, "1111", 500)});
        server->replyJson(kEntry, {{"status", "success"}});
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", QStringLiteral("شركة")}, {"name_en", "Shop Co"},
                                                           {"address", "Riyadh"}, {"phone", "0111"}, {"email", "co@shop.sa"}}}}});
    }
    void TearDown() override {
        // The link settings are shared by the whole process and would otherwise carry over into
        // the next test.
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    // The amounts are JSON values, so a row can send "1500" or 1500. The month is text for the
    // same reason: "05" and "5" both occur.
    static QJsonObject row(int id, int employee, const char* code, const QString& ar, const char* en, const QString& m,
                           const QString& y, const QJsonValue& net, const QJsonValue& paid, const QJsonValue& remaining,
                           const char* status) {
        // The net amount also serves as the basic salary, and the additions and deductions are
        // "0", so each row adds up by itself: 3000 + 0 + 0 - 0 = 3000.
        return {{"id", id},           {"employee_id", employee}, {"employee_code", code}, {"name_ar", ar},
                {"name_en", en},      {"basic_salary", net},     {"allowances", "0"},     {"bonuses", "0"},
                {"deductions", "0"},  {"net_salary", net},       {"paid_amount", paid},   {"remaining_balance", remaining},
                {"salary_month", m},  {"salary_year", y},        {"payment_status", status}};
    }
    // Replaces the whole list. Called before opened() it decides the first load; called later it
    // shows with the next one.
    void rows(const QJsonArray& data) {
        server->replyJsonFor(kSalaries, QStringLiteral("get_salaries_list"), {{"status", "success"}, {"data", data}});
    }
    // Only the id, name, amount and reason vary. Employee 7, type 3 and March 2026 are fixed
    // whatever name is given, so do not tell these rows apart by employee id.
    static QJsonObject deductionJson(int id, const char* who, const char* amount, const char* reason) {
        return {{"id", id},
                {"employee_id", 7},
                {"employee_name", who},
                {"deduction_type_id", 3},
                {"deduction_name_ar", QStringLiteral("غياب")},
                {"deduction_name_en", "Absence"},
                {"deduction_amount", amount},
                {"deduction_reason", reason},
                {"salary_month", "3"},
                {"salary_year", "2026"}};
    }
    // The body is put together as raw bytes, because text before or after the JSON could not be
    // expressed as a JSON reply. Left out, both are empty and the body is plain JSON.
    void deductionList(const QJsonArray& data, const QByteArray& before = {}, const QByteArray& after = {}) {
        const QByteArray json = QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
        server->setActionReply(kDeductions, QStringLiteral("get_employee_deductions"),
                               {.status = 200, .body = before + json + after, .contentType = "text/html"});
    }
    // A JSON value, so the flag can be sent as true, as a number or as text.
    void permission(const QJsonValue& can) {
        server->replyJsonFor(kDownload, QStringLiteral("check_download_permission"),
                             {{"status", "success"}, {"can_download", can}});
    }
    // The code doubles as the Arabic name and no English name is sent.
    static QJsonObject account(int id, const char* code, const QJsonValue& balance) {
        return {{"id", id}, {"code", code}, {"name_ar", code}, {"current_balance", balance}};
    }
    void accounts(const QJsonArray& data) { server->replyJson(kAccounts, {{"status", "success"}, {"data", data}}); }

    // A controller as the route opens it, every load of its opening ended.
    std::unique_ptr<SalaryControllerImp> opened() {
        auto c = std::make_unique<SalaryControllerImp>(std::make_unique<OnlineEmployeesStore>());
        c->onInit();
        // An EXPECT, because a function that returns a value cannot use ASSERT; after a timeout
        // the controller is still returned. The condition needs at least one salary, account,
        // deduction type and active employee, so a test with any of these lists empty has to open
        // the controller itself.
        EXPECT_TRUE(waitFor([&] {
            return c->statusRequest == StatusRequest::success && c->salariesList.size() >= 1 && c->companyInfo &&
                   !c->paymentAccounts.isEmpty() && !c->deductionTypes.isEmpty() && !c->activeEmployees.isEmpty() &&
                   server->count(kDownload) >= 1;
        }));
        // The condition is never true, so this simply runs the event loop for 100 ms. The wait
        // above sees the permission request arrive but not its reply, and this leaves time for
        // that.
        waitFor([&] { return false; }, 100);
        return c;
    }

    // Returns copies in order of arrival, so they stay valid while further requests come in.
    QList<FakeCompanyServer::Request> to(const char* path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == QLatin1String(path)) out << r;
        return out;
    }
    // The form's field names in the order sent.
    static QStringList order(const FakeCompanyServer::Request& r) {
        QStringList names;
        // Splitting an empty body would still give one empty piece, and with it a nameless field.
        if (r.body.isEmpty()) return names;
        // Split first and decoded afterwards, so an encoded & or = inside a name or value does not
        // break a pair apart: "a=1&b=x%26y" gives a and b.
        for (const QByteArray& pair : r.body.split('&')) names << QUrl::fromPercentEncoding(pair.split('=').value(0));
        return names;
    }
    // "path:action" of every request after `from`, in arrival order.
    QStringList trail(int from) const {
        QStringList out;
        const auto all = server->requests();
        for (int i = from; i < all.size(); ++i)
            out << all[i].path + QLatin1Char(':') + all[i].form.value(QStringLiteral("action"));
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
    // The current month and year as the server writes them, without a leading zero: March is "3".
    QString month, year;
};
