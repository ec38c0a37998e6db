/*
 * Builds the SQL of three kept tables: one row for each credit document, then totals of those rows
 * by day and by party. agingDocuments() turns the entries of kCreditSides and the fixed assets on
 * credit into triggers that recompute a document when a row behind it changes, and into a fill
 * query for what is already stored. agingDays() and agingParties() hang their triggers on the
 * documents' table, so a new payment reaches them through its document's delete and insert. These
 * functions only return definitions; the documents' table has to come before the two that read it.
 */
#include "core/services/sqlite/schema_additions_aging.h"

#include "core/services/sqlite/document_day_sql.h"

#include "core/services/sqlite/party_documents_sql.h"
#include "core/services/sqlite/return_settlement.h"

#include <functional>

namespace CreditDocumentsSql {

QString day(const QString& alias) { return DocumentDaySql::of(alias + QStringLiteral(".created_at")); }

// JULIANDAY puts midnight on a half, so the added 0.5 makes the number whole before the cast:
// 2451544.5 becomes 2451545. A day of '' stays NULL throughout, which the party totals rely on to
// leave it out of day_count and day_sum.
QString dayNumber(const QString& day) { return QStringLiteral("CAST(JULIANDAY(%1) + 0.5 AS INTEGER)").arg(day); }

QString paymentTime(const QString& payment, const QString& voucher) {
    // The || gives NULL when either the voucher's day or its time does not read, and COALESCE then
    // falls back to the bare voucher_date. A payment without a voucher has NULL in both and takes
    // its own payment_date, then its created_at. A voucher dated the 5th but typed in on the 9th
    // at 14:20:00 gives the 5th at 14:20:00.
    return QStringLiteral("COALESCE(DATE(%2.voucher_date) || ' ' || TIME(%2.created_at), %2.voucher_date, "
                          "%1.payment_date, %1.created_at)")
        .arg(payment, voucher);
}

QString paymentsFrom(bool customer) {
    // The LEFT JOIN keeps payments that have no voucher; an inner join would drop them from the
    // paid sums.
    return customer ? QStringLiteral("customers_payments p LEFT JOIN receipt_vouchers v ON v.id = p.reference_id")
                    : QStringLiteral("supplier_payments p LEFT JOIN payment_vouchers v ON v.id = p.reference_id");
}

}  // namespace CreditDocumentsSql

