// Every kind of printed document, read back from its PDF the way a shop or
// an auditor copies and searches it: each text the document was given comes
// back whole (lam-alef included, an e-mail with its dots), and the narrow
// columns of the 58 mm roll keep their headings whole.

#include "helper/closure_print/closure_report_document.h"
#include "helper/employees_print/employees_report.h"
#include "helper/expenses_print/expenses_report.h"
#include "helper/print/document_print_helper.h"
#include "helper/print/print_format.h"
#include "helper/print/print_helper.h"
#include "helper/print/voucher_print_helper.h"
#include "helper/purchases_print/purchase_invoice_a4.h"
#include "helper/purchases_print/purchase_invoice_roll.h"
#include "helper/purchases_print/purchase_reprint_a4.h"
#include "helper/purchases_print/purchase_print_data.h"
#include "helper/returns_print/return_details_document.h"
#include "helper/returns_print/return_invoice_document.h"
#include "helper/purchases_register_print/purchases_list_print.h"
#include "helper/sales_print/pos_a4_invoice.h"
#include "helper/sales_print/pos_thermal_receipt.h"
#include "helper/sales_register_print/register_list_print.h"
#include "helper/warehouse_vouchers/warehouse_voucher_document.h"
#include "helper/financial_reports_print/financial_report_builders.h"
#include "helper/financial_reports_print/financial_report_print.h"
#include "helper/report_docs/cost_center_documents.h"
#include "helper/report_docs/journal_entries_document.h"
#include "helper/salaries_print/salaries_report.h"
#include "helper/statement_print_helper.h"
#include "helper/print/party_list_print_document.h"
#include "helper/stock/stock_report_print_helper.h"
#include "helper/returns_print/returns_list_document.h"
#include "helper/tax_report_printer/tax_report_printer.h"
#include "helper/purchase_order_print/purchase_order_document.h"
#include "helper/report_docs/accounts_statements_document.h"
#include "helper/report_docs/accounts_statements_frame.h"
#include "helper/sales_register_print/register_invoice_print.h"
#include "core/localization/locale_controller.h"
#include "helper/treasury/cash_statement_print.h"
#include "print_shots.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include "core/localization/my_translation.h"

#include <QDateTime>
#include <QRegularExpression>

#include <functional>

namespace {

// Words whose lam-alef once read back as a blank or not at all.
const QString kInquiry = QStringLiteral("للاستفسار");
const QString kNotes = QStringLiteral("ملاحظات");
const QString kClosing = QStringLiteral("الإغلاق");
const QString kDealings = QStringLiteral("المعاملات");
const QString kRefund = QStringLiteral("للاسترداد");
const QString kEmail = QStringLiteral("info@shop.example.com");

struct Printed {
    Print::PrintDocument document;
    // Every text the document was given, as it must read back.
    QStringList given;
};

struct DocumentKind {
    const char* name;
    bool roll;
    std::function<Printed(const Print::PrintFont&)> make;
    // Text keys of the headings over the roll's narrow columns.
    QList<const char*> rollHeadings{};
    // The page width in points: the 58 mm roll unless the kind says so.
    double rollPoints = 164.41;
};

ReturnPrintSetup returnSetup(const Print::PrintFont& font, bool thermal) {
    ReturnPrintSetup s;
    s.thermal = thermal;
    s.font = font;
    s.companyName = kInquiry;
    s.phone = QStringLiteral("0501234567");
    s.address = kNotes;
    s.taxNumber = QStringLiteral("300000000000003");
    s.printTime = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    return s;
}

// The online register's details of one purchase return.
StoredReturn returnDetails() {
    StoredReturn r;
    r.purchases = true;
    r.amountsAsSent = true;
    r.row = {{"id", "57"},
             {"created_at", "2025-03-07 09:05:00"},
             {"original_invoice_number", "12"},
             {"original_invoice_date", "2025-03-01"},
             {"total_return_amount", "50"},
             {"tax_return_percent", "15"},
             {"final_return_amount", "57.5"},
             {"refund_method", kDealings},
             {"return_reason", kClosing},
             {"notes", kRefund}};
    r.lines = {QVariantMap{{"product_name", QStringLiteral("%1 %2").arg(kNotes, kInquiry)}, {"unit", "pcs"},
                           {"return_quantity", "2"}, {"unit_price", "25"}, {"return_amount", "50"}}};
    return r;
}

StoredReturn returnInvoice() {
    StoredReturn r;
    r.purchases = false;
    r.everyInvoiceLine = true;
    r.row = {{"id", "58"},
             {"created_at", "2025-03-07 09:05:00"},
             {"original_invoice_number", "13"},
             {"total_return_amount", "50"},
             {"tax_return_percent", "15"},
             {"invoice_tax_percent", "15"},
             {"final_return_amount", "57.5"},
             {"party_name", kDealings},
             {"refund_method", kClosing},
             {"return_reason", kRefund},
             {"notes", kNotes}};
    r.invoiceLines = {QVariantMap{{"id", 1}, {"product_name", kInquiry}, {"unit", "pcs"}, {"unit_price", "25"}}};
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
    d.statistics.totalIn = 300;
    d.statistics.totalOut = 0;
    return d;
}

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

PosPrintSettings saleSettings(bool thermal, bool wideRoll) {
    PosPrintSettings p;
    p.thermal = thermal;
    p.wideRoll = wideRoll;
    return p;
}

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

PurchasesListPrintData purchasesList() {
    PurchasesListPrintData d;
    d.invoices = {{.id = 7, .supplierName = kClosing, .createdAt = QStringLiteral("2025-03-07 09:05:00"),
                   .selectedPaymentMethod = QStringLiteral("cash"), .finalAmount = 57.5}};
    d.companyName = kInquiry;
    d.address = kNotes;
    d.phone = QStringLiteral("0501234567");
    return d;
}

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
    PrintHelper::Extras extras;
    extras.startDate = QStringLiteral("2025-03-01");
    extras.endDate = QStringLiteral("2025-03-31");
    return PrintHelper::buildReportDocument(body, kInquiry, QImage(), kClosing, font, extras);
}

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

