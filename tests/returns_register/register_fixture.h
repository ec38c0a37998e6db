/*
 * Stores invoices and returns by direct SQL, on the sales or the purchase side as ReturnSide says,
 * with table names from ReturnSideNames. The invoice goes in first, because a return names it by
 * id and the return's lines look up one of its item ids. addReturn hands back the new row's id,
 * and idsOf reduces loaded rows to ids for comparison.
 */
#pragma once

#include "returns/returns_fixture.h"

#include "support/return_controllers.h"
#include "data/data_source/local/returns/returns_register_rows.h"

#include <QDateTime>

// Returns written straight into the tables, so that a test chooses each
// return's time, refund method and amount; invoices with chosen numbers.
class ReturnsRegisterTest : public ReturnsTest {
protected:
    // Tests fill this by position, so field order matters: {30, time, "Cash", 5} sets invoice,
    // createdAt, refund and finalAmount and leaves one line and no reason. Add new fields at the
    // end.
    struct ReturnSpec {
        qint64 invoice;
        QString createdAt;
        QVariant refund = QStringLiteral("نقدي");
        double finalAmount = 10;
        QVariant reason = QVariant();
        int lines = 1;
        QVariant notes = QVariant();
        qint64 product = 1;
    };

    // An invoice whose row id is `number`; its party is `party` (or none).
    static void invoiceNumbered(ReturnSide side, qint64 number, double finalAmount = 150, const QVariant& party = {},
                                const QString& createdAt = QStringLiteral("2025-02-01T10:00:00")) {
        if (side == ReturnSide::Sales)
            run("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                "selected_payment_method, selected_network_or_cash_payment, created_at) VALUES (?, ?, ?, 0, 0, ?, "
                "'cash', 'cash_payment', ?)",
                {number, party, finalAmount, finalAmount, createdAt});
        else
            run("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, discount_amount, "
                "final_amount, selected_payment_method, tax_percent, tax_inclusive, created_at) VALUES (?, ?, ?, 0, 0, "
                "?, 'cash', 0, 0, ?)",
                {number, party, finalAmount, finalAmount, createdAt});
        // The line is 3 x 10 = 30 whatever finalAmount is, so it need not match the invoice's
        // total.
        run(QStringLiteral("INSERT INTO %1 (invoice_id, product_id, product_name, quantity, unit_price, total_price, "
                           "unit) VALUES (?, '1', 'Tea', 3, 10, 30, 'علبة')")
                .arg(ReturnSideNames::of(side).lines),
            {number});
    }

    static qint64 addReturn(ReturnSide side, const ReturnSpec& s) {
        const ReturnSideNames& n = ReturnSideNames::of(side);
        const qint64 id = run(QStringLiteral("INSERT INTO %1 (original_invoice_id, total_return_amount, "
                                             "tax_return_percent, final_return_amount, return_reason, notes, "
                                             "refund_method, created_at) VALUES (?, ?, 0, ?, ?, ?, ?, ?)")
                                  .arg(n.returns),
                              {s.invoice, s.finalAmount, s.finalAmount, s.reason, s.notes, s.refund, s.createdAt})
                              .lastInsertId()
                              .toLongLong();
        // A line is 2.5 x 4 = 10, so two lines under a return of 50 hold 20; lines = 0 stores a
        // return with none. The original item is the invoice's lowest line id, or 0 without lines,
        // since MIN over no rows is NULL.
        for (int i = 0; i < s.lines; ++i)
            run(QStringLiteral("INSERT INTO %1 (return_invoice_id, original_item_id, product_id, product_name, "
                               "return_quantity, unit_price, return_amount, unit) VALUES (?, COALESCE((SELECT MIN(id) FROM %2 "
                               "WHERE invoice_id = ?), 0), ?, ?, 2.5, 4, 10, 'علبة')")
                    .arg(n.returnLines, n.lines),
                {id, s.invoice, s.product, QStringLiteral("Tea")});
        return id;
    }

    static QList<qint64> idsOf(const QList<ReturnRegisterRow>& rows) {
        QList<qint64> out;
        for (const ReturnRegisterRow& r : rows) out.append(r.id);
        return out;
    }

    // Writes no zone offset.
    static QString local(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }
};
