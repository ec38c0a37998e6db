#include "data/data_source/remote/fixed_assets/online_depreciation_store.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "data/data_source/remote/budgets/online_budgets_store.h"
#include "controller/budgets/budget_analysis_controller.h"
#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"
#include "controller/depreciation/depreciation_calculate_controller.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/remote/journal/online_journal_store.h"
#include "data/data_source/remote/items_data/online_item_lists.h"
#include "core/class/online_list_reply.h"
#include "data/data_source/remote/purchases_register/online_purchases_register_store.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/remote/sales_register/online_sales_register_store.h"
#include "data/data_source/remote/stock_data/online_stock_history_rows.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "data/data_source/remote/crud_list_reader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

// Every online list and save reads the server's "status" through one reader.
// Each row names a list or a save, the reply the server sends and what the
// screen makes of it. The lists whose screens are told to read a reply their
// own way carry their reading in the row.
namespace {

using Reading = CrudOutcome::ListReading;

struct Row {
    const char* what;
    bool save;  // a save (CrudOutcome::ofSave), else a list load
    Reading reading;
    QByteArray body;
    StatusRequest meaning;
};

constexpr Reading kStandard = Reading::standard;

const QList<Row>& rows() {
    static const QList<Row> table = {
        // The one meaning of each word, for every list that reads the
        // standard way (company information, items, categories, parties,
        // accounts, expenses, stock, purchase orders, vouchers, cash boxes,
        // banks, quotations, sales and purchase registers, journal entries).
        {"list: success with rows", false, kStandard, R"({"status":"success","data":[{"id":1}]})", StatusRequest::success},
        {"list: success without rows", false, kStandard, R"({"status":"success","data":[]})", StatusRequest::success},
        {"list: empty is the empty state", false, kStandard, R"({"status":"empty"})", StatusRequest::empty},
        {"list: empty with a message", false, kStandard, R"({"status":"empty","message":"لا توجد بيانات"})",
         StatusRequest::empty},
        {"list: refusal", false, kStandard, R"({"status":"failure","message":"no"})", StatusRequest::failure},
        {"list: another refusal word", false, kStandard, R"({"status":"fail"})", StatusRequest::failure},
        {"list: error", false, kStandard, R"({"status":"error","message":"db"})", StatusRequest::failure},
        {"list: no status", false, kStandard, R"({"data":[{"id":1}]})", StatusRequest::failure},
        {"list: status not a word", false, kStandard, R"({"status":1})", StatusRequest::failure},
        {"list: words are read as written", false, kStandard, R"({"status":"Success"})", StatusRequest::failure},
        {"list: text before the reply", false, kStandard, "Notice: x\n" R"({"status":"empty"})", StatusRequest::empty},
        {"list: an HTML page", false, kStandard, "<html><body>Fatal error</body></html>",
         StatusRequest::serverException},
        {"quotations: an empty list is the empty state", false, kStandard, R"({"status":"empty","data":[]})",
         StatusRequest::empty},
        {"item panels of the sales and purchase entries: an empty catalogue is the empty state", false, kStandard,
         R"({"status":"empty"})", StatusRequest::empty},

        // Lists whose screens are told to read a reply their own way, each
        // with the reading the list itself names. Budgets and cost centers
        // (one list load), the budget analysis, the fixed-assets register,
        // the journal entries, the sales and purchase registers and the
        // stock adjustment and transfer histories show the empty state for
        // anything but "success": a refusal is no failure there.
        {"budgets and cost centers: success", false, OnlineListReply::kReplyReading, R"({"status":"success","data":[]})",
         StatusRequest::success},
        {"budgets and cost centers: empty", false, OnlineListReply::kReplyReading, R"({"status":"empty"})",
         StatusRequest::empty},
        {"budgets and cost centers: a refusal is the empty state", false, OnlineListReply::kReplyReading,
         R"({"status":"failure"})", StatusRequest::empty},
        {"budget analysis: a refusal is the empty state", false, OnlineBudgetsStore::kAnalysisReading,
         R"({"status":"error","message":"no budget"})", StatusRequest::empty},
        {"fixed assets: a refusal is the empty state", false, OnlineFixedAssetsStore::kReplyReading,
         R"({"status":"failure"})", StatusRequest::empty},
        {"fixed assets: success", false, OnlineFixedAssetsStore::kReplyReading,
         R"({"status":"success","data":[]})", StatusRequest::success},
        {"journal entries: no status is the empty state", false, OnlineJournalStore::kReplyReading,
         R"({"data":[]})", StatusRequest::empty},
        {"sales register: a refusal is the empty state", false, OnlineSalesRegisterStore::kReplyReading,
         R"({"status":"fail"})", StatusRequest::empty},
        {"purchase register: empty", false, OnlinePurchasesRegisterStore::kReplyReading,
         R"({"status":"empty"})", StatusRequest::empty},
        {"depreciation: a refused calculation is the empty state", false,
         OnlineDepreciationStore::kReplyReading, R"({"status":"failure"})", StatusRequest::empty},
        {"stock history: a refusal is the empty state", false, OnlineStockHistoryRows::kReplyReading,
         R"({"status":"failure"})", StatusRequest::empty},
        {"stock history: an HTML page is still no reply", false, OnlineStockHistoryRows::kReplyReading, "<html></html>",
         StatusRequest::serverException},

        // The employee register counts every answer as loaded and shows no
        // overlay; only "success" brings rows, "empty" leaves none listed.
        {"employees: success", false, OnlineEmployeesStore::kReplyReading, R"({"status":"success","data":[]})",
         StatusRequest::success},
        {"employees: empty counts as loaded", false, OnlineEmployeesStore::kReplyReading,
         R"({"status":"empty"})", StatusRequest::success},
        {"employees: a refusal counts as loaded", false, OnlineEmployeesStore::kReplyReading,
         R"({"status":"failure"})", StatusRequest::success},
        {"employees: an HTML page is still no reply", false, OnlineEmployeesStore::kReplyReading, "<p>x</p>",
         StatusRequest::serverException},

        // The closures history and the category list of the item panels read
        // only "success" as a list: "empty" too is their failure state.
        {"closures history: success", false, OnlineCashierClosureStore::kReplyReading,
         R"({"status":"success","data":[],"totals":{}})", StatusRequest::success},
        {"closures history: empty is a failure", false, OnlineCashierClosureStore::kReplyReading,
         R"({"status":"empty"})", StatusRequest::failure},
        {"closures history: a refusal", false, OnlineCashierClosureStore::kReplyReading,
         R"({"status":"error","message":"no"})", StatusRequest::failure},
        {"item panel categories: empty is a failure", false, OnlineItemLists::kCategoriesReading, R"({"status":"empty"})",
         StatusRequest::failure},

        // A save is made only when the server says "success".
        {"save: success", true, kStandard, R"({"status":"success","id":"7"})", StatusRequest::success},
        {"save: empty is no save", true, kStandard, R"({"status":"empty"})", StatusRequest::failure},
        {"save: refusal", true, kStandard, R"({"status":"failure","message":"no"})", StatusRequest::failure},
        {"save: duplicate", true, kStandard, R"({"status":"duplicate_error"})", StatusRequest::failure},
        {"save: no status", true, kStandard, R"({"id":"7"})", StatusRequest::failure},
        {"save: unreadable", true, kStandard, R"({"status":"success")", StatusRequest::serverException},
    };
    return table;
}

StatusRequest meaningOf(const Row& row, const CrudResult& r) {
    return row.save ? CrudOutcome::ofSave(r) : CrudOutcome::ofList(r, row.reading);
}

}  // namespace