// A saved sales invoice reprinted from the register.
RegisterInvoicePrintData registerInvoice() {
    RegisterInvoicePrintData d;
    d.invoice.id = 21;
    d.invoice.customerName = kClosing;
    d.invoice.createdAt = QStringLiteral("2025-03-07T09:05:00");
    d.invoice.selectedPaymentMethod = QStringLiteral("cash");
    d.invoice.totalAmount = 50;
    d.invoice.taxPercent = 15;
    d.invoice.taxAmount = 7.5;
    d.invoice.finalAmount = 57.5;
    SalesInvoiceDetailModel line;
    line.productName = kNotes;
    line.quantity = 2;
    line.unitPrice = 25;
    line.totalPrice = 50;
    line.unit = QStringLiteral("pcs");
    d.invoice.details = {line};
    d.companyName = kInquiry;
    d.address = kDealings;
    d.phone = QStringLiteral("0501234567");
    d.taxNumber = QStringLiteral("300000000000003");
    d.returnDays = QStringLiteral("7");
    d.qrText = QStringLiteral("AQ==");
    d.employee = kRefund;
    return d;
}

QVariantList returnsList() {
    return {QVariantMap{{"id", 58}, {"created_at", "2025-03-07 09:05:00"}, {"original_invoice_number", "13"},
                        {"final_return_amount", "57.5"}, {"party_name", kClosing}, {"refund_method", kDealings}}};
}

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

ClosureReportInput closure() {
    ClosureReportInput in;
    in.record = {{"id", 9}, {"notes", kDealings}, {"opening_balance", 100}};
    in.closureId = QStringLiteral("9");
    in.companyName = kInquiry;
    in.address = kNotes;
    in.employee = kClosing;
    return in;
}

