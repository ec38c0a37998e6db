/*
 * Checks the cash flow statement, the choice of cash accounts and the VAT report against journal
 * entries posted by hand. The cash flow test posts one month with entries around its edges, then
 * follows net income through the operating, investing and financing sections to the change in
 * cash. The VAT tests post documents with their entries, load the figures for May 2025, and pass
 * some of the rows to the printer's cell functions. Entries that must not count are mixed in with
 * those that do, so a filter that lets one through shifts an expected sum.
 */
#include "advanced_reports_fixture.h"

#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"
#include "documents/tax_report_printer/tax_report_printer.h"

namespace {

// Posts entries and fixed assets, then reads the statement back as nested maps: section first,
// then key.
class CashFlowComputationTest : public AdvancedReportsTest {
protected:
    static QVariantMap cashFlow(const QString& start, const QString& end) {
        return read([start, end](QSqlDatabase& db) { return QVariant(LocalCashFlowHelper::calculateCashFlow(db, start, end)); })
            .toMap();
    }
    // A missing section or key reads as 0, so an expected 0 does not prove that the key is there.
    static double at(const QVariantMap& r, const char* section, const char* key) {
        return r.value(QLatin1String(section)).toMap().value(QLatin1String(key)).toDouble();
    }
    void asset(const QString& acquired, double cost, const QString& disposed, double disposal) {
        // Static, so the number keeps rising over all calls and two assets never share an
        // asset_number.
        static int n = 0;
        run(QStringLiteral("INSERT INTO fixed_assets (asset_number, name_ar, name_en, asset_category, acquisition_date, "
                           "purchase_cost, useful_life_years, useful_life_months, depreciation_method, asset_account_id, "
                           "depreciation_expense_account_id, accumulated_depreciation_account_id, disposal_date, disposal_amount) "
                           "VALUES (?, 'سيارة', 'Car', 'vehicle', ?, ?, 5, 60, 'straight_line', ?, ?, ?, ?, ?)"),
            {QStringLiteral("FA-%1").arg(++n), acquired, cost, accountId(QStringLiteral("1230")),
             accountId(QStringLiteral("5700")), accountId(QStringLiteral("1231")),
             disposed.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(disposed),
             disposed.isEmpty() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(disposal)});
    }
};

TEST_F(CashFlowComputationTest, StatementOfAPeriodByTheIndirectMethod) {
    using L = LedgerLine;
    // Before the period, so it shows up only in the beginning cash.
    postEntry(QStringLiteral("2025-02-10"), {L{"1111", 300, 0}, L{"3100", 0, 300}});
    // Dated inside the period but marked as an opening balance: its 500 belongs to the beginning
    // cash, not to the capital raised in March.
    postEntry(QStringLiteral("2025-03-05"), {L{"1111", 500, 0}, L{"3100", 0, 500}}, true, QStringLiteral("opening_balance"));
    // A sale on credit raises income by 1000 but brings no cash. The next entry collects 400, so
    // receivables grow by 600 and the statement takes 600 off net income.
    postEntry(QStringLiteral("2025-03-10"), {L{"1120", 1000, 0}, L{"4100", 0, 1000}});
    postEntry(QStringLiteral("2025-03-15"), {L{"1111", 400, 0}, L{"1120", 0, 400}});
    postEntry(QStringLiteral("2025-03-20"), {L{"1111", 50, 0}, L{"3300", 0, 50}});
    // Falls on the last day of the period, which is included; the 999 a day later is not.
    postEntry(QStringLiteral("2025-03-31"), {L{"5600", 100, 0}, L{"1111", 0, 100}});
    postEntry(QStringLiteral("2025-04-01"), {L{"5600", 999, 0}, L{"1111", 0, 999}});
    postEntry(QStringLiteral("2025-03-22"), {L{"5600", 77, 0}, L{"1111", 0, 77}}, false);  // a draft
    // The year's closing moves the period's income into retained earnings.
    postEntry(QStringLiteral("2025-03-31"), {L{"4100", 1000, 0}, L{"5600", 0, 100}, L{"3200", 0, 900}}, true,
              QStringLiteral("period_closing"));
    // A car for 700 in cash, its month of 20, sold for 200 at a loss of 480;
    // a van for 5000 on credit (no cash) and salaries owed, not yet paid.
    asset(QStringLiteral("2025-03-12"), 700, QStringLiteral("2025-03-25"), 200);
    postEntry(QStringLiteral("2025-03-12"), {L{"1230", 700, 0}, L{"1111", 0, 700}}, true, QStringLiteral("asset_purchase"));
    postEntry(QStringLiteral("2025-03-20"), {L{"5700", 20, 0}, L{"1231", 0, 20}}, true, QStringLiteral("depreciation"));
    // Book value is 700 - 20 = 680, so a sale at 200 loses 480. The loss lowers net income without
    // moving cash and is added back under operating activities; the 200 received belongs to
    // investing.
    postEntry(QStringLiteral("2025-03-25"), {L{"1231", 20, 0}, L{"1111", 200, 0}, L{"5800", 480, 0}, L{"1230", 0, 700}}, true,
              QStringLiteral("asset_disposal"));
    asset(QStringLiteral("2025-03-26"), 5000, QString(), 0);
    // Asset and payable both rise by 5000 and no cash moves, so the amount must stay out of asset
    // purchases and out of the operating changes alike.
    postEntry(QStringLiteral("2025-03-26"), {L{"1230", 5000, 0}, L{"2110", 0, 5000}}, true, QStringLiteral("asset_purchase"));
    postEntry(QStringLiteral("2025-03-28"), {L{"5200", 60, 0}, L{"2130", 0, 60}});

    const QVariantMap r = cashFlow(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
    const double netIncome = 1000 - 100 - 20 - 480 - 60;
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("net_income")).toDouble(), netIncome) << "the closing entry is left out";
    EXPECT_DOUBLE_EQ(at(r, "operating_activities", "depreciation"), 20);
    EXPECT_DOUBLE_EQ(at(r, "operating_activities", "receivables_change"), -600) << "the sign the total takes";
    EXPECT_DOUBLE_EQ(at(r, "operating_activities", "disposal_gain_loss"), 480) << "the loss is no operating cash";
    EXPECT_DOUBLE_EQ(at(r, "operating_activities", "other_changes"), 60) << "salaries owed";
    // 340 + 20 - 600 + 480 + 60 = 300.
    EXPECT_DOUBLE_EQ(at(r, "operating_activities", "total"), netIncome + 20 - 600 + 480 + 60);
    EXPECT_DOUBLE_EQ(at(r, "investing_activities", "asset_purchases"), -700) << "the van on credit paid nothing";
    EXPECT_DOUBLE_EQ(at(r, "investing_activities", "asset_disposals"), 200);
    EXPECT_DOUBLE_EQ(at(r, "investing_activities", "total"), -500);
    EXPECT_DOUBLE_EQ(at(r, "financing_activities", "capital_increase"), 0) << "the opening entry is no capital of the period";
    EXPECT_DOUBLE_EQ(at(r, "financing_activities", "drawings"), 50);
    EXPECT_DOUBLE_EQ(at(r, "financing_activities", "total"), 50);
    // Summed from the cash lines alone: -150, which must equal the sections' 300 - 500 + 50.
    EXPECT_DOUBLE_EQ(at(r, "summary", "net_cash_change"), 400 + 50 - 100 - 700 + 200);
    EXPECT_DOUBLE_EQ(at(r, "summary", "beginning_cash"), 300 + 500) << "the opening entry counts only at the beginning";
    EXPECT_DOUBLE_EQ(at(r, "summary", "ending_cash"), 800 - 150);
    EXPECT_DOUBLE_EQ(at(r, "summary", "reconciliation_difference"), 0) << "the sections add up to the change in cash";
    const QVariantMap period = r.value(QStringLiteral("period")).toMap();
    EXPECT_EQ(period.value(QStringLiteral("start")).toString(), QStringLiteral("2025-03-01"));
    EXPECT_EQ(period.value(QStringLiteral("end")).toString(), QStringLiteral("2025-03-31"));
}

