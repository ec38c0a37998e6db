/*
 * Builds the summary tables behind the closures, movement, e-invoice, voucher and journal screens.
 * Each builder pairs a table definition with group expressions, sums and watched columns, and
 * hands them to groupedTotals or, for the journal, to keptTally, which make the triggers and the
 * fill query from them; nothing here runs SQL. In an expression `%1` stands for the source row and
 * is put in later. Group and sum names must be columns of the definition beside them, and a source
 * column an expression reads must be watched, or an update to it leaves the totals stale.
 */
#include "core/services/sqlite/schema_additions_registers.h"

#include "core/services/sqlite/schema_additions_tallies.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace SchemaAdditions {

// Takes its sums and watched columns from closureSums(), so one pair there gives both the total
// and the trigger that follows its column. The definition below is written by hand: a pair added
// to the list needs its column here too, under the pair's `total` name.
AddedTable closuresUserTotals() {
    QList<TallyColumn> sums;
    QStringList watched{QStringLiteral("user_id")};
    for (const ClosureSum& s : closureSums()) {
        sums.append({QLatin1String(s.total), storedNumberOf(s.column)});
        watched.append(QLatin1String(s.column));
    }
    return groupedTotals(kClosuresUserTotalsTable,
                         "group_key TEXT PRIMARY KEY, user_id INTEGER, row_count INTEGER NOT NULL DEFAULT 0, "
                         "total_cash_sales REAL NOT NULL DEFAULT 0, total_network_sales REAL NOT NULL DEFAULT 0, "
                         "total_deferred_sales REAL NOT NULL DEFAULT 0, total_exchange_sales REAL NOT NULL DEFAULT 0, "
                         "total_returns REAL NOT NULL DEFAULT 0, total_cash_returns REAL NOT NULL DEFAULT 0, "
                         "total_exchange_returns REAL NOT NULL DEFAULT 0, total_expected_cash REAL NOT NULL DEFAULT 0, "
                         "total_actual_cash REAL NOT NULL DEFAULT 0, total_cash_difference REAL NOT NULL DEFAULT 0",
                         "cashier_closures", {{QStringLiteral("user_id"), QStringLiteral("%1.user_id")}}, sums, watched);
}

// `owner` is the source's own column (treasury_id, bank_id), stored under the common name
// owner_id, so that both sources give tables of one shape.
AddedTable movementTotals(const char* table, const char* source, const char* owner, bool byDay) {
    QList<TallyColumn> groups{{QStringLiteral("owner_id"), QStringLiteral("%1.") + QLatin1String(owner)}};
    // The two day columns are part of the key: one owner's deposits on two days make two rows with
    // `byDay`, and one row without it.
    if (byDay)
        groups << TallyColumn{QStringLiteral("day"), QString::fromLatin1(kMovementDaySql)}
               << TallyColumn{QStringLiteral("day_text"), QString::fromLatin1(kMovementPrefixSql)};
    groups.append({QStringLiteral("transaction_type"), QStringLiteral("%1.transaction_type")});
    QStringList watched{QLatin1String(owner), QStringLiteral("transaction_type"), QStringLiteral("amount")};
    // A changed created_at can move a movement to another day's row. Without days the key is owner
    // and type alone, so the update trigger need not fire for it.
    if (byDay) watched.append(QStringLiteral("created_at"));
    return groupedTotals(table,
                         byDay ? "group_key TEXT PRIMARY KEY, owner_id INTEGER, day TEXT, day_text TEXT, "
                                 "transaction_type TEXT, row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0"
                               : "group_key TEXT PRIMARY KEY, owner_id INTEGER, transaction_type TEXT, "
                                 "row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0",
                         source, groups, {{QStringLiteral("amount"), storedNumberOf("amount")}}, watched);
}

// The casts make numbers of amounts kept as text, and a null amount counts as 0.0, since a null
// added to a total would turn the whole total null.
AddedTable zatcaTotals(const char* table, bool byDay) {
    QList<TallyColumn> groups{{QStringLiteral("status"), QStringLiteral("%1.status")}};
    // The day is the first ten characters of sentAt or, while that is null, of createdAt. An
    // invoice counted under its creation day therefore moves to its sending day once sentAt is
    // set, which is why both columns are watched below.
    if (byDay) groups.append({QStringLiteral("day"), QStringLiteral("substr(COALESCE(%1.sentAt, %1.createdAt), 1, 10)")});
    return groupedTotals(table,
                         byDay ? "group_key TEXT PRIMARY KEY, status TEXT, day TEXT, row_count INTEGER NOT NULL DEFAULT 0, "
                                 "net REAL NOT NULL DEFAULT 0, vat REAL NOT NULL DEFAULT 0, total REAL NOT NULL DEFAULT 0"
                               : "group_key TEXT PRIMARY KEY, status TEXT, row_count INTEGER NOT NULL DEFAULT 0, "
                                 "net REAL NOT NULL DEFAULT 0, vat REAL NOT NULL DEFAULT 0, total REAL NOT NULL DEFAULT 0",
                         "zatca_invoices", groups,
                         {{QStringLiteral("net"), QStringLiteral("COALESCE(CAST(%1.netAmount AS REAL), 0.0)")},
                          {QStringLiteral("vat"), QStringLiteral("COALESCE(CAST(%1.vatAmount AS REAL), 0.0)")},
                          {QStringLiteral("total"), QStringLiteral("COALESCE(CAST(%1.totalAmount AS REAL), 0.0)")}},
                         byDay ? QStringList{QStringLiteral("status"), QStringLiteral("sentAt"), QStringLiteral("createdAt"),
                                             QStringLiteral("netAmount"), QStringLiteral("vatAmount"), QStringLiteral("totalAmount")}
                               : QStringList{QStringLiteral("status"), QStringLiteral("netAmount"), QStringLiteral("vatAmount"),
                                             QStringLiteral("totalAmount")});
}

