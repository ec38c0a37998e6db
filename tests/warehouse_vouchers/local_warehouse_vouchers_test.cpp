/*
 * Drives vouchers against the local database: a dialog is opened, its form filled, and the outcome
 * read back from stock, table rows, dialogs and the controller's reloaded list. addTransaction
 * answers false when the form is refused before anything is sent, and true once it goes to the
 * store, whose own refusal then arrives as a dialog. Tests start with rice at 4 and sugar at 2.5,
 * and the local store replies within the call, so nothing has to wait.
 */
#include "../warehouse/warehouse_fixture.h"

#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "core/localization/my_translation.h"

namespace {

class LocalWarehouseVouchersTest : public WarehouseTest {
protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        const qint64 dept = department("ABC");
        rice = storeItem("ABC-0001", dept, 4);
        sugar = storeItem("ABC-0002", dept, 2.5);
        // The items are stored first because onInit loads the controller's list; the other way
        // round it would miss them.
        controller.onInit();
        ASSERT_EQ(controller.items().size(), 2);
    }
    // Opening the dialog proposes the invoice number in the form; the lines are then set as typed
    // text, an item id and a quantity.
    void fill(const QString& type, const QList<WarehouseVoucherForm::Line>& lines) {
        vouchers.showAddTransactionDialog(type);
        vouchers.form.lines = lines;
    }
    // Notes the status at every changed signal in statuses, so a test has to call this before the
    // action it follows.
    QList<StatusRequest> watchStatus() {
        QObject::connect(&vouchers, &WarehouseVouchers::changed, &vouchers,
                         [this] { statuses.append(vouchers.statusRequest()); });
        return {};
    }

    qint64 rice = 0;
    qint64 sugar = 0;
    // vouchers is built from controller, so controller stays declared above it: it is constructed
    // first and destroyed last.
    WarehouseController controller{std::make_unique<LocalWarehouseStore>()};
    WarehouseVouchers vouchers{controller};
    QList<StatusRequest> statuses;
};

TEST_F(LocalWarehouseVouchersTest, SavedInAndOutVouchersMoveStockAndReload) {
    int closes = 0;
    QObject::connect(&vouchers, &WarehouseVouchers::dialogCloseRequested, [&] { ++closes; });
    watchStatus();
    fill("in", {{QString::number(rice), "3"}, {QString::number(sugar), "2"}});
    EXPECT_EQ(vouchers.form.invoiceNumber, "IN-0001");
    vouchers.form.notes = "shelf";
    ASSERT_TRUE(vouchers.addTransaction("in"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().message, txt("139"));
    EXPECT_DOUBLE_EQ(stockOf(rice), 7);
    EXPECT_DOUBLE_EQ(stockOf(sugar), 4.5);
    ASSERT_EQ(controller.transactions().size(), 1);  // reloaded
    EXPECT_EQ(statuses, (QList<StatusRequest>{StatusRequest::loading, StatusRequest::none}));
    // The lines are kept as JSON text in one column of the voucher's row.
    const QJsonArray stored =
        QJsonDocument::fromJson(scalar("SELECT items FROM warehouse_transactions").toString().toUtf8()).array();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].toObject().value("item_code").toString(), "ABC-0001");
    EXPECT_EQ(scalar("SELECT notes FROM warehouse_transactions").toString(), "shelf");

    // The next proposal follows the reloaded list; an out voucher takes the fraction.
    fill("in", {});
    EXPECT_EQ(vouchers.form.invoiceNumber, "IN-0002");
    // Sugar stands at 4.5 after the first voucher, so taking 2.5 leaves 2.
    fill("out", {{QString::number(sugar), "2.5"}});
    ASSERT_TRUE(vouchers.addTransaction("out"));
    EXPECT_DOUBLE_EQ(stockOf(sugar), 2);
}