TEST_F(CashFlowComputationTest, CashAccountsByCodeOrNameOnlyActiveAssets) {
    // The English name has no "cash" in it; the Arabic one holds the word for a cash box.
    const qint64 box = addAccount(QStringLiteral("1119"));
    run(QStringLiteral("UPDATE accounts SET name_ar = 'صندوق الفرع', name_en = 'Branch box' WHERE id = ?"), {box});
    // The Arabic name is a single letter and the English one has CASH in capitals, so a match by
    // name must ignore case.
    const qint64 petty = addAccount(QStringLiteral("1118"));
    run(QStringLiteral("UPDATE accounts SET name_ar = 'س', name_en = 'Petty CASH' WHERE id = ?"), {petty});
    // Named like a cash account, but inactive.
    const qint64 off = addAccount(QStringLiteral("1117"));
    run(QStringLiteral("UPDATE accounts SET name_en = 'Old cash', is_active = 0 WHERE id = ?"), {off});
    // Active and with "Cash" in its name, but a liability: the name alone must not bring it in.
    const qint64 owed = addAccount(QStringLiteral("2199"), QStringLiteral("credit"));
    run(QStringLiteral("UPDATE accounts SET name_en = 'Cash advances', account_type = 'liability' WHERE id = ?"), {owed});
    const QList<qint64> ids =
        read([](QSqlDatabase& db) { return QVariant::fromValue(ShopCashAccounts::read(db).ids); }).value<QList<qint64>>();
    EXPECT_TRUE(ids.contains(accountId(QStringLiteral("1111"))));
    EXPECT_TRUE(ids.contains(accountId(QStringLiteral("1112"))));
    EXPECT_TRUE(ids.contains(box));
    EXPECT_TRUE(ids.contains(petty));
    EXPECT_FALSE(ids.contains(off));
    EXPECT_FALSE(ids.contains(owed));
}

