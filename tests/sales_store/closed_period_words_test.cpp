// A refusal by the closed period reads as the period's own words on every
// path that writes what its triggers guard: a sale's line edited, added or
// deleted and a sale voided (their stock moves are dated today, inside the
// closed month), a store voucher, an inventory count and the deletion of a
// count through the store-room screen's controller.
#include "sales_store_fixture.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/local_seeds.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/domain/warehouse_vouchers/inventory_count_state.h"
#include "support/shop_kit.h"
#include "support/test_clock.h"

#include <functional>

namespace {

// The sale is made on the last morning of January, an open month; today is
// the first of February, a month already closed.
class ClosedPeriodWords : public SalesStoreTest {
protected:
    // The base fixture runs first, and a fatal assertion inside it returns only from the base's
    // own SetUp, so HasFatalFailure is checked before anything is inserted. The test then needs a
    // period that starts on 2027-02-01, which closeFebruary looks up by that date, and one shelf
    // with 5 in stock for the voucher and the count.
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        ShopSql::periodsFor(QDate(2027, 2, 1));
        const qint64 shelves = ShopSql::insertRow(QStringLiteral("warehouse_categories"), {{"name_ar", "رفوف"}}, 1);
        shelf = ShopSql::insertRow(QStringLiteral("warehouse_items"),
                                   {{"code", "W-1"}, {"name_ar", "رف"}, {"name_en", "Shelf"}, {"category_id", shelves},
                                    {"current_stock", 5.0}},
                                   1);
    }
    // Sets February's status to closed or open. Exactly one row must match; SQLite counts matched
    // rows even when the value stays the same, so opening a month that is already open passes too.
    // A failed assertion here leaves only this helper, not the test that called it.
    void closeFebruary(bool closed) {
        ASSERT_EQ(run(QStringLiteral("UPDATE accounting_periods SET status = ? WHERE start_date = '2027-02-01'"),
                      {closed ? QStringLiteral("closed") : QStringLiteral("open")})
                      .numRowsAffected(),
                  1);
        ClosedPeriodGuard::install(db());
    }
    // The clock stays on 31 January, 10:00, until this method returns, so the sale is dated in the
    // open month. At 09:00 on 1 February it is 23 hours old (1380 minutes), under the 1440 at
    // which edits are refused for age, so the period is what refuses. It has two lines because
    // deleting an invoice's last line is refused for a reason of its own.
    qint64 januarySale() {
        const TestClock::At lastMorning(QDateTime(QDate(2027, 1, 31), QTime(10, 0)));
        return sellOk({line(tea, "شاي", 2, 10, "علبة"), line(cup, "كوب", 1, 3, "حبة")});
    }
    // A purchase of five boxes of tea on credit, made with the sale.
    qint64 januaryPurchase() {
        const TestClock::At lastMorning(QDateTime(QDate(2027, 1, 31), QTime(10, 5)));
        // The totals must agree with the line: 5 boxes at 4 make 20. Each call inserts its own
        // supplier.
        PurchaseInvoiceInput in;
        in.supplierId = QString::number(ShopSql::insertRow(QStringLiteral("supplier"), {{"name", "Acme"}}, 1));
        in.paymentMethod = QStringLiteral("deferred");
        in.lines = {line(tea, "شاي", 5, 4, "علبة")};
        in.totalAmount = 20;
        in.finalAmount = 20;
        const QVariantMap r = LocalPurchasesInvoiceData().createPurchaseInvoice(in, false);
        EXPECT_EQ(r.value("status").toString(), "success") << message(r).toStdString();
        return r.value("invoice_id").toLongLong();
    }
    static qint64 firstPurchaseLineOf(qint64 invoice) {
        return scalar("SELECT MIN(id) FROM purchases_invoice_details WHERE invoice_id = ?", {invoice}).toLongLong();
    }
    static QString message(const QVariantMap& reply) { return reply.value(QStringLiteral("message")).toString(); }

    // A store voucher saved through the store-room screen's controller, as
    // its dialog saves it: the words its error dialog shows.
    QString storeVoucher() {
        // The vouchers object is built on the controller, so the controller is declared first and
        // destroyed last.
        WarehouseController controller{std::make_unique<LocalWarehouseStore>()};
        WarehouseVouchers vouchers{controller};
        controller.onInit();
        vouchers.showAddTransactionDialog(QStringLiteral("in"));
        vouchers.form.lines = {{QString::number(shelf), QStringLiteral("2")}};
        // Counted after the dialog has been opened, so only a dialog raised by the save itself is
        // read. A save that raises none gives an empty text, which cannot contain the period's
        // name.
        const int before = dialogs->count();
        vouchers.addTransaction(QStringLiteral("in"));
        return dialogs->count() > before ? dialogs->lastRequest().message : QString();
    }

    qint64 shelf = 0;
    // Set anew for each path before its write runs. The lambdas receive only the sale's id, so the
    // purchase path reads this member through the captured this at the time of the call.
    qint64 purchase = 0;
};

