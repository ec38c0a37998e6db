#pragma once

// What a walk over every route of both systems needs: the routes walked,
// the record a list row opens a route with, the local rows the lists show,
// the stand-in server's empty lists, and a widget's name in a message.
#include "app/app_navigator.h"
#include "core/services/sqlite_service.h"
#include "data/model/purchase_order_model.h"
#include "routes/app_routes.h"
#include "support/client_replies.h"
#include "support/company_server_session.h"
#include "core/services/my_services.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/quiet_wait.h"
#include "support/real_window.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

// The page just opened, with the replies it asked for taken in and drawn.
inline void pageDrawn(RealWindow& window) {
    EXPECT_TRUE(QTest::qWaitFor([] { return ClientReplies::noneInFlight(); }, testTimeLimit(8000))) << "a reply never came";
    (void)waitForPaint(window.page(), 1000);
}

// Routes the walk does not open, with the reason.
inline const QHash<QString, const char*> kNotWalked{
    {QStringLiteral("/splash"), "the start screen: it leaves for the sign-in on its own"},
};

// A system's route table, then the pages the frames open outside it (the
// favorites, the e-invoices and their settings screens, the error log).
inline QStringList walkedRoutes(bool online) {
    const QString prefix = online ? QStringLiteral("/online") : QStringLiteral("/local");
    QStringList names;
    for (const AppRoute& r : online ? onlineRoutes() : localRoutes()) names << r.name;
    for (const AppRoute& r : appRoutes())
        if (!names.contains(r.name) && (r.name.startsWith(prefix) || (!online && r.name == QLatin1String("/errorLog"))))
            names << r.name;
    return names;
}

// An order of three lines with long names, as the register hands it to
// its print page.
inline PurchaseOrderModel printedOrder() {
    PurchaseOrderModel o;
    o.id = 41;
    o.orderNumber = QStringLiteral("PO-000041");
    o.supplierName = QStringLiteral("Gulf Supplies");
    o.orderDate = QStringLiteral("2026-12-10");
    o.status = QStringLiteral("sent");
    o.taxPercent = 15;
    o.totalAmount = 36150;
    o.taxAmount = 5422.5;
    o.finalAmount = 41572.5;
    for (const char* name : {"Green tea, large tins", "Porcelain cups", "Stainless steel tea kettle"}) {
        PurchaseOrderItemModel l;
        l.productName = QString::fromLatin1(name);
        l.unit = QStringLiteral("Carton");
        l.quantity = 120;
        l.unitPrice = 100.42;
        l.totalPrice = 12050;
        o.items.append(l);
    }
    return o;
}

// Routes a list row opens with its record: the walk gives them one (a
// route without its record shows an empty form or list).
inline QVariant argumentsOf(const QString& route) {
    if (route.endsWith(QLatin1String("purchase-orders_print")))
        return QVariantMap{{QStringLiteral("order"), QVariant::fromValue(printedOrder())}};
    if (route.endsWith(QLatin1String("bank-transactions")))
        return QVariantMap{{QStringLiteral("bankModel"),
                            QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("bank_name_ar"), QStringLiteral("بنك الرياض")},
                                        {QStringLiteral("bank_name_en"), QStringLiteral("Riyad Bank")},
                                        {QStringLiteral("account_number"), QStringLiteral("SA-1")}}}};
    if (route.endsWith(QLatin1String("treasury-transactions")))
        return QVariantMap{{QStringLiteral("treasuryModel"),
                            QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("name_ar"), QStringLiteral("الخزنة الرئيسية")},
                                        {QStringLiteral("name_en"), QStringLiteral("Main Box")}}}};
    return {};
}