// Adds no helpers; the separate name only groups the VAT tests.
class VatComputationTest : public AdvancedReportsTest {};

TEST_F(VatComputationTest, OnlyDocumentLinesOnTheirSideCount) {
    using L = LedgerLine;
    const qint64 c = customer(QStringLiteral("Hala"));
    const qint64 s = supplier(QStringLiteral("Rami"));
    // The tax of 30 is posted below as two credit lines, 20 and 10. Both must count, while the
    // invoice still gives a single row.
    const qint64 s1 = sale(c, 230, QStringLiteral("2025-05-10"), false, 30);
    documentEntry(QStringLiteral("2025-05-10"), {L{"1111", 230, 0}, L{"4100", 0, 200}, L{"2120", 0, 20}, L{"2120", 0, 10}},
                  QStringLiteral("sales_invoice"), s1);
    // A line taken off the posted invoice debits the tax back: not output tax.
    documentEntry(QStringLiteral("2025-05-11"), {L{"2120", 5, 0}, L{"1111", 0, 5}}, QStringLiteral("sales_invoice"), s1);
    // Neither the reversed entry nor its reversal may count: the first would add 15 to output tax,
    // the second has a debit of 15 that must not pass for input tax.
    const qint64 voided = sale(c, 115, QStringLiteral("2025-05-11"), false, 15);
    const qint64 voidedEntry = documentEntry(QStringLiteral("2025-05-11"), {L{"1111", 115, 0}, L{"4100", 0, 100}, L{"2120", 0, 15}},
                                             QStringLiteral("sales_invoice"), voided);
    data.reverseJournalEntry(voidedEntry);
    documentEntry(QStringLiteral("2025-05-11"), {L{"4100", 100, 0}, L{"2120", 15, 0}, L{"1111", 0, 115}}, QStringLiteral("reversal"),
                  voidedEntry);
    const qint64 p1 = purchase(s, 115, QStringLiteral("2025-05-12"), true, 15);
    documentEntry(QStringLiteral("2025-05-12"), {L{"5100", 100, 0}, L{"2120", 15, 0}, L{"2110", 0, 115}}, QStringLiteral("purchase_invoice"), p1);
    // The 76.67 is 66.67 net and 10 of tax. That 10 goes into the returns' tax and comes off the
    // output side of the net.
    const qint64 r1 = salesReturn(s1, 76.67, QStringLiteral("2025-05-13"));
    documentEntry(QStringLiteral("2025-05-13"), {L{"4110", 66.67, 0}, L{"2120", 10, 0}, L{"1111", 0, 76.67}}, QStringLiteral("sales_return"), r1);
    // Of the 34 returned, 4 is tax: it joins the sales return's 10 in returnsTax (14), but in the
    // net it reduces input tax.
    const qint64 pr1 = purchaseReturn(p1, 34, QStringLiteral("2025-05-14"));
    documentEntry(QStringLiteral("2025-05-14"), {L{"2110", 34, 0}, L{"5110", 0, 30}, L{"2120", 0, 4}}, QStringLiteral("purchase_return"), pr1);
    documentEntry(QStringLiteral("2025-05-15"), {L{"2120", 50, 0}, L{"1111", 0, 50}}, QStringLiteral("payment_voucher"), 1);
    // The last day of the range still counts.
    const qint64 s3 = sale(c, 46, QStringLiteral("2025-05-31"), false, 6);
    documentEntry(QStringLiteral("2025-05-31"), {L{"1111", 46, 0}, L{"4100", 0, 40}, L{"2120", 0, 6}}, QStringLiteral("sales_invoice"), s3);
    // One day past the range, so its 7 is left out. The entry after it is dated in May for the
    // same invoice but is a draft, so its 3 is left out too.
    const qint64 s4 = sale(c, 53, QStringLiteral("2025-06-01"), false, 7);
    documentEntry(QStringLiteral("2025-06-01"), {L{"1111", 53, 0}, L{"4100", 0, 46}, L{"2120", 0, 7}}, QStringLiteral("sales_invoice"), s4);
    documentEntry(QStringLiteral("2025-05-20"), {L{"1111", 23, 0}, L{"4100", 0, 20}, L{"2120", 0, 3}}, QStringLiteral("sales_invoice"), s4,
                  false);

    // The figures travel as a QVariant because that is what the read callback returns; the test
    // thus also covers the conversion there and back.
    const TaxReportFigures f = LocalTaxReportData::fromVariant(read([](QSqlDatabase& db) {
        return LocalTaxReportData::toVariant(LocalTaxReportData::load(db, QStringLiteral("2025-05-01"), QStringLiteral("2025-05-31")));
    }));
    // 20 + 10 from the first invoice and 6 from the one on May 31. The 5 debited back is not
    // subtracted.
    EXPECT_DOUBLE_EQ(f.outputTax, 36);
    EXPECT_DOUBLE_EQ(f.inputTax, 15 + 50) << "an expense's VAT (its payment voucher's entry) is input tax";
    EXPECT_DOUBLE_EQ(f.returnsTax, 14);
    // 26 of output less 61 of input gives -35: the net may go below zero.
    EXPECT_DOUBLE_EQ(f.netTax, (36 - 10) - (15 + 50 - 4));
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(f.salesRows.size(), 2);
    EXPECT_EQ(f.salesRows[0].number, QString::number(s3)) << "highest number first";
    // The net cell is 230 - 30 = 200 and the rate is 30 / 200 = 15%. The tax cell shows the full
    // 30, untouched by the later debit of 5.
    const QStringList cells = TaxReportPrinter::invoiceCells(f.salesRows[1]);
    EXPECT_EQ(cells, (QStringList{QString::number(s1), QStringLiteral("2025-05-10"), QStringLiteral("Hala"), QStringLiteral("200.00"),
                                  QStringLiteral("15%"), QStringLiteral("30.00"), QStringLiteral("230.00")}));
    ASSERT_EQ(f.purchaseRows.size(), 2);
    EXPECT_EQ(f.purchaseRows[0].partyName, QStringLiteral("Rami"));
    EXPECT_EQ(f.purchaseRows[1].documentType, QStringLiteral("expense"));
    ASSERT_EQ(f.returnRows.size(), 2);
    EXPECT_FALSE(f.returnRows[0].salesReturn) << "newest first: the purchase return";
    EXPECT_EQ(TaxReportPrinter::returnCells(f.returnRows[1], false).at(2), QStringLiteral("Hala"));
}

