// Every kind of printed document, read back from its PDF the way a shop or
// an auditor copies and searches it: each text the document was given comes
// back whole (lam-alef included, an e-mail with its dots), and the narrow
// columns of the 58 mm roll keep their headings whole.

#include "documents/closure_print/closure_report_document.h"
#include "documents/employees_print/employees_report.h"
#include "documents/expenses_print/expenses_report.h"
#include "documents/print/document_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/voucher_print_helper.h"
#include "documents/purchases_print/purchase_invoice_a4.h"
#include "documents/purchases_print/purchase_invoice_roll.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_print/pos_a4_invoice.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "documents/sales_register_print/register_list_print.h"
#include "documents/warehouse_vouchers/warehouse_voucher_document.h"
#include "documents/financial_reports_print/financial_report_builders.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/report_docs/cost_center_documents.h"
#include "documents/report_docs/journal_entries_document.h"
#include "documents/salaries_print/salaries_report.h"
#include "documents/statement/statement_print_helper.h"
#include "documents/print/party_list_print_document.h"
#include "documents/stock/stock_report_print_helper.h"
#include "documents/returns_print/returns_list_document.h"
#include "documents/tax_report_printer/tax_report_printer.h"
#include "documents/purchase_order_print/purchase_order_document.h"
#include "documents/report_docs/accounts_statements_document.h"
#include "documents/report_docs/accounts_statements_frame.h"
#include "documents/report_docs/aging_document.h"
#include "documents/report_docs/cash_flow_document.h"
#include "documents/report_docs/depreciation_document.h"
#include "documents/report_docs/fixed_assets_document.h"
#include "documents/report_docs/period_closing_document.h"
#include "documents/report_docs/accounts_list_document.h"
#include "documents/inventory_counts/inventory_count_document.h"
#include "documents/budget_print/budget_report_document.h"
#include "documents/barcode/barcode_label_document.h"
#include "documents/zatca_print/zatca_cleared_invoice_print.h"
#include "documents/closure_print/closures_history_report.h"
#include "core/localization/locale_controller.h"
#include "documents/treasury/cash_statement_print.h"
#include "print_shots.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "support/test_clock.h"

#include "core/localization/my_translation.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// Words whose lam-alef once read back as a blank or not at all.
const QString kInquiry = QStringLiteral("للاستفسار");
// These words fill the company, party, title and note fields of the fixtures below, and the
// expected texts are named through the same constants. One word plays different parts: kClosing is
// the supplier in purchase() but the title in accountsReport(). When moving a word to another
// field, check the expected list of the kinds that use the fixture.
const QString kNotes = QStringLiteral("ملاحظات");
const QString kClosing = QStringLiteral("الإغلاق");
const QString kDealings = QStringLiteral("المعاملات");
const QString kRefund = QStringLiteral("للاسترداد");
const QString kEmail = QStringLiteral("info@shop.example.com");

// Pairs a built document with the texts to look for, so a fixture and its expectations are written
// side by side. The document is not rendered yet; the tests call toPdf() themselves.
struct Printed {
    Print::PrintDocument document;
    // Every text the document was given, as it must read back.
    QStringList given;
};

// One entry of the list that most tests here walk through. Name and roll together identify a kind:
// "purchase invoice" stands in the list once as a sheet and once as a roll. Lookups take the first
// entry that matches both, so a second entry with the same pair would never be found by them.
struct DocumentKind {
    // A plain pointer that owns nothing, so its characters must live as long as the list. Literals
    // do; the names put together at run time are kept in a static list by withFinancialReports().
    const char* name;
    bool roll;
    // Builds the document anew on each call. Several makers ask for the interface language while
    // they run, so a test has to call setLanguage() before make, and has to call make again after
    // changing the language.
    std::function<Printed(const Print::PrintFont&)> make;
    // Text keys of the headings over the document's narrow columns and of
    // the labels of its narrow lines: every roll kind names its own.
    QList<const char*> headings{};
    // The page width in points: the 58 mm roll unless the kind says so.
    double rollPoints = 164.41;
};

// Shared by the return documents and the returns lists, on both papers. The company is kInquiry
// and the address kNotes, which is why those words turn up in the expected texts of these kinds
// although the return itself may not hold them in that place.
ReturnPrintSetup returnSetup(const Print::PrintFont& font, bool thermal) {
    ReturnPrintSetup s;
    s.thermal = thermal;
    s.font = font;
    s.companyName = kInquiry;
    s.phone = QStringLiteral("0501234567");
    s.address = kNotes;
    s.taxNumber = QStringLiteral("300000000000003");
    // A fixed moment instead of the current time keeps the printed page the same from run to run.
    s.printTime = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    return s;
}

// The online register's details of one purchase return.
SavedReturn returnDetails() {
    // The figures agree with one another: 2 x 25 = 50, 15% of it is 7.5, and 50 + 7.5 = 57.5. The
    // papers must show the last one as "57.50", so the fixture also serves the check on two
    // decimals.
    SavedReturn r;
    r.purchases = true;
    r.amountsAsSent = true;
    r.id = 57;
    r.createdAt = QStringLiteral("2025-03-07 09:05:00");
    r.originalInvoiceNumber = 12;
    r.originalInvoiceDate = QStringLiteral("2025-03-01");
    r.totalReturnAmount = 50;
    r.taxReturnPercent = 15;
    r.finalReturnAmount = 57.5;
    r.refundMethod = kDealings;
    r.returnReason = kClosing;
    r.notes = kRefund;
    // The name is two words joined by one blank. A later test looks for exactly this pair on one
    // line to see that the order of the words survives, so the name must keep more than one word.
    r.lines = {{.productName = QStringLiteral("%1 %2").arg(kNotes, kInquiry), .unit = QStringLiteral("pcs"),
                .returnQuantity = 2, .unitPrice = 25, .returnAmount = 50}};
    return r;
}

// A sales return, where returnDetails() is a purchase return. It fills invoiceLines instead of
// lines, and its one line carries a price but no returned quantity. The table of labelled figures
// expects a net of 50.00 on this paper, equal to totalReturnAmount, while finalReturnAmount is
// 57.5; keep that in mind when changing either number.
SavedReturn returnInvoice() {
    SavedReturn r;
    r.purchases = false;
    r.everyInvoiceLine = true;
    r.id = 58;
    r.createdAt = QStringLiteral("2025-03-07 09:05:00");
    r.originalInvoiceNumber = 13;
    r.totalReturnAmount = 50;
    r.taxReturnPercent = 15;
    r.invoiceTaxPercent = 15;
    r.finalReturnAmount = 57.5;
    r.partyName = kDealings;
    r.refundMethod = kClosing;
    r.returnReason = kRefund;
    r.notes = kNotes;
    r.invoiceLines = {{.id = 1, .productName = kInquiry, .unit = QStringLiteral("pcs"), .unitPrice = 25}};
    return r;
}

PurchasePrintData purchase(bool thermal) {
    PurchasePrintData d;
    d.thermal = thermal;
    d.invoiceNumber = QStringLiteral("PI-7");
    d.headerDate = QStringLiteral("2025-03-07 09:05");
    d.stampDate = QStringLiteral("2025-03-07");
    d.lines = {{.name = kNotes, .unit = QStringLiteral("pcs"), .quantity = 2, .price = 25, .total = 50}};
    d.supplierName = kClosing;
    d.paymentMethod = QStringLiteral("cash");
    d.taxRateText = QStringLiteral("15");
    d.totalAmount = 50;
    d.taxAmount = 7.5;
    d.finalAmount = 57.5;
    d.companyName = kInquiry;
    d.companyPhone = QStringLiteral("0501234567");
    d.companyAddress = kDealings;
    return d;
}

// One deposit that takes the balance from 0 to 300. The account has a name in Arabic only, and
// kClosing is still expected on the English page, so the paper has to show that name whatever the
// language.
CashStatementData cashStatement(bool thermal) {
    CashStatementData d;
    d.kind = CashKind::Treasury;
    d.online = true;
    d.referenceNumbers = true;
    d.thermal = thermal;
    d.nameAr = kClosing;
    d.companyName = kInquiry;
    d.companyPhone = QStringLiteral("0501234567");
    d.printedAt = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    CashMovementRow m;
    m.id = 1;
    m.amount = 300;
    m.balanceBefore = 0;
    m.balanceAfter = 300;
    m.referenceId = QStringLiteral("R-1");
    m.transactionType = QStringLiteral("deposit");
    m.description = kDealings;
    m.createdAt = QStringLiteral("2025-03-07 09:05:00");
    d.rows = {m};
    // The totals are given apart from the rows and nothing here adds them up. They agree with the
    // single deposit; the test on the treasury totals sets them to other amounts without touching
    // the row.
    d.statistics.totalIn = 300;
    d.statistics.totalOut = 0;
    return d;
}

// Used for both the A4 voucher and the roll. The amount is a finished text, "300.00", and not a
// number, so this fixture says nothing about how amounts are rounded or padded.
VoucherPrintData voucher() {
    VoucherPrintData d;
    d.voucherNumber = QStringLiteral("RV-4");
    d.date = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    d.amount = QStringLiteral("300.00");
    d.paymentMethod = QStringLiteral("cash");
    d.partyType = QStringLiteral("customer");
    d.partyName = kClosing;
    d.treasuryName = kRefund;
    d.description = kDealings;
    d.companyName = kInquiry;
    d.address = kNotes;
    return d;
}

// The base of five sales papers: the A4 invoice, the receipts on both roll widths, the detailed
// variants and the cashier copy, and through kitchenSale() also the kitchen copy. One line of 2 x
// 25 = 50 with 7.5 tax gives 57.5, which the labelled figures expect as "57.50" beside the net
// label.
PosSalePrintData sale() {
    PosSalePrintData s;
    s.invoiceNumber = QStringLiteral("S-21");
    s.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    s.lines = {{.name = kNotes, .unit = QStringLiteral("pcs"), .quantity = 2, .price = 25}};
    s.customerName = kClosing;
    s.paymentMethod = QStringLiteral("cash");
    s.paymentKind = QStringLiteral("cash_payment");
    s.taxRate = 15;
    s.totalAmount = 50;
    s.taxAmount = 7.5;
    s.finalAmount = 57.5;
    s.companyName = kInquiry;
    s.companyPhone = QStringLiteral("0501234567");
    s.companyTaxNumber = QStringLiteral("300000000000003");
    s.companyAddress = kDealings;
    s.returnDays = QStringLiteral("7");
    s.userName = kRefund;
    s.qrText = QStringLiteral("AQ==");
    return s;
}

// Only the paper is chosen here, and the remaining settings keep their defaults. wideRoll is set
// together with thermal for the 80 mm receipt; the A4 invoice passes false for both.
PosPrintSettings saleSettings(bool thermal, bool wideRoll) {
    PosPrintSettings p;
    p.thermal = thermal;
    p.wideRoll = wideRoll;
    return p;
}

