/*
 * Checks how the aging report places open invoices in bands by age and how payments, write-offs,
 * returns and opening balances move its totals. Most tests write parties and documents at chosen
 * distances from an as-of date, compute the report through the fixture's read, and pick values out
 * of the nested map it returns. The expected sums are worked out in the tests from the amounts
 * they wrote. The risk levels are tested apart from the database, by handing made-up totals to the
 * analysis.
 */
#include "advanced_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"

namespace {

class AgingComputationTest : public AdvancedReportsTest {
protected:
    // The date is captured by value, so the work holds its own copy.
    static QVariantMap customers(const QString& asOf) {
        return read([asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::getCustomersAging(db, asOf)); }).toMap();
    }
    // Gives the same nested map as customers, but without the summary for each party.
    static QVariantMap suppliers(const QString& asOf) {
        return read([asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::getSuppliersAging(db, asOf)); }).toMap();
    }
    // The band holding the invoice ("" when it is in none).
    static QString bandOf(const QVariantMap& result, const QString& number) {
        // Bands are searched in the order of bandKeys and the first match wins. Invoices are
        // matched by their printed number, such as "SI-7", and not by their row id.
        const QVariantMap aged = result.value(QStringLiteral("aged_invoices")).toMap();
        for (const QString& band : LocalAgingReportsHelper::bandKeys())
            for (const QVariant& row : aged.value(band).toList())
                if (row.toMap().value(QStringLiteral("invoice_number")).toString() == number) return band;
        return {};
    }
    // Ids are compared as text, so it makes no difference whether the report holds them as numbers
    // or strings. With no row for the id the map is empty and its numbers read as 0.
    static QVariantMap summaryRow(const QVariantMap& result, qint64 id) {
        for (const QVariant& r : result.value(QStringLiteral("summary_by_customer")).toList())
            if (r.toMap().value(QStringLiteral("id")).toString() == QString::number(id)) return r.toMap();
        return {};
    }
    // A key that is not in the totals also reads as 0.
    static double total(const QVariantMap& result, const char* key) {
        return result.value(QStringLiteral("totals")).toMap().value(QLatin1String(key)).toDouble();
    }
};

