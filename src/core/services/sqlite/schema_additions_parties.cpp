/*
 * Builds the SQL that keeps running totals per customer or supplier inside SQLite: table columns,
 * trigger texts and, for the tables put together here, the query that fills them from stored rows.
 * The builders return definitions and take no database. The tables can stack: a document's write
 * moves its party's total, a total named as a part moves the party's balance, and the sides of the
 * balances can be tallied in turn. Triggers add and subtract differences instead of summing again,
 * so an old row must leave by the same rule by which it entered.
 */
#include "core/services/sqlite/schema_additions_parties.h"

#include "core/services/sqlite/schema_additions_tallies.h"
#include "core/services/sqlite/return_settlement.h"

namespace SchemaAdditions {

namespace {

// An expression of a document `%1` and of the row `%2` it hangs on, for
// the rows named `row` and `parentRow` (names fixed in the code).
QString ofRows(const QString& expression, const QString& row, const QString& parentRow) {
    // Markers are replaced by name, not with arg(), which fills the lowest number present:
    // "CAST(%2.customer_id AS INTEGER)" holds no %1, so arg() would put the document's row where
    // the parent's belongs. With row NEW and parent s this gives "CAST(s.customer_id AS INTEGER)".
    QString e = expression;
    return e.replace(QLatin1String("%1"), row).replace(QLatin1String("%2"), parentRow);
}

// The side of a balance `%1` to the halala: 1 above zero, -1 below, 0 zero.
QString sideOf(const QString& balance) {
    // Rounding first keeps the tiny remainders of repeated REAL additions from giving a settled
    // party a side: 0.004 yields 0, while -0.01 yields -1.
    return QStringLiteral("(CASE WHEN ROUND(%1, 2) > 0 THEN 1 WHEN ROUND(%1, 2) < 0 THEN -1 ELSE 0 END)").arg(balance);
}

}  // namespace

// Counts and sums the deferred invoices of each party. The cast brings a party stored as '7' and
// one stored as 7 to the same key. A NULL party is kept out by the condition, because SQLite gives
// a NULL INTEGER PRIMARY KEY a number of its own, which could pass for a party. The listed columns
// are those that the key, the condition and the sum read; a new column in one of these belongs in
// that list too.
AddedTable deferredTotals(const char* table, const char* invoices, const char* party) {
    const QString k = QLatin1String(party);
    return keptTally({table,
                      "party_key INTEGER PRIMARY KEY, invoice_count INTEGER NOT NULL DEFAULT 0, "
                      "total REAL NOT NULL DEFAULT 0",
                      QLatin1String(invoices), QStringLiteral("party_key"), QStringLiteral("CAST(%1.") + k + QStringLiteral(" AS INTEGER)"),
                      {}, QStringLiteral("%1.selected_payment_method = 'deferred' AND %1.") + k + QStringLiteral(" IS NOT NULL"),
                      QStringLiteral("invoice_count"), {{QStringLiteral("total"), amountOf(QStringLiteral("final_amount"))}},
                      {QStringLiteral("selected_payment_method"), k, QStringLiteral("final_amount")},
                      QStringLiteral("ext_trg_%1_deferred_").arg(QLatin1String(invoices))});
}

// Counts the rows of a balances table by their side, so the size of a side is read from one row.
// Rows with a NULL side, which the triggers of partyBalances give to numbers without a party row,
// are left out.
AddedTable balanceSides(const char* table, const char* balances) {
    TallyShape s{table, "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0", QLatin1String(balances),
                 QStringLiteral("tally"), QStringLiteral("%1.side"), {}, QStringLiteral("%1.side IS NOT NULL"),
                 QStringLiteral("row_count"), {}, {QStringLiteral("side")}};
    s.replaceable = false;
    return keptTally(s);
}

// Totals for documents that reach their party through a linked parent row. In `party` and
// `counted`, %1 is the document and %2 the parent. `counted` must turn away a NULL party, since
// the key column would number it by itself. `watched` has to name the document columns that the
// link, the condition and the amount read, and `parentWatched` those read from the parent; a
// change to a column left out would not reach the totals.
AddedTable linkedPartyTotals(const char* table, const char* source, const char* key, const char* link,
                             const char* parent, const QString& party, const QString& counted, const char* amount,
                             const QStringList& watched, const QStringList& parentWatched) {
    const QString t = QLatin1String(table), src = QLatin1String(source), k = QLatin1String(key),
                  lk = QLatin1String(link), par = QLatin1String(parent);
    const auto amountOf = [&](const QString& row) {
        // A NULL amount counts as 0, so the NOT NULL total never receives NULL from a single
        // document. Inside this function the lambda hides the amountOf() that deferredTotals
        // calls.
        return QStringLiteral("(COALESCE(") + row + QLatin1Char('.') + QLatin1String(amount) + QStringLiteral(", 0) + 0.0)");
    };
    const QString into = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (party_key, row_count, total) SELECT ");
    // Counts and sums are added to the party's row, so a negative sign takes a document out again;
    // a party whose last document leaves keeps its row with a count of 0. The SELECT before this
    // text needs a WHERE, otherwise SQLite may read ON as a join condition.
    const QString upsert = QStringLiteral(
        " ON CONFLICT (party_key) DO UPDATE SET row_count = row_count + excluded.row_count, total = total + excluded.total;");
    // One document in (sign 1) or out (-1) of its party, as its row stands now.
    const auto move = [&](const QString& row, const QString& sign) {
        // The parent is read as it stands now, and when it is gone the SELECT finds no row and
        // nothing moves. So documents deleted after their parent are not taken out a second time,
        // after parent_delete has already done it.
        return into + ofRows(party, row, QStringLiteral("s")) + QStringLiteral(", ") + sign + QStringLiteral(", ") + sign +
               QStringLiteral(" * ") + amountOf(row) + QStringLiteral(" FROM ") + par + QStringLiteral(" s WHERE s.id = ") +
               row + QLatin1Char('.') + lk + QStringLiteral(" AND ") + ofRows(counted, row, QStringLiteral("s")) + upsert;
    };
    // Every document of the row `parentRow` (OLD or NEW) in or out, as that row reads.
    const auto moveAll = [&](const QString& parentRow, const QString& sign) {
        // GROUP BY keeps a parent without documents from writing: a bare aggregate would still
        // return one row, with a NULL sum that the NOT NULL total rejects. Documents of 40 and 10
        // leave as -2 and -50.
        return into + ofRows(party, QStringLiteral("r"), parentRow) + QStringLiteral(", ") + sign +
               QStringLiteral(" * COUNT(*), ") + sign + QStringLiteral(" * SUM(") + amountOf(QStringLiteral("r")) +
               QStringLiteral(") FROM ") + src + QStringLiteral(" r WHERE r.") + lk + QStringLiteral(" = ") + parentRow +
               QStringLiteral(".id AND ") + ofRows(counted, QStringLiteral("r"), parentRow) + QStringLiteral(" GROUP BY 1") +
               upsert;
    };
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const QString replaced = into + ofRows(party, QStringLiteral("o"), QStringLiteral("s")) +
                             QStringLiteral(", -1, -") + amountOf(QStringLiteral("o")) + QStringLiteral(" FROM ") + src +
                             QStringLiteral(" o JOIN ") + par + QStringLiteral(" s ON s.id = o.") + lk +
                             QStringLiteral(" WHERE o.") + k + QStringLiteral(" = NEW.") + k + QStringLiteral(" AND ") +
                             ofRows(counted, QStringLiteral("o"), QStringLiteral("s")) + upsert;
    // mid(4) drops the first four characters, so the table name has to begin with "ext_": ext_abc
    // gives ext_trg_abc_.
    const QString prefix = QStringLiteral("ext_trg_") + t.mid(4) + QLatin1Char('_');
    AddedTable out{table, "party_key INTEGER PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0, total REAL NOT NULL DEFAULT 0"};
    // An update takes the old values out and puts the new in: an amount going from 40 to 25 moves
    // the count by -1 and +1 and the total by -40 and +25. The parent's delete must run BEFORE,
    // while its documents are still there to be summed.
    out.triggers = {
        {prefix + QStringLiteral("insert"),
         QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(src, move(QStringLiteral("NEW"), QStringLiteral("1")))},
        {prefix + QStringLiteral("replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.%2 IS NOT NULL BEGIN %3 END").arg(src, k, replaced)},
        {prefix + QStringLiteral("delete"),
         QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END").arg(src, move(QStringLiteral("OLD"), QStringLiteral("-1")))},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF %1 ON %2 BEGIN %3 %4 END")
             .arg(watched.join(QStringLiteral(", ")), src, move(QStringLiteral("OLD"), QStringLiteral("-1")),
                  move(QStringLiteral("NEW"), QStringLiteral("1")))},
        {prefix + QStringLiteral("parent_delete"),
         QStringLiteral("BEFORE DELETE ON %1 BEGIN %2 END").arg(par, moveAll(QStringLiteral("OLD"), QStringLiteral("-1")))},
    };
    if (!parentWatched.isEmpty()) {
        QStringList changed;
        // IS NOT treats NULL as a value, so a change from NULL to 5 is seen, where <> would give
        // NULL and skip the trigger. The test spares a walk over the parent's documents when an
        // UPDATE writes the same values again.
        for (const QString& c : parentWatched) changed.append(QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c));
        out.triggers.append(
            {prefix + QStringLiteral("parent_update"),
             QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN %3 BEGIN %4 %5 END")
                 .arg(parentWatched.join(QStringLiteral(", ")), par, changed.join(QStringLiteral(" OR ")),
                      moveAll(QStringLiteral("OLD"), QStringLiteral("-1")), moveAll(QStringLiteral("NEW"), QStringLiteral("1")))});
    }
    // Uses the same party, condition and amount expressions as the triggers; a change to one has
    // to reach both. Parties without counted documents get no row here, so readers must take a
    // missing row as zero.
    out.fill = QStringLiteral("SELECT ") + ofRows(party, QStringLiteral("r"), QStringLiteral("s")) +
               QStringLiteral(", COUNT(*), SUM(") + amountOf(QStringLiteral("r")) + QStringLiteral(") FROM ") + src +
               QStringLiteral(" r JOIN ") + par + QStringLiteral(" s ON s.id = r.") + lk + QStringLiteral(" WHERE ") +
               ofRows(counted, QStringLiteral("r"), QStringLiteral("s")) + QStringLiteral(" GROUP BY 1");
    return out;
}

