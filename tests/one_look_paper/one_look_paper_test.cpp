// Every kind of paper read back from its PDF as a reader copies it
// (pdftotext -layout): each text the page shows on a line comes back whole,
// its words in the order a person reads them, and the lines from the top
// down, in both languages.

#include "documents/barcode/barcode_label_document.h"
#include "documents/closure_print/closure_report_document.h"
#include "documents/closure_print/closures_history_report.h"
#include "documents/expenses_print/expenses_report.h"
#include "documents/print/document_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/voucher_print_helper.h"
#include "documents/sales_print/pos_a4_invoice.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "core/localization/locale_controller.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "financial_report_docs/doc_render.h"
#include "documents/employees_print/employees_report.h"
#include "core/localization/my_translation.h"
#include "support/test_clock.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace {

// The sample papers take these constants, but the lists in papers() spell the same texts out again
// as literals. A change here needs the same change there.
const QString kTaxNumber = QStringLiteral("310122393500003");
const QString kAddress = QStringLiteral("الرياض، شارع الملك فهد");
const QString kShop = QStringLiteral("متجر النور");

// Reads the language at the moment of the call, so an answer taken before setLanguage() is stale
// after it.
bool arabic() { return isArabicUi(); }
// For texts the caller itself hands to a document, such as the quotation's title. The choice is
// fixed when the text is built, so the data must be built again after each change of language.
QString translateDatabase(const char* ar, const char* en) { return arabic() ? QString::fromUtf8(ar) : QString::fromUtf8(en); }

// One sale feeds three papers. Its totals are typed in, not worked out: 2 × 25 = 50, 15% of 50 is
// 7.5, and 50 + 7.5 = 57.5. Whoever alters the line, the rate or a total must keep them agreeing,
// and then correct the expected lists, which show the same figures.
PosSalePrintData sale() {
    PosSalePrintData s;
    s.invoiceNumber = QStringLiteral("21");
    s.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    s.lines = {{.name = QStringLiteral("سماعة لاسلكية"), .unit = QStringLiteral("حبة"), .quantity = 2, .price = 25}};
    s.customerName = QStringLiteral("سارة أحمد");
    s.paymentMethod = QStringLiteral("cash");
    s.paymentKind = QStringLiteral("cash_payment");
    // A percentage, not a fraction: 15 is what the rolls show as "(15%)".
    s.taxRate = 15;
    s.totalAmount = 50;
    s.taxAmount = 7.5;
    s.finalAmount = 57.5;
    s.companyName = kShop;
    s.companyPhone = QStringLiteral("0501234567");
    s.companyTaxNumber = kTaxNumber;
    s.companyAddress = kAddress;
    s.returnDays = QStringLiteral("30");
    s.userName = QStringLiteral("خالد");
    s.qrText = QStringLiteral("AQ==");
    return s;
}

// Two flags choose among three papers: neither set gives the A4 sheet, thermal alone the 58 mm
// roll, and both together the 80 mm roll.
PosPrintSettings saleSettings(bool thermal, bool wideRoll) {
    PosPrintSettings p;
    p.thermal = thermal;
    p.wideRoll = wideRoll;
    return p;
}

// The amount is ready-made text, "300.00", and the Arabic A4 list expects it a second time written
// out in words. Changing the figure therefore means changing those words too.
VoucherPrintData voucher() {
    VoucherPrintData d;
    d.voucherNumber = QStringLiteral("000001");
    d.date = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    d.amount = QStringLiteral("300.00");
    d.paymentMethod = QStringLiteral("cash");
    d.partyType = QStringLiteral("customer");
    d.partyName = QStringLiteral("سارة أحمد");
    d.treasuryName = QStringLiteral("الصندوق الرئيسي");
    d.description = QStringLiteral("دفعة من الحساب");
    d.companyName = kShop;
    d.address = kAddress;
    return d;
}

// Keyed by column name, as a row of the closures table would be. It has no "created_at", so 16:00
// is found only in the shift's end, and that is the time the roll's list expects as the closing's
// date. The test of history copies adds "created_at" itself.
QVariantMap closureRow() {
    return {{"id", 9}, {"opening_balance", 100}, {"cash_sales", 40}, {"card_sales", 0}, {"total_sales", 40},
            {"shift_start_date", "2025-03-07 08:00:00"}, {"shift_end_date", "2025-03-07 16:00:00"}};
}

