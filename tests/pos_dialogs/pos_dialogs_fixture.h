#pragma once

#include "sales_store/sales_store_fixture.h"

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/sales_invoice_printer.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>

// Records each sale it was asked to print; prints nothing.
class DialogsPrinter : public SalesInvoicePrinter {
public:
    QString print(const QVariantMap& sale) override {
        printed.append(sale);
        return {};
    }
    QList<QVariantMap> printed;
};

// Records the routes opened; the test hands back what a route returns.
class RecordingNavigator : public Navigator {
public:
    void to(const QString& name, const QVariant& args, ResultCallback onResult) override {
        opened.append(name);
        lastArgs = args;
        pendingResult = std::move(onResult);
    }
    void off(const QString& name, const QVariant&) override { opened.append(name); }
    void offAllNamed(const QString& name, const QVariant&) override { opened.append(name); }
    void back(const QVariant& result) override {
        if (pendingResult) std::exchange(pendingResult, {})(result);
    }
    QString currentRoute() const override { return opened.isEmpty() ? QString() : opened.last(); }
    QVariant arguments() const override { return lastArgs; }
    QStringList stack() const override { return opened; }

    QStringList opened;
    QVariant lastArgs;
    ResultCallback pendingResult;
};

// The real database file with the store's company, category and two items,
// a default cash box and bank, a signed-in administrator, a cart made as its
// route makes it (tax 0, so prices are the amounts owed) and a shown
// 1366x768 window for the dialogs to lie over.
class PosDialogsTest : public SalesStoreTest {
protected:
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        addTreasury(accountId("1111"), 500, true, true);
        bank = addBank(accountId("1112"), 1000);
        prefs().setString("userType", "admin");
        run("UPDATE stock SET quantity = 1000");
        run("UPDATE items_units SET quantity = 1000");
        window = std::make_unique<QWidget>();
        window->resize(1366, 768);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        cart.reset();
        SalesStoreTest::TearDown();
    }

    LocalSalesCartController& makeCart() {
        cart.reset();
        prefs().remove(LocalSalesCartController::kCartKey);
        cart = std::make_unique<LocalSalesCartController>();
        cart->onInit();
        cart->taxPercentController.setText("0");
        cart->setPrinter(&printer);
        return *cart;
    }
    ItemsModel itemOf(qint64 id, const QString& ar, const QString& en) const {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        m.itemsCategoriesId = QString::number(category);
        return m;
    }
    // Final amount 100: 8 boxes of tea at 10 and 5 cups at 4.
    LocalSalesCartController& cartOf100() {
        LocalSalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 8, 10);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 5, 4);
        return c;
    }
    static qint64 addCustomerNamed(const QString& name, double limit, double openingBalance) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance, credit_limit, opening_balance) VALUES "
                   "(?, '', '', '3100', '', '', '', '', '', '', '', 0, ?, ?)",
                   {name, limit, openingBalance})
            .lastInsertId()
            .toLongLong();
    }
    static CustomersModel customerModel(qint64 id) {
        QSqlQuery q = run("SELECT * FROM customers WHERE id = ?", {id});
        QVariantMap row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));
        return CustomersModel::fromJson(row);
    }
    // The open dialog of that class over the window, or nullptr.
    template <class D>
    D* openDialog() const {
        for (D* d : window->findChildren<D*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // NAVO_SHOTS=1 keeps a picture of the window in /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        window->grab().save(QStringLiteral("/tmp/kit_shots/") + name + QStringLiteral(".png"));
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<LocalSalesCartController> cart;
    DialogsPrinter printer;
    qint64 bank = 0;
};