// Sums the returns settled on account under the party of the original invoice, not one named on
// the return. Changing that invoice's party or payment method therefore moves its returns as well,
// through the parent columns listed last.
AddedTable returnsOnAccountTotals(const char* table, const char* returns, const char* invoices, const char* party) {
    const QString p = QLatin1String(party);
    // Any table name other than returns_purchases_invoices is taken as the sales side.
    const ReturnSettlement::Side side = QLatin1String(returns) == QLatin1String("returns_purchases_invoices")
                                            ? ReturnSettlement::Side::Purchases
                                            : ReturnSettlement::Side::Sales;
    // onAccountSql gets the markers themselves as row names, so its condition can later be written
    // for NEW, OLD or a joined row by ofRows.
    return linkedPartyTotals(table, returns, "id", "original_invoice_id", invoices,
                             QStringLiteral("CAST(%2.") + p + QStringLiteral(" AS INTEGER)"),
                             QStringLiteral("(%2.") + p + QStringLiteral(" IS NOT NULL AND ") +
                                 ReturnSettlement::onAccountSql(side, QStringLiteral("%1"), QStringLiteral("%2")) + QLatin1Char(')'),
                             "final_return_amount",
                             {QStringLiteral("original_invoice_id"), QStringLiteral("refund_method"),
                              QStringLiteral("final_return_amount")},
                             {QStringLiteral("id"), p, QStringLiteral("selected_payment_method")});
}

