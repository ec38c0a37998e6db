/*
 * Gives the home tests a navigator with the home routes, a signed-in user, rows in the local
 * database and a running controller. A test first adds its rows and signs in, then starts the
 * controller or opens the page, because user type and figures are read from there on. The time is
 * passed in as a function, so the rows and the controller can agree on what today is. The static
 * helpers write straight to the database with SQL.
 */
#pragma once

#include "controller/home/home_catalog.h"
#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/local/home/local_home_store.h"
#include "data/data_source/remote/home/online_home_store.h"
#include "core/constant/app_link.h"
#include "core/services/sqlite_service.h"
#include "layout/layout_fixture.h"
#include "routes/home_routes.h"
#include "support/framed_test_page.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

// The dashboards as the program runs them: a real navigator whose
// "/localHome" and "/onlineHome" are the real routes and whose other
// screens are placeholders, the real database file, and (for the online
// dashboard) a company server on the loopback.
class HomeTest : public LayoutTest {
protected:
    // Wednesday 15 May 2024, 10:30 local time.
    static QDateTime fixedNow() { return QDateTime(QDate(2024, 5, 15), QTime(10, 30)); }
    // The function keeps its own copy of t, so the time stands still and the caller's variable may
    // go away.
    static HomeDashboardController::Clock clockAt(const QDateTime& t) {
        return [t] { return t; };
    }

    // The route names go into a set because cards, figures and the kit's own list can name the
    // same screen, and each needs one placeholder.
    void SetUp() override {
        LayoutTest::SetUp();
        QList<AppRoute> routes{HomeRoutes::localHome(), HomeRoutes::onlineHome()};
        QSet<QString> names;
        for (const QString& n : kitRoutes()) names.insert(n);
        for (bool online : {false, true}) {
            // The administrator's lists are enough: the cards and figures of the other user types
            // are among them.
            for (const HomeCardEntry& c : HomeCatalog::cards(QStringLiteral("admin"), online, false)) names.insert(c.route);
            for (const HomeKpiDefinition& d : HomeCatalog::kpis(QStringLiteral("admin")))
                names.insert(online ? d.onlineRoute : d.localRoute);
            names.insert(HomeCatalog::loginHistoryRoute(online));
        }
        // Both are in the list already as real routes, so they must not get a placeholder as well.
        names.remove(QStringLiteral("/localHome"));
        names.remove(QStringLiteral("/onlineHome"));
        for (const QString& name : names)
            routes.append({name, QStringLiteral("TestPage"), BindingKind::None, {},
                           framedTestPageOf(QStringLiteral("TestPage"), name), {}});
        nav->setRoutes(routes);
    }
    // The server goes last, so it still exists while the base class takes down what it set up. For
    // a test that started none, the reset does nothing.
    void TearDown() override {
        AppLink::reset();
        LayoutTest::TearDown();
        server.reset();
    }

    // Writes the preferences only, so it has to run before the controller or page that should see
    // this user. An empty user type is stored as it is.
    void signIn(const QString& userType, const QString& id = QStringLiteral("4")) {
        prefs().setString(QStringLiteral("id"), id);
        prefs().setString(QStringLiteral("userType"), userType);
        prefs().setString(QStringLiteral("name"), QStringLiteral("Huda"));
    }

    // Binds the values to the question marks in order. A failed assertion leaves this function
    // only; the test that called it is marked as failed but goes on.
    static void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // Gives local time to the second, without a zone, such as "2024-05-15T10:30:00". Texts of this
    // form sort in the order of their times.
    static QString at(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }
    // Tax and discount are 0, so the total and the final amount are the same. Passing "deferred"
    // as the method makes the row count as a deferred invoice too.
    static void addSale(double amount, const QDateTime& createdAt, const QString& method = QStringLiteral("cash")) {
        exec(QStringLiteral("INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                            "selected_payment_method, selected_network_or_cash_payment, created_at) "
                            "VALUES (?, 0, 0, ?, ?, 'cash_payment', ?)"),
             {amount, amount, method, at(createdAt)});
    }
    static void addPurchase(double amount, const QDateTime& createdAt) {
        exec(QStringLiteral("INSERT INTO purchases_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                            "selected_payment_method, created_at) VALUES (?, 0, 0, ?, 'cash', ?)"),
             {amount, amount, at(createdAt)});
    }
    // One item may have several rows, one for each unit, so a test can check that the item is
    // still counted once.
    static void addStock(int item, const QString& unit, double quantity) {
        exec(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, ?, ?)"), {item, unit, quantity});
    }
    static void addTreasury(double balance, int active) {
        exec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, is_active) VALUES ('خ', 'T', ?, ?)"),
             {balance, active});
    }
    static void addBank(const QString& number, double balance) {
        exec(QStringLiteral("INSERT INTO banks (bank_name_ar, bank_name_en, account_number, current_balance) "
                            "VALUES ('ب', 'B', ?, ?)"),
             {number, balance});
    }

    // The dashboard controller over the store S, registered as its route's
    // binding would, with the clock at t; waits for its figures.
    template <class S> HomeDashboardController* startController(const QDateTime& t = fixedNow(), bool waitLoaded = true) {
        auto* c = Services::put<HomeDashboardController>(new HomeDashboardController(std::make_unique<S>(), clockAt(t)));
        if (waitLoaded) {
            // An assertion that returns cannot stand in a function with a result, so a timeout is
            // recorded and the controller is returned all the same. Its figures may then be
            // unread.
            EXPECT_TRUE(waitFor([c] { return c->kpiLoaded(); }, 8000));
        }
        return c;
    }

    static QStringList labels(const QList<HomeKpiTile>& tiles) {
        QStringList out;
        for (const HomeKpiTile& t : tiles) out.append(t.label);
        return out;
    }
    static QStringList titles(const QList<HomeCardEntry>& cards) {
        QStringList out;
        for (const HomeCardEntry& c : cards) out.append(c.title);
        return out;
    }
    // When the figure has no tile, the failure is recorded and an empty tile returned, so the
    // caller's next checks still have something to read.
    static HomeKpiTile tileOf(const HomeDashboardController& c, HomeKpi kpi) {
        for (const HomeKpiTile& t : c.kpiTiles())
            if (t.kpi == kpi) return t;
        ADD_FAILURE() << "no tile for that figure";
        return {};
    }

    // Stays null until a test for the online dashboard starts it.
    std::unique_ptr<FakeCompanyServer> server;
};
