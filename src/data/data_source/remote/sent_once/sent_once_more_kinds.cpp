#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"

#include <QJsonDocument>


namespace SentOnceKinds {

// An asset is the one with its number, names, date and cost; its number is
// given when the form opens, so a second try carries the same.
const SentOnceKind& fixedAssetAdd() {
    static const SentOnceKind k{
        .addUrl = &AppLink::fixedAssetsAdd,
        .listUrl = &AppLink::fixedAssetsView,
        .idKey = "asset_id",
        .markKey = "online_fixed_asset_pending",
        .amount = {"purchase_cost", "purchase_cost"},
        .party = {{"asset_number", "asset_number"}, {"name_ar", "name_ar"}, {"acquisition_date", "acquisition_date"}},
        .nameAr = "الأصل الثابت",
        .aNameAr = "أصل ثابت",
        .nameEn = "fixed asset",
        .aNameEn = "a fixed asset",
    };
    return k;
}

// A disposal changes an asset the list already holds, not a row made since
// the attempt, and the server keeps no list of disposals: a lost reply is
// asked about before it is sent again.
const SentOnceKind& fixedAssetDispose() {
    static const SentOnceKind k{
        .addUrl = &AppLink::fixedAssetsDispose,
        .idKey = "",
        .markKey = "online_fixed_asset_disposal_pending",
        .amount = {"disposal_amount", "disposal_amount"},
        .method = {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
        .party = {{"asset_id", "asset_id"}, {"disposal_date", "disposal_date"}, {"disposal_type", "disposal_type"}},
        .nameAr = "استبعاد الأصل",
        .aNameAr = "استبعاد أصل",
        .nameEn = "asset disposal",
        .aNameEn = "an asset disposal",
    };
    return k;
}

// A stock voucher is the one of its type, number, branch and notes (its
// date is the moment of each attempt); the server's reply names no number,
// so no number this till held tells an earlier one from it: a row like it
// is asked about.
const SentOnceKind& warehouseTransaction() {
    static const SentOnceKind k{
        .addUrl = &AppLink::warehouseAddTransaction,
        .listUrl = &AppLink::warehouseTransactions,
        .idKey = "",
        .markKey = "online_warehouse_transaction_pending",
        .method = {{"type", "type"}},
        .party = {{"invoice_number", "invoice_number"}, {"branch_id", "branch_id"}, {"notes", "notes"}},
        .nameAr = "سند المخزن",
        .aNameAr = "سند مخزن",
        .nameEn = "stock voucher",
        .aNameEn = "a stock voucher",
        .sameAr = "بالنوع والرقم والفرع والملاحظات نفسها",
        .sameEn = "with the same type, number, branch and notes",
    };
    return k;
}

// A transfer of stock between branches: the server keeps no list of them
// that the till can read, so a lost reply is asked about before it is sent
// again.
const SentOnceKind& stockTransfer() {
    static const SentOnceKind k{
        .addUrl = &AppLink::stockEdit,
        .idKey = "",
        .markKey = "online_stock_transfer_pending",
        .amount = {"quantity", "quantity"},
        .method = {{"from_branch_id", "from_branch_id"}, {"to_branch_id", "to_branch_id"}},
        .party = {{"item_id", "item_id"}, {"unit_name", "unit_name"}},
        .nameAr = "تحويل المخزون",
        .aNameAr = "تحويل مخزون",
        .nameEn = "stock transfer",
        .aNameEn = "a stock transfer",
    };
    return k;
}

// An order is the one of its supplier, dates and notes; the reply names it
// by its order number, as the orders' list does.
const SentOnceKind& purchaseOrder() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addPurchaseOrder,
        .listUrl = &AppLink::getPurchaseOrders,
        .idKey = "order_number",
        .markKey = "online_purchase_order_pending",
        .party = {{"supplier_name", "supplier_name"}, {"order_date", "order_date"},
                  {"expected_delivery_date", "expected_delivery_date"}, {"notes", "notes"}},
        .listIdKey = "order_number",
        .nameAr = "أمر الشراء",
        .aNameAr = "أمر شراء",
        .nameEn = "purchase order",
        .aNameEn = "a purchase order",
        .sameAr = "بالمورد والتواريخ والملاحظات نفسها",
        .sameEn = "with the same supplier, dates and notes",
    };
    return k;
}

// A closing is the one of its cashier with the cash counted and the
// opening balance.
const SentOnceKind& cashierClosure() {
    static const SentOnceKind k{
        .addUrl = &AppLink::closeCashierAccount,
        .listUrl = &AppLink::getClosuresHistory,
        .idKey = "closure_id",
        .markKey = "online_cashier_closure_pending",
        .amount = {"actual_cash", "actual_cash"},
        .method = {{"opening_balance", "opening_balance"}},
        .party = {{"user_id", "user_id"}, {"cashier_name", "cashier_name"}, {"notes", "notes"}},
        .nameAr = "إقفال الوردية",
        .aNameAr = "إقفال وردية",
        .nameEn = "shift closing",
        .aNameEn = "a shift closing",
    };
    return k;
}