// Payments summed by party. The primary key is the text group_key, not party_id, so party_id may
// be NULL here; partyBalances passes over such a row.
AddedTable partyPaymentTotals(const char* table, const char* source, const char* party, const char* amount) {
    const QString p = QLatin1String(party), a = QLatin1String(amount);
    return groupedTotals(table,
                         "group_key TEXT PRIMARY KEY, party_id INTEGER, row_count INTEGER NOT NULL DEFAULT 0, "
                         "amount REAL NOT NULL DEFAULT 0",
                         source, {{QStringLiteral("party_id"), QStringLiteral("CAST(%1.") + p + QStringLiteral(" AS INTEGER)")}},
                         {{QStringLiteral("amount"), QStringLiteral("COALESCE(%1.") + a + QStringLiteral(", 0) + 0.0")}},
                         {p, a});
}

// Keeps one balance per party: its opening balance plus the parts that add, minus those that do
// not. Parts are tables of totals, and their own triggers feed the balance. An opening of 100,
// sales of 50 and payments of 30 give 120.
AddedTable partyBalances(const char* table, const char* parties, const QList<BalancePart>& parts) {
    const QString t = QLatin1String(table), par = QLatin1String(parties);
    // The side of `balance` for the party `party`; none (NULL) while no
    // party row has that number, so that a side counts listed parties only.
    const auto listedSide = [&](const QString& party, const QString& balance) {
        return QStringLiteral("(CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE id = %2) THEN %3 END)")
            .arg(par, party, sideOf(balance));
    };
    // Adds `by` to the balance of the party `party` (none when it is NULL).
    const auto move = [&](const QString& party, const QString& by) {
        // SET reads the row as it was before the update, so the side repeats the sum instead of
        // reading the new balance. With 100 stored and -100 moved in, the balance becomes 0 and
        // the side 0. The WHERE drops a NULL party, which the key column would otherwise number by
        // itself.
        return QStringLiteral("INSERT INTO %1 (party_id, balance, side) SELECT %2, %3, %4 WHERE %2 IS NOT NULL "
                              "ON CONFLICT (party_id) DO UPDATE SET balance = balance + excluded.balance, side = %5;")
            .arg(t, party, by, listedSide(party, by),
                 listedSide(QStringLiteral("excluded.party_id"), QStringLiteral("(balance + excluded.balance)")));
    };
    const auto opening = [](const QString& row) { return QStringLiteral("(COALESCE(%1.opening_balance, 0) + 0.0)").arg(row); };
    const QString prefix = QStringLiteral("ext_trg_") + t.mid(4) + QLatin1Char('_');
    AddedTable out{table, "party_id INTEGER PRIMARY KEY, balance REAL NOT NULL DEFAULT 0, side INTEGER"};
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): its opening balance is taken out before.
    const QString replaced = QStringLiteral("(SELECT %1 FROM %2 o WHERE o.id = NEW.id)");
    // Party rows move the opening balance only; what the parts brought in stays. Replacing an
    // opening of 100 by 30 on a balance of 150 gives 150 - 100 + 30 = 80. If no row is replaced,
    // the subselect is NULL and move writes nothing. An insert moves even an opening of 0, because
    // that write also gives a side to a balance its parts had begun before the party existed.
    out.triggers = {
        {prefix + QStringLiteral("party_insert"),
         QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(par, move(QStringLiteral("NEW.id"), opening(QStringLiteral("NEW"))))},
        {prefix + QStringLiteral("party_replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN %2 END")
             .arg(par, move(replaced.arg(QStringLiteral("o.id"), par),
                            QStringLiteral("-") + replaced.arg(opening(QStringLiteral("o")), par)))},
        {prefix + QStringLiteral("party_delete"),
         QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END")
             .arg(par, move(QStringLiteral("OLD.id"), QStringLiteral("-") + opening(QStringLiteral("OLD"))))},
        {prefix + QStringLiteral("party_update"),
         QStringLiteral("AFTER UPDATE OF id, opening_balance ON %1 WHEN OLD.id IS NOT NEW.id OR OLD.opening_balance IS NOT "
                        "NEW.opening_balance BEGIN %2 %3 END")
             .arg(par, move(QStringLiteral("OLD.id"), QStringLiteral("-") + opening(QStringLiteral("OLD"))),
                  move(QStringLiteral("NEW.id"), opening(QStringLiteral("NEW"))))},
    };
    // Parties without movements and numbers found only in a part each get a row. UNION, unlike
    // UNION ALL, drops repeated numbers, which the primary key would refuse.
    QStringList keys{QStringLiteral("SELECT id FROM ") + par};
    QString balance = QStringLiteral("COALESCE((SELECT COALESCE(opening_balance, 0) + 0.0 FROM %1 WHERE id = k.id), 0.0)").arg(par);
    for (const BalancePart& part : parts) {
        const QString pt = QLatin1String(part.table), key = QLatin1String(part.party), amount = QLatin1String(part.amount);
        // A part's amount as it moves the balance in, and as it moves it back out.
        const QString in = part.adds ? QString() : QStringLiteral("-");
        // For a part that does not add, a payment total of 30 goes in as -30 and comes back out as
        // +30.
        const QString back = part.adds ? QStringLiteral("-") : QString();
        // The part's table name sets its triggers apart, so one table can stand only once among
        // the parts of a balances table.
        const QString name = prefix + pt.mid(4) + QLatin1Char('_');
        out.triggers.append({name + QStringLiteral("insert"),
                             QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END")
                                 .arg(pt, move(QStringLiteral("NEW.") + key, in + QStringLiteral("NEW.") + amount))});
        out.triggers.append({name + QStringLiteral("delete"),
                             QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END")
                                 .arg(pt, move(QStringLiteral("OLD.") + key, back + QStringLiteral("OLD.") + amount))});
        // The totals' upserts name the amount even when it stays equal; the WHEN stops such a
        // write from moving the balance out and in for nothing.
        out.triggers.append(
            {name + QStringLiteral("update"),
             QStringLiteral("AFTER UPDATE OF %1, %2 ON %3 WHEN OLD.%1 IS NOT NEW.%1 OR OLD.%2 IS NOT NEW.%2 BEGIN %4 %5 END")
                 .arg(key, amount, pt,
                      move(QStringLiteral("OLD.") + key, back + QStringLiteral("OLD.") + amount),
                      move(QStringLiteral("NEW.") + key, in + QStringLiteral("NEW.") + amount))});
        keys.append(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(key, pt));
        // `find` is a condition with %1 for the party's number. It should match one row at most,
        // as a scalar subselect takes only the first; no match counts as 0.
        balance += (part.adds ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                   QStringLiteral("COALESCE((SELECT %1 FROM %2 WHERE %3), 0)")
                       .arg(amount, pt, QString::fromLatin1(part.find).arg(QStringLiteral("k.id")));
    }
    // The inner SELECT names the long sum b, so the side's CASE can use it more than once without
    // repeating its text.
    out.fill = QStringLiteral("SELECT id, b, %1 FROM (SELECT k.id AS id, %2 AS b FROM (%3) k)")
                   .arg(listedSide(QStringLiteral("id"), QStringLiteral("b")), balance, keys.join(QStringLiteral(" UNION ")));
    return out;
}

}  // namespace SchemaAdditions
