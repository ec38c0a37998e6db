/*
 * Opens the warehouse page in the application window and gives the tests short ways to drive its
 * vouchers tab and read back the result. Database helpers put departments, items and vouchers
 * straight into the tables, and stockOf and scalar read them afterwards. openVouchersTab has to
 * succeed before the table, cell or button helpers are used, since they look widgets up by object
 * name in the running window and page. Helpers with ASSERT checks return void and end only
 * themselves on failure.
 */
#pragma once

#include "../shell/app_shell_fixture.h"

#include "app/app_navigator.h"
#include "core/services/sqlite_service.h"
#include "widget/general/custom_data_table.h"
#include "widget/warehouse/warehouse_view_base.h"
#include "widget/warehouse/warehouse_voucher_dialog.h"
#include "widget/warehouse/warehouse_vouchers_model.h"
#include "widget/warehouse/warehouse_vouchers_tab.h"
#include "support/shop_kit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>

// The real store-room page in the real window, over the test's database,
// with helpers that act as the user does: pick from drop-downs with the
// keyboard, type into fields, press buttons.
class VoucherScreenTest : public AppShellTest {
protected:
    // Null when the current page is of another type; app itself must already exist.
    WarehouseViewBase* page() const { return qobject_cast<WarehouseViewBase*>(app->navigator()->currentPage()); }
    // Pages live in the zoom frame's scene, dialogs on the window: look in both.
    template <class T> T* find(const QString& name) const {
        // The window is searched first, so a dialog's widget wins over one of the same name on the
        // page.
        if (T* onWindow = app->findChild<T*>(name)) return onWindow;
        return page() ? page()->findChild<T*>(name) : nullptr;
    }
    // Finds the dialog even while hidden, so a null result means it has been destroyed, not merely
    // closed.
    WarehouseVoucherDialog* dialog() const { return app ? app->findChild<WarehouseVoucherDialog*>() : nullptr; }
    CustomDataTable* table() const { return page()->vouchersTab()->table(); }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    static qint64 storeItem(const QString& code, const QString& nameEn, double stock) {
        // Without a department the query yields 0, and the item is then stored with a NULL
        // category.
        const qint64 dept = scalar("SELECT id FROM warehouse_categories LIMIT 1").toLongLong();
        return run("INSERT INTO warehouse_items (code, name_ar, name_en, category_id, current_stock) VALUES (?, ?, ?, ?, ?)",
                   {code, nameEn, nameEn, dept ? dept : QVariant(), stock})
            .lastInsertId()
            .toLongLong();
    }
    static void department() {
        run("INSERT INTO warehouse_categories (name_ar, name_en, prefix, is_active) VALUES ('قسم', 'Dept', 'ABC', 1)");
    }
    // Writes the row directly and issues no stock update. Quantities count up from 5, so three
    // lines hold 5, 6 and 7.
    static void storedVoucher(const QString& type, const QString& number, const QString& date, int lines) {
        QJsonArray a;
        for (int i = 0; i < lines; ++i)
            a.append(QJsonObject{{"item_id", "1"}, {"item_code", "ABC-0001"}, {"item_name_ar", "أرز"},
                                 {"item_name_en", "Rice"}, {"quantity", QString::number(5 + i)}});
        run("INSERT INTO warehouse_transactions (type, invoice_number, date, items) VALUES (?, ?, ?, ?)",
            {type, number, date, QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact))});
    }
    static double stockOf(qint64 id) {
        return scalar("SELECT current_stock FROM warehouse_items WHERE id = ?", {id}).toDouble();
    }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, otherwise they would carry on with a null
    // page.
    void openVouchersTab(const QString& route) {
        MyApp* w = openApp();
        w->start(route);
        ASSERT_NE(page(), nullptr);
        ASSERT_NE(page()->vouchersTab(), nullptr);
        page()->findChild<QTabBar*>("warehouseTabs")->setCurrentIndex(2);
    }
    // A drop-down choice as its list makes it: the entry becomes current and is activated.
    static void choose(QComboBox* combo, int index) {
        ASSERT_NE(combo, nullptr);
        ASSERT_LT(index, combo->count());
        // Setting the index in code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void typeInto(const QString& name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        // The old text is deleted first, so an empty text leaves the field empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void click(const QString& name) {
        auto* b = find<QAbstractButton>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        // QAbstractButton::click does nothing on a disabled button.
        b->click();
    }
    // One line of the open dialog: item by position in the picker, quantity as typed.
    void fillLine(int line, int itemIndex, const QString& quantity) {
        // A negative index leaves the picker untouched, for lines without an item.
        if (itemIndex >= 0) choose(find<QComboBox>(QStringLiteral("warehouseVoucherItem_%1").arg(line)), itemIndex);
        typeInto(QStringLiteral("warehouseVoucherQty_%1").arg(line), quantity);
    }
    QString cell(int row, int column) const { return table()->cellText(row, column); }
};