// The number printed as "Closing Number : 9" is handed over as text beside the record, so it has
// to match the row's own id by hand. The input comes back by value, which lets a test replace the
// record or set a flag without touching the other papers.
ClosureReportInput closure() {
    ClosureReportInput in;
    in.closure = ClosureRecord::of(closureRow());
    in.closureId = QStringLiteral("9");
    in.companyName = kShop;
    in.address = kAddress;
    in.employee = QStringLiteral("خالد");
    return in;
}

// The totals are given apart from the rows and nothing here adds them up. One closure of 40
// therefore goes with a total of 40 and a count of 1, and a second row would need both raised.
ClosuresHistoryReportInput closuresHistory() {
    ClosuresHistoryReportInput in;
    in.closures = {ClosureHistoryRow::of({{"id", 1}, {"cashier_name", QStringLiteral("خالد")},
                                          {"shift_start_date", "2025-03-07 08:00:00"},
                                          {"shift_end_date", "2025-03-07 16:00:00"}, {"total_sales", 40},
                                          {"cash_difference", 0}})};
    in.totals = ClosureHistoryTotals::of({{"total_sales", 40}, {"closures_count", 1}});
    in.company.name = kShop;
    in.company.address = kAddress;
    return in;
}

// The expense carries its amount as text while the report's total is a number, so the two 300s
// must be kept equal by hand. The document is built straight away and not just its data, so the
// language has to be set before the call.
Print::PrintDocument expenses() {
    ExpensesReportInput in;
    ExpensesModel e;
    e.id = QStringLiteral("1");
    e.expenseTitle = QStringLiteral("فاتورة الكهرباء");
    e.expenseAmount = QStringLiteral("300");
    e.expenseCategory = QStringLiteral("مرافق");
    e.expenseDate = QStringLiteral("2025-03-07");
    in.expenses = {e};
    in.total = 300;
    in.companyName = kShop;
    in.address = kAddress;
    in.phone = QStringLiteral("0501234567");
    return ExpensesReport::build(in);
}

// The title and the customer caption are picked in the current language as this runs. No tax is
// given, which is why the lists expect a 0% tax of 0.00, and in English a total equal to the
// subtotal: 2 × 150 = 300.
Print::PrintDocument quotation() {
    DocumentPrintData d;
    d.title = translateDatabase("عرض سعر", "Quotation");
    d.number = QStringLiteral("3");
    d.date = QStringLiteral("2025-03-07");
    d.partyCaption = translateDatabase("العميل", "Customer");
    d.partyName = QStringLiteral("سارة أحمد");
    d.lines = {{.name = QStringLiteral("سماعة لاسلكية"), .unit = QStringLiteral("حبة"), .quantity = 2, .price = 150,
                .total = 300}};
    d.subtotal = 300;
    d.total = 300;
    d.companyName = kShop;
    d.address = kAddress;
    return DocumentPrintHelper::buildDocument(d);
}

// Both members are functions rather than finished values, because the table is filled once while
// the tests switch languages. Each call builds the paper, or its expected texts, in the language
// of that moment.
struct Paper {
    const char* name;
    std::function<Print::PrintDocument(const Print::PrintFont&)> make;
    // The texts the page shows, each on a line of its own or beside others,
    // from the top down, as a person reads them.
    std::function<QStringList()> lines;
};