// One invoice of 57.5, so the row and the subtotal below it show the same amount. Tests that mean
// the row therefore read only the line with its date, 2025-03-07. The employee kRefund is set but
// not among the texts expected back.
RegisterListPrintData salesList() {
    RegisterListPrintData d;
    d.invoices = {{.id = 21, .customerName = kClosing, .createdAt = QStringLiteral("2025-03-07 09:05:00"),
                   .selectedPaymentMethod = QStringLiteral("cash"), .finalAmount = 57.5}};
    d.companyName = kInquiry;
    d.address = kNotes;
    d.phone = QStringLiteral("0501234567");
    d.returnDays = QStringLiteral("7");
    d.employee = kRefund;
    return d;
}

// Mirrors salesList() for suppliers, with the same date and the same 57.5, so the two lists can
// share their expected amounts and the date that picks out the row.
PurchasesListPrintData purchasesList() {
    PurchasesListPrintData d;
    d.invoices = {{.id = 7, .supplierName = kClosing, .createdAt = QStringLiteral("2025-03-07 09:05:00"),
                   .selectedPaymentMethod = QStringLiteral("cash"), .finalAmount = 57.5}};
    d.companyName = kInquiry;
    d.address = kNotes;
    d.phone = QStringLiteral("0501234567");
    return d;
}

// Both names of the item are the same word, so kDealings is expected whichever language the
// voucher chooses. Several other fixtures fill their Arabic and English names alike for the same
// result.
WarehouseTransactionModel storeVoucher() {
    WarehouseTransactionModel v;
    v.id = QStringLiteral("5");
    v.invoiceNumber = QStringLiteral("WV-5");
    v.date = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    TransactionItemModel item;
    item.itemCode = QStringLiteral("A-1");
    item.itemNameAr = kDealings;
    item.itemNameEn = kDealings;
    item.quantity = 2;
    v.items = {item};
    v.notes = kRefund;
    return v;
}

// A body in the frame of the accounting reports (company, title, dates).
Print::PrintDocument accountsReport(const PrintHelper::BodyBuilder& body, const Print::PrintFont& font) {
    // Puts the company kInquiry and the title kClosing on the page around the body it is handed,
    // with a null image in the logo's place. The kinds that go through here list both words as
    // expected, although their own data need not contain them.
    PrintHelper::Extras extras;
    extras.startDate = QStringLiteral("2025-03-01");
    extras.endDate = QStringLiteral("2025-03-31");
    return PrintHelper::buildReportDocument(body, kInquiry, QImage(), kClosing, font, extras);
}

// A single salary, paid in full: 3000 basic with nothing added or taken off leaves 3000 net and 0
// remaining. The model holds its amounts as text, "3000", and the report is expected to print the
// total as "3000.00".
SalariesReportInput salaries() {
    SalariesReportInput in;
    EmployeeSalaryModel s;
    s.id = QStringLiteral("1");
    s.employeeNameAr = kDealings;
    s.employeeNameEn = kDealings;
    s.employeeCode = QStringLiteral("E-1");
    s.basicSalary = QStringLiteral("3000");
    s.allowances = QStringLiteral("0");
    s.bonuses = QStringLiteral("0");
    s.deductions = QStringLiteral("0");
    s.netSalary = QStringLiteral("3000");
    s.paidAmount = QStringLiteral("3000");
    s.remainingBalance = QStringLiteral("0");
    s.salaryMonth = QStringLiteral("3");
    s.salaryYear = QStringLiteral("2025");
    s.paymentStatus = QStringLiteral("paid");
    in.salaries = {s};
    in.companyName = kInquiry;
    in.address = kNotes;
    in.phone = QStringLiteral("0501234567");
    in.email = kEmail;
    in.printedAt = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    return in;
}

// One sale of 300 on the debit side, so total debit, running balance and final balance all agree
// at 300. The expected Arabic row shows the amount twice, with a dash between them where the
// credit of 0 stands.
StatementPrintData partyStatement() {
    StatementPrintData d;
    d.entityName = kClosing;
    d.entityPhone = QStringLiteral("0507654321");
    d.entityAddress = kRefund;
    d.fromDate = QStringLiteral("2025-03-01");
    d.toDate = QStringLiteral("2025-03-31");
    d.totalDebit = 300;
    d.finalBalance = 300;
    d.movements = {QVariantMap{{"date", "2025-03-07"}, {"type", "sale"}, {"reference", "S-21"},
                               {"description", kDealings}, {"debit", 300}, {"credit", 0}, {"running_balance", 300}}};
    d.companyName = kInquiry;
    d.companyPhone = QStringLiteral("0501234567");
    d.companyAddress = kNotes;
    return d;
}

// The same row feeds the lists of sales returns and of purchase returns. Its invoice number 13
// appears as "#13", which the test on decimals uses to pick out the row, since 57.50 stands in the
// total as well.
QList<ReturnRegisterRow> returnsList() {
    ReturnRegisterRow r;
    r.id = 58;
    r.finalReturnAmount = 57.5;
    r.refundMethod = kDealings;
    r.createdAt = QStringLiteral("2025-03-07 09:05:00");
    r.originalInvoiceNumber = 13;
    r.partyName = kClosing;
    return {r};
}

// One party with a balance of 300, which makes the balance total on the roll 300.00 too. The tax
// number is expected to stand after the phone number on the English sheet, so both need to be
// filled.
PartyListPrintData partyList() {
    PartyListPrintData d;
    d.rows = {{.id = QStringLiteral("4"), .name = kClosing, .phone = QStringLiteral("0507654321"),
               .taxNumber = QStringLiteral("300000000000003"), .balance = 300}};
    d.companyName = kInquiry;
    d.companyAddress = kNotes;
    d.companyPhone = QStringLiteral("0501234567");
    d.printTime = QStringLiteral("2025-03-07 09:05");
    d.branchLabel = kDealings;
    return d;
}

// Built from a map, as the record's own factory reads it. The opening balance of 100 is the figure
// the labelled line looks for ("100.00" beside the shift's starting balance), and the notes are
// not among the texts expected back.
ClosureReportInput closure() {
    ClosureReportInput in;
    in.closure = ClosureRecord::of({{"id", 9}, {"notes", kDealings}, {"opening_balance", 100}});
    in.closureId = QStringLiteral("9");
    in.companyName = kInquiry;
    in.address = kNotes;
    in.employee = kClosing;
    return in;
}


// A body in the frame of the accounting statements (trial balance, income
// statement, balance sheet, general ledger).
Print::PrintDocument statementsReport(const AccountsStatementsFrame::BodyBuilder& body, const Print::PrintFont& font) {
    // Counterpart of accountsReport() for the frame whose body builder takes only a font. It too
    // supplies kInquiry as the company and kClosing as the title, so bodies passed in here should
    // put other words in their rows if those are to be told apart from the heading.
    AccountsStatementsFrame::Header header;
    header.companyName = kInquiry;
    header.title = kClosing;
    header.startDate = QStringLiteral("2025-03-01");
    header.endDate = QStringLiteral("2025-03-31");
    return AccountsStatementsFrame::build(header, body, font);
}

// A body in the frame of the financial reports.
Print::PrintDocument financialReport(const QString& kind, const QVariantMap& map, const Print::PrintFont& font) {
    // The title follows from the kind and cannot hold one of the fixture words, so kClosing goes
    // into the branch line instead. That keeps it on the page and in the expected texts. The print
    // date is a fixed text for the same reason as the fixed times above.
    FinancialReportPrint::Header header;
    header.companyName = kInquiry;
    header.title = FinancialReportPrint::reportTitle(kind);
    header.printDate = QStringLiteral("7-3-2025 9:5");
    header.branchLine = kClosing;
    // The kind is used twice, for the title and to tell fromJson() how to read the map, so the two
    // cannot drift apart. A map has to carry the keys that belong to its kind.
    return FinancialReportPrint::buildDocument(header, font,
                                               FinancialReportBuilders::buildReportContent(FinancialReports::fromJson(kind, map), font, QImage()));
}

// One account row for the statements. The balance is the distance between the two sides, never
// negative: a debit of 0 and a credit of 300 give 300, just as a debit of 300 and a credit of 0
// do.
QVariantMap account(const QString& code, const QString& name, double debit, double credit) {
    return {{"code", code}, {"name_ar", name}, {"name_en", name}, {"debit", debit}, {"credit", credit},
            {"current_balance", qAbs(debit - credit)}};
}

// One shift from 08:00 to 16:00 on the same day. The paper shows the moments without year and
// seconds, so "2025-03-07 08:00:00" is expected as "03-07 08:00". The two hours differ, which lets
// the wrapping test find the start and the end separately.
ClosuresHistoryReportInput closuresHistory() {
    ClosuresHistoryReportInput in;
    in.closures = {ClosureHistoryRow::of({{"id", 9}, {"cashier_name", kClosing}, {"shift_start_date", "2025-03-07 08:00:00"},
                                          {"shift_end_date", "2025-03-07 16:00:00"}, {"total_sales", 300},
                                          {"cash_difference", 0}, {"branch_name_ar", kDealings},
                                          {"branch_name_en", kDealings}})};
    // The totals are a map of their own and are not counted from the row above; 300 and one
    // closure match it by hand.
    in.totals = ClosureHistoryTotals::of({{"total_sales", 300}, {"closures_count", 1}});
    in.filtersApplied = true;
    // Shown beside the cashier label in the report's heading, apart from the cashier kClosing in
    // the row. The labelled figure for the A4 sheet relies on this: its value is this name and not
    // an amount.
    in.cashierFilter = kRefund;
    in.company.name = kInquiry;
    in.company.address = kNotes;
    return in;
}

// The same sale with a category on its line, for the copy that goes to a department. first() needs
// a line to be there, so sale() must keep at least one.
PosSalePrintData kitchenSale() {
    PosSalePrintData s = sale();
    s.lines.first().categoryId = QStringLiteral("3");
    return s;
}