TEST_F(LocalWarehouseVouchersTest, RefusalsKeepTheDialogOpenAndSendNothing) {
    int closes = 0;
    QObject::connect(&vouchers, &WarehouseVouchers::dialogCloseRequested, [&] { ++closes; });
    // Only 4 of rice are in stock, so 5 is refused with a notice that sets no button texts.
    fill("out", {{QString::number(rice), "5"}});
    EXPECT_FALSE(vouchers.addTransaction("out"));
    EXPECT_EQ(dialogs->lastRequest().title, txt("1573"));
    EXPECT_TRUE(dialogs->lastRequest().confirmText.isEmpty());
    EXPECT_TRUE(dialogs->lastRequest().cancelText.isEmpty());
    EXPECT_EQ(dialogs->lastRequest().message.split('\n').size(), 4);

    vouchers.form.lines = {{QString::number(rice), "ten"}};
    EXPECT_FALSE(vouchers.addTransaction("out"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1572"));

    EXPECT_EQ(closes, 0);
    EXPECT_EQ(count("warehouse_transactions"), 0);
    EXPECT_DOUBLE_EQ(stockOf(rice), 4);
    EXPECT_EQ(vouchers.form.lines.size(), 1);  // what was typed stays
    EXPECT_EQ(vouchers.statusRequest(), StatusRequest::none);
}

TEST_F(LocalWarehouseVouchersTest, DataLayerRefusalAndDatabaseErrorEndLoadingWithoutReload) {
    watchStatus();
    // Written past the controller, whose list stays empty; the row's empty items leave the stock
    // alone.
    run("INSERT INTO warehouse_transactions (type, invoice_number, date, items) VALUES ('in', 'IN-0001', "
        "'2024-03-05T10:00:00', '[]')");
    // Proposed from the list loaded before the row was written: already used.
    fill("in", {{QString::number(rice), "1"}});
    ASSERT_EQ(vouchers.form.invoiceNumber, "IN-0001");
    // True although nothing gets saved: the form passed its own checks, and the refusal comes from
    // the store.
    ASSERT_TRUE(vouchers.addTransaction("in"));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("رقم الفاتورة موجود مسبقاً"));
    EXPECT_TRUE(controller.transactions().isEmpty());  // no reload
    EXPECT_DOUBLE_EQ(stockOf(rice), 4);

    // With the table gone the save fails in the database itself; the status must still return to
    // none, or the screen would stay loading.
    run("DROP TABLE warehouse_transactions");
    vouchers.form.invoiceNumber = "IN-0002";
    ASSERT_TRUE(vouchers.addTransaction("in"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(vouchers.statusRequest(), StatusRequest::none);
    EXPECT_EQ(statuses.last(), StatusRequest::none);
}

TEST_F(LocalWarehouseVouchersTest, DeleteAsksFirstThenReversesStock) {
    fill("in", {{QString::number(rice), "3"}});
    ASSERT_TRUE(vouchers.addTransaction("in"));
    ASSERT_EQ(controller.transactions().size(), 1);
    const QString id = controller.transactions().first().id.value_or(QString());

    dialogs->clear();
    vouchers.deleteTransaction(id);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1580"));
    // Answering no leaves the voucher in place; the later yes deletes it and takes its 3 back out,
    // from 7 to 4.
    ASSERT_TRUE(dialogs->answer(false));
    EXPECT_EQ(count("warehouse_transactions"), 1);

    vouchers.deleteTransaction(id);
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1581"));
    EXPECT_EQ(count("warehouse_transactions"), 0);
    EXPECT_DOUBLE_EQ(stockOf(rice), 4);
    EXPECT_TRUE(controller.transactions().isEmpty());

    dialogs->clear();  // the success dialog is still waiting for its answer
    // No voucher has this id, so the confirmed delete fails and reports an error.
    vouchers.deleteTransaction("999");
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(vouchers.statusRequest(), StatusRequest::none);
}

}  // namespace

namespace {

TEST_F(LocalWarehouseVouchersTest, NothingTypedInNotesIsStoredAsEmptyText) {
    fill("in", {{QString::number(rice), "1"}});
    ASSERT_TRUE(vouchers.form.notes.isEmpty());
    ASSERT_TRUE(vouchers.addTransaction("in"));
    const QVariant notes = scalar("SELECT notes FROM warehouse_transactions");
    EXPECT_FALSE(notes.isNull());
    EXPECT_EQ(notes.toString(), QString());
    // Qt stores a null QString as NULL, and toString turns both NULL and empty text into an empty
    // string; typeof tells them apart.
    EXPECT_EQ(scalar("SELECT typeof(notes) FROM warehouse_transactions").toString(), "text");
}

}  // namespace