// The layout reader pads columns with runs of blanks, so "Subtotal      50.00" becomes "Subtotal
// 50.00" and can be compared. Line breaks are left alone, since they are what keeps one printed
// line apart from the next. Nothing is trimmed: a blank at the end of a text stays, as one blank.
QString collapsed(QString text) {
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

// The list is made on the first call and kept, so no entry may store a text that depends on the
// language outside its lambdas. An expected list need not hold everything on the page, but what it
// holds must stand in page order. To add a paper, add an entry with both languages; the first test
// picks it up by itself.
const QList<Paper>& papers() {
    static const QList<Paper> all = {
        {"sale A4", [](const Print::PrintFont& f) { return PosA4Invoice::build(sale(), saleSettings(false, false), f); },
         [] {
             // The two lists are not translations of each other line by line. In Arabic the
             // invoice number is expected before the address, in English after it, so each order
             // has to be taken from its own page.
             return arabic() ? QStringList{"فاتورة مبيعات ضريبية", "#21", "الرياض، شارع الملك فهد",
                                           "الرقم الضريبي : 310122393500003", "العميل : سارة أحمد",
                                           "طريقة الدفع : نقداً", "سماعة لاسلكية", "شروط وأحكام الاسترجاع",
                                           "1. المدة المسموح بها للاسترجاع 30 يوم من تاريخ الفاتورة",
                                           "2. يجب أن تكون المنتجات", "الموظف : خالد", "للاستفسار : 0501234567"}
                             : QStringList{"Sales Tax Invoice", "الرياض، شارع الملك فهد", "#21",
                                           "Tax Number : 310122393500003", "Customer : سارة أحمد",
                                           "Payment Method : Cash", "# Item Unit Quantity Price Total",
                                           "1 سماعة لاسلكية حبة 2 25.00 50.00", "Subtotal 50.00", "Tax 7.50",
                                           "Net 57.50", "1. Allowed return period 30 days from the invoice date",
                                           "Employee: خالد", "For inquiries : 0501234567"};
         }},
        {"sale 58 mm", [](const Print::PrintFont& f) { return PosThermalReceipt::customerDocument(sale(), saleSettings(true, false), f); },
         [] {
             // The second return rule is expected only as far as its first words here, while the
             // 80 mm list asks for the whole sentence. A text in these lists has to sit on one
             // printed line, so a sentence that may wrap is cut short.
             return arabic() ? QStringList{"فاتورة مبيعات ضريبية", "#21", "العميل : سارة أحمد", "طريقة الدفع : نقداً",
                                           "2 × 25.00 (حبة)", "عدد الأصناف 1", "المجموع : 50.00",
                                           "+ ضريبة (15%) 7.50", "الصافي : 57.50", "رقم ضريبي: 310122393500003",
                                           "الرياض، شارع الملك فهد",
                                           "1. المدة المسموح بها للاسترجاع 30 يوم من تاريخ الفاتورة",
                                           "2. يجب أن تكون المنتجات", "الموظف : خالد", "للاستفسار : 0501234567"}
                             : QStringList{"Customer : سارة أحمد", "Payment Method : Cash", "سماعة لاسلكية 50.00",
                                           "2 × 25.00 (حبة)", "Item Count : 1", "Subtotal : 50.00",
                                           "+ Tax (15%) 7.50", "Net : 57.50",
                                           "Tax Number: 310122393500003", "الرياض، شارع الملك فهد",
                                           "Employee: خالد", "For inquiries : 0501234567"};
         }},
        {"sale 80 mm", [](const Print::PrintFont& f) { return PosThermalReceipt::customerDocument(sale(), saleSettings(true, true), f); },
         [] {
             return arabic() ? QStringList{"العميل : سارة أحمد", "2 × 25.00 (حبة)", "المجموع : 50.00",
                                           "+ ضريبة (15%) 7.50", "الصافي : 57.50", "رقم ضريبي: 310122393500003",
                                           "الرياض، شارع الملك فهد",
                                           "2. يجب أن تكون المنتجات بحالة جيدة وغير مستخدمة لاستحقاق الاسترجاع",
                                           "الموظف : خالد"}
                             : QStringList{"Customer : سارة أحمد", "2 × 25.00 (حبة)", "+ Tax (15%) 7.50",
                                           "Tax Number: 310122393500003", "الرياض، شارع الملك فهد", "Employee: خالد"};
         }},
        {"voucher A4", [](const Print::PrintFont&) { return VoucherPrintHelper::buildVoucherDocument(voucher(), QStringLiteral("A4")); },
         [] {
             return arabic() ? QStringList{"الرياض، شارع الملك فهد", "رقم السند: 000001", "سند قبض",
                                           "التاريخ: 2025-03-07", "سارة أحمد", "المبلغ: 300.00", "فقط ثلاثمائة لا غير"}
                             : QStringList{"الرياض، شارع الملك فهد", "Voucher No: 000001", "Receipt Voucher",
                                           "Date: 2025-03-07", "Customer سارة أحمد", "Amount: 300.00"};
         }},
        {"voucher roll", [](const Print::PrintFont&) { return VoucherPrintHelper::buildVoucherDocument(voucher(), VoucherPrintHelper::thermalPaper()); },
         [] {
             return arabic() ? QStringList{"سند قبض", "رقم السند: 000001", "التاريخ: 2025-03-07", "العميل: سارة أحمد",
                                           "طريقة الدفع: نقدي", "البيان: دفعة من الحساب", "المبلغ: 300.00"}
                             : QStringList{"Receipt Voucher", "No: 000001", "Date: 2025-03-07", "Customer: سارة أحمد",
                                           "Method: Cash", "Desc: دفعة من الحساب", "Amount: 300.00"};
         }},
        {"closure A4", [](const Print::PrintFont& f) { return ClosureReportDocument::a4(closure(), f); },
         [] {
             // The closing bracket matters in the two net sales captions. "Net Sales (Cash +
             // Network)" is not a part of "Net Sales (Cash + Network + Credit)", so the longer
             // caption cannot stand in for the shorter one.
             return arabic() ? QStringList{"العنوان : الرياض، شارع الملك فهد", "تقرير إقفال حساب الكاشير",
                                           "صافي المبيعات (نقدي + شبكة)", "صافي المبيعات (نقدي + شبكة + آجل)",
                                           "رصيد بداية الوردية", "الموظف : خالد"}
                             : QStringList{"Address: الرياض، شارع الملك فهد", "Cashier Account Closing Report",
                                           "Net Sales (Cash + Network)", "Net Sales (Cash + Network + Credit)",
                                           "Shift Starting Balance", "Employee: خالد"};
         }},
        {"closure roll", [](const Print::PrintFont& f) { return ClosureReportDocument::thermal(closure(), f); },
         [] {
             return arabic() ? QStringList{"رقم الإقفال : 9", "التاريخ : 2025-03-07 16:00", "مبيعات نقدية : 0.00",
                                           "عدد فواتير المبيعات : 0", "صافي المبيعات (نقدي + شبكة) : 0.00",
                                           "رصيد بداية الوردية : 100.00", "الموظف : خالد"}
                             : QStringList{"Closing Number : 9", "Date : 2025-03-07 16:00", "Cash Sales : 0.00",
                                           "Net Sales (Cash + Network) : 0.00", "Shift Starting Balance : 100.00", "Employee: خالد"};
         }},
        {"closures history A4", [](const Print::PrintFont& f) { return ClosuresHistoryReport::a4(closuresHistory(), f); },
         [] {
             // The print date stops after its colon because the sample gives no print time, so the
             // date itself would differ from run to run.
             return arabic() ? QStringList{"تقرير الإقفالات", "العنوان : الرياض، شارع الملك فهد", "تاريخ الطباعة : ",
                                           "الإجماليات", "خالد"}
                             : QStringList{"Address: الرياض، شارع الملك فهد", "Closings Report", "Print Date : ",
                                           "Totals", "خالد"};
         }},
        {"closures history roll", [](const Print::PrintFont& f) { return ClosuresHistoryReport::thermal(closuresHistory(), f); },
         [] {
             return arabic() ? QStringList{"تقرير الإقفالات", "الإجماليات", "النقدي", "الإقفالات (1)", "الكاشير : خالد"}
                             : QStringList{"Closings Report", "Totals", "Cash 0.00", "Closings (1)", "Cashier : خالد"};
         }},
        {"expenses report", [](const Print::PrintFont&) { return expenses(); }, [] {
             // The Arabic total is expected with its figure before its caption, the reverse of the
             // English line, because the texts are compared in the order the reader gives them
             // back.
             return arabic() ? QStringList{"الرياض، شارع الملك فهد", "الهاتف : 0501234567", "تقرير المصروفات",
                                           "تاريخ الطباعة : ", "فاتورة الكهرباء", "300.00 إجمالي المصروفات :"}
                             : QStringList{"الرياض، شارع الملك فهد", "Phone : 0501234567", "Expenses Report",
                                           "Print Date : ", "فاتورة الكهرباء", "Total Expenses : 300.00"};
         }},
        {"quotation", [](const Print::PrintFont&) { return quotation(); }, [] {
             // The English item row checks the order of the columns as well: row number 1, name,
             // unit, quantity 2, price 150.00, total 300.00.
             return arabic() ? QStringList{"الرياض، شارع الملك فهد", "الرقم: 3", "عرض سعر", "التاريخ: 2025-03-07",
                                           "العميل: سارة أحمد", "عدد الأصناف 1", "الضريبة (0%) 0.00"}
                             : QStringList{"الرياض، شارع الملك فهد", "No: 3", "Quotation", "Date: 2025-03-07",
                                           "Customer: سارة أحمد", "1 سماعة لاسلكية حبة 2 150.00 300.00",
                                           "Item Count : 1", "Subtotal 300.00", "VAT (0%) 0.00", "Total 300.00"};
         }},
        {"item label", [](const Print::PrintFont&) {
             // Three copies are asked for. The Arabic list expects the item number again between
             // copy 1 and copy 2, which shows that the label's content is repeated for each copy.
             // The label is given both names of the item, and each list expects the one in its own
             // language.
             return BarcodeLabelDocument::build({QStringLiteral("6281000000017"), QStringLiteral("سماعة لاسلكية"),
                                                 QStringLiteral("Wireless Headphones"), QStringLiteral("12")}, 3);
         },
         [] {
             return arabic() ? QStringList{"رقم الصنف : #12", "سماعة لاسلكية", "6281000000017", "نسخة 1 من 3",
                                           "رقم الصنف : #12", "نسخة 2 من 3", "نسخة 3 من 3"}
                             : QStringList{"Item Number : #12", "Wireless Headphones", "6281000000017", "Copy 1 From 3",
                                           "Copy 3 From 3"};
         }},
    };
    return all;
}

// Shared ground for all the tests below: the font for the papers and helpers that fill the books
// and turn a report into page text. A test that reads reports calls books() first, inserts its
// invoices and entries, sets the language, and only then asks for the report and its paper.
class OneLookEveryPaper : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        font = PrintHelper::loadArabicFont();
    }
    void TearDown() override {
        // Closed before the base class clears up, in the reverse order of set-up. It runs after
        // every test, including those that never called books().
        SqliteService::close();
        NavoTest::TearDown();
    }

    // The books of a real local file, the seeded chart in them.
    QSqlDatabase books() {
        // The id is written to the preferences before the service is asked for its database; keep
        // that order. Tests call this for its effect and drop the result, since exec() fetches the
        // connection itself. The check is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value.
        prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
        const QSqlDatabase db = SqliteService::db();
        EXPECT_TRUE(db.isOpen()) << SqliteService::lastError().toStdString();
        return db;
    }
    // Values are bound by position, so they must follow the order of the question marks. A failed
    // statement is recorded with its SQL and the test goes on, so the first failure in the output
    // is the one to read. The returned row id is what links an invoice or voucher to its entry.
    static qint64 exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        if (!q.prepare(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec()) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.lastInsertId().toLongLong();
    }
    // A posted entry of the given type moving `amount` from `credit` to `debit`.
    static void entry(const QString& date, const QString& type, const QVariant& referenceId, const char* debit,
                      const char* credit, double amount) {
        // Lives as long as the test program, so numbers run on from test to test (T-1, T-2, ...)
        // and no two entries share one.
        static int n = 0;
        const qint64 id = exec(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, reference_type, "
                                              "reference_id, is_posted, total_debit, total_credit) VALUES (?, ?, ?, ?, 1, ?, ?)"),
                               {QStringLiteral("T-%1").arg(++n), date, type, referenceId, amount, amount});
        int line = 0;
        for (const auto& [code, d, c] : {std::tuple{debit, amount, 0.0}, std::tuple{credit, 0.0, amount}})
            exec(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, line_number) "
                                "SELECT ?, id, ?, ?, ? FROM accounts WHERE code = ?"),
                 {id, d, c, ++line, QString::fromLatin1(code)});
    }
    // Inside the fixture's tests this hides the sample sale() above, which papers() uses. It
    // stores the invoice alone, with no tax or discount, so total and final amount are equal.
    // Revenue reaches the journal only when the returned id is passed on to entry(). The time is
    // stored exactly as given, which lets a test choose its form.
    static qint64 sale(const QString& at, double amount) {
        return exec(QStringLiteral("INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                                   "selected_payment_method, selected_network_or_cash_payment, created_at, tax_percent) "
                                   "VALUES (?, 0, 0, ?, 'cash', 'cash_payment', ?, 15)"),
                    {amount, amount, at});
    }
    // The date is fixed on the one day these tests use, inside the period they ask for. The `to`
    // text tells an expense from a supplier payment, and like sale() this writes no journal entry.
    static qint64 paymentVoucher(const char* to, double amount) {
        static int n = 0;
        return exec(QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                   "payment_to, payee_name) VALUES (?, '2025-02-14', ?, 'cash', ?, 'x')"),
                    {QString::number(++n), amount, QString::fromLatin1(to)});
    }
    // The clock stands at 20:00 on the day of the sample entries, later than every sample invoice,
    // so the reports do not depend on the day the tests are run.
    static LocalFinancialReportsData reports() {
        LocalFinancialReportsData d;
        d.setClock([] { return QDateTime(QDate(2025, 2, 14), QTime(20, 0)); });
        return d;
    }
    // The report's map, taken out of its envelope where it has one.
    static QVariantMap mapOf(const QVariantMap& answer) {
        // An answer with a "status" key is taken as an envelope and its "data" is returned; any
        // other map comes back as it is. That is why the sales test can unwrap a report, add to it
        // and pass the result to paperOf(), which calls this again.
        EXPECT_FALSE(answer.contains(QStringLiteral("error"))) << answer.value(QStringLiteral("error")).toString().toStdString();
        return answer.contains(QStringLiteral("status")) ? answer.value(QStringLiteral("data")).toMap() : answer;
    }
    // Takes an answer with or without its envelope. The language must be set before the call, as
    // the paper is drawn here.
    static QString paperOf(const QString& kind, const QVariantMap& answer) {
        return collapsed(PdfText::text(DocRender::pdfOf(kind, mapOf(answer))));
    }
    Print::PrintFont font;
};

}  // namespace

