/*
 * Writes sales, purchases, their lines and returns with plain SQL and checks that a closed month
 * refuses exactly the documents whose day falls in it on the shop's clock. The zone is fixed
 * first, then DocumentTime gives the month of each timestamp. That month and its neighbour are
 * closed in turn: the first must refuse every write and the second must accept it. No application
 * code stands between the statement and the table, so the refusal has to come from the database.
 */
#include "periods_fixture.h"

#include "core/services/sqlite_service.h"
#include "data/domain/document_time/document_time.h"
#include "support/test_zone.h"

#include <QSqlQuery>

#include <functional>

namespace {

// The closed period refuses a document by its own day, read by its one
// reader (DocumentTime): a time stamped with a zone near a month's end
// belongs to the month of the shop's clock, whichever the text begins with.
class OneReaderEveryInput : public PeriodsTest {
protected:
    // Whether SQLite took the statement.
    static bool written(const QString& sql, const QVariantList& values) {
        // Values are bound in the order of the question marks. False stands for any failure, not
        // just a closed period, so each refusal needs a matching write that succeeds.
        QSqlQuery q(SqliteService::db());
        if (!q.prepare(sql)) return false;
        for (const QVariant& v : values) q.addBindValue(v);
        return q.exec();
    }
    static void setStatus(int month, const char* status) {
        run(QStringLiteral("UPDATE accounting_periods SET status = ? WHERE fiscal_year = 2026 AND period_number = ?"),
            {QString::fromLatin1(status), month});
    }
};

TEST_F(OneReaderEveryInput, TheClosedPeriodReadsADocumentsDayAsTheShopsClock) {
    const TestZone riyadh("Asia/Riyadh");
    // The zones move some of these across the month's end. 22:30Z on 28 February is 01:30 on 1
    // March in Riyadh, and 23:30-05:00 is 07:30 on 1 March, although both texts begin with
    // February.
    const char* const stored[] = {
        "2026-03-01T01:00:00+03:00", "2026-02-28T22:30:00Z", "2026-02-28T23:30:00-05:00",
        "2026-03-01 00:00:00",       "2026-02-28T23:59:59.500",
    };
    const auto sale = [](const QString& at) {
        return written(QStringLiteral("INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                                      "selected_payment_method, selected_network_or_cash_payment, created_at) "
                                      "VALUES (100, 0, 0, 100, 'cash', 'cash_payment', ?)"),
                       {at});
    };
    const auto purchase = [](const QString& at) {
        return written(QStringLiteral("INSERT INTO purchases_invoices (total_amount, tax_amount, discount_amount, "
                                      "final_amount, selected_payment_method, created_at) VALUES (100, 0, 0, 100, 'cash', ?)"),
                       {at});
    };
    // A line has no date of its own, so its month can only come from the invoice it points to. The
    // table name is put into the text because SQL can't bind a name as a value.
    const auto lineOf = [](const char* table, const QVariant& invoice) {
        return written(QStringLiteral("INSERT INTO %1 (invoice_id, product_id, product_name, quantity, unit_price, "
                                      "total_price, unit) VALUES (?, '1', 'x', 1, 100, 100, 'piece')")
                           .arg(QLatin1String(table)),
                       {invoice});
    };
    // The return is judged by its own created_at.
    const auto returnOf = [](const char* table, const QString& at) {
        return written(QStringLiteral("INSERT INTO %1 (original_invoice_id, total_return_amount, tax_return_percent, "
                                      "final_return_amount, refund_method, created_at) VALUES (1, 10, 15, 10, 'نقدي', ?)")
                           .arg(QLatin1String(table)),
                       {at});
    };
    for (const char* text : stored) {
        const QString at = QString::fromLatin1(text);
        const int month = DocumentTime::read(at).date().month();
        const int other = month == 2 ? 3 : 2;
        // Both months are opened again because the previous round ends with one of them closed.
        setStatus(2, "open");
        setStatus(3, "open");
        ASSERT_TRUE(sale(at));
        // The invoice must be stored while its month is open, so that the lines written later have
        // a parent in a month that is then closed.
        const QVariant saleId = scalar(QStringLiteral("SELECT MAX(id) FROM sales_invoices"));
        ASSERT_TRUE(purchase(at));
        const QVariant purchaseId = scalar(QStringLiteral("SELECT MAX(id) FROM purchases_invoices"));
        // The lambdas refer to this round's timestamp and ids, so they are used only inside the
        // round.
        const struct {
            const char* member;
            std::function<bool()> write;
        } members[] = {
            {"sales_invoices", [&] { return sale(at); }},
            {"sales_invoice_details", [&] { return lineOf("sales_invoice_details", saleId); }},
            {"purchases_invoices", [&] { return purchase(at); }},
            {"purchases_invoice_details", [&] { return lineOf("purchases_invoice_details", purchaseId); }},
            {"returns_sales_invoices", [&] { return returnOf("returns_sales_invoices", at); }},
            {"returns_purchases_invoices", [&] { return returnOf("returns_purchases_invoices", at); }},
        };
        setStatus(month, "closed");
        for (const auto& m : members) {
            SCOPED_TRACE(testing::Message() << text << ", " << m.member << ", its own month closed");
            EXPECT_FALSE(m.write());
        }
        setStatus(month, "open");
        // The document's own month is open again by now, leaving the neighbour as the closed one
        // of the two. For 22:30Z on 28 February this closes February, the month its text begins
        // with, and the write must still pass.
        setStatus(other, "closed");
        for (const auto& m : members) {
            SCOPED_TRACE(testing::Message() << text << ", " << m.member << ", the other month closed");
            // Success here also shows that the same statement was refused above because of the
            // closed month and not for some fault in the row.
            EXPECT_TRUE(m.write());
        }
    }
}

}  // namespace