TEST_F(AgingComputationTest, InvoicesFallIntoTheirBandsAsOfTheDate) {
    const QDate asOf(2025, 6, 30);
    const qint64 c = customer(QStringLiteral("Amal"));
    struct Case {
        int age;
        const char* band;
    };
    // Ages sit on both sides of each edge: 30 days is still current and 31 starts the next band,
    // and so on up to 120 and 121.
    const QList<Case> cases = {{0, "current"},  {30, "current"}, {31, "31_60"},  {60, "31_60"},  {61, "61_90"},
                               {90, "61_90"},   {91, "91_120"},  {120, "91_120"}, {121, "over_120"}};
    QList<qint64> ids;
    // The ids are kept in the order of the cases, as the check below pairs them by index. Age 31,
    // for instance, is an invoice dated 2025-05-30.
    for (const Case& k : cases) ids.append(sale(c, 100, asOf.addDays(-k.age).toString(Qt::ISODate)));
    const qint64 tomorrow = sale(c, 100, asOf.addDays(1).toString(Qt::ISODate));
    // Paid on the spot, so it is not a debt and must appear in no band.
    const qint64 cash = sale(c, 100, asOf.addDays(-5).toString(Qt::ISODate), false);
    const qint64 paidLater = sale(c, 100, asOf.addDays(-10).toString(Qt::ISODate));
    // Paid in full, but five days after the as-of date, so on that date the whole 100 was still
    // owed.
    customerPayment(c, paidLater, 100, asOf.addDays(5).toString(Qt::ISODate));
    const qint64 overPaid = sale(c, 100, asOf.addDays(-10).toString(Qt::ISODate));
    // Pays 130 on an invoice of 100, which leaves a balance of -30.
    customerPayment(c, overPaid, 130, asOf.addDays(-2).toString(Qt::ISODate));
    const qint64 settled = sale(c, 100, asOf.addDays(-40).toString(Qt::ISODate));
    // The payment of 60 and the write-off of 40 clear the 100 together. Both are dated on the
    // as-of date itself, which shows that this day counts.
    customerPayment(c, settled, 60, asOf.toString(Qt::ISODate));
    writeOff(c, settled, 40, asOf.toString(Qt::ISODate));

    const QVariantMap r = customers(asOf.toString(Qt::ISODate));
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(ids[i])), QLatin1String(cases[i].band)) << "age " << cases[i].age;
    EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(tomorrow)), QString()) << "dated after the as-of date";
    EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(cash)), QString()) << "a cash invoice";
    EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(paidLater)), QStringLiteral("current")) << "a later payment reduces nothing";
    EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(overPaid)), QString()) << "over-paid";
    EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(settled)), QString()) << "settled by payment and write-off";
    // Band totals and the grand total against the test's own sums.
    EXPECT_DOUBLE_EQ(total(r, "current"), 300);
    // The two invoices aged 31 and 60 days. The 300 in the current band is ages 0 and 30 plus the
    // invoice that was paid later.
    EXPECT_DOUBLE_EQ(total(r, "31_60"), 200);
    EXPECT_DOUBLE_EQ(total(r, "over_120"), 100);
    // The over-paid invoice's 30 is the customer's credit, beside the bands
    // as a payment on account is, so the total is what the customer owes.
    EXPECT_DOUBLE_EQ(total(r, "under_account"), 30);
    // The 1000 is the nine invoices of the cases and the one paid later, at 100 each.
    EXPECT_DOUBLE_EQ(total(r, "grand_total"), 1000 - 30);
    // The over-paid invoice's -30 nets inside the customer's summary.
    const QVariantMap row = summaryRow(r, c);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("balance")).toDouble(), 1000 - 30);
    // The nine cases plus the invoices paid later, over-paid and settled. An invoice counts here
    // even when its balance leaves it out of the bands; the cash one and tomorrow's do not count.
    EXPECT_EQ(row.value(QStringLiteral("invoice_count")).toInt(), int(cases.size()) + 3);
    EXPECT_EQ(row.value(QStringLiteral("max_days_outstanding")).toInt(), 121);
    EXPECT_EQ(r.value(QStringLiteral("as_of_date")).toString(), asOf.toString(Qt::ISODate));
}