TEST_F(OneLookEveryPaper, EveryPaperReadsInTheOrderThePageShows) {
    // The language is the outer loop because both make() and lines() read it when called; setting
    // it between the two would compare a page with the other language's list.
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(lang);
        for (const Paper& paper : papers()) {
            // All papers fail at the same place in the code, so the trace is what tells which
            // paper and which language went wrong.
            SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(paper.name), lang).toStdString());
            const QByteArray pdf = paper.make(font).toPdf();
            const QString page = collapsed(PdfText::text(pdf));
            // A page without any text ends the whole test here, while a text missing or out of
            // order is only noted and the next paper is still checked.
            ASSERT_FALSE(page.isEmpty());
            QStringList expected;
            // The expected texts go through the same squeezing as the page, so a doubled blank in
            // a list cannot cause a mismatch.
            for (const QString& l : paper.lines()) expected.append(collapsed(l));
            QString why;
            EXPECT_TRUE(PdfText::inOrder(page, expected, &why)) << qPrintable(why);
        }
    }
}

// A day of three sales and a refund: the profit and loss paper's day counts
// the three invoices, not the four entries on the revenue account.
TEST_F(OneLookEveryPaper, ProfitAndLossDayCountsItsSales) {
    books();
    // sale() is an argument, so the invoice is stored first and its id becomes the entry's
    // reference. Each round gives one invoice and one credit of 100 on account 4100.
    for (const char* at : {"2025-02-14T09:00:00.000", "2025-02-14T12:30:00.000", "2025-02-14T17:09:57.994"})
        entry(QStringLiteral("2025-02-14"), QStringLiteral("sales_invoice"), sale(QString::fromLatin1(at), 100), "1111",
              "4100", 100);
    // The refund debits the revenue account, making a fourth entry there: 300 − 30 = 270 for the
    // day, still from three invoices. Its reference is a plain 1, and the test stores no return
    // document behind it.
    entry(QStringLiteral("2025-02-14"), QStringLiteral("sales_return"), 1, "4100", "1111", 30);
    setLanguage(QStringLiteral("en"));
    const QVariantMap envelope = reports().getProfitLossReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    const QVariantList days = mapOf(envelope).value(QStringLiteral("daily_sales")).toList();
    // Must stop the test when it fails, because first() on an empty list is undefined. One day is
    // expected since all four entries share a date.
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days.first().toMap().value(QStringLiteral("daily_count")).toInt(), 3);
    const QString page = paperOf(QStringLiteral("profit_loss"), envelope);
    QString why;
    // The row reads date, net sales, count: 3 × 100 − 30 = 270.00 and 3 invoices. A count taken
    // from the entries would print 4.
    EXPECT_TRUE(PdfText::inOrder(page, {QStringLiteral("Daily Sales"), QStringLiteral("2025-02-14 270.00 3")}, &why))
        << qPrintable(why) << qPrintable(page);
}