// Counts only, with no sums. `party` must be payment_to or payment_from: it names the source
// column as well as the group column, and the definition has just these two forms.
AddedTable voucherTally(const char* table, const char* source, const char* party) {
    const QString p = QLatin1String(party);
    // Comparing with a QLatin1String compares the characters; two plain char pointers would
    // compare addresses.
    return groupedTotals(table, party == QLatin1String("payment_to")
                                    ? "group_key TEXT PRIMARY KEY, payment_method TEXT, payment_to TEXT, "
                                      "row_count INTEGER NOT NULL DEFAULT 0"
                                    : "group_key TEXT PRIMARY KEY, payment_method TEXT, payment_from TEXT, "
                                      "row_count INTEGER NOT NULL DEFAULT 0",
                         source,
                         {{QStringLiteral("payment_method"), QStringLiteral("%1.payment_method")},
                          {p, QStringLiteral("%1.") + p}},
                         {}, {QStringLiteral("payment_method"), p});
}

// Calls keptTally itself because its count column is entry_count, while groupedTotals fixes the
// name row_count. The key is still built by groupKey, as for the other tables.
AddedTable journalRegisterTotals() {
    const QList<TallyColumn> groups{{QStringLiteral("entry_date"), QStringLiteral("%1.entry_date")},
                                    {QStringLiteral("reference_type"), QStringLiteral("%1.reference_type")},
                                    {QStringLiteral("is_posted"), QStringLiteral("%1.is_posted")}};
    // The shape is filled by position; the empty QString is the condition, so drafts and posted
    // entries are both counted. Posting an entry of 100 takes 1 and 100 out of the is_posted 0 row
    // and adds them to the is_posted 1 row.
    return keptTally({kJournalRegisterTotalsTable,
                      "group_key TEXT PRIMARY KEY, entry_date TEXT NOT NULL, reference_type TEXT, is_posted INTEGER, "
                      "entry_count INTEGER NOT NULL DEFAULT 0, debit REAL NOT NULL DEFAULT 0, credit REAL NOT NULL DEFAULT 0",
                      QStringLiteral("journal_entries"), QStringLiteral("group_key"), groupKey(groups), groups, QString(),
                      QStringLiteral("entry_count"),
                      {{QStringLiteral("debit"), amountOf(QStringLiteral("total_debit"))},
                       {QStringLiteral("credit"), amountOf(QStringLiteral("total_credit"))}},
                      {QStringLiteral("entry_date"), QStringLiteral("reference_type"), QStringLiteral("is_posted"),
                       QStringLiteral("total_debit"), QStringLiteral("total_credit")}});
}

// Pairs of total column and source column. The last three differ: total_expected_cash, for one,
// sums expected_cash. The list is built at the first call and lives as long as the program, so the
// reference stays valid.
const QList<ClosureSum>& closureSums() {
    static const QList<ClosureSum> list = {
        {"total_cash_sales", "total_cash_sales"},         {"total_network_sales", "total_network_sales"},
        {"total_deferred_sales", "total_deferred_sales"}, {"total_exchange_sales", "total_exchange_sales"},
        {"total_returns", "total_returns"},               {"total_cash_returns", "total_cash_returns"},
        {"total_exchange_returns", "total_exchange_returns"}, {"total_expected_cash", "expected_cash"},
        {"total_actual_cash", "actual_cash"},             {"total_cash_difference", "cash_difference"},
    };
    return list;
}

// For a rowTally table whose key is the constant 1. That table has no row when nothing is counted,
// as the row is deleted once its count reaches 0, so the inner SELECT then gives null and COALESCE
// makes it 0.
QString oneRowCountSql(const char* table) {
    return QStringLiteral("SELECT COALESCE((SELECT row_count FROM %1 WHERE tally = 1), 0)").arg(QLatin1String(table));
}

}  // namespace SchemaAdditions
