// A stock voucher whose add lost its reply, saved again as the user would:
// the server keeps the voucher once, whatever the server's clock.
#include "online_voucher_fixture.h"

#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"
#include "core/localization/my_translation.h"
#include "data/services/branch_manager.h"
#include "support/sent_once_table.h"

// Runs the shared sent-once scenario against the online store. The controller and the vouchers are
// left unset here, because the test's own callbacks build them and take them down again.
class SentOnce : public OnlineVoucherTest {
protected:
    void SetUp() override {
        OnlineVoucherTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this check the
        // lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // The single item with id 11 is what the test waits for in the controller's list and names
        // in its voucher line.
        server->replyJson("/warehouse/view_items.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 11}, {"code", "ABC-0001"}, {"name_ar", "أرز"},
                                                           {"name_en", "Rice"}, {"category_id", 1}, {"current_stock", "2.5"}}}}});
        dialogs->setAutoAnswer(true);
        BranchesModel b;
        b.id = QStringLiteral("5");
        b.nameAr = QStringLiteral("فرع");
        b.nameEn = QStringLiteral("Branch");
        BranchManager::setSelectedBranch(b);
    }
    // Looks only at dialogs from index shownBefore on, so a success shown by an earlier save is
    // not taken for this one's.
    bool shownSince(DialogPresenter::Kind kind) const {
        for (int i = shownBefore; i < dialogs->count(); ++i)
            if (dialogs->shown()[i].request.kind == kind) return true;
        return false;
    }
    std::unique_ptr<WarehouseController> controller;
    // Built over *controller and declared after it, so it is also destroyed first.
    std::unique_ptr<WarehouseVouchers> vouchers;
    int shownBefore = 0;
    qsizetype sentBefore = 0;
};

// Three of rice into the store room, voucher IN-0001.
TEST_F(SentOnce, AStockVoucherWhoseAddLostItsReplyIsKeptOnce) {
    // Reduces a request to these six form fields; whatever else the form carries does not enter
    // the row.
    const auto face = [](const FakeCompanyServer::Request& r) {
        QJsonObject row;
        for (const char* key : {"type", "invoice_number", "date", "branch_id", "items", "notes"})
            row.insert(key, r.form.value(key));
        return row;
    };
    const QString add = QStringLiteral("/warehouse/add_transaction.php");
    SentOnceDoc doc{
        "stock voucher",
        {add, QStringLiteral("/warehouse/view_transactions.php"), QString(), QString(), {}, face},
        [this] {
            controller = std::make_unique<WarehouseController>(std::make_unique<OnlineWarehouseStore>());
            vouchers = std::make_unique<WarehouseVouchers>(*controller);
            controller->onInit();
            // The voucher dialog is opened only when the item is loaded and neither the reports
            // nor the store are still loading.
            ASSERT_TRUE(waitFor([&] { return controller->items().size() == 1 && !controller->isLoadingReports() &&
                                             controller->statusRequest() != StatusRequest::loading; }));
            vouchers->showAddTransactionDialog("in");
            // Replaces the dialog's starting lines with one: item 11, quantity typed as the text
            // "3".
            vouchers->form.lines = {{QString("11"), QString("3")}};
        },
        [this, add] {
            // Both marks are taken before the save, so the two checks below see only what this
            // attempt shows.
            shownBefore = dialogs->count();
            sentBefore = server->count(add);
            EXPECT_TRUE(vouchers->addTransaction("in")) << dialogs->lastRequest().message.toStdString();
        },
        [this] { return vouchers->statusRequest() == StatusRequest::none && dialogs->count() > shownBefore; },
        [this] { return shownSince(DialogPresenter::Kind::Success); },
        {},
        [this] {
            // The vouchers go before the controller they were built over.
            vouchers.reset();
            controller.reset();
        }};
    doc.namesNoNumber = true;
    qint64 first = 700;
    runSentOnce(doc, *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}