namespace SchemaAdditions {

namespace {

// The tables one side's credit documents are settled through.
struct CreditSide {
    // Stored as the side column of the kept tables; creditDocumentsOf also tests it for 0 to
    // choose the customers' payments.
    int number;
    const char* invoices;
    const char* party;
    const char* parties;
    const char* payments;
    const char* vouchers;
    // When null, creditDocumentsOf writes a constant 0 and '' instead of joining a table, and
    // agingDocuments sets no write-off triggers.
    const char* writeOffs;  // none on the purchases' side
    ReturnSettlement::Side returns;
    const char* returnsTable;
};

const CreditSide kCreditSides[] = {
    {0, "sales_invoices", "customer_id", "customers", "customers_payments", "receipt_vouchers", "customer_write_offs",
     ReturnSettlement::Side::Sales, "returns_sales_invoices"},
    {1, "purchases_invoices", "supplier_id", "supplier", "supplier_payments", "payment_vouchers", nullptr,
     ReturnSettlement::Side::Purchases, "returns_purchases_invoices"},
};

// The side's documents as the table keeps them; `ids` (an SQL list, "(NEW.id)")
// narrows them to those documents, empty: every one.
QString creditDocumentsOf(const CreditSide& s, const QString& ids) {
    const bool customer = s.number == 0;
    // The filter goes inside each grouped subquery as well as on the invoices, so a trigger sums
    // the payments, write-offs and returns of its own documents and not those of the whole table.
    const auto only = [&](const QString& column) {
        return ids.isEmpty() ? QString() : QStringLiteral(" AND ") + column + QStringLiteral(" IN ") + ids;
    };
    // Payments, write-offs and returns are each summed to one row an invoice before they are
    // joined. Joined raw, two payments and two returns would make four rows and double both sums.
    // An amount of 100 with 30 paid, 10 written off and 20 returned leaves 40 remaining. The
    // selected columns must stay in the order of the table's definition, because refreshCredit
    // inserts them without naming any.
    const QString paidAt = CreditDocumentsSql::paymentTime(QStringLiteral("p"), QStringLiteral("v"));
    // The latest payment, return and write-off are kept by their shop's day:
    // the day an aging as of a day compares with (a time stored with its
    // zone is on the day it was there).
    QString sql = QStringLiteral(
                      "SELECT %1, d.id, CAST(d.%2 AS INTEGER), party.name, COALESCE(%3, ''), d.final_amount, "
                      "COALESCE(p.paid, 0), %4, COALESCE(r.returned, 0), "
                      "d.final_amount - COALESCE(p.paid, 0) - %4 - COALESCE(r.returned, 0), "
                      "MAX(COALESCE(p.last, ''), COALESCE(r.last, '')), %5 "
                      "FROM %6 d LEFT JOIN %7 party ON party.id = CAST(d.%2 AS INTEGER) "
                      "LEFT JOIN (SELECT p.invoice_id AS id, SUM(p.paid_amount) AS paid, MAX(%10) AS last FROM %9 "
                      "WHERE %8 IS NOT NULL AND p.invoice_id IS NOT NULL")
                      .arg(s.number)
                      .arg(QLatin1String(s.party), CreditDocumentsSql::day(QStringLiteral("d")),
                           s.writeOffs ? QStringLiteral("COALESCE(w.written_off, 0)") : QStringLiteral("0"),
                           s.writeOffs ? QStringLiteral("COALESCE(w.last, '')") : QStringLiteral("''"),
                           QLatin1String(s.invoices), QLatin1String(s.parties), paidAt,
                           CreditDocumentsSql::paymentsFrom(customer), DocumentDaySql::of(paidAt)) +
                  only(QStringLiteral("p.invoice_id")) + QStringLiteral(" GROUP BY p.invoice_id) p ON p.id = d.id ");
    if (s.writeOffs)
        sql += QStringLiteral("LEFT JOIN (SELECT invoice_id AS id, SUM(amount) AS written_off, MAX(%2) AS last "
                              "FROM %1 WHERE write_off_date IS NOT NULL AND invoice_id IS NOT NULL")
                   .arg(QLatin1String(s.writeOffs), DocumentDaySql::of(QStringLiteral("write_off_date"))) +
               only(QStringLiteral("invoice_id")) + QStringLiteral(" GROUP BY invoice_id) w ON w.id = d.id ");
    // An invoice without returns finds no row here. The COALESCEs of the outer SELECT turn that
    // into 0 and ''; without them remaining would be NULL, and so would last_paid, since SQLite's
    // MAX of two values is NULL when either is.
    sql += QStringLiteral("LEFT JOIN (SELECT invoice_id AS id, SUM(amount) AS returned, MAX(%1) AS last FROM (")
               .arg(DocumentDaySql::of(QStringLiteral("created_at"))) +
           ReturnSettlement::offInvoiceReturnsSql(s.returns) + QStringLiteral(") WHERE created_at IS NOT NULL") +
           only(QStringLiteral("invoice_id")) + QStringLiteral(" GROUP BY invoice_id) r ON r.id = d.id ");
    // A trigger's few documents are looked up by their ids first: the method
    // takes no index there (the unary plus), else SQLite walks every credit
    // document through the method's index to find the few asked for.
    sql += ids.isEmpty() ? QStringLiteral("WHERE d.selected_payment_method = 'deferred'")
                         : QStringLiteral("WHERE d.id IN ") + ids + QStringLiteral(" AND +d.selected_payment_method = 'deferred'");
    return sql;
}

// The documents `ids` of the side taken out and put back as they now stand.
QString refreshCredit(const CreditSide& s, const QString& ids) {
    // The delete comes first because side and doc_id are the primary key. It also covers a
    // document that no longer qualifies: when an invoice is deleted or stops being deferred, its
    // row goes and the SELECT finds nothing to put back. Both statements fire the day and party
    // triggers, which take the old figures out and bring the new ones in.
    return QStringLiteral("DELETE FROM %1 WHERE side = %2 AND doc_id IN %3; INSERT INTO %1 ")
               .arg(QLatin1String(kAgingDocumentsTable))
               .arg(s.number)
               .arg(ids) +
           creditDocumentsOf(s, ids) + QStringLiteral(";");
}

// The fixed assets bought on a supplier's credit as the table keeps them
// (PartyDocumentsSql::assetsOnCredit): on the purchases' side, keyed below
// every invoice by their payment link's row, owed whole (payments on account
// settle them) from their entry's day; `id` (one key, an SQL expression in
// parentheses) narrows them to that one.
QString assetDocumentsOf(const QString& id) {
    // Row key 7 is stored as doc_id -7, so on side 1 it does not collide with invoice 7. The
    // caller passes the stored key, (-7), and the added minus turns it back into 7 for the filter.
    // The parentheses are needed: two minus signs side by side would start an SQL comment.
    return QStringLiteral("SELECT 1, -fa.row_key, CAST(fa.supplier_id AS INTEGER), s.name, %2, fa.amount, 0, 0, 0, "
                          "fa.amount, '', '' FROM (%1) fa LEFT JOIN supplier s ON s.id = fa.supplier_id "
                          "WHERE fa.entry_date IS NOT NULL")
               .arg(PartyDocumentsSql::assetsOnCredit(), DocumentDaySql::of(QStringLiteral("fa.entry_date"))) +
           (id.isEmpty() ? QString() : QStringLiteral(" AND fa.row_key = -") + id);
}

QString refreshAssets(const QString& id) {
    return QStringLiteral("DELETE FROM %1 WHERE side = 1 AND doc_id = %2; INSERT INTO %1 ")
               .arg(QLatin1String(kAgingDocumentsTable), id) +
           assetDocumentsOf(id) + QStringLiteral(";");
}

// The party rows' names, for the documents of the parties `ids`.
QString renamedCredit(const CreditSide& s, const QString& ids) {
    // For a deleted party the subquery finds no row and the name becomes NULL. Matching by side
    // and party_id reaches the supplier's asset documents too. Only party_name is written, a
    // column the day and party triggers do not watch, so a rename leaves the totals alone.
    return QStringLiteral("UPDATE %1 SET party_name = (SELECT name FROM %2 WHERE id = %1.party_id) "
                          "WHERE side = %3 AND party_id IN %4;")
        .arg(QLatin1String(kAgingDocumentsTable), QLatin1String(s.parties))
        .arg(s.number)
        .arg(ids);
}

// Triggers on `table` that run `body(ids)` for the rows added, deleted or
// changed in `watched`: `column` names the key their ids are read from,
// `when` (of the row `%1`) which rows matter.
void watchCredit(QList<AddedTrigger>& out, const QString& name, const char* table, const QString& column,
           const QString& watched, const QString& when, const std::function<QString(const QString&)>& body) {
    const QString t = QLatin1String(table);
    // A plain replace is used since `when` may be just "1", with no marker in it, and arg would
    // warn about the missing one.
    const auto of = [&](const QString& row) { return QString(when).replace(QLatin1String("%1"), row); };
    const auto ids = [&](const QString& rows) { return QString(column).replace(QLatin1String("%1"), rows); };
    const QString prefix = QStringLiteral("ext_trg_aging_documents_") + name + QLatin1Char('_');
    // The triggers run AFTER the change, so the body recomputes from the rows as they now stand.
    out.append({prefix + QStringLiteral("insert"), QStringLiteral("AFTER INSERT ON %1 WHEN %2 BEGIN %3 END")
                                                       .arg(t, of(QStringLiteral("NEW")), body(ids(QStringLiteral("NEW"))))});
    out.append({prefix + QStringLiteral("delete"), QStringLiteral("AFTER DELETE ON %1 WHEN %2 BEGIN %3 END")
                                                       .arg(t, of(QStringLiteral("OLD")), body(ids(QStringLiteral("OLD"))))});
    // The body runs for the old ids and again for the new: a payment moved from invoice 5 to
    // invoice 8 must lower one and raise the other. Either row may satisfy WHEN, so an invoice
    // that leaves the deferred method is caught by OLD and one that enters it by NEW. An old id of
    // NULL matches no document, and when the id did not change the second run gives the same
    // result.
    out.append({prefix + QStringLiteral("update"),
                QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN %3 OR %4 BEGIN %5 %6 END")
                    .arg(watched, t, of(QStringLiteral("OLD")), of(QStringLiteral("NEW")), body(ids(QStringLiteral("OLD"))),
                         body(ids(QStringLiteral("NEW"))))});
}

}  // namespace

AddedTable agingDocuments() {
    AddedTable out{kAgingDocumentsTable,
                   "side INTEGER NOT NULL, doc_id INTEGER NOT NULL, party_id INTEGER, party_name TEXT, day TEXT NOT NULL, "
                   "amount REAL, paid REAL, written_off REAL, returned REAL, remaining REAL, last_paid TEXT NOT NULL, "
                   "last_written_off TEXT NOT NULL, PRIMARY KEY (side, doc_id)"};
    // One SELECT for each source; joined at the end into a single fill query.
    QStringList fill;
    for (const CreditSide& s : kCreditSides) {
        // "sales_invoices" gives "sales" and "purchases_invoices" gives "purchases". These go into
        // the trigger names, so the two sides must differ before their first underscore.
        const QString side = QString::fromLatin1(s.invoices).section(QLatin1Char('_'), 0, 0);
        const auto docs = [&s](const QString& ids) { return refreshCredit(s, ids); };
        watchCredit(out.triggers, side, s.invoices, QStringLiteral("(%1.id)"),
              QStringLiteral("id, %1, final_amount, selected_payment_method, created_at").arg(QLatin1String(s.party)),
              QStringLiteral("%1.selected_payment_method = 'deferred'"), docs);
        watchCredit(out.triggers, side + QStringLiteral("_payments"), s.payments, QStringLiteral("(%1.invoice_id)"),
              QStringLiteral("invoice_id, paid_amount, payment_date, created_at, reference_id"),
              QStringLiteral("%1.invoice_id IS NOT NULL"), docs);
        // A voucher carries no invoice, so its ids are found through the payments that refer to
        // it. The second argument puts a "%1" back into the text for watchCredit to replace with
        // NEW or OLD. Whichever of the payment and its voucher is written last refreshes the
        // document, so the order of writing does not matter.
        watchCredit(out.triggers, side + QStringLiteral("_vouchers"), s.vouchers,
              QStringLiteral("(SELECT invoice_id FROM %1 WHERE reference_id = %2.id AND invoice_id IS NOT NULL)")
                  .arg(QLatin1String(s.payments), QStringLiteral("%1")),
              QStringLiteral("id, voucher_date, created_at"), QStringLiteral("1"), docs);
        if (s.writeOffs)
            watchCredit(out.triggers, side + QStringLiteral("_write_offs"), s.writeOffs, QStringLiteral("(%1.invoice_id)"),
                  QStringLiteral("invoice_id, amount, write_off_date"), QStringLiteral("%1.invoice_id IS NOT NULL"), docs);
        // Any return linked to an invoice causes a refresh, whatever its refund method; which of
        // them count is left to ReturnSettlement's query, and this is why refund_method is
        // watched.
        watchCredit(out.triggers, side + QStringLiteral("_returns"), s.returnsTable, QStringLiteral("(%1.original_invoice_id)"),
              QStringLiteral("original_invoice_id, refund_method, final_return_amount, created_at"),
              QStringLiteral("%1.original_invoice_id IS NOT NULL"), docs);
        // Insert matters here as well: documents stored before their party row existed hold a NULL
        // name until it arrives.
        watchCredit(out.triggers, side + QStringLiteral("_parties"), s.parties, QStringLiteral("(%1.id)"),
              QStringLiteral("id, name"), QStringLiteral("1"), [&s](const QString& ids) { return renamedCredit(s, ids); });
        fill.append(creditDocumentsOf(s, {}));
    }
    // An asset's payment link, and the journal entry that dates it.
    watchCredit(out.triggers, QStringLiteral("purchases_assets"), "ext_asset_purchase_payments",
                QStringLiteral("(-%1.journal_entry_id)"),
                QStringLiteral("journal_entry_id, asset_id, payer_kind, payer_id, amount, refunded_by"),
                QStringLiteral("%1.payer_kind = 'supplier'"), &refreshAssets);
    // WHEN limits this to entries that have an asset payment link, so ordinary journal entries do
    // not run the refresh.
    watchCredit(out.triggers, QStringLiteral("purchases_asset_entries"), "journal_entries", QStringLiteral("(-%1.id)"),
                QStringLiteral("id, entry_date"),
                QStringLiteral("EXISTS (SELECT 1 FROM ext_asset_purchase_payments WHERE journal_entry_id = %1.id)"),
                &refreshAssets);
    fill.append(assetDocumentsOf({}));
    // UNION ALL needs the same columns in the same order from each SELECT, so a column added to
    // the table must be added to both creditDocumentsOf and assetDocumentsOf.
    out.fill = fill.join(QStringLiteral(" UNION ALL "));
    return out;
}

AddedTable agingDays() {
    const QString t = QLatin1String(kAgingDaysTable);
    const QString e = QLatin1String(CreditDocumentsSql::kSettled);
    // The document `%1` (NEW or OLD) in (sign 1) or out (-1) of its day.
    const auto move = [&](const QString& row, const QString& sign) {
        // One statement serves both directions, since the sign multiplies each figure. With sign 1
        // a remaining of 40 adds 1 to doc_count and open_count and 40 to open_sum; a remaining of
        // -5 adds 1 to doc_count and -5 to over_sum; a remaining within kSettled of zero, or NULL,
        // counts in doc_count alone. A day that loses its last document keeps its row with a
        // doc_count of 0.
        return QStringLiteral("INSERT INTO %1 (side, day, doc_count, open_count, open_sum, over_sum) VALUES (%2.side, %2.day, "
                              "%3, %3 * (CASE WHEN %2.remaining > %4 THEN 1 ELSE 0 END), "
                              "%3 * (CASE WHEN %2.remaining > %4 THEN %2.remaining ELSE 0 END), "
                              "%3 * (CASE WHEN %2.remaining < -%4 THEN %2.remaining ELSE 0 END)) "
                              "ON CONFLICT (side, day) DO UPDATE SET doc_count = doc_count + excluded.doc_count, "
                              "open_count = open_count + excluded.open_count, "
                              "open_sum = open_sum + excluded.open_sum, over_sum = over_sum + excluded.over_sum;")
            .arg(t, row, sign, e);
    };
    const QString docs = QLatin1String(kAgingDocumentsTable);
    AddedTable out{kAgingDaysTable,
                   "side INTEGER NOT NULL, day TEXT NOT NULL, doc_count INTEGER NOT NULL DEFAULT 0, open_count INTEGER NOT NULL DEFAULT 0, "
                   "open_sum REAL NOT NULL DEFAULT 0, over_sum REAL NOT NULL DEFAULT 0, PRIMARY KEY (side, day)"};
    out.triggers = {
        {QStringLiteral("ext_trg_aging_days_insert"),
         QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(docs, move(QStringLiteral("NEW"), QStringLiteral("1")))},
        {QStringLiteral("ext_trg_aging_days_delete"),
         QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END").arg(docs, move(QStringLiteral("OLD"), QStringLiteral("-1")))},
        {QStringLiteral("ext_trg_aging_days_update"),
         QStringLiteral("AFTER UPDATE OF side, day, remaining ON %1 BEGIN %2 %3 END")
             .arg(docs, move(QStringLiteral("OLD"), QStringLiteral("-1")), move(QStringLiteral("NEW"), QStringLiteral("1")))},
    };
    // Must give the figures the triggers would have reached, so a change to the CASE conditions
    // belongs in both places. TOTAL gives 0.0 where SUM could give NULL, which the NOT NULL
    // columns would refuse.
    out.fill = QStringLiteral("SELECT side, day, COUNT(*), SUM(CASE WHEN remaining > %1 THEN 1 ELSE 0 END), "
                              "TOTAL(CASE WHEN remaining > %1 THEN remaining ELSE 0 END), "
                              "TOTAL(CASE WHEN remaining < -%1 THEN remaining ELSE 0 END) FROM %2 GROUP BY side, day")
                   .arg(e, docs);
    return out;
}

AddedTable agingParties() {
    const QString t = QLatin1String(kAgingPartiesTable);
    const QString docs = QLatin1String(kAgingDocumentsTable);
    // The document `%1` (NEW or OLD) in (sign 1) or out (-1) of its party.
    const auto move = [&](const QString& row, const QString& sign) {
        // Documents without a party are skipped, as party_id is part of the key. With 100
        // invoiced, 30 paid, 10 written off and 20 returned, balance moves by 60 although the
        // document's remaining is 40. day_count and day_sum together give the summed age on any
        // day N as N * day_count - day_sum: days 100 and 104 seen from day 110 give 220 - 204 =
        // 16, which is 10 + 6.
        return QStringLiteral(
                   "INSERT INTO %1 (side, party_id, invoice_count, total_invoiced, total_paid, balance, day_count, day_sum) "
                   "SELECT %2.side, %2.party_id, %3, %3 * COALESCE(%2.amount, 0), %3 * COALESCE(%2.paid, 0), "
                   "%3 * COALESCE(%2.amount - %2.paid - %2.written_off, 0), %3 * (%4 IS NOT NULL), %3 * COALESCE(%4, 0) "
                   "WHERE %2.party_id IS NOT NULL "
                   "ON CONFLICT (side, party_id) DO UPDATE SET invoice_count = invoice_count + excluded.invoice_count, "
                   "total_invoiced = total_invoiced + excluded.total_invoiced, total_paid = total_paid + excluded.total_paid, "
                   "balance = balance + excluded.balance, day_count = day_count + excluded.day_count, "
                   "day_sum = day_sum + excluded.day_sum;")
            .arg(t, row, sign, CreditDocumentsSql::dayNumber(row + QStringLiteral(".day")));
    };
    // The party's first day once its document `%1` came: earlier if it is.
    const auto cameIn = [&](const QString& row) {
        // Only updates, so move() has to run before it to create the row of a party's first
        // document. A day of '' is passed over; otherwise it would sort before every real day and
        // stay first.
        return QStringLiteral("UPDATE %1 SET first_day = %2.day WHERE side = %2.side AND party_id = %2.party_id "
                              "AND %2.day > '' AND (first_day IS NULL OR first_day > %2.day);")
            .arg(t, row);
    };
    // The same once it went: found again among the rest when it was the first.
    const auto wentOut = [&](const QString& row) {
        // The search runs only when the leaving day was the first. With documents on the 2nd, 5th
        // and 9th, removing the 5th changes nothing, while removing the 2nd searches and finds the
        // 5th. It relies on the trigger being AFTER, with the old row already gone. With no dated
        // document left, MIN gives NULL.
        return QStringLiteral("UPDATE %1 SET first_day = (SELECT MIN(d.day) FROM %3 d WHERE d.side = %2.side "
                              "AND d.party_id = %2.party_id AND d.day > '') "
                              "WHERE side = %2.side AND party_id = %2.party_id AND first_day = %2.day;")
            .arg(t, row, docs);
    };
    AddedTable out{kAgingPartiesTable,
                   "side INTEGER NOT NULL, party_id INTEGER NOT NULL, invoice_count INTEGER NOT NULL DEFAULT 0, "
                   "total_invoiced REAL NOT NULL DEFAULT 0, total_paid REAL NOT NULL DEFAULT 0, balance REAL NOT NULL DEFAULT 0, "
                   "day_count INTEGER NOT NULL DEFAULT 0, day_sum INTEGER NOT NULL DEFAULT 0, first_day TEXT, "
                   "PRIMARY KEY (side, party_id)"};
    // The update trigger watches no returned column because no figure here uses it. It takes OLD
    // out completely before bringing NEW in, which also handles a document that changes party.
    out.triggers = {
        {QStringLiteral("ext_trg_aging_parties_insert"),
         QStringLiteral("AFTER INSERT ON %1 BEGIN %2 %3 END")
             .arg(docs, move(QStringLiteral("NEW"), QStringLiteral("1")), cameIn(QStringLiteral("NEW")))},
        {QStringLiteral("ext_trg_aging_parties_delete"),
         QStringLiteral("AFTER DELETE ON %1 BEGIN %2 %3 END")
             .arg(docs, move(QStringLiteral("OLD"), QStringLiteral("-1")), wentOut(QStringLiteral("OLD")))},
        {QStringLiteral("ext_trg_aging_parties_update"),
         QStringLiteral("AFTER UPDATE OF side, party_id, day, amount, paid, written_off ON %1 BEGIN %2 %3 %4 %5 END")
             .arg(docs, move(QStringLiteral("OLD"), QStringLiteral("-1")), wentOut(QStringLiteral("OLD")),
                  move(QStringLiteral("NEW"), QStringLiteral("1")), cameIn(QStringLiteral("NEW")))},
    };
    // COUNT of the day number skips the days that do not read, matching the IS NOT NULL test in
    // move(). TOTAL gives a real number, which the INTEGER column day_sum stores as a whole one.
    out.fill = QStringLiteral("SELECT side, party_id, COUNT(*), TOTAL(amount), TOTAL(paid), TOTAL(amount - paid - written_off), "
                              "COUNT(%1), TOTAL(%1), MIN(CASE WHEN day > '' THEN day END) FROM %2 "
                              "WHERE party_id IS NOT NULL GROUP BY side, party_id")
                   .arg(CreditDocumentsSql::dayNumber(QStringLiteral("day")), docs);
    return out;
}

}  // namespace SchemaAdditions