// The sales paper's invoices show the day they were made, as the other
// papers print a date, whatever form the invoice's time was stored in.
TEST_F(OneLookEveryPaper, SalesPaperPrintsInvoiceDays) {
    books();
    // Stored with milliseconds, the form that would show up on the paper if the text were printed
    // as it is. No journal entry is made, because the invoice list is what this test looks at.
    sale(QStringLiteral("2025-02-14T17:09:57.994"), 57.5);
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        // The map as the print run completes it: the period's newest invoices.
        QVariantMap map = mapOf(reports().getSalesReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
        // Added to the unwrapped map, not to the envelope, because paperOf() would otherwise look
        // only inside "data".
        map.insert(QStringLiteral("invoices"),
                   reports().newestInvoices(false, QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
        const QString page = paperOf(QStringLiteral("sales"), map);
        // The hour and the milliseconds are looked for separately, so a time cut short at the
        // minutes is caught as well as one printed whole.
        EXPECT_FALSE(page.contains(QStringLiteral("17:09"))) << qPrintable(page);
        EXPECT_FALSE(page.contains(QStringLiteral(".994"))) << qPrintable(page);
        // The Arabic row read from the left ends with its number; the English one starts with it.
        const QString row = lang == QLatin1String("ar") ? QStringLiteral("\\b57\\.50 2025-02-14 1\\b")
                                                        : QStringLiteral("\\b1 2025-02-14 57\\.50\\b");
        // The word boundaries in the pattern keep the figures whole: 157.50 would not pass for
        // 57.50, nor row 11 for row 1.
        EXPECT_TRUE(page.contains(QRegularExpression(row))) << qPrintable(page);
    }
}

// The cash flow paper files each payment by what it paid and names every
// row: an expense is no supplier payment, a refund no raw key.
TEST_F(OneLookEveryPaper, CashFlowPaperNamesEachOutflow) {
    books();
    const QString day = QStringLiteral("2025-02-14");
    entry(day, QStringLiteral("sales_invoice"), sale(QStringLiteral("2025-02-14T10:00:00.000"), 500), "1111", "4100", 500);
    // This voucher and the next give their entries the same type, "payment_voucher". They differ
    // in whom they were paid to and in the account debited, 5600 here and 2110 for the supplier.
    entry(day, QStringLiteral("payment_voucher"), paymentVoucher("expense", 115), "5600", "1111", 115);
    entry(day, QStringLiteral("payment_voucher"), paymentVoucher("supplier", 200), "2110", "1111", 200);
    entry(day, QStringLiteral("sales_return"), 1, "4100", "1111", 29.33);
    // Set before the report is asked for, since the descriptions compared below are already Arabic
    // in the report's map, not only on the paper.
    setLanguage(QStringLiteral("ar"));
    const QVariantMap envelope = reports().getCashFlowReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    QStringList outflows;
    for (const QVariant& r : mapOf(envelope).value(QStringLiteral("cash_outflows")).toList())
        outflows << r.toMap().value(QStringLiteral("description")).toString() + QLatin1Char('=') +
                        Print::money(r.toMap().value(QStringLiteral("amount")).toDouble());
    // Sorted so the check does not hang on the order of the report's rows. Joining them into one
    // text also catches an extra or a merged row: an expense filed under suppliers would give a
    // single 315.00 in place of 115.00 and 200.00.
    outflows.sort();
    EXPECT_EQ(outflows.join(QLatin1Char('|')), QStringLiteral("المصروفات=115.00|مدفوعات الموردين=200.00|مرتجعات المبيعات=29.33"));
    const QString page = paperOf(QStringLiteral("cash_flow"), envelope);
    // The rows were checked in the map; this checks the printed page, where an untranslated type
    // would appear as its key.
    EXPECT_FALSE(page.contains(QStringLiteral("sales_return"))) << qPrintable(page);
    EXPECT_TRUE(page.contains(QStringLiteral("المصروفات"))) << qPrintable(page);
}

// The employees paper's print time keeps the minutes' two digits (18:07, not
// 18:7), in both languages.
TEST_F(OneLookEveryPaper, EmployeesPaperPrintTimeKeepsItsMinutes) {
    EmployeesReportInput in;
    in.companyName = kShop;
    in.address = kAddress;
    // Minute 7 is the case that needs the leading zero, and day 29 cannot be mistaken for a month.
    // The time is given in the input, so the test needs no fixed clock, and the report is built
    // with no employees at all.
    in.printedAt = QDateTime(QDate(2026, 12, 29), QTime(18, 7));
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        const QString page = collapsed(PdfText::text(EmployeesReport::build(in).toPdf()));
        EXPECT_TRUE(page.contains(QStringLiteral("29-12-2026 18:07"))) << qPrintable(page);
    }
}

// A closure printed again from the history carries the closing's own time,
// on A4 as on the roll, as the report screen's own paper does: never the
// moment it is printed again.
TEST_F(OneLookEveryPaper, ClosureCopiesFromTheHistoryKeepTheClosingsTime) {
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    using Layout = Print::PrintDocument (*)(const ClosureReportInput&, const Print::PrintFont&);
    // Both pairs are spelled out with the same type because a braced list in a range loop needs
    // elements of one type. It lets one body check the sheet and the roll.
    for (const auto& [name, layout] : {std::pair<const char*, Layout>{"A4", &ClosureReportDocument::a4},
                                       std::pair<const char*, Layout>{"roll", &ClosureReportDocument::thermal}}) {
        // The flag is the only difference between the two rounds, so the report screen's paper and
        // the history copy are held to the same time.
        for (const bool copy : {false, true}) {
            SCOPED_TRACE(std::string(name) + (copy ? " history copy" : " report screen"));
            ClosureReportInput in = closure();
            QVariantMap row = closureRow();
            row.insert(QStringLiteral("created_at"), QStringLiteral("2025-03-07 16:00:00"));
            in.closure = ClosureRecord::of(row);
            in.historyCopy = copy;
            // Declared before the layout runs and alive until the end of the round, so the paper
            // is drawn while the clock reads 18:07 on 29 December 2026. A paper stamped with the
            // moment of printing would carry exactly the text refused below.
            TestClock::At printed(QDateTime(QDate(2026, 12, 29), QTime(18, 7)));
            const QString page = collapsed(PdfText::text(layout(in, font).toPdf()));
            EXPECT_FALSE(page.contains(QStringLiteral("2026-12-29 18:07"))) << qPrintable(page);
            // Needed beside the refusal above, which a paper with no date at all would also pass.
            EXPECT_TRUE(page.contains(QStringLiteral("2025-03-07 16:00"))) << qPrintable(page);
        }
    }
}
// The rule under the closures paper's title spans the title block, as a
// rule given no length does in every column, centred or not.
TEST_F(OneLookEveryPaper, ARuleUnderACentredTitleSpansIt) {
    setLanguage(QStringLiteral("en"));
    const QByteArray pdf = ClosuresHistoryReport::a4(closuresHistory(), PrintHelper::loadArabicFont()).toPdf();
    // This is the box of one word of the title. Its width is the measure the rule has to beat
    // further down.
    const QRectF title = PdfText::boxOf(pdf, QStringLiteral("Closings"));
    ASSERT_FALSE(title.isNull()) << qPrintable(PdfText::text(pdf));
    // Boxes are in page units and the picture in pixels, so every box coordinate below is
    // multiplied by this same factor.
    const double scale = 2.0;
    const QImage page = PdfText::render(pdf, 0, scale);
    // The band between the print date line and the header's full-width rule.
    const QRectF date = PdfText::boxOf(pdf, QStringLiteral("Date"));
    // An empty box has its bottom at 0, so the search would move to the top edge of the page and
    // measure the wrong band.
    ASSERT_FALSE(date.isNull());
    int widest = 0;
    // Starts under the date's letters, so they are not counted as part of a rule, and covers 8
    // page units: 16 rows of pixels at a scale of 2.
    for (int y = int(date.bottom() * scale); y < int((date.bottom() + 8) * scale); ++y) {
        int dark = 0;
        // Counts the dark pixels of one row, from the left edge to a title's width past the middle
        // of the page. Grey runs from 0 for black to 255 for white, so a value under 80 takes in
        // the rule's ink and leaves out pale lines and backgrounds.
        for (int x = 0; x < page.width() / 2 + int(title.width() * scale); ++x)
            if (qGray(page.pixel(x, y)) < 80) ++dark;
        // Keeps the best single row and does not add rows up, so a short tick several pixels thick
        // cannot pass for a long rule.
        widest = std::max(widest, dark);
    }
    EXPECT_GT(widest, int(title.width() * scale)) << "a rule as wide as the title, not a tick";
}