TEST_F(ClosedPeriodWords, EveryPathTheClosedPeriodRefusesSaysThePeriodsWords) {
    struct Path {
        const char* name;
        std::function<QString(qint64 sale)> write;
    };
    // The edits have to move stock to meet the guard: the sale line goes from 2 boxes to 3 and the
    // purchase line from 5 to 6, both at their old price. An edit that kept the quantity would log
    // no stock move.
    const QList<Path> paths{
        {"a sale line's quantity edited", [this](qint64 s) { return message(store.updateInvoiceItem(firstLineOf(s), 3, 10)); }},
        {"a sale line deleted", [this](qint64 s) { return message(store.deleteInvoiceItem(firstLineOf(s))); }},
        {"a line added to a sale",
         [this](qint64 s) {
             return message(store.addItemToInvoice({}, s, QString::number(cup), "كوب", "حبة", 0, 1, 3, 3));
         }},
        {"a sale voided", [this](qint64 s) { return message(store.voidInvoice(QString::number(s))); }},
        {"a store voucher", [this](qint64) { return storeVoucher(); }},
        {"a purchase line's quantity edited",
         [this](qint64) {
             return message(LocalPurchasesInvoiceData().updateInvoiceDetail(firstPurchaseLineOf(purchase), 6, 4));
         }},
    };
    for (const char* language : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(language));
        // Read after the language is set, because the name is compared as it is shown in that
        // language and not as it is stored.
        const QString period = LocalSeeds::shownPeriodName(
            scalar(QStringLiteral("SELECT period_name FROM accounting_periods WHERE start_date = '2027-02-01'")).toString());
        for (const Path& p : paths) {
            SCOPED_TRACE(std::string(language) + " " + p.name);
            // The order matters. The path before left February closed, so it is opened while the
            // sale and the purchase are made, then closed, and only then does the clock move to 1
            // February. Each path gets a fresh sale and purchase, so none depends on what an
            // earlier one left.
            closeFebruary(false);
            const qint64 sale = januarySale();
            purchase = januaryPurchase();
            closeFebruary(true);
            const TestClock::At today(QDateTime(QDate(2027, 2, 1), QTime(9, 0)));
            // Taken after the setup, so any difference later comes from the path's own write. The
            // shelf's stock is read separately beside it, for the voucher that would raise it by
            // 2.
            const StoreSnapshot before = storeSnapshot();
            const double shelves = scalar(QStringLiteral("SELECT current_stock FROM warehouse_items WHERE id = ?"), {shelf}).toDouble();
            const QString words = p.write(sale);
            EXPECT_TRUE(words.contains(period)) << words.toStdString();
            EXPECT_EQ(storeSnapshot(), before);
            EXPECT_EQ(scalar(QStringLiteral("SELECT current_stock FROM warehouse_items WHERE id = ?"), {shelf}).toDouble(),
                      shelves);
        }
    }
}

// The store-room's inventory count, saved today and deleted from the
// closed month: each says the period's words, and nothing changes.
TEST_F(ClosedPeriodWords, AnInventoryCountAndItsDeletionSayThePeriodsWords) {
    const QString counted = QStringLiteral("2027-02-01T08:00:00");
    // The report is dated in February, so it is inserted before the month is closed. One row
    // serves both languages, since each refused deletion leaves it in place.
    const qint64 report = ShopSql::insertRow(QStringLiteral("warehouse_inventory_reports"),
                                             {{"report_date", "2027-02-01"}, {"notes", ""}, {"total_items", 1},
                                              {"created_at", counted}},
                                             1);
    closeFebruary(true);
    const TestClock::At today(QDateTime(QDate(2027, 2, 1), QTime(9, 0)));
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromLatin1(language));
        const QString period = LocalSeeds::shownPeriodName(
            scalar(QStringLiteral("SELECT period_name FROM accounting_periods WHERE start_date = '2027-02-01'")).toString());
        WarehouseController controller{std::make_unique<LocalWarehouseStore>()};
        controller.onInit();
        ASSERT_EQ(controller.items().size(), 1);
        // The count saves through this callback, which holds the controller by reference, so the
        // controller must outlive it. The done callback is passed on, and that is how the count
        // learns whether it was saved.
        InventoryCountState count(controller.items(),
                                  [&controller](const QList<WarehouseItemModel>& items, const QString& notes,
                                                std::function<void(bool)> done) {
                                      controller.saveInventoryReport(items, notes, std::move(done));
                                  });
        int shown = dialogs->count();
        count._save(QString());
        // A new dialog must have appeared, otherwise lastRequest would be an earlier one and the
        // check on its words would mean nothing.
        ASSERT_GT(dialogs->count(), shown);
        EXPECT_TRUE(dialogs->lastRequest().message.contains(period)) << dialogs->lastRequest().message.toStdString();
        EXPECT_FALSE(count.saved());
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse_inventory_reports")).toInt(), 1);

        // Counted again, so the deletion has to raise its own dialog and cannot pass on the words
        // left by the refused save.
        shown = dialogs->count();
        controller.deleteInventoryReport(report);
        ASSERT_GT(dialogs->count(), shown);
        EXPECT_TRUE(dialogs->lastRequest().message.contains(period)) << dialogs->lastRequest().message.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse_inventory_reports")).toInt(), 1);
    }
}

}  // namespace