// The financial reports, each with the names its own lists print.
QList<QPair<QString, QVariantMap>> financialKinds() {
    // Wraps a single row in a list, the shape in which these reports expect their sections. The
    // cast to QVariantList is spelled out where a section has more than one row.
    const auto list = [](const QVariantMap& row) { return QVariantList{row}; };
    // Every map below carries both kDealings and kRefund, mostly in two different sections,
    // because withFinancialReports() expects both words back from each report. A new report has to
    // place both words where its paper prints them, or that shared expectation fails.
    return {
        {"sales", {{"top_customers", list({{"customer_name", kDealings}, {"total_spent", 300}})},
                   {"top_products", list({{"product_name", kRefund}, {"total_quantity", 2}})}}},
        {"purchases", {{"top_supplier", list({{"supplier_name", kDealings}, {"total_spent", 300}})},
                       {"top_products", list({{"product_name", kRefund}, {"total_quantity", 2}})}}},
        {"profit_loss", {{"total_sales", 300},
                         {"expenses_by_category", QVariantList{QVariantMap{{"expense_category", kDealings}, {"amount", 100}},
                                                                QVariantMap{{"expense_category", kRefund}, {"amount", 50}}}}}},
        {"returns", {{"return_reasons_analysis", list({{"return_reason", kDealings}, {"source_type", "sales"}})},
                     {"returns_summary", list({{"return_type_name", kRefund}, {"total_returns", 1}})}}},
        {"employee_performance", {{"sales_performance", list({{"employee_name", kDealings}, {"total_sales", 1}})},
                                  {"department_performance", list({{"department_name", kRefund}})}}},
        {"tax", {{"tax_summary", QVariantList{QVariantMap{{"tax_type", "sales_tax"}, {"tax_description", kDealings}},
                                              QVariantMap{{"tax_type", "purchase_tax"}, {"tax_description", kRefund}}}}}},
        {"suppliers", {{"top_by_purchases", list({{"supplier_name", kDealings}})},
                       {"new_suppliers", list({{"supplier_name", kRefund}})}}},
        {"customers", {{"top_by_frequency", list({{"customer_name", kDealings}, {"invoices_count", 1}})},
                       {"customers_report", list({{"customer_name", kRefund}, {"current_balance", 120.5}})}}},
        {"top_selling", {{"top_items", list({{"product_name", kDealings}, {"total_quantity_sold", 2.0}, {"category_name", kRefund}})}}},
        {"inventory", {{"top_valuable_items", list({{"product_name", kDealings}, {"total_value", 300}})},
                       {"low_stock_items", list({{"product_name", kRefund}, {"quantity", 2}})}}},
        {"cash_flow", {{"cash_inflows", list({{"amount", 300}, {"description", kDealings}})},
                       {"cash_outflows", list({{"amount", 100}, {"description", kRefund}})}}},
        {"salaries", {{"top_salaries", list({{"employee_name", kDealings}, {"net_salary", 3000}})},
                      {"departments", list({{"department_name", kRefund}, {"department_count", 1}})}}},
    };
}

// Adds one A4 kind for each entry of financialKinds(), named "financial report " and the report's
// key, such as "financial report sales". The table of labelled figures has to use exactly these
// names, underscores included, as in "financial report cash_flow".
QList<DocumentKind> withFinancialReports(QList<DocumentKind> kinds) {
    // Owns the characters that DocumentKind::name points to. Were this an ordinary local, the
    // names would dangle as soon as the function returned, while the list of kinds lives on until
    // the program ends.
    static QList<QByteArray> names;
    names.reserve(32);
    for (const auto& [kind, map] : financialKinds()) {
        names.append("financial report " + kind.toLatin1());
        // kind and map are captured by copy because the maker runs long after the loop and its
        // temporary list are gone. All these reports share one set of expected texts: company,
        // branch line and the two words from the map.
        kinds.append({names.last().constData(), false, [kind, map](const Print::PrintFont& font) {
                          return Printed{financialReport(kind, map, font), {kInquiry, kClosing, kDealings, kRefund}};
                      }});
    }
    return kinds;
}