const QList<DocumentKind>& documentKinds() {
    static const QList<DocumentKind> kinds{
        {"quotation", false,
         [](const Print::PrintFont&) {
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
             return Printed{PurchaseInvoiceRoll::build(purchase(true), font), {kInquiry, kClosing, kNotes}};
         },
         {"188", "58", "59", "189"}},
        {"return details", false,
         [](const Print::PrintFont& font) {
             return Printed{ReturnDetailsDocument::build(returnDetails(), returnSetup(font, false)),
                            {kInquiry, kNotes, kClosing, kDealings, kRefund, QStringLiteral("57.50")}};
         }},
        {"return details", true,
         [](const Print::PrintFont& font) {
             return Printed{ReturnDetailsDocument::build(returnDetails(), returnSetup(font, true)),
                            {kInquiry, kClosing, kDealings}};
         }},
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
         }},
        {"treasury statement", false,
         [](const Print::PrintFont& font) {
             return Printed{CashStatementPrint::buildA4(cashStatement(false), font), {kInquiry, kClosing, kDealings}};
         }},
        {"treasury statement", true,
         [](const Print::PrintFont& font) {
             return Printed{CashStatementPrint::buildThermal(cashStatement(true), font), {kClosing, kDealings}};
         }},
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
         {},
         // The till's 58 mm receipt prints 50 mm wide.
         141.73},
        {"sales invoice 80 mm", true,
         [](const Print::PrintFont& font) {
             return Printed{PosThermalReceipt::customerDocument(sale(), saleSettings(true, true), font),
                            {kInquiry, kDealings, kClosing, kNotes}};
         },
         {},
         204.09},
        {"sales list", false,
         [](const Print::PrintFont& font) {
             return Printed{RegisterListPrint::buildA4(salesList(), font), {kInquiry, kNotes, kClosing}};
         }},
        {"sales list", true,
         [](const Print::PrintFont& font) {
             return Printed{RegisterListPrint::buildRoll(salesList(), font), {kInquiry, kClosing}};
         }},
        {"purchases list", false,
         [](const Print::PrintFont& font) {
             return Printed{PurchasesListPrint::buildA4(purchasesList(), font), {kInquiry, kNotes, kClosing}};
         }},
        {"purchases list", true,
         [](const Print::PrintFont& font) {
             return Printed{PurchasesListPrint::buildRoll(purchasesList(), font), {kInquiry, kClosing}};
         }},
        {"store voucher", false,
         [](const Print::PrintFont&) {
             WarehouseVoucherDocument::Options o;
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
             return Printed{StatementPrintHelper::buildDocument(partyStatement(), font, QDateTime(QDate(2025, 3, 7), QTime(9, 5))),
                            {kInquiry, kNotes, kClosing, kRefund, kDealings}};
         }},
        {"journal entries", false,
         [](const Print::PrintFont& font) {
             const QList<QVariantMap> entries{{{"entry_number", "JE-1"}, {"entry_date", "2025-03-07"},
                                               {"description", kDealings}, {"total_debit", 300}, {"total_credit", 300}}};
             return Printed{accountsReport([entries](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return JournalEntriesDocument::buildJournalEntriesPdf(entries, f);
                            }, font),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"cost center report", false,
         [](const Print::PrintFont& font) {
             CostCenterReportFigures figures;
             figures.revenues = {{{"code", "4100"}, {"name_ar", kNotes}, {"name_en", kNotes}, {"total", 300},
                                  {"total_debit", 0}, {"total_credit", 300}}};
             figures.transactions = {{{"entry_date", "2025-03-07"}, {"description", kDealings},
                                      {"line_description", kRefund}, {"debit", 0}, {"credit", 300}}};
             figures.totalRevenue = 300;
             figures.netIncome = 300;
             return Printed{accountsReport([figures](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
                                return CostCenterDocuments::buildCostCenterReportPdf(figures, f);
                            }, font),
                            {kInquiry, kClosing, kNotes, kDealings}};
         }},
        {"expenses analysis", false,
         [](const Print::PrintFont& font) {
             FinancialReportPrint::Header header;
             header.companyName = kInquiry;
             header.title = FinancialReportPrint::reportTitle(QStringLiteral("expenses"));
             header.printDate = QStringLiteral("7-3-2025 9:5");
             header.branchLine = kClosing;
             const QVariantMap map{{"total_expenses", 300},
                                   {"categories", QVariantList{QVariantMap{{"expense_category", kDealings},
                                                                           {"category_total", 300},
                                                                           {"category_count", 1},
                                                                           {"percentage", 100}}}},
                                   {"largest_expenses", QVariantList{QVariantMap{{"expense_title", kRefund}, {"amount", 300}}}}};
             return Printed{FinancialReportPrint::buildDocument(
                                header, font, FinancialReportBuilders::buildReportContent(QStringLiteral("expenses"), map, font, QImage())),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"trial balance", false,
         [](const Print::PrintFont& font) {
             AccountsStatementsFrame::Header header;
             header.companyName = kInquiry;
             header.title = kClosing;
             header.startDate = QStringLiteral("2025-03-01");
             header.endDate = QStringLiteral("2025-03-31");
             const TrialBalanceFigures figures = TrialBalanceFigures::of(
                 {QVariantMap{{"code", "1100"}, {"name_ar", kDealings}, {"name_en", kDealings}, {"debit", 300}, {"credit", 0}},
                  QVariantMap{{"code", "4100"}, {"name_ar", kRefund}, {"name_en", kRefund}, {"debit", 0}, {"credit", 300}}});
             return Printed{AccountsStatementsFrame::build(header,
                                                           [figures](const Print::PrintFont& f) {
                                                               return AccountsStatementsDocument::trialBalance(
                                                                   figures, QStringLiteral("Total"), isArabicUi(), f);
                                                           },
                                                           font),
                            {kInquiry, kClosing, kDealings, kRefund}};
         }},
        {"register invoice", false,
         [](const Print::PrintFont& font) {
             return Printed{RegisterInvoicePrint::buildA4(registerInvoice(), font), {kInquiry, kDealings, kClosing, kNotes}};
         }},
        {"register invoice", true,
         [](const Print::PrintFont& font) {
             return Printed{RegisterInvoicePrint::buildRoll(registerInvoice(), font), {kInquiry, kClosing, kNotes}};
         }},
        {"purchase order", false,
         [](const Print::PrintFont&) {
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
             const QVariantMap company{{"name_ar", kInquiry}, {"name_en", kInquiry}, {"phone", "0501234567"},
                                       {"address", kNotes}, {"tax_number", "300000000000003"}};
             return Printed{DocumentPrintHelper::buildDocument(PurchaseOrderDocument::data(order, company, true)),
                            {kInquiry, kNotes, kClosing, kDealings, kRefund}};
         }},
        {"returns list", false,
         [](const Print::PrintFont& font) {
             return Printed{ReturnsListDocument::build(false, returnsList(), {{"search", kRefund}}, returnSetup(font, false)),
                            {kInquiry, kDealings}};
         }},
        {"returns list", true,
         [](const Print::PrintFont& font) {
             return Printed{ReturnsListDocument::build(false, returnsList(), {{"search", kRefund}}, returnSetup(font, true)),
                            {kInquiry}};
         }},
        {"tax report", false,
         [](const Print::PrintFont&) {
             TaxReportPrintData d;
             d.fromDate = QDate(2025, 3, 1);
             d.toDate = QDate(2025, 3, 31);
             d.salesRows = {{{"invoice_id", "21"}, {"created_at", "2025-03-07T09:05:00"}, {"party_name", kClosing},
                             {"total_amount", 50}, {"tax_percent", 15}, {"tax_amount", 7.5}, {"final_amount", 57.5}}};
             d.purchaseRows = {{{"invoice_id", "7"}, {"created_at", "2025-03-07T09:05:00"}, {"party_name", kDealings},
                                {"total_amount", 50}, {"tax_percent", 15}, {"tax_amount", 7.5}, {"final_amount", 57.5}}};
             d.outputTax = 7.5;
             d.inputTax = 7.5;
             return Printed{TaxReportPrinter::document(d, {{"name_ar", kInquiry}, {"name_en", kInquiry}, {"tax_number", "300000000000003"}}),
                            {kInquiry, kClosing, kDealings}};
         }},
        {"stock report", false,
         [](const Print::PrintFont& font) {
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
         }},
        {"purchase reprint", false,
         [](const Print::PrintFont& font) {
             return Printed{PurchaseReprintA4::build(purchase(false), font), {kInquiry, kDealings, kClosing, kNotes}};
         }},
    };
    return kinds;
}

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
        setLanguage(lang);
        for (const DocumentKind& kind : documentKinds()) {
            SCOPED_TRACE(QStringLiteral("%1 %2 (%3)")
                             .arg(QString::fromLatin1(kind.name), kind.roll ? QStringLiteral("roll") : QStringLiteral("A4"),
                                  lang)
                             .toStdString());
            const Printed printed = kind.make(font);
            const QByteArray pdf = printed.document.toPdf();
            keepPrintShot(QStringLiteral("reads_back_%1_%2_%3")
                              .arg(QString::fromLatin1(kind.name).replace(QLatin1Char(' '), QLatin1Char('_')),
                                   kind.roll ? QStringLiteral("roll") : QStringLiteral("a4"), lang),
                          pdf);
            const QString page = PdfText::text(pdf);
            ASSERT_FALSE(page.isEmpty());
            for (const QString& given : printed.given)
                EXPECT_TRUE(page.contains(given)) << qPrintable(given) << " in\n" << qPrintable(page);
            if (kind.roll) {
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
        const QString page = PdfText::text(ReturnDetailsDocument::build(returnDetails(), returnSetup(font, false)).toPdf());
        const QString line = PdfText::lineWith(page, kNotes + QLatin1Char(' ') + kInquiry);
        EXPECT_FALSE(line.isEmpty()) << qPrintable(page);
    }
}

// A label and the value beside it read as two words, whichever way the
// label reads against the page ("Customer:" on a right-to-left sheet).
TEST_F(PaperReadsBack, ALabelAndItsValueReadApart) {
    setLanguage(QStringLiteral("en"));
    DocumentPrintData quote;
    quote.title = QStringLiteral("Quotation");
    quote.partyCaption = QStringLiteral("Customer");
    quote.partyName = QStringLiteral("Sara");
    quote.companyName = QStringLiteral("Shop");
    const QString quotePage = PdfText::text(DocumentPrintHelper::buildDocument(quote).toPdf());
    const QString partyLine = PdfText::lineWith(quotePage, QStringLiteral("Customer"));
    EXPECT_TRUE(partyLine.contains(QRegularExpression(QStringLiteral("Sara\\s+Customer:|Customer:\\s+Sara"))))
        << qPrintable(partyLine);

    const QString details = PdfText::text(ReturnDetailsDocument::build(returnDetails(), returnSetup(font, false)).toPdf());
    const QString total = PdfText::lineWith(details, QStringLiteral("57.50"));
    EXPECT_TRUE(total.contains(QRegularExpression(QStringLiteral("Total :\\s+57\\.50|57\\.50\\s+Total :"))))
        << qPrintable(details);
}

TEST_F(PaperReadsBack, RollHeadingsNeverBreakInsideAWord) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        for (const DocumentKind& kind : documentKinds()) {
            if (kind.rollHeadings.isEmpty()) continue;
            SCOPED_TRACE(kind.name);
            const QString page = PdfText::text(kind.make(font).document.toPdf());
            for (const char* key : kind.rollHeadings)
                for (const QString& word : txt(key).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    EXPECT_TRUE(page.contains(word)) << qPrintable(word) << " in\n" << qPrintable(page);
        }
    }
}

// The online treasury statement's last row: "Total" with the money in under
// the amount column and the money out under the last one, without captions.
TEST_F(PaperReadsBack, TheOnlineTreasuryTotalsStandUnderTheirColumns) {
    setLanguage(QStringLiteral("en"));
    CashStatementData d = cashStatement(false);
    d.statistics.totalIn = 777;
    d.statistics.totalOut = 444;
    const QByteArray pdf = CashStatementPrint::buildA4(d, font).toPdf();
    const QString page = PdfText::text(pdf);
    const QString totals = PdfText::lineWith(page, QStringLiteral("777.00"));
    EXPECT_TRUE(totals.contains(QRegularExpression(QStringLiteral("\\bTotal\\b")))) << qPrintable(page);
    EXPECT_TRUE(totals.contains(QStringLiteral("444.00"))) << qPrintable(totals);
    EXPECT_FALSE(page.contains(QStringLiteral("Subtotal"))) << qPrintable(page);
    for (const char* caption : {"2074", "2075"}) EXPECT_FALSE(page.contains(txt(caption))) << caption;
    const QRectF in = PdfText::boxOf(pdf, QStringLiteral("777.00"));
    const QRectF out = PdfText::boxOf(pdf, QStringLiteral("444.00"));
    const QRectF amount = PdfText::boxOf(pdf, QStringLiteral("Amount"));
    const QRectF description = PdfText::boxOf(pdf, QStringLiteral("Description"));
    ASSERT_FALSE(in.isNull() || out.isNull() || amount.isNull() || description.isNull());
    EXPECT_NEAR(in.center().x(), amount.center().x(), 30);
    EXPECT_NEAR(out.center().x(), description.center().x(), 40);
}
