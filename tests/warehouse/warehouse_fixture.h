/*
 * Provides the two fixtures that the warehouse tests build on, one for the local database and one
 * for the online server. WarehouseTest opens SQLite through the base SetUp and offers writers
 * whose returned row ids link items to departments. OnlineWarehouseTest starts a fake server and
 * registers a recording navigator in place of the real one, so a controller's navigation ends as
 * an entry in a list. Replies are set per path before a controller runs, and the requests are read
 * back afterwards.
 */
#pragma once

#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

// Remembers where a controller navigates, without pages.
class WarehouseNavigator : public Navigator {
    Q_OBJECT
public:
    // The field how holds "to", "off", "offAll" or "back", depending on the method that was
    // called.
    struct Call {
        QString how;
        QString route;
        QVariant args;
    };
    // The result callback is dropped, so a caller that waits for a page's result never gets one
    // here.
    void to(const QString& n, const QVariant& a = {}, ResultCallback = {}) override { calls.append({"to", n, a}); }
    void off(const QString& n, const QVariant& a = {}) override { calls.append({"off", n, a}); }
    void offAllNamed(const QString& n, const QVariant& a = {}) override { calls.append({"offAll", n, a}); }
    // The entry has an empty route, so after a back() currentRoute() is empty and does not return
    // to the earlier page.
    void back(const QVariant& = {}) override { calls.append({"back", {}, {}}); }
    QString currentRoute() const override { return calls.isEmpty() ? QString() : calls.last().route; }
    QVariant arguments() const override { return {}; }
    // This is always a single entry, the latest route, and that entry is an empty string before
    // the first navigation.
    QStringList stack() const override { return {currentRoute()}; }
    QList<Call> calls;
};

// The real database file in the test's folder and small writers for the
// store-room rows a test starts from.
class WarehouseTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // A fatal failure in SetUp() keeps the test body from running, so a database that did not
        // open shows up here with its own error and not as odd results later.
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    static int count(const QString& table) { return ShopSql::count(table); }

    // Returns the new row's id, ready to pass to storeItem() as categoryId. Pass 0 as active for a
    // department that is switched off.
    static qint64 department(const QString& prefix, const QString& nameAr = QStringLiteral("قسم"),
                             const QString& nameEn = QStringLiteral("Dept"), int active = 1) {
        return run("INSERT INTO warehouse_categories (name_ar, name_en, prefix, is_active) VALUES (?, ?, ?, ?)",
                   {nameAr, nameEn, prefix, active})
            .lastInsertId()
            .toLongLong();
    }
    // The stock is written straight into the row, with no voucher to account for it.
    static qint64 storeItem(const QString& code, qint64 categoryId, double stock = 0,
                            const QString& nameAr = QStringLiteral("صنف"), const QString& nameEn = QStringLiteral("Item")) {
        return run("INSERT INTO warehouse_items (code, name_ar, name_en, category_id, current_stock) VALUES (?, ?, ?, ?, ?)",
                   {code, nameAr, nameEn, categoryId, stock})
            .lastInsertId()
            .toLongLong();
    }
    static double stockOf(qint64 itemId) {
        return scalar("SELECT current_stock FROM warehouse_items WHERE id = ?", {itemId}).toDouble();
    }
    // A voucher's lines as the voucher dialog writes them: quantities as typed text.
    static QString lines(const QList<std::pair<qint64, QString>>& itemQuantities) {
        // The pair {5, "2.5"} becomes an object with "item_id":"5" and "quantity":"2.5", both as
        // text. Code and names are the same fixed fillers on every line, so only id and quantity
        // tell lines apart.
        QJsonArray a;
        for (const auto& [id, q] : itemQuantities)
            a.append(QJsonObject{{"item_id", QString::number(id)}, {"item_code", "C"}, {"item_name_ar", "ص"},
                                 {"item_name_en", "I"}, {"quantity", q}});
        return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
    }
    // The items argument is the JSON text made by lines(); it stays one string within the map. The
    // date is fixed, so vouchers made here differ only in type, number and lines.
    static QVariantMap voucher(const QString& type, const QString& number, const QString& items) {
        return {{"type", type}, {"invoice_number", number}, {"date", "2024-03-05T10:00:00.000000"},
                {"items", items}, {"notes", ""}};
    }

    LocalWarehouseData data;
};

// The company server on the loopback, its address stored as api_url.
class OnlineWarehouseTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        // The plain pointer is kept beside the registration so that tests can read the recorded
        // calls.
        nav = new WarehouseNavigator;
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
    }
    // The server goes last, so it still exists while the base fixture is being taken down.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Id and type go into the stored preferences as well as the managers reply, but the branch
    // goes only into the reply. Pass QJsonValue::Null for a user without a branch.
    void signIn(const QString& id, const QString& userType, const QJsonValue& branchId) {
        prefs().setString("id", id);
        prefs().setString("userType", userType);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", id}, {"user_type", userType}, {"branch_id", branchId}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "أول"}, {"name_en", "First"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "ثاني"}, {"name_en", "Second"}}}}});
    }
    // Success with an empty array is a different outcome from the status "empty". A test can set
    // another reply for one of these paths afterwards to vary just that list.
    void emptyLists() {
        for (const char* p : {"/warehouse/view_categories.php", "/warehouse/view_items.php",
                              "/warehouse/view_transactions.php", "/warehouse/view_inventory_reports.php"})
            server->replyJson(p, {{"status", "success"}, {"data", QJsonArray{}}});
    }
    // The result is a copy, so it stays usable after the server's requests are cleared. It is
    // empty when nothing was sent to that path, so check the size before calling first().
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
    WarehouseNavigator* nav = nullptr;
};