TEST_F(VatComputationTest, CellTextsOfMissingAndOddValues) {
    // With no fields at all, texts become a dash and amounts become zeros, and the rate is 0%
    // although there is no net amount to divide by.
    EXPECT_EQ(TaxReportPrinter::invoiceCells(TaxInvoiceRow::fromJson({})),
              (QStringList{QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("0.00"), QStringLiteral("0%"),
                           QStringLiteral("0.00"), QStringLiteral("0.00")}));
    const QStringList odd = TaxReportPrinter::invoiceCells(TaxInvoiceRow::fromJson(
        {{QStringLiteral("total_amount"), QStringLiteral("abc")}, {QStringLiteral("tax_amount"), QStringLiteral("12.5")},
         {QStringLiteral("tax_percent"), QStringLiteral("5")}}));
    // A total that is not a number gives a bare 0, unlike the 0.00 of an absent one. The tax cell
    // beside it is still formatted from its own text.
    EXPECT_EQ(odd.at(3), QStringLiteral("0"));
    EXPECT_EQ(odd.at(5), QStringLiteral("12.50"));
    // A rate given in the row is shown as it is, not worked out from the amounts.
    EXPECT_EQ(odd.at(4), QStringLiteral("5%"));
    EXPECT_EQ(TaxReportPrinter::dayMonthYear(QDate(2025, 3, 5)), QStringLiteral("5/3/2025"));
    // The labels below depend on the language, so it is set before the cells are built.
    setLanguage(QStringLiteral("en"));
    const TaxReturnRow ret = TaxReturnRow::fromJson({{QStringLiteral("return_type"), QStringLiteral("sales_return")}});
    EXPECT_EQ(TaxReportPrinter::returnCells(ret, false).at(3), QStringLiteral("Sales Return"));
    // The flag picks the short label. A row with no return type is labelled as a purchase return,
    // as the last check shows.
    EXPECT_EQ(TaxReportPrinter::returnCells(ret, true).at(3), QStringLiteral("Sales"));
    EXPECT_EQ(TaxReportPrinter::returnCells(TaxReturnRow::fromJson({}), true).at(3), QStringLiteral("Purchases"));
}

}  // namespace
