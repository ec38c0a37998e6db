/*
 * Gives the purchase-order form tests a running set of screens over the test database, with
 * helpers to open a form, work its inputs and read it back. SetUp() builds the screens and puts
 * the register underneath; open() then goes to a form on top of it and returns the page, or null.
 * Reading helpers go through the lines model or the database, so changes made through the window
 * should have settled first.
 */
#pragma once

#include "purchase_orders/purchase_orders_fixture.h"

#include "app/app_navigator.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "data/data_source/remote/purchase_orders/online_purchase_orders_store.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/purchase_orders/purchase_order_form_page.h"
#include "widget/purchase_orders/purchase_order_form_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "support/qstring_printer.h"

// The order form's inputs as a user gives them through the window.
struct PoFormInput {
    // The picker's row of the catalogue item with that Arabic name, clicked.
    static void tapRow(ItemPickerDialog* d, const QString& nameAr) {
        // Matches by the start of the row's text and takes the first match, so of two items that
        // begin alike the upper one is clicked. The list is not scrolled, so the row must be in
        // view.
        QListView* list = d->list();
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex i = list->model()->index(r, 0);
            if (i.data().toString().startsWith(nameAr)) {
                WindowInput::click(list->viewport(), list->visualRect(i).center());
                RealScreens::settle();
                return;
            }
        }
        // Not fatal: the failure is recorded and the test runs on without a selection.
        ADD_FAILURE() << "no row " << nameAr.toStdString();
    }
    static void retype(QLineEdit* e, const QString& text) {
        ASSERT_NE(e, nullptr);
        WindowInput::click(e);
        // Selected first so that the typed text replaces the old value instead of being added to
        // it.
        e->selectAll();
        WindowInput::type(e, text);
        RealScreens::settle();
    }
};

// The purchase-order forms as the program opens them, over the real
// database of the purchase-order tests.
class PoFormTest : public PurchaseOrdersTest {
protected:
    void SetUp() override {
        PurchaseOrdersTest::SetUp();
        if (HasFatalFailure()) return;
        // Set before the screens are built, so that pages opened later find an administrator.
        prefs().setString("userType", "admin");
        screens = std::make_unique<RealScreens>(appRoutes());
        // The forms open over the register, as the program opens them.
        screens->nav()->offAllNamed("/local-purchase-orders_view");
        RealScreens::settle();
    }
    void TearDown() override {
        // The pages must be gone before the base takes down what they were opened over.
        screens.reset();
        PurchaseOrdersTest::TearDown();
    }

    // The local add form opened in English, its controller leaving 200 ms after a save.
    PurchaseOrdersAddController* openLocalAdd() {
        setLanguage("en");
        PurchaseOrderFormPage* p = open("/local-purchase-orders_add");
        // Null both when the page did not open and when its controller is of another class.
        auto* c = p ? qobject_cast<PurchaseOrdersAddController*>(p->formController()) : nullptr;
        if (c) c->setLeaveDelayForTesting(200);
        return c;
    }
    PurchaseOrderFormPage* open(const char* route, const QVariant& args = {}) {
        screens->nav()->to(route, args);
        RealScreens::settle();
        // The cast gives null when the route led to some other page, so callers check the result
        // before using it.
        auto* p = qobject_cast<PurchaseOrderFormPage*>(screens->nav()->currentPage());
        if (p) WindowInput::ready(p);
        return p;
    }
    // Works out the total itself, as 2 x 5 = 10, so a line handed to addItem() is already
    // consistent. Without a product the id stays empty.
    static PurchaseOrderItemModel line(const QString& name, double qty, double price, std::optional<qint64> product = {},
                                       const QString& unit = "default") {
        PurchaseOrderItemModel l;
        l.productId = product;
        l.productName = name;
        l.unit = unit;
        l.quantity = qty;
        l.unitPrice = price;
        l.totalPrice = qty * price;
        return l;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        WindowInput::click(w);
        RealScreens::settle();
    }
    // Opens the editor of a line's cell by a click and returns it.
    template <class E> static E* editCell(PurchaseOrderFormPage* p, int row, int column) {
        QTableView* v = p->linesView();
        const QModelIndex i = v->model()->index(row, column);
        // Scrolled into view first, since the click is placed by the cell's rectangle on the
        // viewport.
        v->scrollTo(i);
        RealScreens::settle();
        WindowInput::click(v->viewport(), v->visualRect(i).center());
        RealScreens::settle();
        // Prefers a widget set on the cell; failing that, the editor is whatever has the focus
        // inside the viewport. An editor of another class than E gives null.
        return qobject_cast<E*>(v->indexWidget(i) ? v->indexWidget(i) : v->viewport()->focusWidget());
    }
    static QVariantMap firstRow(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = run(sql, values);
        // With no row the map is empty, and its values then read as empty text or 0.
        return q.next() ? SqlRunner::row(q) : QVariantMap();
    }
    // Sorted by id, so that two readings can be compared directly.
    static QList<qint64> lineIds() {
        QList<qint64> ids;
        for (const QVariant& v : SqlRunner::column(SqliteService::db(), "SELECT id FROM purchase_order_items ORDER BY id"))
            ids.append(v.toLongLong());
        return ids;
    }
    static QString cell(PurchaseOrderFormPage* p, int row, int column) {
        return p->linesModel()->index(row, column).data().toString();
    }
    // Reads the error kept beside the cell's value; it is empty while the cell has none.
    static QString error(PurchaseOrderFormPage* p, int row, int column) {
        return p->linesModel()->index(row, column).data(PurchaseOrderLinesModel::ErrorRole).toString();
    }

    std::unique_ptr<RealScreens> screens;
};
