/*
 * Gives tests a signed-in online session on a fake company server with canned replies, so they can
 * drive the expense controllers and then inspect the requests that arrived. SetUp stages the lists
 * a form loads and the replies to the requests of one save, and a test changes an answer by
 * staging the same path again before the request goes out. Requests are read back by path, and
 * their field names in wire order.
 */
#pragma once

#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/remote/expenses_data/online_expenses_store.h"
#include "core/constant/app_link.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <memory>

// The online expense screens' controllers against a loopback company server.
class OnlineExpensesTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // The server pointer is filled here and used by the lines below, so a failed start must
        // end SetUp at once.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_expenses"), true);
        signIn("admin");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "ب"}, {"name_en", "B"}}}}});
        // Box 2 is marked as default, so a form should choose it although box 1 comes first. Ids
        // and balances arrive partly as strings and partly as numbers, here and in the lists
        // below, so both forms get parsed.
        server->replyJson("/treasury_and_bank/view_treasuries.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "خ1"}, {"name_en", "Box1"}, {"current_balance", "500"}},
                                               QJsonObject{{"id", 2}, {"name_ar", "خ2"}, {"name_en", "Box2"}, {"current_balance", "800"},
                                                           {"is_default", 1}}}}});
        server->replyJson("/treasury_and_bank/view_banks.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "ب"}, {"bank_name_en", "Bank"},
                                                           {"current_balance", 1000}}}}});
        server->replyJson("/expenses/get_expense_accounts.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "31"}, {"code", "5100"}, {"name_ar", "رواتب"}, {"name_en", "Salaries"}},
                                               QJsonObject{{"id", 36}, {"code", "5600"}, {"name_ar", "عمومية"}, {"name_en", "General"}}}}});
        // These values are chained through a save: expense 77 becomes the voucher's source_id,
        // PV-12 its number, and voucher 91 the journal entry's reference_id.
        server->replyJson("/expenses/addexpense.php", {{"status", "success"}, {"id", 77}});
        server->replyJson("/treasury_and_bank/generate_payment_voucher_number.php", {{"status", "success"}, {"voucher_number", "PV-12"}});
        server->replyJson("/treasury_and_bank/add_payment_voucher.php", {{"status", "success"}, {"voucher_id", 91}});
        server->replyJson("/journal_entries/add_journal_entry_auto.php", {{"status", "success"}});
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        // Released last, so the server is still there while the base class tears down.
        server.reset();
    }
    // Sets the user type in both the preference and the manager's record, so the two agree. Branch
    // 3 is the user's own branch. Can be called again in a test to switch user.
    void signIn(const char* type) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", "3"}}}}});
    }
    // Returns copies in order of arrival. With no match the list is empty, so value(0) yields a
    // blank request and the field checks fail, while last() must not be called on it.
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // The field names in the order they went on the wire.
    static QStringList order(const FakeCompanyServer::Request& r) {
        QStringList names;
        // A multipart request is read by its parts, otherwise the form body is split:
        // "id=12&invoice=x.png" gives id, invoice.
        if (!r.parts.isEmpty()) {
            for (const auto& p : r.parts) names << p.name;
            return names;
        }
        for (const QByteArray& pair : r.body.split('&')) names << QUrl::fromPercentEncoding(pair.split('=').value(0));
        return names;
    }
    // An add form loaded and filled as a user leaves it.
    std::unique_ptr<ExpensesAddControllerImp> filled(const QString& amount) {
        auto c = std::make_unique<ExpensesAddControllerImp>(std::make_unique<OnlineExpensesStore>());
        c->onInit();
        // The form's choices come from these replies, so the fields are filled only after they
        // have arrived. EXPECT is used because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(waitFor([&] { return !c->banks.isEmpty() && !c->expenseAccounts.isEmpty(); }));
        c->titleController.setText(QStringLiteral("Fuel"));
        c->descriptionController.setText(QStringLiteral("Van"));
        c->amountController.setText(amount);
        // The category is held as its Arabic value whatever the display language.
        c->selectedCategory = QStringLiteral("إيجار");
        c->expenseDate = QDate(2025, 3, 5);
        return c;
    }

    std::unique_ptr<FakeCompanyServer> server;
};