// The reply decoded by Crud, as a form post's answer is, and read once.
TEST(OneReplyReader, EachReplyOfEachListAndSaveHasOneMeaning) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        const CrudResult r = Crud::decodeReply(QString::fromUtf8(row.body));
        EXPECT_EQ(statusRequestText(meaningOf(row, r)), statusRequestText(row.meaning));
        // Only "success" brings rows to read, whatever the reading.
        EXPECT_EQ(CrudOutcome::bringsRows(r), r.isSuccess() && CrudOutcome::word(r) == QLatin1String("success"));
        if (!row.save) {
            EXPECT_EQ(CrudOutcome::accepted(r), CrudOutcome::bringsRows(r));
        }
    }
}

// The same replies read from their bytes, as the long lists read them: the
// envelope gives the same meaning as the decoded reply.
TEST(OneReplyReader, ListsReadFromTheirBytesMeanTheSame) {
    for (const Row& row : rows()) {
        if (row.save) continue;
        SCOPED_TRACE(row.what);
        const CrudListReader::Outcome o = CrudListReader::read(row.body, {});
        const CrudResult decoded = Crud::decodeReply(QString::fromUtf8(row.body));
        ASSERT_EQ(o.ok, decoded.isSuccess()) << o.error.toStdString();
        if (!o.ok) continue;
        EXPECT_EQ(statusRequestText(CrudOutcome::ofListReply(o.envelope, row.reading)), statusRequestText(row.meaning));
        EXPECT_EQ(statusRequestText(CrudOutcome::ofListReply(o.envelope.toVariantMap(), row.reading)),
                  statusRequestText(row.meaning));
    }
}

// A request that got no answer keeps its own state under every reading, and
// its word is the empty text.
TEST(OneReplyReader, UnansweredRequestsKeepTheirOwnState) {
    for (StatusRequest failure : {StatusRequest::offlineFailure, StatusRequest::serverFailure, StatusRequest::serverException}) {
        const CrudResult r = CrudResult::fail(failure);
        for (Reading reading : {Reading::standard, Reading::emptyUnlessSuccess, Reading::loadedWhateverSaid,
                                Reading::failureUnlessSuccess})
            EXPECT_EQ(CrudOutcome::ofList(r, reading), failure);
        EXPECT_EQ(CrudOutcome::ofSave(r), failure);
        EXPECT_FALSE(CrudOutcome::accepted(r));
        EXPECT_TRUE(CrudOutcome::word(r).isEmpty());
        EXPECT_FALSE(CrudOutcome::isList(CrudOutcome::ofList(r)));
    }
}