// Built once, on the first call, and handed out by reference. The lookups depend on that: they
// take begin() and end() from separate calls, and these fit together only because both come from
// the same list. The makers inside are not run at this point, so the language at the first call
// does not settle what the papers say.
const QList<DocumentKind>& documentKinds() {
    static const QList<DocumentKind> kinds = withFinancialReports({
        {"quotation", false,
         [](const Print::PrintFont&) {
             // Filled by hand instead of through a shared fixture, with 2 x 150 = 300 and no tax
             // set, so that subtotal and total are both 300. The title and the caption are given
             // in both languages, as the same maker serves the Arabic and the English run.
             DocumentPrintData d;
             d.title = Print::arEn(QStringLiteral("عرض سعر"), QStringLiteral("Quotation"));
             d.number = QStringLiteral("Q-3");
             d.date = QStringLiteral("2025-03-07");
             d.partyCaption = Print::arEn(QStringLiteral("العميل"), QStringLiteral("Customer"));
             d.partyName = kClosing;
             d.lines = {{.name = kDealings, .unit = QStringLiteral("pcs"), .quantity = 2, .price = 150, .total = 300}};
             d.subtotal = 300;
             d.total = 300;
             d.notes = kRefund;
             d.companyName = kInquiry;
             d.address = kNotes;
             return Printed{DocumentPrintHelper::buildDocument(d), {kInquiry, kNotes, kClosing, kDealings, kRefund}};
         }},
        {"expenses report", false,
         [](const Print::PrintFont&) {
             // One expense of 300, given as text in the row and as a number in the total. The
             // row's amount is the one that must gain its two decimals, so the test on decimals
             // reads only the line with the expense's date.
             ExpensesReportInput in;
             ExpensesModel e;
             e.id = QStringLiteral("1");
             e.expenseTitle = kDealings;
             e.expenseAmount = QStringLiteral("300");
             e.expenseCategory = kClosing;
             e.expenseDate = QStringLiteral("2025-03-07");
             in.expenses = {e};
             in.total = 300;
             in.category = kRefund;
             in.companyName = kInquiry;
             in.address = kNotes;
             in.phone = QStringLiteral("0501234567");
             in.email = kEmail;
             return Printed{ExpensesReport::build(in), {kInquiry, kNotes, kEmail, kDealings, kRefund}};
         }},
        {"employees report", false,
         [](const Print::PrintFont&) {
             // No employee is added, so this kind covers the empty report: the heading, the
             // department filter and the contact lines must still read back, and the payroll total
             // is expected as 0.00.
             EmployeesReportInput in;
             in.department = kClosing;
             in.companyName = kInquiry;
             in.address = kNotes;
             in.phone = QStringLiteral("0501234567");
             in.email = kEmail;
             return Printed{EmployeesReport::build(in), {kInquiry, kNotes, kEmail, kClosing}};
         }},
        {"purchase invoice", false,
         [](const Print::PrintFont& font) {
             return Printed{PurchaseInvoiceA4::build(purchase(false), font), {kInquiry, kDealings, kClosing, kNotes}};
         }},
        {"purchase invoice", true,
         [](const Print::PrintFont& font) {
             // The numbers that follow the maker are text keys, looked up with txt() in the
             // current language, so one list checks the Arabic and the English headings. Keys are
             // named only for kinds whose narrow columns or lines are to be checked.
             return Printed{PurchaseInvoiceRoll::build(purchase(true), font), {kInquiry, kClosing, kNotes}};
         },
         {"188", "58", "59", "189"}},
        {"return details", false,
         [](const Print::PrintFont& font) {
             // The amount is expected as "57.50" although the fixture gives 57.5, so besides the
             // words this kind also checks a formatted figure.
             return Printed{ReturnInvoiceDocument::build(returnDetails(), returnSetup(font, false)),
                            {kInquiry, kNotes, kClosing, kDealings, kRefund, QStringLiteral("57.50")}};
         }},
        {"return details", true,
         [](const Print::PrintFont& font) {
             // The roll is held to fewer texts than the sheet: notes, reason and the formatted
             // amount are not in its list. The list states what must be on the paper; a word that
             // is printed without being listed does not fail.
             return Printed{ReturnInvoiceDocument::build(returnDetails(), returnSetup(font, true)),
                            {kInquiry, kClosing, kDealings}};
         },
         {"188", "59", "189"}},
        {"return invoice", false,
         [](const Print::PrintFont& font) {
             return Printed{ReturnInvoiceDocument::build(returnInvoice(), returnSetup(font, false)),
                            {kInquiry, kDealings, kClosing, kRefund}};
         }},
        {"return invoice", true,
         [](const Print::PrintFont& font) {
             return Printed{ReturnInvoiceDocument::build(returnInvoice(), returnSetup(font, true)),
                            {kInquiry, kDealings, kClosing, kRefund}};
         },
         {"188", "59", "189"}},
        {"voucher", false,
         [](const Print::PrintFont&) {
             // The paper is chosen by name here, "A4" or the name thermalPaper() returns, and not
             // by a flag in the data. The roll's entry leaves the address and the treasury out of
             // its expected texts.
             return Printed{VoucherPrintHelper::buildVoucherDocument(voucher(), QStringLiteral("A4")),
                            {kInquiry, kNotes, kClosing, kDealings, kRefund}};
         }},
        {"voucher", true,
         [](const Print::PrintFont&) {
             return Printed{VoucherPrintHelper::buildVoucherDocument(voucher(), VoucherPrintHelper::thermalPaper()),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"closure report", false,
         [](const Print::PrintFont& font) {
             return Printed{ClosureReportDocument::a4(closure(), font), {kInquiry, kNotes, kClosing}};
         }},
        {"closure report", true,
         [](const Print::PrintFont& font) {
             return Printed{ClosureReportDocument::thermal(closure(), font), {kInquiry, kClosing}};
         },
         {"640", "689", "690", "691", "692", "670", "673", "675", "678", "652", "679", "681"}},
        {"treasury statement", false,
         [](const Print::PrintFont& font) {
             return Printed{CashStatementPrint::buildA4(cashStatement(false), font), {kInquiry, kClosing, kDealings}};
         }},
        {"treasury statement", true,
         [](const Print::PrintFont& font) {
             return Printed{CashStatementPrint::buildThermal(cashStatement(true), font), {kClosing, kDealings}};
         },
         {"2072", "2073"}},
        {"sales invoice", false,
         [](const Print::PrintFont& font) {
             return Printed{PosA4Invoice::build(sale(), saleSettings(false, false), font),
                            {kInquiry, kDealings, kClosing, kNotes}};
         }},
        {"sales invoice", true,
         [](const Print::PrintFont& font) {
             return Printed{PosThermalReceipt::customerDocument(sale(), saleSettings(true, false), font),
                            {kInquiry, kDealings, kClosing, kNotes}};
         },
         {"411", "187", "191", "194", "228"}},
        {"sales invoice 80 mm", true,
         [](const Print::PrintFont& font) {
             // Differs from the receipt before it only in the wide roll. Its own page width of
             // 204.09 points, which is 72 mm, replaces the default of 164.41, which is 58 / 25.4 x
             // 72.
             return Printed{PosThermalReceipt::customerDocument(sale(), saleSettings(true, true), font),
                            {kInquiry, kDealings, kClosing, kNotes}};
         },
         {"411", "187", "191", "194", "228"},
         204.09},
        {"sales list", false,
         [](const Print::PrintFont& font) {
             return Printed{RegisterListPrint::buildA4(salesList(), font), {kInquiry, kNotes, kClosing}};
         }},
        {"sales list", true,
         [](const Print::PrintFont& font) {
             return Printed{RegisterListPrint::buildRoll(salesList(), font), {kInquiry, kClosing}};
         },
         {"175", "418", "187", "183", "285"}},
        {"purchases list", false,
         [](const Print::PrintFont& font) {
             return Printed{PurchasesListPrint::buildA4(purchasesList(), font), {kInquiry, kNotes, kClosing}};
         }},
        {"purchases list", true,
         [](const Print::PrintFont& font) {
             return Printed{PurchasesListPrint::buildRoll(purchasesList(), font), {kInquiry, kClosing}};
         },
         {"175", "187", "183", "185", "285"}},
        {"store voucher", false,
         [](const Print::PrintFont&) {
             WarehouseVoucherDocument::Options o;
             // Read while the maker runs, so the voucher follows the language the test has set.
             // Were it fixed outside the maker, both runs would print the same language.
             o.arabic = isArabicUi();
             o.branchName = kClosing;
             o.formattedDate = QStringLiteral("2025-03-07");
             return Printed{WarehouseVoucherDocument::build(storeVoucher(), o), {kDealings, kRefund, kClosing}};
         }},
        {"salaries report", false,
         [](const Print::PrintFont&) {
             return Printed{SalariesReport::build(salaries()), {kInquiry, kNotes, kEmail, kDealings}};
         }},
        {"party statement", false,
         [](const Print::PrintFont& font) {
             // The print time is handed in as an argument, as the statement's data has no field
             // set for it.
             return Printed{StatementPrintHelper::buildDocument(partyStatement(), font, QDateTime(QDate(2025, 3, 7), QTime(9, 5))),
                            {kInquiry, kNotes, kClosing, kRefund, kDealings}};
         }},
        {"journal entries", false,
         [](const Print::PrintFont& font) {
             // Built with the model's own fromJson(), so the way from the received keys to the
             // printed page is covered, not only the drawing. Debit and credit totals are both
             // 300, as a balanced entry needs.
             const QList<JournalEntryModel> entries{
                 JournalEntryModel::fromJson({{"entry_number", "JE-1"}, {"entry_date", "2025-03-07"},
                                              {"description", kDealings}, {"total_debit", 300}, {"total_credit", 300}})};
             // The body is a callback that accountsReport() passes on to the frame. It holds its
             // own copy of the entries, and it leaves the two image arguments unnamed because this
             // body draws no picture.
             return Printed{accountsReport([entries](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return JournalEntriesDocument::buildJournalEntriesPdf(entries, f);
                            }, font),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"cost center report", false,
         [](const Print::PrintFont& font) {
             // A revenue of 300 on the credit side and no expenses, so the net income is 300 as
             // well. The totals are set by hand beside the rows; changing an amount in a row means
             // changing the totals to match.
             CostCenterReportFigures figures;
             figures.revenues = CostCenterRows::accountLines({{{"code", "4100"}, {"name_ar", kNotes}, {"name_en", kNotes},
                                                                  {"total", 300}, {"total_debit", 0}, {"total_credit", 300}}});
             figures.transactions = CostCenterRows::journalLines({{{"entry_date", "2025-03-07"}, {"description", kDealings},
                                                                      {"line_description", kRefund}, {"debit", 0}, {"credit", 300}}});
             figures.totalRevenue = 300;
             figures.netIncome = 300;
             return Printed{accountsReport([figures](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return CostCenterDocuments::buildCostCenterReportPdf(figures, f);
                            }, font),
                            {kInquiry, kClosing, kNotes, kDealings}};
         }},
        {"expenses analysis", false,
         [](const Print::PrintFont& font) {
             // Sets up the same heading as financialReport(), but under the name "expenses
             // analysis", apart from the series that withFinancialReports() adds. Company and
             // branch line are again the words expected back.
             FinancialReportPrint::Header header;
             header.companyName = kInquiry;
             header.title = FinancialReportPrint::reportTitle(QStringLiteral("expenses"));
             header.printDate = QStringLiteral("7-3-2025 9:5");
             header.branchLine = kClosing;
             // The invoices' total is 300.5 on purpose next to the whole 300s: it is the only
             // amount that reads "300.50", so the test on decimals can tell that this figure was
             // printed and padded.
             const QVariantMap map{{"total_expenses", 300}, {"with_invoices_total", 300.5},
                                   {"categories", QVariantList{QVariantMap{{"expense_category", kDealings},
                                                                           {"category_total", 300},
                                                                           {"category_count", 1},
                                                                           {"percentage", 100}}}},
                                   {"largest_expenses", QVariantList{QVariantMap{{"expense_title", kRefund}, {"amount", 300}}}}};
             return Printed{FinancialReportPrint::buildDocument(
                                header, font, FinancialReportBuilders::buildReportContent(FinancialReports::fromJson(QStringLiteral("expenses"), map), font, QImage())),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"trial balance", false,
         [](const Print::PrintFont& font) {
             AccountsStatementsFrame::Header header;
             header.companyName = kInquiry;
             header.title = kClosing;
             header.startDate = QStringLiteral("2025-03-01");
             header.endDate = QStringLiteral("2025-03-31");
             // One account on each side, 300 against 300, so the trial balance closes and its last
             // line shows the amount twice.
             const TrialBalanceFigures figures = TrialBalanceFigures::of(
                 {QVariantMap{{"code", "1100"}, {"name_ar", kDealings}, {"name_en", kDealings}, {"debit", 300}, {"credit", 0}},
                  QVariantMap{{"code", "4100"}, {"name_ar", kRefund}, {"name_en", kRefund}, {"debit", 0}, {"credit", 300}}});
             return Printed{AccountsStatementsFrame::build(header,
                                                           [figures](const Print::PrintFont& f) {
                                                               // The total label is passed as the fixed word
                                                               // "Total", which is why the Arabic copy of this
                                                               // paper is expected to read "Total 300.00 300.00"
                                                               // too.
                                                               return AccountsStatementsDocument::trialBalance(
                                                                   TrialBalanceRecord::of(figures), QStringLiteral("Total"),
                                                                   isArabicUi(), f);
                                                           },
                                                           font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"purchase order", false,
         [](const Print::PrintFont&) {
             // The order is turned into quotation-like data by PurchaseOrderDocument::data() and
             // then drawn by the same buildDocument() as the quotation. A change to that shared
             // layout therefore shows up in both kinds. The amounts are 2 x 150 = 300, with final
             // and total alike.
             PurchaseOrderModel order;
             order.id = 3;
             order.orderNumber = QStringLiteral("PO-3");
             order.supplierName = kClosing;
             order.orderDate = QStringLiteral("2025-03-07");
             order.totalAmount = 300;
             order.finalAmount = 300;
             order.notes = kRefund;
             PurchaseOrderItemModel item;
             item.productName = kDealings;
             item.unit = QStringLiteral("pcs");
             item.quantity = 2;
             item.unitPrice = 150;
             item.totalPrice = 300;
             order.items = {item};
             CompanyInfoModel company;
             company.nameAr = kInquiry;
             company.nameEn = kInquiry;
             company.phone = QStringLiteral("0501234567");
             company.address = kNotes;
             company.taxNumber = QStringLiteral("300000000000003");
             return Printed{DocumentPrintHelper::buildDocument(PurchaseOrderDocument::data(order, company, true)),
                            {kInquiry, kNotes, kClosing, kDealings, kRefund}};
         }},
        {"returns list", false,
         [](const Print::PrintFont& font) {
             // The first argument separates sales returns (false) from purchase returns (true);
             // the four entries use it with the same row and both papers. The search text kRefund
             // is passed in without being expected back.
             return Printed{ReturnsListDocument::build(false, returnsList(), {.search = kRefund}, returnSetup(font, false)),
                            {kInquiry, kDealings}};
         }},
        {"returns list", true,
         [](const Print::PrintFont& font) {
             return Printed{ReturnsListDocument::build(false, returnsList(), {.search = kRefund}, returnSetup(font, true)),
                            {kInquiry}};
         },
         {"280", "537", "490", "230"}},
        {"purchase returns list", false,
         [](const Print::PrintFont& font) {
             return Printed{ReturnsListDocument::build(true, returnsList(), {.search = kRefund}, returnSetup(font, false)),
                            {kInquiry, kDealings}};
         }},
        {"purchase returns list", true,
         [](const Print::PrintFont& font) {
             return Printed{ReturnsListDocument::build(true, returnsList(), {.search = kRefund}, returnSetup(font, true)),
                            {kInquiry}};
         },
         {"280", "537", "490", "230"}},
        {"tax report", false,
         [](const Print::PrintFont&) {
             // One sale and one purchase of the same size, 50 + 7.5 = 57.5, so output and input
             // tax are both 7.5. The two rows differ in number and party: 21 with kClosing and 7
             // with kDealings. That is how the labelled line can mean the sales row.
             TaxReportPrintData d;
             d.fromDate = QDate(2025, 3, 1);
             d.toDate = QDate(2025, 3, 31);
             d.salesRows = {{.number = QStringLiteral("21"), .createdAt = QStringLiteral("2025-03-07T09:05:00"), .partyName = kClosing,
                             .totalAmount = 50, .taxPercent = TaxRate::of(15), .taxAmount = 7.5, .finalAmount = 57.5}};
             d.purchaseRows = {{.number = QStringLiteral("7"), .createdAt = QStringLiteral("2025-03-07T09:05:00"), .partyName = kDealings,
                                .totalAmount = 50, .taxPercent = TaxRate::of(15), .taxAmount = 7.5, .finalAmount = 57.5}};
             d.outputTax = 7.5;
             d.inputTax = 7.5;
             CompanyInfoModel company;
             company.nameAr = kInquiry;
             company.nameEn = kInquiry;
             company.taxNumber = QStringLiteral("300000000000003");
             return Printed{TaxReportPrinter::document(d, company),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"stock report", false,
         [](const Print::PrintFont& font) {
             // The stock value is worked out by the paper: 30 pieces at 25 are expected as 750.00,
             // a figure given nowhere in this data. Changing quantity or price means changing the
             // labelled figure too.
             StockReportData d;
             d.companyName = kInquiry;
             d.printedAt = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
             d.totalItems = 1;
             d.totalEntries = 1;
             StockModel row;
             row.unitName = QStringLiteral("pcs");
             row.quantity = 30;
             row.itemNameAr = kDealings;
             row.itemNameEn = kDealings;
             row.branchNameAr = kClosing;
             row.branchNameEn = kClosing;
             row.barcode = QStringLiteral("6281000000001");
             row.unitPrice = 25;
             d.rows = {row};
             return Printed{StockReportPrintHelper::buildDocument(d, font), {kInquiry, kDealings, kClosing}};
         }},
        {"customers list", false,
         [](const Print::PrintFont& font) {
             return Printed{PartyListPrintDocument::a4(partyList(), font), {kInquiry, kNotes, kClosing, kDealings}};
         }},
        {"customers list", true,
         [](const Print::PrintFont& font) {
             return Printed{PartyListPrintDocument::thermal(partyList(), font), {kInquiry, kClosing}};
         },
         {"45", "70", "71", "74"}},
        {"income statement", false,
         [](const Print::PrintFont& font) {
             // Revenue of 300 on the credit side less an expense of 100 on the debit side gives
             // the net income of 200 that the labelled line expects.
             const IncomeStatementFigures figures =
                 IncomeStatementFigures::of({account("4100", kDealings, 0, 300)}, {account("5100", kRefund, 100, 0)});
             return Printed{statementsReport([figures](const Print::PrintFont& f) {
                                return AccountsStatementsDocument::incomeStatement(IncomeStatementRecord::of(figures), isArabicUi(), f);
                            }, font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"balance sheet", false,
         [](const Print::PrintFont& font) {
             // Assets of 300 against liabilities of 100 and equity of 200, so the sheet balances
             // with 0 as the last argument. Each group has its own word, which shows that none of
             // the three sections is dropped.
             const BalanceSheetFigures figures = BalanceSheetFigures::of(
                 {account("1100", kDealings, 300, 0)}, {account("2100", kRefund, 0, 100)}, {account("3100", kNotes, 0, 200)}, 0);
             return Printed{statementsReport([figures](const Print::PrintFont& f) {
                                return AccountsStatementsDocument::balanceSheet(BalanceSheetRecord::of(figures), isArabicUi(), f);
                            }, font),
                            {kInquiry, kClosing, kDealings, kRefund, kNotes}};
         }},
        {"general ledger", false,
         [](const Print::PrintFont& font) {
             // The summary follows from the one movement: 0 at the start, plus 300 debit, less 0
             // credit, closes at 300. Opening and closing balance stand on the same expected line,
             // so both amounts matter.
             const QVariantMap statement{
                 {"account", QVariantMap{{"code", "1100"}, {"name_ar", kDealings}, {"name_en", kDealings},
                                         {"account_nature", "debit"}}},
                 {"transactions", QVariantList{QVariantMap{{"entry_date", "2025-03-07"}, {"entry_number", "JE-1"},
                                                           {"description", kRefund}, {"debit", 300}, {"credit", 0},
                                                           {"running_balance", 300}}}},
                 {"summary", QVariantMap{{"opening_balance", 0}, {"total_debit", 300}, {"total_credit", 0},
                                         {"closing_balance", 300}}}};
             return Printed{statementsReport([statement](const Print::PrintFont& f) {
                                return AccountsStatementsDocument::accountStatement(AccountStatementFigures::of(statement), isArabicUi(), f);
                            }, font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"customer aging", false,
         [](const Print::PrintFont& font) {
             // The invoice is 40 days old and sits under the key of the 31 to 60 day range. The
             // customer of the invoice is kDealings and that of the summary kRefund, so a missing
             // section shows as a missing word.
             const QVariantMap data{
                 {"aged_invoices", QVariantMap{{"31_60", QVariantList{QVariantMap{
                                                   {"invoice_number", "S-21"}, {"customer_name", kDealings},
                                                   {"invoice_date", "2025-02-01"}, {"days_outstanding", 40},
                                                   {"balance", 300}}}}}},
                 {"totals", QVariantMap{{"31_60", 300}, {"grand_total", 300}}},
                 {"summary_by_customer", QVariantList{QVariantMap{{"customer_name", kRefund}, {"invoice_count", 1},
                                                                  {"total_invoiced", 300}, {"total_paid", 0},
                                                                  {"max_days_outstanding", 40}, {"balance", 300}}}},
                 {"risk_analysis", QVariantMap{{"risk_level", "high"}, {"overdue_percentage", "100.00"}}}};
             return Printed{accountsReport([data](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return AgingDocument::buildAgingPdf(AgingReport::fromJson(data, true), true, f);
                            }, font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"cash flow", false,
         [](const Print::PrintFont& font) {
             // This paper has no party or item name to look for, so two of its own labels are
             // expected instead: a section title that stays Arabic in both languages, and the text
             // _formatKey() gives for the summary's key. The latter is asked for while the maker
             // runs and so follows the language of that run.
             const QVariantMap data{{"net_income", 300},
                                    {"period", QVariantMap{{"start", "2025-03-01"}, {"end", "2025-03-31"}}},
                                    {"operating_activities", QVariantMap{{"net_income", 300}, {"total", 300}}},
                                    {"summary", QVariantMap{{"operating_cash_flow", 300}}}};
             return Printed{accountsReport([data](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return CashFlowDocument::buildCashFlowPdf(CashFlowStatement::fromJson(data), f);
                            }, font),
                            {kInquiry, kClosing, QStringLiteral("الأنشطة التشغيلية"),
                             CashFlowDocument::_formatKey(QStringLiteral("operating_cash_flow"))}};
         }},
        {"depreciation", false,
         [](const Print::PrintFont& font) {
             // Depreciation of 150 with a book value of 1350, the same asset figures as the fixed
             // assets kind, where the cost of 1500 is given as well. The total of 150 is passed to
             // the body separately and is what the labelled line shows.
             const QList<DepreciationEntryModel> entries{DepreciationEntryModel::fromJson(
                 {{"name_ar", kDealings}, {"name_en", kDealings}, {"asset_number", "FA-1"},
                  {"depreciation_amount", 150}, {"net_book_value", 1350}})};
             return Printed{accountsReport([entries](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return DepreciationDocument::buildDepreciationPdf(entries, f, 150);
                            }, font),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"fixed assets", false,
         [](const Print::PrintFont& font) {
             // 1500 cost less 150 accumulated depreciation leaves the 1350 book value. With a
             // single asset the summary boxes repeat these amounts, and the expected Arabic line
             // holds all three next to the count of 1.
             const QList<FixedAssetModel> assets{FixedAssetModel::fromJson(
                 {{"asset_number", "FA-1"}, {"name_ar", kDealings}, {"name_en", kDealings}, {"asset_category", "computers"},
                  {"purchase_cost", 1500}, {"accumulated_depreciation", 150}, {"net_book_value", 1350}, {"status", "active"}})};
             return Printed{accountsReport([assets](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return FixedAssetsDocument::buildFixedAssetsPdf(assets, f);
                            }, font),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"period closing", false,
         [](const Print::PrintFont& font) {
             // One period with the status "closed", so the counts on the summary line are expected
             // as 1 in all, 0 finally closed, 1 closed and 0 open. Another status would move the 1
             // to a different box.
             const QList<AccountingPeriodModel> periods{AccountingPeriodModel::fromJson(
                 {{"period_name", kDealings}, {"start_date", "2025-03-01"}, {"end_date", "2025-03-31"}, {"status", "closed"},
                  {"closed_date", "2025-04-01"}})};
             return Printed{accountsReport([periods](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return PeriodClosingDocument::buildPeriodClosingPdf(periods, f);
                            }, font),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"chart of accounts", false,
         [](const Print::PrintFont& font) {
             // The word kRefund is not part of an account: it is handed to the body as an argument
             // of its own and must appear on the page all the same.
             const QList<AccountModel> accounts{AccountModel::fromJson(
                 {{"code", "1100"}, {"name_ar", kDealings}, {"name_en", kDealings}, {"account_type", "assets"},
                  {"account_nature", "debit"}, {"current_balance", 300}, {"is_active", 1}})};
             return Printed{accountsReport([accounts](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return AccountsListDocument::buildAccountsListPdf(accounts, kRefund, f);
                            }, font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"cost centers performance", false,
         [](const Print::PrintFont& font) {
             // 300 revenue less 100 expenses makes 200. The row and the totals state it
             // separately, and the labelled line reads the totals.
             CostCentersPerformanceFigures figures;
             figures.rows = CostCenterRows::performanceRows({{{"code", "CC-1"}, {"name_ar", kDealings}, {"name_en", kDealings},
                                                                 {"total_revenue", 300}, {"total_expenses", 100}, {"net_income", 200}}});
             figures.totalRevenue = 300;
             figures.totalExpenses = 100;
             figures.netIncome = 200;
             return Printed{accountsReport([figures](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return CostCenterDocuments::buildCostCentersPerformancePdf(f, figures);
                            }, font),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"budget", false,
         [](const Print::PrintFont& font) {
             const QList<BudgetAnalysisLine> lines{{.accountCode = QStringLiteral("5100"), .accountName = kDealings,
                                                    .costCenterName = kRefund, .budgetedAmount = 300, .actualAmount = 250}};
             // The variance is 300 - 250 = 50, and 50 / 300 is 16.67%. The paper prints the share
             // with one decimal, "16.7%", which is why the pattern for short amounts lets a figure
             // before a percent sign pass.
             const BudgetTotals totals{.budgeted = 300, .actual = 250, .variance = 50, .variancePercentage = 16.67};
             return Printed{accountsReport([lines, totals](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return BudgetReportDocument::buildBudgetReportPdf(f, lines, totals);
                            }, font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"inventory count", false,
         [](const Print::PrintFont&) {
             // The date is a ready text and the language is taken when the maker runs. The sheet
             // shows code, name, department and stock, so the row's words kDealings and kClosing
             // are expected along with the notes.
             InventoryCountDocument::Content c;
             c.arabic = isArabicUi();
             c.dateText = QStringLiteral("7/3/2025  9:05");
             c.figures = {.total = 1, .inStock = 1};
             c.lines = {{.code = QStringLiteral("A-1"), .name = kDealings, .department = kClosing, .stock = 30}};
             c.notes = kRefund;
             return Printed{InventoryCountDocument::build(c), {kDealings, kClosing, kRefund}};
         }},
        {"barcode labels", true,
         [](const Print::PrintFont&) {
             // The barcode's digits are expected as readable text next to the name, so the figures
             // under the bars are covered too. The kind counts as a roll, so its page must be 58
             // mm wide.
             const BarcodeLabel label{.barcode = QStringLiteral("6281000000001"), .nameAr = kDealings,
                                      .nameEn = kDealings, .id = QStringLiteral("4")};
             return Printed{BarcodeLabelDocument::build(label, 2), {kDealings, QStringLiteral("6281000000001")}};
         }},
        {"cleared e-invoice", false,
         [](const Print::PrintFont&) {
             // The amounts arrive here as finished texts and are expected unchanged. This is an
             // Arabic paper in both languages: its labelled figure has no label, and the check for
             // leftover Arabic words skips it.
             ZatcaClearedInvoiceData d;
             d.uuid = QStringLiteral("3cf5ee18-ee25-44ea-a444-2c37ba7f28be");
             d.issueDate = QStringLiteral("2025-03-07");
             d.issueTime = QStringLiteral("09:05:00");
             d.sellerName = kInquiry;
             d.sellerVat = QStringLiteral("300000000000003");
             d.buyerName = kClosing;
             d.totalAmount = QStringLiteral("57.50");
             d.taxAmount = QStringLiteral("7.50");
             d.taxPercent = QStringLiteral("15");
             d.lines = {{.name = kDealings, .qty = QStringLiteral("2"), .price = QStringLiteral("25.00"),
                         .total = QStringLiteral("50.00")}};
             return Printed{ZatcaClearedInvoicePrint::buildDocument(d, QStringLiteral("21")), {kInquiry, kClosing, kDealings}};
         }},
        {"closures history", false,
         [](const Print::PrintFont& font) {
             // The only sheet in the list with headings to check, because its table has many
             // narrow columns. The shift's start and end are expected without year and seconds,
             // each with its date and hour in one piece.
             return Printed{ClosuresHistoryReport::a4(closuresHistory(), font),
                            {kInquiry, kNotes, kClosing, kRefund, QStringLiteral("03-07 08:00"), QStringLiteral("03-07 16:00")}};
         },
         {"1424", "1478", "1477", "566", "1460", "680", "1459", "1471", "1013", "1456"}},
        {"closures history", true,
         [](const Print::PrintFont& font) {
             return Printed{ClosuresHistoryReport::thermal(closuresHistory(), font),
                            {kClosing, QStringLiteral("03-07 08:00"), QStringLiteral("03-07 16:00")}};
         },
         {"1476", "1459", "680", "1460", "566", "678", "652", "1424"}},
        {"cashier copy", true,
         [](const Print::PrintFont& font) {
             return Printed{PosThermalReceipt::cashierDocument(sale(), saleSettings(true, false), font), {kInquiry, kNotes}};
         },
         {"194"}},
        {"kitchen copy", true,
         [](const Print::PrintFont& font) {
             // The copy gets its lines separately from the sale, together with the department's
             // name in Arabic and in English. It is held to the product and the Arabic name of the
             // department only; the English name is not expected back.
             const PosSalePrintData s = kitchenSale();
             return Printed{PosThermalReceipt::departmentDocument(s.lines, kDealings, QStringLiteral("Kitchen"), s,
                                                                  saleSettings(true, false), font),
                            {kNotes, kDealings}};
         },
         {"228"}},
        {"sales invoice detailed", false,
         [](const Print::PrintFont& font) {
             // The same sale with only the detailed flag turned on. The expected words equal those
             // of the plain invoice, so turning on the details must not push out the company, the
             // customer or the item.
             PosPrintSettings p = saleSettings(false, false);
             p.detailed = true;
             return Printed{PosA4Invoice::build(sale(), p, font), {kInquiry, kDealings, kClosing, kNotes}};
         }},
        {"sales invoice detailed", true,
         [](const Print::PrintFont& font) {
             PosPrintSettings p = saleSettings(true, false);
             p.detailed = true;
             return Printed{PosThermalReceipt::customerDocument(sale(), p, font), {kInquiry, kDealings, kClosing, kNotes}};
         },
         {"411", "187", "191", "194", "228"}},
    });
    return kinds;
}

// text holds needle as a word of its own: no letter or figure of its own
// script runs into it on either side ("08:0003-07", "57.5Total"). Where a
// right-to-left run meets a left-to-right one, pdftotext writes the blank
// between them inside the run, so a change of script is an edge too.
bool readsWhole(const QString& text, const QString& needle) {
    // Picks what may not touch the needle, judged by its outermost character. An Arabic letter may
    // not have an Arabic one beside it; anything else may not have a Latin letter or a digit.
    // "57.50" is thus refused inside "157.50" but accepted right against an Arabic word.
    const auto edge = [](QChar c) {
        return c.script() == QChar::Script_Arabic ? QStringLiteral("[\\p{Arabic}]") : QStringLiteral("[\\p{Latin}\\p{N}]");
    };
    // The needle is escaped so that the dots of an e-mail or an amount match only dots. The three
    // parts are filled in by one arg() call, which does not look for place marks inside the
    // inserted text. front() and back() need a needle that is not empty.
    return text.contains(QRegularExpression(QStringLiteral("(?<!%1)%2(?!%3)")
                                                .arg(edge(needle.front()), QRegularExpression::escape(needle),
                                                     edge(needle.back()))));
}

// Base of all the tests below: it loads the font the makers need after the common setup has run. A
// derived suite that adds its own SetUp() has to call this one, or the documents are built with a
// default font.
class PaperReadsBack : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        font = PrintHelper::loadArabicFont();
    }
    Print::PrintFont font;
};

}  // namespace

TEST_F(PaperReadsBack, EveryTextADocumentIsGivenReadsBackWhole) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // Comes before the loop over the kinds because the makers and the builders take their
        // texts in the current language when they run.
        setLanguage(lang);
        for (const DocumentKind& kind : documentKinds()) {
            SCOPED_TRACE(QStringLiteral("%1 %2 (%3)")
                             .arg(QString::fromLatin1(kind.name), kind.roll ? QStringLiteral("roll") : QStringLiteral("A4"),
                                  lang)
                             .toStdString());
            const Printed printed = kind.make(font);
            // Rendered once; the kept shot, the text and the page size all come from the same
            // bytes, so a failing check can be compared with the picture of exactly that page.
            const QByteArray pdf = printed.document.toPdf();
            // Paper and language are part of the name, so that copies do not replace one another:
            // the roll of the purchase invoice in Arabic becomes
            // "reads_back_purchase_invoice_roll_ar".
            keepPrintShot(QStringLiteral("reads_back_%1_%2_%3")
                              .arg(QString::fromLatin1(kind.name).replace(QLatin1Char(' '), QLatin1Char('_')),
                                   kind.roll ? QStringLiteral("roll") : QStringLiteral("a4"), lang),
                          pdf);
            const QString page = PdfText::text(pdf);
            // Fatal, since on an empty page each expected text would fail in turn and hide the
            // real cause.
            ASSERT_FALSE(page.isEmpty());
            for (const QString& given : printed.given)
                EXPECT_TRUE(readsWhole(page, given)) << qPrintable(given) << " in\n" << qPrintable(page);
            if (kind.roll) {
                // Only rolls are measured. The tolerance of 0.6 points, about 0.2 mm, allows for
                // rounding in the page size and is far too small to confuse the two widths of
                // 164.41 and 204.09 points.
                EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), kind.rollPoints, 0.6);
            }
        }
    }
}

// A text made of several words keeps their order within its line.
TEST_F(PaperReadsBack, AProductNameOfSeveralWordsReadsInItsOrder) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        const QString page = PdfText::text(ReturnInvoiceDocument::build(returnDetails(), returnSetup(font, false)).toPdf());
        // Looks for both words with a single blank between them. If they came back swapped or on
        // separate lines no line would hold the pair, and the result would be empty.
        const QString line = PdfText::lineWith(page, kNotes + QLatin1Char(' ') + kInquiry);
        EXPECT_FALSE(line.isEmpty()) << qPrintable(page);
    }
}

// A label and the value beside it read as two words, whichever way the
// label reads against the page ("Customer:" on a right-to-left sheet).
TEST_F(PaperReadsBack, ALabelAndItsValueReadApart) {
    setLanguage(QStringLiteral("en"));
    // The few fields that are set leave out lines and amounts, as only the line with the customer
    // matters. The caption is given without a colon; the one in the expected text is added by the
    // paper.
    DocumentPrintData quote;
    quote.title = QStringLiteral("Quotation");
    quote.partyCaption = QStringLiteral("Customer");
    quote.partyName = QStringLiteral("Sara");
    quote.companyName = QStringLiteral("Shop");
    const QString quotePage = PdfText::text(DocumentPrintHelper::buildDocument(quote).toPdf());
    const QString partyLine = PdfText::lineWith(quotePage, QStringLiteral("Customer"));
    // Either order is accepted, since this test is about the gap and not the direction. At least
    // one blank must stand between the two, so "SaraCustomer:" fails. Which side the label belongs
    // on is checked further down for each kind.
    EXPECT_TRUE(partyLine.contains(QRegularExpression(QStringLiteral("Sara\\s+Customer:|Customer:\\s+Sara"))))
        << qPrintable(partyLine);

    // The same question for a total, on a second kind of document. Here the order is fixed: "Net",
    // at least one blank, then 57.50.
    const QString details = PdfText::text(ReturnInvoiceDocument::build(returnDetails(), returnSetup(font, false)).toPdf());
    const QString total = PdfText::lineWith(details, QStringLiteral("57.50"));
    EXPECT_TRUE(total.contains(QRegularExpression(QStringLiteral("Net\\s+57\\.50"))))
        << qPrintable(details);
}

// Narrow columns and lines wrap between words and never cut one: each word
// of every heading and label reads back whole.
TEST_F(PaperReadsBack, HeadingsNeverBreakInsideAWord) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        for (const DocumentKind& kind : documentKinds()) {
            // A kind without keys has nothing to check here, and leaving early also saves
            // rendering it.
            if (kind.headings.isEmpty()) continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(kind.name), kind.roll ? QStringLiteral("roll") : QStringLiteral("A4")).toStdString());
            const QString page = PdfText::text(kind.make(font).document.toPdf());
            for (const char* key : kind.headings)
                for (const QString& word : txt(key).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (word.contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]")))) {
                        // Words are tried one at a time because a heading may be spread over two
                        // lines, where it would not read as one text. Pieces without a letter or
                        // figure, such as a colon standing alone, were left out by the condition
                        // above: readsWhole() is meant for words.
                        EXPECT_TRUE(readsWhole(page, word)) << key << ": " << qPrintable(word) << " in\n" << qPrintable(page);
                    }
        }
    }
}

// A heading wider than its column takes a second line instead of being cut
// at both ends ("ginning Balan"), and the period shows its start and its
// end one under the other.
TEST_F(PaperReadsBack, WideTableCellsWrapInsteadOfBeingCut) {
    setLanguage(QStringLiteral("en"));
    const QByteArray pdf = ClosuresHistoryReport::a4(closuresHistory(), font).toPdf();
    // The heading's two words are located separately, as they can only be compared in height if
    // each has a box of its own. The hours stand for the start and the end of the shift in the
    // same way.
    const QRectF beginning = PdfText::boxOf(pdf, QStringLiteral("Beginning"));
    const QRectF balance = PdfText::boxOf(pdf, QStringLiteral("Balance"));
    const QRectF start = PdfText::boxOf(pdf, QStringLiteral("08:00"));
    const QRectF end = PdfText::boxOf(pdf, QStringLiteral("16:00"));
    // A text that is not found gives a null box. The comparisons of position below would mean
    // nothing with one, so the test stops here.
    ASSERT_FALSE(beginning.isNull() || balance.isNull() || start.isNull() || end.isNull());
    // The second word must begin where the first ends, or lower, with one point of slack because
    // the boxes of neighbouring lines can touch or overlap a little. Side by side on one line
    // their tops would be nearly equal and the check would fail.
    EXPECT_GT(balance.top(), beginning.bottom() - 1);
    EXPECT_GT(end.top(), start.bottom() - 1);
}

// A heading wider than its narrow column is set smaller to fit inside the
// cell's padding instead of being cut at both ends: the salaries report's
// 50-point columns with 4 points of padding for their titles.
TEST_F(PaperReadsBack, ANarrowColumnsHeadingIsSetSmallerNotCut) {
    setLanguage(QStringLiteral("en"));
    const QByteArray pdf = SalariesReport::build(salaries()).toPdf();
    for (const char* key : {"865", "822"}) {
        const QRectF heading = PdfText::boxOf(pdf, txt(key));
        ASSERT_FALSE(heading.isNull()) << key;
        // 50 points less 4 of padding on each side leaves 42; half a point is added for rounding.
        // A heading that is set at full size and only clipped would measure wider than that.
        EXPECT_LE(heading.width(), 42.5) << key;
    }
}

// The online treasury statement's last row: "Total" with the money in under
// the amount column and the money out under the last one, without captions.
TEST_F(PaperReadsBack, TheOnlineTreasuryTotalsStandUnderTheirColumns) {
    setLanguage(QStringLiteral("en"));
    CashStatementData d = cashStatement(false);
    // Amounts that occur nowhere else in the statement, unlike the 300 of the fixture, which is
    // also the movement and its balance. Finding 777.00 or 444.00 therefore always means the
    // totals row.
    d.statistics.totalIn = 777;
    d.statistics.totalOut = 444;
    const QByteArray pdf = CashStatementPrint::buildA4(d, font).toPdf();
    const QString page = PdfText::text(pdf);
    // The row is found by the money in; the label and the money out are then looked for on that
    // same line, which shows that the three stand in one row.
    const QString totals = PdfText::lineWith(page, QStringLiteral("777.00"));
    EXPECT_TRUE(totals.contains(QRegularExpression(QStringLiteral("\\bTotal\\b")))) << qPrintable(page);
    EXPECT_TRUE(totals.contains(QStringLiteral("444.00"))) << qPrintable(totals);
    EXPECT_FALSE(page.contains(QStringLiteral("Subtotal"))) << qPrintable(page);
    // The captions are fetched in the current language, so this proves their absence from the
    // English page only.
    for (const char* caption : {"2074", "2075"}) EXPECT_FALSE(page.contains(txt(caption))) << caption;
    const QRectF in = PdfText::boxOf(pdf, QStringLiteral("777.00"));
    const QRectF out = PdfText::boxOf(pdf, QStringLiteral("444.00"));
    const QRectF amount = PdfText::boxOf(pdf, QStringLiteral("Amount"));
    const QRectF description = PdfText::boxOf(pdf, QStringLiteral("Description"));
    ASSERT_FALSE(in.isNull() || out.isNull() || amount.isNull() || description.isNull());
    // Centres are compared because a figure and its heading have different widths. The limits, 30
    // and 40 points, are wide enough for that and still tie each total to its own column. The
    // money out is measured against "Description", the heading of the last column.
    EXPECT_NEAR(in.center().x(), amount.center().x(), 30);
    EXPECT_NEAR(out.center().x(), description.center().x(), 40);
}

// Every amount a document is given with fewer than two decimals ("57.5",
// "50", 300) prints with two, and no figure on such a page stops after one
// decimal ("0.0"): the lists, the return documents, the expenses report's
// rows and the trade reports' averages. Where the page already carries the
// amount elsewhere (a total), the row's own line is read.
TEST_F(PaperReadsBack, EveryAmountGivenWithFewerDecimalsPrintsTwo) {
    // Each case names a kind from documentKinds() by name and paper. An empty list of amounts is
    // allowed: such a case only checks that no figure on the page stops after one decimal. The
    // stock report is not listed, as its quantity is expected as "30.0".
    const struct {
        const char* name;
        bool roll;
        QStringList amounts;
        QString line{};  // read only the line holding this text
    } cases[] = {
        {"return details", false, {"50.00", "25.00", "7.50", "57.50"}},
        {"return details", true, {"50.00", "7.50", "57.50"}},
        {"return invoice", false, {"25.00", "50.00"}},
        {"return invoice", true, {}},
        {"returns list", false, {"57.50"}, QStringLiteral("#13")},
        {"returns list", true, {"57.50"}},
        {"purchase returns list", false, {"57.50"}, QStringLiteral("#13")},
        {"purchase returns list", true, {"57.50"}},
        {"sales list", false, {"57.50"}, QStringLiteral("2025-03-07")},
        {"sales list", true, {"57.50"}},
        {"purchases list", false, {"57.50"}, QStringLiteral("2025-03-07")},
        {"purchases list", true, {"57.50"}},
        {"expenses report", false, {"300.00"}, QStringLiteral("2025-03-07")},
        {"financial report sales", false, {"300.00"}},
        {"financial report purchases", false, {"300.00"}},
        {"financial report customers", false, {"120.50"}},
        {"financial report suppliers", false, {}},
        // A whole quantity sent as 2.0 prints 2.
        {"financial report top_selling", false, {}},
        {"expenses analysis", false, {"300.50"}},
    };
    // Finds a number with exactly one decimal: "57.5" and "0.0" match, "57.50" does not because
    // another digit follows, and "16.7%" does not because of the percent sign. The condition in
    // front keeps a match from starting in the middle of a longer number.
    const QRegularExpression oneDecimal(QStringLiteral("(?<![\\d.])\\d+\\.\\d(?![\\d%])"));
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(lang);
        for (const auto& k : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2 (%3)")
                             .arg(QString::fromLatin1(k.name), k.roll ? QStringLiteral("roll") : QStringLiteral("A4"), lang)
                             .toStdString());
            const auto kind = std::find_if(documentKinds().begin(), documentKinds().end(), [&k](const DocumentKind& d) {
                // The names are compared by their characters, as two equal literals need not share
                // an address. The paper must match too, or the sheet would be taken for the roll.
                return qstrcmp(d.name, k.name) == 0 && d.roll == k.roll;
            });
            // A misspelt name in the cases ends up here. The check has to be fatal because the
            // iterator is used right after it.
            ASSERT_NE(kind, documentKinds().end());
            const QString page = PdfText::text(kind->make(font).document.toPdf());
            // With a line given, the amount must stand in the row itself. In the sales list 57.50
            // is also the subtotal, so reading the whole page would pass even if the row printed
            // 57.5.
            const QString read = k.line.isEmpty() ? page : PdfText::lineWith(page, k.line);
            for (const QString& amount : k.amounts) EXPECT_TRUE(readsWhole(read, amount)) << qPrintable(amount) << " in\n" << qPrintable(page);
            // Searches the full page even where only one row was read for the amounts, so a short
            // figure in a heading or a total is caught too.
            const QRegularExpressionMatch short_ = oneDecimal.match(page);
            EXPECT_FALSE(short_.hasMatch()) << qPrintable(short_.captured()) << " in\n" << qPrintable(page);
        }
    }
}

namespace {

// One line of each kind of document: a label and the document's own figure
// it names, and the line the Arabic page shows them on. A kind without a
// label is an Arabic paper in both languages: its English copy shows the
// same line.
struct LabelledFigure {
    // kind and roll must equal those of an entry in documentKinds(). label and value are checked
    // on the English page and arabicLine on the Arabic one; a null label means the English page is
    // checked against arabicLine as well.
    const char* kind;
    bool roll;
    const char* label;
    const char* value;
    const char* arabicLine;
};

// One row for each pair of name and paper, which the direction test demands. The Arabic text is a
// whole line in the order the reader returns it, blanks reduced to one, so everything printed on
// that line belongs in it. After a change to a fixture's amounts the figures here have to follow,
// for example 750.00 for 30 x 25 in the stock report.
const QList<LabelledFigure>& labelledFigures() {
    static const QList<LabelledFigure> all = {
        {"quotation", false, "Total", "300.00", "الإجمالي شامل الضريبة 300.00"},
        {"expenses report", false, "Total Expenses :", "300.00", "300.00 إجمالي المصروفات :"},
        {"employees report", false, "Total Payroll :", "0.00", "إجمالي كشف الرواتب : 0.00"},
        {"purchase invoice", false, "Net", "57.50", "الصافي 57.50"},
        {"purchase invoice", true, "Net :", "57.50", "الصافي : 57.50"},
        {"return details", false, "Net", "57.50", "الصافي 57.50"},
        {"return details", true, "Net :", "57.50", "الصافي : 57.50"},
        {"return invoice", false, "Net", "50.00", "الصافي 50.00"},
        {"return invoice", true, "Net :", "50.00", "الصافي : 50.00"},
        {"voucher", false, "Amount:", "300.00", "المبلغ: 300.00"},
        {"voucher", true, "Amount:", "300.00", "المبلغ: 300.00"},
        {"closure report", false, "Shift Starting Balance", "100.00", "100.00 رصيد بداية الوردية"},
        {"closure report", true, "Shift Starting Balance :", "100.00", "رصيد بداية الوردية : 100.00"},
        {"treasury statement", false, "Total", "300.00", "الإجمالي 300.00 0.00"},
        {"treasury statement", true, "Total Deposits:", "300.00", "إجمالي الإيداعات: 300.00"},
        {"sales invoice", false, "Net", "57.50", "الصافي 57.50"},
        {"sales invoice", true, "Net :", "57.50", "الصافي : 57.50"},
        {"sales invoice 80 mm", true, "Net :", "57.50", "الصافي : 57.50"},
        {"sales list", false, "Subtotal", "57.50", "المجموع 57.50"},
        {"sales list", true, "Total Amount", "57.50", "المجموع الكلي 57.50"},
        {"purchases list", false, "Subtotal", "57.50", "المجموع 57.50"},
        {"purchases list", true, "Total Amount", "57.50", "المجموع الكلي 57.50"},
        {"store voucher", false, "A-1", "2", "2 المعاملات A-1 1"},
        {"salaries report", false, "Total Salaries :", "3000.00", "إجمالي الرواتب : 3000.00"},
        {"party statement", false, "sale", "300.00", "300.00 - 300.00 المعاملات sale 2025-03-07"},
        {"journal entries", false, "Total Debit", "300.00", "إجمالي الدائن 300.00 إجمالي المدين 300.00 المرحّلة 0 عدد القيود 1"},
        {"cost center report", false, "Net Profit", "300.00", "صافي الربح 300.00"},
        {"expenses analysis", false, "Total Invoice Value :", "300.50", "إجمالي قيمة الفواتير : 300.50 مصروفات مرتبطة بفواتير : 0"},
        {"trial balance", false, nullptr, "300.00", "Total 300.00 300.00"},
        {"purchase order", false, "Total", "300.00", "الإجمالي شامل الضريبة 300.00"},
        {"returns list", false, "Grand Total :", "57.50", "عدد الفواتير: 1 الإجمالي الكلي : 57.50"},
        {"returns list", true, "Subtotal :", "57.50", "المجموع : 57.50"},
        {"purchase returns list", false, "Grand Total :", "57.50", "عدد الفواتير: 1 الإجمالي الكلي : 57.50"},
        {"purchase returns list", true, "Subtotal :", "57.50", "المجموع : 57.50"},
        {"tax report", false, "2025-03-07", "57.50", "57.50 7.50 15% 50.00 الإغلاق 2025-03-07 21"},
        {"stock report", false, "pcs", "750.00", "750.00 25.00 30.0 pcs المعاملات الإغلاق 1"},
        {"customers list", false, "0507654321", "300000000000003", "300000000000003 0507654321 الإغلاق 4"},
        {"customers list", true, "Total Balances", "300.00", "إجمالي الأرصدة 300.00"},
        {"income statement", false, nullptr, "200.00", "صافي الدخل 200.00"},
        {"balance sheet", false, nullptr, "300.00", "إجمالي الأصول 300.00"},
        {"general ledger", false, nullptr, "300.00", "الرصيد الختامي: 300.00 الرصيد الافتتاحي: 0.00"},
        {"customer aging", false, "Overdue Percentage:", "100.00%", "مستوى المخاطر: مرتفع نسبة المتأخرات: 100.00%"},
        {"cash flow", false, "Net Operating", "300.00", "صافي التشغيل 300.00"},
        {"depreciation", false, "Total", "150.00", "الإجمالي 150.00"},
        {"fixed assets", false, "Book Value", "1350.00", "عدد الأصول 1 القيمة الدفترية 1350.00 مجمع الإهلاك 150.00 إجمالي التكلفة 1500.00"},
        {"period closing", false, "Closed", "1", "إجمالي الفترات 1 مقفلة نهائياً 0 مقفلة 1 مفتوحة 0"},
        {"chart of accounts", false, "Debit", "300.00", "1100 المعاملات assets مدين 300.00 نعم"},
        {"cost centers performance", false, "Net Profit", "200.00", "صافي الربح 200.00 إجمالي المصروفات 100.00 إجمالي الإيرادات 300.00"},
        {"budget", false, "Total", "300.00", "16.7% 50.00 250.00 300.00 الإجمالي"},
        {"inventory count", false, "A-1", "30", "30 الإغلاق المعاملات A-1 1"},
        {"barcode labels", true, "Item Number :", "#4", "رقم الصنف : #4"},
        {"cleared e-invoice", false, nullptr, "57.50", "الإجمالي النهائي: 57.50 ريال"},
        {"closures history", false, "Cashier :", "للاسترداد", "الكاشير : للاسترداد"},
        {"closures history", true, "Cash", "0.00", "النقدي 0.00"},
        {"cashier copy", true, "Net :", "57.50", "الصافي : 57.50"},
        {"kitchen copy", true, "Item Count :", "1", "عدد الأصناف 1"},
        {"sales invoice detailed", false, "Net", "57.50", "الصافي 57.50"},
        {"sales invoice detailed", true, "Net :", "57.50", "الصافي : 57.50"},
        {"financial report sales", false, "Subtotal", "0.00", "0.00 المجموع الفرعي"},
        {"financial report purchases", false, "Subtotal", "0.00", "0.00 المجموع الفرعي"},
        {"financial report profit_loss", false, "Net Profit", "300.00", "300.00 صافي الربح"},
        {"financial report returns", false, "Sales", "0.00", "0.00 0 مبيعات المعاملات"},
        {"financial report employee_performance", false, "المعاملات", "1.00", "0.00 0.00 0.00 0.00 0.00 1.00 المعاملات"},
        {"financial report tax", false, "المعاملات", "0.00%", "0.00% 0.00 0.00 0.00 0 المعاملات"},
        {"financial report suppliers", false, "Total Purchases", "0.00", "0.00 إجمالي المشتريات"},
        {"financial report customers", false, "Total Revenue", "0.00", "0.00 إجمالي الإيرادات"},
        {"financial report top_selling", false, "Average Unit Price", "0.00", "متوسط سعر الوحدة 0.00"},
        {"financial report inventory", false, "المعاملات", "300.00", "300.00 0.00 0 المعاملات"},
        {"financial report cash_flow", false, "المعاملات", "300.00", "300.00 المعاملات"},
        {"financial report salaries", false, "المعاملات", "3000.00", "المعاملات 3000.00"},
    };
    return all;
}

// The page's lines as a reader copies them (pdftotext -layout), each
// without its outer blanks and with runs of blanks as one.
QStringList linesOf(const QByteArray& pdf) {
    // Column gaps come back as runs of blanks whose length depends on the layout. Reducing them
    // lets a line such as "Net      57.50" be compared with "Net 57.50", so a small shift of a
    // column does not break the expected lines.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QStringList out;
    for (QString line : PdfText::text(pdf).split(QLatin1Char('\n'))) out << line.replace(blanks, QStringLiteral(" ")).trimmed();
    return out;
}

// A line on which value stands after label, read from the left.
bool labelBeforeValue(const QStringList& lines, const QString& label, const QString& value) {
    // Both parts must be bounded by blanks or the ends of the line, and anything may stand between
    // them. "Net 57.50" matches the label "Net"; "57.50 Net" has the wrong order, and "Net: 57.50"
    // fails because the colon touches the label. The table therefore spells labels with their
    // colon, as in "Net :".
    const QRegularExpression pair(QStringLiteral("(?<!\\S)%1(?!\\S).*(?<!\\S)%2(?!\\S)")
                                      .arg(QRegularExpression::escape(label), QRegularExpression::escape(value)));
    return std::any_of(lines.begin(), lines.end(), [&pair](const QString& l) { return pair.match(l).hasMatch(); });
}

// Adds nothing to the fixture but a suite name of its own; the font still comes from the inherited
// SetUp().
class EnglishPapersReadLeftToRight : public PaperReadsBack {};

}  // namespace

// Every kind of document, in both languages: the English page runs left to
// right, each label before its figure; the Arabic page reads as it always has.
TEST_F(EnglishPapersReadLeftToRight, EachLabelStandsBeforeItsFigure) {
    // Has to be a named local: it stays alive to the end of the test, so the Arabic and the
    // English rendering of each kind both happen while it exists.
    const TestClock::At printed(QDateTime(QDate(2025, 3, 7), QTime(9, 5)));
    for (const DocumentKind& kind : documentKinds()) {
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(kind.name), kind.roll ? "roll" : "A4");
        SCOPED_TRACE(name.toStdString());
        const auto line = std::find_if(labelledFigures().begin(), labelledFigures().end(), [&kind](const LabelledFigure& f) {
            return QString::fromLatin1(f.kind) == QLatin1String(kind.name) && f.roll == kind.roll;
        });
        // Makes the table complete by force: a kind added to documentKinds() without a row in
        // labelledFigures() fails here. It is fatal also because the row is read just below.
        ASSERT_NE(line, labelledFigures().end()) << "every kind of document names a labelled figure";
        const QString arabicLine = QString::fromUtf8(line->arabicLine);
        setLanguage(QStringLiteral("ar"));
        const QStringList arabic = linesOf(kind.make(font).document.toPdf());
        // Compares whole lines, not parts of them. An extra word or figure on the line, or another
        // order, fails, and the full page is printed to show what stands there instead.
        EXPECT_TRUE(arabic.contains(arabicLine)) << qPrintable(arabic.join(QLatin1Char('\n')));
        setLanguage(QStringLiteral("en"));
        // The document is made again and not only rendered again, since its texts were already
        // chosen when the Arabic one was built.
        const QStringList english = linesOf(kind.make(font).document.toPdf());
        // Must come before the check below, which needs a label. For these papers the unchanged
        // Arabic line is itself the expectation in English.
        if (!line->label) {
            EXPECT_TRUE(english.contains(arabicLine)) << qPrintable(english.join(QLatin1Char('\n')));
            continue;
        }
        // Converted from UTF-8 because some labels are Arabic words from the fixtures, such as the
        // customer's or employee's name in the financial reports.
        EXPECT_TRUE(labelBeforeValue(english, QString::fromUtf8(line->label), QString::fromUtf8(line->value)))
            << line->label << " before " << line->value << " in\n" << qPrintable(english.join(QLatin1Char('\n')));
    }
}

namespace {

// The Arabic words an English page keeps by design: its name in the data the
// fixtures give, and the few labels a paper prints in Arabic in both
// languages (the depreciation paper's boxes and headings, the cash-flow
// paper's section titles and totals).
const QHash<QString, QStringList>& arabicInBothLanguages() {
    // Looked up by the kind's name alone, without the paper. A label added here is allowed on that
    // kind only, and its words are allowed one by one, not just as the complete phrase. Kinds that
    // are not listed get an empty list.
    static const QHash<QString, QStringList> all = {
        {QStringLiteral("depreciation"),
         {QStringLiteral("عدد الأصول"), QStringLiteral("إجمالي الإهلاك"), QStringLiteral("الأصل"), QStringLiteral("رقم الأصل"),
          QStringLiteral("قيمة الإهلاك"), QStringLiteral("القيمة الدفترية")}},
        {QStringLiteral("cash flow"),
         {QStringLiteral("صافي الدخل"), QStringLiteral("الأنشطة التشغيلية"), QStringLiteral("الإجمالي"),
          QStringLiteral("ملخص التدفقات النقدية")}},
    };
    return all;
}

class EnglishPapersSpeakEnglish : public PaperReadsBack {};

}  // namespace

// Every kind of document in English: no Arabic word but the data it was
// given and the labels it keeps in Arabic in both languages, and no arrow
// pointing the Arabic way. The Arabic papers (a kind whose labelled figure
// names no label) are left out.
TEST_F(EnglishPapersSpeakEnglish, NoFixedArabicWordOnAnEnglishPaper) {
    const TestClock::At printed(QDateTime(QDate(2025, 3, 7), QTime(9, 5)));
    setLanguage(QStringLiteral("en"));
    const QRegularExpression word(QStringLiteral("\\S+"));
    const QRegularExpression arabic(QStringLiteral("\\p{Arabic}"));
    for (const DocumentKind& kind : documentKinds()) {
        const auto line = std::find_if(labelledFigures().begin(), labelledFigures().end(), [&kind](const LabelledFigure& f) {
            return QString::fromLatin1(f.kind) == QLatin1String(kind.name) && f.roll == kind.roll;
        });
        // A kind that has no row at all is not skipped; it is checked like any English paper.
        if (line != labelledFigures().end() && !line->label) continue;
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(kind.name), kind.roll ? "roll" : "A4").toStdString());
        // Holds single words, because the page is also taken apart at its blanks. The fixture
        // words are allowed on every kind, whether or not its own data uses them.
        QSet<QString> kept;
        for (const QString& t : QStringList{kInquiry, kNotes, kClosing, kDealings, kRefund} +
                                    arabicInBothLanguages().value(QString::fromLatin1(kind.name)))
            for (const QString& w : t.split(QLatin1Char(' '))) kept.insert(w);
        const QString page = PdfText::text(kind.make(font).document.toPdf());
        QStringList fixed;
        // A piece of the page counts as it stands, with any sign attached to it, so an allowed
        // word with a colon stuck to it is still reported. Pieces without an Arabic character,
        // such as figures and dates, are passed over. All findings are gathered first so that one
        // failure names them together.
        for (const QRegularExpressionMatch& m : word.globalMatch(page))
            if (m.captured().contains(arabic) && !kept.contains(m.captured())) fixed << m.captured();
        EXPECT_TRUE(fixed.isEmpty()) << qPrintable(fixed.join(QLatin1Char(' '))) << " in\n" << qPrintable(page);
        EXPECT_FALSE(page.contains(QChar(0x2190))) << qPrintable(page);
    }
}
