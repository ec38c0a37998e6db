/*
 * Starts a loopback company server and scripts the replies a fixed-asset test meets on its way
 * through a save. SetUp runs the base fixture first, then the server, the preferences and the
 * replies, so the whole company stands before a derived test creates its controller. The boxes and
 * signIn helpers write one reply each and can be called again when a test needs other cash boxes
 * or another user. After a save, to and order read the recorded requests back, by path and by
 * field sequence.
 */
#pragma once

#include "core/localization/my_translation.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

// A loopback company server with two branches, a chart with the asset,
// expense, accumulated and 2100 accounts, two cash boxes (the second
// without an account), a bank, a supplier, and the automatic journal on.
class OnlineAssetsTest : public NavoTest {
protected:
    static inline const QString kSummary = QStringLiteral("/journal_entries/add_journal_entry_auto.php");

    void SetUp() override {
        NavoTest::SetUp();
        // A fatal failure here leaves SetUp at once and the test body is not run, so nothing below
        // meets a null server. TearDown still runs.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_assets"), true);
        signIn("admin", "3");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "North"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "ب"}, {"name_en", "South"}}}}});
        // Accounts 22 and 25 both carry the Arabic word for accumulated in their names, but the
        // code 1221 follows the asset's 1220 while 9999 does not. Choosing by name alone would
        // therefore be ambiguous.
        server->replyJson("/accounts/view_final.php",
                          {{"status", "success"},
                           {"data", QJsonArray{account(21, "1220", "asset", "المباني"), account(22, "1221", "asset", "مجمع إهلاك المباني"),
                                               account(23, "5700", "expense", "مصروف الإهلاك"), account(24, "2100", "liability", "الموردون"),
                                               account(25, "9999", "asset", "مجمع آخر")}}});
        // The two rows differ in JSON types on purpose of coverage: id 1 is a number with the
        // balance as text, id "2" is text with a numeric balance. The second row also lacks
        // name_en.
        boxes(QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "خ1"}, {"name_en", "Box1"}, {"current_balance", "5000"}, {"account_id", 11}},
                         QJsonObject{{"id", "2"}, {"name_ar", "خ2"}, {"current_balance", 100}}});
        server->replyJson("/treasury_and_bank/view_banks.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "ب"}, {"bank_name_en", "Bank"},
                                                           {"current_balance", 9000}, {"account_id", "12"}}}}});
        server->replyJson("/supplier/viewsupplier.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 7}, {"name", "Sup"}}}}});
        server->replyJson("/fixed_assets/generate_number.php", {{"status", "success"}, {"asset_number", "FA-2026-044"}});
        server->replyJson("/fixed_assets/add.php", {{"status", "success"}, {"asset_id", 61}});
        server->replyJson("/fixed_assets/edit.php", {{"status", "success"}});
        server->replyJson("/fixed_assets/dispose.php", {{"status", "success"}});
        server->replyJson("/cost_centers/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
        server->replyJson(kSummary, {{"status", "success"}, {"entry_number", "JE-000031"}});
    }
    // The server is released last, so that whatever the base teardown still does happens while it
    // exists.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Each account gets the same English name, so tests can tell accounts apart by id, code or
    // Arabic name, not by name_en.
    static QJsonObject account(int id, const char* code, const char* type, const char* nameAr) {
        return {{"id", id}, {"code", code}, {"name_ar", QString::fromUtf8(nameAr)}, {"name_en", "x"},
                {"account_type", type}, {"is_parent", 0}};
    }
    void boxes(const QJsonArray& rows) {
        server->replyJson("/treasury_and_bank/view_treasuries.php", {{"status", "success"}, {"data", rows}});
    }
    // The type goes into the preference and into the server's manager row together, so the two
    // agree. The row's id 9 has to match the "id" preference written in SetUp.
    void signIn(const char* type, const char* branch) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", branch}}}}});
    }
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // The field names in the order they went on the wire.
    static QStringList order(const FakeCompanyServer::Request& r) {
        // The raw body is read because form is a map sorted by key and has lost the sequence. A
        // body of "b=1&a=2&" gives b, a: the empty piece after the last separator is skipped.
        QStringList names;
        for (const QByteArray& pair : r.body.split('&'))
            if (!pair.isEmpty()) names << QUrl::fromPercentEncoding(pair.split('=').value(0));
        return names;
    }

    // Filled by startCompanyServer in SetUp and empty again after TearDown; the helpers above use
    // it without a null check.
    std::unique_ptr<FakeCompanyServer> server;
};
