/*
 * Checks that the receivables and payables aging reports agree with the balances derived from the
 * same documents. Each case empties the party tables, posts a few invoices, payments and returns
 * through the fixture, and reads the report's totals as of 2025-06-30. The bands, previous balance
 * and amount on account are compared with figures worked out by hand, then with each other and
 * with the derived balances. The cases share one database, so the clearing must come before the
 * documents of each case.
 */
#include "advanced_reports_fixture.h"

#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/domain/posting/derived_balance_helper.h"

#include <functional>

namespace {

// The aging bands are what is still due on each invoice (net of its
// payments and returns), and the bands with the lines shown beside them
// (previous balance, less on account) add up to the total, which is what
// the parties owe by their derived balances.
class BooksAddUp : public AdvancedReportsTest {
protected:
    static QVariantMap totalsOf(bool customers) {
        return read([customers](QSqlDatabase& db) {
                   return QVariant(customers ? LocalAgingReportsHelper::getCustomersAging(db, QStringLiteral("2025-06-30"))
                                             : LocalAgingReportsHelper::getSuppliersAging(db, QStringLiteral("2025-06-30")));
               })
            .toMap()
            .value(QStringLiteral("totals"))
            .toMap();
    }
    // The calls pass no cut-off date, while the aging is read as of 2025-06-30. The two totals are
    // comparable because no document of a case is dated after that day.
    static double derivedTotal(bool customers) {
        const QSqlDatabase db = SqliteService::db();
        double sum = 0;
        for (const QVariantMap& row : customers ? DerivedBalanceHelper::customersWithBalance(db)
                                                : DerivedBalanceHelper::suppliersWithBalance(db))
            sum += row.value(QStringLiteral("balance")).toDouble();
        return sum;
    }
    // Rows that point at an invoice or a party go before it, so the order also holds where foreign
    // keys are enforced. A table name cannot be a bound parameter, hence the text substitution.
    static void clearParties() {
        for (const char* table : {"customers_payments", "customer_write_offs", "returns_sales_invoices", "sales_invoices",
                                  "customers", "supplier_payments", "returns_purchases_invoices", "purchases_invoices", "supplier"})
            run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
};

TEST_F(BooksAddUp, AgingBandsAreNetOfReturnsAndVouchersAndAddUpToTheTotal) {
    struct Case {
        const char* name;
        bool customers;
        // Runs only after the tables are cleared, so a case starts with no parties. The lambdas
        // capture nothing and can use only the fixture's static helpers.
        std::function<void()> documents;
        QMap<QString, double> bands;  // the bands that are not 0
        double previous;
        double onAccount;
        double total;
    };
    const QList<Case> cases = {
        {"invoice, receipt and return", true,
         [] {
             const qint64 c = customer(QStringLiteral("Amal"));
             // 112 - 50 - 43 leaves 19, on an invoice 3 days old at the report date.
             const qint64 inv = sale(c, 112, QStringLiteral("2025-06-27"));
             customerPayment(c, inv, 50, QStringLiteral("2025-06-28"));
             salesReturn(inv, 43, QStringLiteral("2025-06-29"));
         },
         {{"current", 19}}, 0, 0, 19},
        {"an older invoice returned in part", true,
         [] {
             const qint64 c = customer(QStringLiteral("Badr"));
             // The age runs from the invoice's date, not the return's: 51 days to 2025-06-30,
             // though the return is only 29 days old.
             salesReturn(sale(c, 200, QStringLiteral("2025-05-10")), 80, QStringLiteral("2025-06-01"));
         },
         {{"31_60", 120}}, 0, 0, 120},
        {"returned after it was paid", true,
         [] {
             const qint64 c = customer(QStringLiteral("Dana"));
             // Payment and return come to 130 against 100. The invoice stays at 0 and the 30 over
             // becomes credit on account, so the total is -30.
             const qint64 inv = sale(c, 100, QStringLiteral("2025-06-20"));
             customerPayment(c, inv, 100, QStringLiteral("2025-06-21"));
             salesReturn(inv, 30, QStringLiteral("2025-06-22"));
         },
         {}, 0, 30, -30},
        {"opening balance and a receipt on account", true,
         [] {
             const qint64 c = customer(QStringLiteral("Eman"), 70);
             sale(c, 100, QStringLiteral("2025-06-25"));
             // Invoice id 0 ties the receipt to no invoice: the band keeps its full 100, and the
             // total is 100 + 70 - 40 = 130.
             customerPayment(c, 0, 40, QStringLiteral("2025-06-26"));
         },
         {{"current", 100}}, 70, 40, 130},
        {"a supplier's invoice, payment and return", false,
         [] {
             const qint64 s = supplier(QStringLiteral("Nour"));
             // Exactly 60 days old at the report date, the last day of the 31_60 band.
             const qint64 inv = purchase(s, 300, QStringLiteral("2025-05-01"));
             supplierPayment(s, inv, 50, QStringLiteral("2025-05-02"));
             purchaseReturn(inv, 30, QStringLiteral("2025-05-03"));
         },
         {{"31_60", 220}}, 0, 0, 220},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        clearParties();
        k.documents();
        const QVariantMap totals = totalsOf(k.customers);
        double bands = 0;
        for (const QString& band : LocalAgingReportsHelper::bandKeys()) {
            // A band the case does not list must be 0, so an amount put in the wrong band fails
            // twice.
            EXPECT_NEAR(totals.value(band).toDouble(), k.bands.value(band, 0), 1e-9) << band.toStdString();
            bands += totals.value(band).toDouble();
        }
        EXPECT_NEAR(totals.value("previous_balance").toDouble(), k.previous, 1e-9);
        EXPECT_NEAR(totals.value("under_account").toDouble(), k.onAccount, 1e-9);
        EXPECT_NEAR(totals.value("grand_total").toDouble(), k.total, 1e-9);
        EXPECT_NEAR(bands + totals.value("previous_balance").toDouble() - totals.value("under_account").toDouble(),
                    totals.value("grand_total").toDouble(), 1e-9);
        EXPECT_NEAR(totals.value("grand_total").toDouble(), derivedTotal(k.customers), 1e-9);
    }
}

}  // namespace