inline void walkSql(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(SqliteService::db());
    if (!q.prepare(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

// The local database with rows for the lists: a company, a category with
// two items and their units, a customer, a supplier, a cash box and a bank,
// an employee, an expense, a cost center and a fixed asset; every name in
// both languages where the table keeps both, in English where it keeps one.
inline void seedLocalData() {
    ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    walkSql("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, logo) "
         "VALUES ('شركة النور', 'Noor Co', 'Riyadh', '0555', '', '300000000000003', '', '', '')");
    walkSql("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')");
    walkSql("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) VALUES "
         "('شاي', 'Tea', '', '', '', 1, '111'), ('كوب', 'Cup', '', '', '', 1, '222')");
    walkSql("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) VALUES "
         "(1, 'علبة', 'Box', 10, 50), (1, 'كرتون', 'Carton', 100, 5), (2, 'حبة', 'Piece', 3, 20)");
    walkSql("INSERT INTO stock (items_id, unit_name, quantity) VALUES (1, 'علبة', 50), (1, 'كرتون', 5), (2, 'حبة', 20)");
    for (const char* table : {"customers", "supplier"})
        walkSql(QStringLiteral("INSERT INTO %1 (name, address, phone, tax_number, building_number, street_name, district, "
                            "city, postal_code, additional_number, email, balance) VALUES (?, 'Olaya', '0500000000', "
                            "'310000000000003', '', '', '', 'Riyadh', '', '', 'a@b.sa', 0)")
                 .arg(QLatin1String(table)),
             {QString::fromLatin1(qstrcmp(table, "customers") == 0 ? "Ali Trading" : "Gulf Supplies")});
    walkSql("INSERT INTO treasuries (name_ar, name_en, current_balance, account_id, is_active, is_default) "
         "VALUES ('الخزنة الرئيسية', 'Main Box', 500, (SELECT id FROM accounts WHERE code = '1111'), 1, 1)");
    walkSql("INSERT INTO banks (bank_name_ar, bank_name_en, account_number, current_balance, account_id, is_active, "
         "is_default) VALUES ('بنك الرياض', 'Riyad Bank', 'SA-1', 1000, (SELECT id FROM accounts WHERE code = '1112'), 1, 1)");
    walkSql("INSERT INTO employees (employee_code, name_ar, name_en) VALUES ('E1', 'سارة', 'Sara')");
    walkSql("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, expense_date) "
         "VALUES ('Rent', 'Shop rent', '1200', 'rent', '2026-12-01')");
    walkSql("INSERT INTO cost_centers (code, name_ar, name_en, level) VALUES ('CC1', 'الفرع الأول', 'First Branch', 1)");
}

// What the stand-in server answers a page that asks for a list: success
// and no rows.
inline void answerEmptyLists(FakeCompanyServer& server) {
    FakeCompanyServer::Reply reply;
    reply.body = QJsonDocument(QJsonObject{{"status", "success"}, {"data", QJsonArray{}}}).toJson(QJsonDocument::Compact);
    server.setDefaultReply(reply);
}

inline QString nameOf(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += QLatin1Char('#') + w->objectName();
    for (const QWidget* p = w->parentWidget(); p && name.size() < 160; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            name += QStringLiteral(" in ") + p->objectName();
            break;
        }
    return name;
}

// A system's home, over which the walk opens each route.
inline QString walkHome(bool online) { return online ? QStringLiteral("/onlineHome") : QStringLiteral("/localHome"); }

// What a system's pages read: the stand-in server answering empty lists,
// or the local rows. A fatal failure when it cannot start.
inline void startWalkedSystem(bool online, std::unique_ptr<FakeCompanyServer>& server) {
    if (online) {
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        answerEmptyLists(*server);
    } else {
        seedLocalData();
    }
}

// Opens route over the home page as the menu does (with its record), its
// replies taken in and drawn; `before` runs once the home page is back.
inline void openOverHome(RealWindow& window, const QString& home, const QString& route,
                         const std::function<void()>& before = {}) {
    window.nav()->offAllNamed(home);
    RealWindow::settle();
    if (before) before();
    window.nav()->to(route, argumentsOf(route));
    RealWindow::settle();
    pageDrawn(window);
    RealWindow::settle();
}