TEST_F(AgingComputationTest, AdjustmentsChangeSummaryAndGrandTotalAndAReturnItsInvoicesBand) {
    const QString asOf = QStringLiteral("2025-06-30");
    const qint64 onAccount = customer(QStringLiteral("Basma"));
    // Invoice 0 means a payment on account, held against no invoice.
    customerPayment(onAccount, 0, 100, QStringLiteral("2025-06-01"));
    customerPayment(onAccount, 0, 999, QStringLiteral("2025-07-02"));  // after the date
    const qint64 opening = customer(QStringLiteral("Dana"), 500);
    // A write-off without an invoice lowers the opening balance, 500 - 200 leaving 300.
    writeOff(opening, 0, 200, QStringLiteral("2025-06-10"));
    const qint64 withReturn = customer(QStringLiteral("Eman"));
    const qint64 inv = sale(withReturn, 400, QStringLiteral("2025-06-20"));
    // The return reaches Eman through the invoice's id and takes the 400 down to 250.
    salesReturn(inv, 150, QStringLiteral("2025-06-25"));

    const QVariantMap r = customers(asOf);
    const QVariantMap ua = summaryRow(r, onAccount);
    // A customer without invoices still gets a row when there is a payment on account.
    EXPECT_EQ(ua.value(QStringLiteral("invoice_count")).toInt(), 0);
    // The payment of 999 is dated after the as-of date, so the total stays at 100.
    EXPECT_DOUBLE_EQ(ua.value(QStringLiteral("total_paid")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(ua.value(QStringLiteral("under_account")).toDouble(), 100);
    // A negative balance is credit in the customer's favour.
    EXPECT_DOUBLE_EQ(ua.value(QStringLiteral("balance")).toDouble(), -100);
    EXPECT_EQ(ua.value(QStringLiteral("customer_name")).toString(), QStringLiteral("Basma"));
    const QVariantMap ob = summaryRow(r, opening);
    EXPECT_DOUBLE_EQ(ob.value(QStringLiteral("previous_balance")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(ob.value(QStringLiteral("balance")).toDouble(), 300);
    const QVariantMap rt = summaryRow(r, withReturn);
    EXPECT_DOUBLE_EQ(rt.value(QStringLiteral("returns")).toDouble(), 150);
    EXPECT_DOUBLE_EQ(rt.value(QStringLiteral("balance")).toDouble(), 250);
    EXPECT_EQ(bandOf(r, QStringLiteral("SI-%1").arg(inv)), QStringLiteral("current"));
    EXPECT_DOUBLE_EQ(total(r, "current"), 400 - 150) << "the band is net of the invoice's return";
    EXPECT_DOUBLE_EQ(total(r, "previous_balance"), 300);
    EXPECT_DOUBLE_EQ(total(r, "under_account"), 100);
    EXPECT_DOUBLE_EQ(total(r, "returns"), 150);
    // 400 + 300 - 100 - 150 is 450, starting from the invoice before its return.
    EXPECT_DOUBLE_EQ(total(r, "grand_total"), 400 + 300 - 100 - 150);
    // The same 450 from the report's own totals, 250 + 300 - 100. The band is already net of the
    // return, so taking off the returns total as well would count the 150 twice.
    EXPECT_DOUBLE_EQ(total(r, "grand_total"), total(r, "current") + total(r, "previous_balance") - total(r, "under_account"));
}

TEST_F(AgingComputationTest, AnEmptyDatabaseGivesZerosAndLowRisk) {
    const QVariantMap r = customers(QStringLiteral("2025-06-30"));
    const QVariantMap totals = r.value(QStringLiteral("totals")).toMap();
    // Five bands, the previous balance, the payments on account, the returns and the grand total.
    // The count also keeps the loop below from passing on an empty map.
    EXPECT_EQ(totals.size(), 9);
    for (auto it = totals.begin(); it != totals.end(); ++it) EXPECT_EQ(it.value().toDouble(), 0.0) << it.key().toStdString();
    for (const QString& band : LocalAgingReportsHelper::bandKeys())
        EXPECT_TRUE(r.value(QStringLiteral("aged_invoices")).toMap().value(band).toList().isEmpty());
    EXPECT_TRUE(r.value(QStringLiteral("summary_by_customer")).toList().isEmpty());
    const QVariantMap risk = r.value(QStringLiteral("risk_analysis")).toMap();
    EXPECT_EQ(risk.value(QStringLiteral("risk_level")).toString(), QStringLiteral("low"));
    // Low risk still comes with one line of advice.
    EXPECT_EQ(risk.value(QStringLiteral("recommendations")).toStringList().size(), 1);
    // Today when no date is given.
    const QVariantMap today = read([](QSqlDatabase& db) {
                                  return QVariant(LocalAgingReportsHelper::getCustomersAging(db, std::nullopt));
                              }).toMap();
    EXPECT_EQ(today.value(QStringLiteral("as_of_date")).toString(), AppClock::today().toString(Qt::ISODate));
}

TEST_F(AgingComputationTest, RiskLevelsAndAdviceAtTheirEdges) {
    struct Case {
        // The amounts go into the totals as the current, 31_60 and over_120 bands and the grand
        // total. The grand total is given separately, so it need not match the bands' sum.
        double current, overdue, old, grand;
        const char* level;
        const char* overduePct;
        int advice;
    };
    // The percentage is all that is past the current band, old debt included, over the grand
    // total: 20 old of 100 gives "20.00". Levels rise only above 30 and above 50. Low risk brings
    // one line of advice, medium and high two, and an old share above 10% adds two more, so the
    // fifth case has 1 + 2 = 3. A grand total of zero or less gives no share to work out, and the
    // result is "0.00" and low.
    const QList<Case> cases = {
        {50, 50, 0, 100, "medium", "50.00", 2},     // exactly 50: medium
        {49.99, 50.01, 0, 100, "high", "50.01", 2}, // just above: high
        {70, 30, 0, 100, "low", "30.00", 1},        // exactly 30: low
        {90, 0, 10, 100, "low", "10.00", 1},        // old share exactly 10: no advice added
        {80, 0, 20, 100, "low", "20.00", 3},        // above 10: two more
        {0, 40, 0, 0, "low", "0.00", 1},            // grand total 0
        {0, 40, 0, -5, "low", "0.00", 1},           // grand total below 0
    };
    for (const Case& k : cases) {
        // The 61_90 and 91_120 bands are left out, so the analysis has to take a missing band as
        // zero.
        const QVariantMap totals{{QStringLiteral("current"), k.current},
                                 {QStringLiteral("31_60"), k.overdue},
                                 {QStringLiteral("over_120"), k.old},
                                 {QStringLiteral("grand_total"), k.grand}};
        const QVariantMap risk = LocalAgingReportsHelper::riskAnalysis(totals);
        EXPECT_EQ(risk.value(QStringLiteral("risk_level")).toString(), QLatin1String(k.level)) << k.overduePct;
        // Percentages come back as text with two decimals, so the strings themselves are compared.
        EXPECT_EQ(risk.value(QStringLiteral("overdue_percentage")).toString(), QLatin1String(k.overduePct));
        EXPECT_EQ(risk.value(QStringLiteral("recommendations")).toStringList().size(), k.advice) << k.overduePct;
        if (k.grand <= 0) {
            EXPECT_EQ(risk.value(QStringLiteral("over120_percentage")).toString(), QStringLiteral("0.00"));
        }
    }
}

TEST_F(AgingComputationTest, SuppliersAgingHasTotalsButNoSummary) {
    // The opening balance of 250 is owed apart from any invoice and shows up as the previous
    // balance, not in a band.
    const qint64 s = supplier(QStringLiteral("Nour Trading"), 250);
    // 60 days before the as-of date, the last day of the 31_60 band; the next invoice is 5 days
    // old.
    const qint64 a = purchase(s, 300, QStringLiteral("2025-05-01"));
    const qint64 b = purchase(s, 200, QStringLiteral("2025-06-25"));
    supplierPayment(s, b, 50, QStringLiteral("2025-06-26"));
    // Tied to no invoice, so it leaves both balances alone and comes off the grand total. The 50
    // above belongs to the second invoice and takes it from 200 to 150.
    supplierPayment(s, 0, 70, QStringLiteral("2025-06-27"));
    purchaseReturn(a, 30, QStringLiteral("2025-06-28"));
    const QVariantMap r = suppliers(QStringLiteral("2025-06-30"));
    EXPECT_FALSE(r.contains(QStringLiteral("summary_by_customer")));
    EXPECT_EQ(bandOf(r, QStringLiteral("PI-%1").arg(a)), QStringLiteral("31_60"));
    EXPECT_EQ(bandOf(r, QStringLiteral("PI-%1").arg(b)), QStringLiteral("current"));
    const QVariantList current = r.value(QStringLiteral("aged_invoices")).toMap().value(QStringLiteral("current")).toList();
    // Stops the test here if the band does not hold exactly one invoice, as first() below needs
    // one.
    ASSERT_EQ(current.size(), 1);
    EXPECT_EQ(current.first().toMap().value(QStringLiteral("supplier_name")).toString(), QStringLiteral("Nour Trading"));
    EXPECT_DOUBLE_EQ(current.first().toMap().value(QStringLiteral("balance")).toDouble(), 150);
    EXPECT_DOUBLE_EQ(total(r, "previous_balance"), 250);
    EXPECT_DOUBLE_EQ(total(r, "under_account"), 70);
    EXPECT_DOUBLE_EQ(total(r, "returns"), 30);
    // The first invoice, what is left of the second and the opening balance, less the payment on
    // account and the return: 600.
    EXPECT_DOUBLE_EQ(total(r, "grand_total"), 300 + 150 + 250 - 70 - 30);
}

}  // namespace