// A payment of a salary: the server keeps no list of payments (the
// salaries' list shows what each salary has been paid in all), so a lost
// reply is asked about before it is sent again. Its reply names no number.
const SentOnceKind& salaryPayment() {
    static const SentOnceKind k{
        .addUrl = &AppLink::salaryProcessing,
        .idKey = "",
        .markKey = "online_salary_payment_pending",
        .amount = {"payment_amount", "payment_amount"},
        .method = {{"action", "action"}, {"payment_method", "payment_method"}},
        .party = {{"salary_id", "salary_id"}, {"transaction_reference", "transaction_reference"}},
        .nameAr = "سداد الراتب",
        .aNameAr = "سداد راتب",
        .nameEn = "salary payment",
        .aNameEn = "a salary payment",
    };
    return k;
}

// A deduction is the one of its employee, type, month and reason, read
// from the deductions' list of the same address; its reply names no
// number, so a row like it is asked about.
const SentOnceKind& salaryDeduction() {
    static const SentOnceKind k{
        .addUrl = &AppLink::deductionsManagement,
        .listUrl = &AppLink::deductionsManagement,
        .idKey = "",
        .markKey = "online_salary_deduction_pending",
        .amount = {"deduction_amount", "deduction_amount"},
        .method = {{"deduction_type_id", "deduction_type_id"}},
        .party = {{"employee_id", "employee_id"}, {"salary_month", "salary_month"}, {"salary_year", "salary_year"},
                  {"deduction_reason", "deduction_reason"}},
        .listFields = {{"action", "get_employee_deductions"}},
        .nameAr = "الخصم",
        .aNameAr = "خصم",
        .nameEn = "deduction",
        .aNameEn = "a deduction",
    };
    return k;
}

// A customer's bad debt written off: the server keeps no list of write-offs
// the till can read, so a lost reply is asked about before it is sent again.
const SentOnceKind& customerWriteOff() {
    static const SentOnceKind k{
        .addUrl = &AppLink::customersWriteOff,
        .idKey = "",
        .markKey = "online_customer_write_off_pending",
        .amount = {"amount", "amount"},
        .party = {{"customer_id", "customer_id"}, {"reason", "reason"}},
        .nameAr = "إعدام الدين",
        .aNameAr = "إعدام دين",
        .nameEn = "write-off",
        .aNameEn = "a write-off",
    };
    return k;
}

// A manual entry is the one of its number, date, description and total
// (its number is given when the form opens, so a second try carries the
// same); the server's reply names no entry, so a row like it is asked about.
const SentOnceKind& manualJournalEntry() {
    static const SentOnceKind k{
        .addUrl = &AppLink::journalEntriesAdd,
        .listUrl = &AppLink::journalEntriesView,
        .idKey = "",
        .markKey = "online_journal_entry_pending",
        .amount = {"total_debit", "total_debit"},
        .party = {{"entry_number", "entry_number"}, {"entry_date", "entry_date"}, {"description", "description"}},
        .nameAr = "القيد",
        .aNameAr = "قيد",
        .nameEn = "journal entry",
        .aNameEn = "a journal entry",
    };
    return k;
}

// A summary is the one of its document (its kind and number) with its
// amount, the entry's debit side: whoever made it, it is that document's.
// The server's reply names no entry.
const SentOnceKind& journalSummary() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addJournalEntryAuto,
        .listUrl = &AppLink::journalEntriesView,
        .idKey = "",
        .markKey = "online_journal_summary_pending",
        .amount = {"amount", "total_debit"},
        .party = {{"entry_type", "reference_type"}, {"reference_id", "reference_id"}},
        .nameAr = "القيد التلقائي",
        .aNameAr = "قيد تلقائي",
        .nameEn = "automatic journal entry",
        .aNameEn = "an automatic journal entry",
        .keysNameIt = true,
    };
    return k;
}

const SentOnceKind& journalReversal() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addJournalEntryAuto,
        .listUrl = &AppLink::journalEntriesView,
        .idKey = "",
        .markKey = "online_journal_reversal_pending",
        .party = {{"entry_type", "reference_type"}, {"reference_id", "reference_id"}},
        .nameAr = "قيد العكس",
        .aNameAr = "قيد عكس",
        .nameEn = "reversing journal entry",
        .aNameEn = "a reversing journal entry",
        .keysNameIt = true,
        .sameAr = "للمستند نفسه",
        .sameEn = "for the same document",
    };
    return k;
}

CrudResult asReply(const SentOnceKind& kind, const OnlineSaleGuard::Outcome& o) {
    using K = OnlineSaleGuard::Outcome::Kind;
    QJsonObject body = QJsonDocument::fromJson(Crud::jsonBytes(o.body, "application/json")).object();
    switch (o.kind) {
    case K::Saved:
        // Found on the list: no reply of the server's to read, a plain success.
        if (CrudOutcome::word(body).isEmpty()) body.insert(QStringLiteral("status"), QStringLiteral("success"));
        if (*kind.idKey && !o.invoiceId.isEmpty()) body.insert(QString::fromLatin1(kind.idKey), o.invoiceId);
        return CrudResult::ok(body);
    case K::CreditLimit:
    case K::Refused:
        if (body.isEmpty())
            body = {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), o.message}};
        return CrudResult::ok(body);
    case K::NoAnswer:
        return CrudResult::fail(StatusRequest::serverException, kind.unreadText(o));
    case K::Cancelled:
        break;
    }
    return CrudResult::fail(StatusRequest::none);
}

}  // namespace SentOnceKinds
