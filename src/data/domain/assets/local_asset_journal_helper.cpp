/*
 * Posts the double-entry journal entries for buying, correcting, reversing and disposing of a
 * fixed asset, and moves the matching money in the cash box, bank or supplier balance. The create,
 * update and reverse methods open a unit of work through inAssetUnit and run the write functions
 * in it, while the public write methods run the same steps in a unit the caller already holds. A
 * purchase writes its entry first, then the money, then a payment row that ties the entry to its
 * payer. A reversal reads that row to know whom to refund, and purchaseInForce reads it to tell
 * how the asset was paid. SQL errors are rethrown as PostingError, so callers of the writing
 * methods handle one error type.
 */
#include "data/domain/assets/local_asset_journal_helper.h"

#include "core/functions/kill_points.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QDebug>

#include <cmath>

namespace {

// A table name cannot be bound as an SQL parameter, so the statements below insert this one
// through arg().
QString paymentsTable() { return QString::fromLatin1(SchemaAdditions::kAssetPurchasePaymentsTable); }

// The whole trimmed text must be a number: " 12 " gives 12, while "" and "12a" give none instead
// of the 0 that toLongLong alone would return.
std::optional<qint64> assetIdOf(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// reference_type and reference_id together are how purchaseEntryInForce finds an asset's purchase
// again, so the "asset_purchase" text passed here must match the one in its query.
QVariantMap assetEntryHeader(const QString& number, const QString& date, const QString& description,
                             const QString& referenceType, qint64 assetId, const QString& userId) {
    return {{QStringLiteral("entry_number"), number},
            {QStringLiteral("entry_date"), date},
            {QStringLiteral("description"), description},
            {QStringLiteral("reference_type"), referenceType},
            {QStringLiteral("reference_id"), assetId},
            {QStringLiteral("is_posted"), 1},
            {QStringLiteral("created_by"), PostingSql::creatorValue(userId)},
            {QStringLiteral("created_at"), PostingSql::nowText()}};
}

// Overwrites both totals, so whatever the caller held in them is lost; each line adds to both
// sides, and one of its two amounts is normally 0.
void sumLines(const LocalJournalEntryHelper::Lines& lines, double& debit, double& credit) {
    debit = 0;
    credit = 0;
    for (const QVariantMap& l : lines) {
        debit += JsonRead::safeDouble(l.value(QStringLiteral("debit")));
        credit += JsonRead::safeDouble(l.value(QStringLiteral("credit")));
    }
}

// One cash move through the one writer; none when the row does not exist.
std::optional<qint64> assetCashMove(const QSqlDatabase& db, CashKind kind, const QString& ownerId,
                                    const QString& direction, double amount, const QString& referenceType,
                                    qint64 assetId, const QString& description) {
    // An owner id that is not a number gives none before any statement runs, just like a missing
    // cash box or bank.
    const auto owner = assetIdOf(ownerId);
    if (!owner) return std::nullopt;
    try {
        const auto moved = CashMovementWriter::move(
            db, kind, *owner, {direction, amount, referenceType, assetId, description, PostingSql::nowText()});
        if (!moved) return std::nullopt;
        // SQLite reports the latest insert on this connection, so this must stay directly after
        // the move; another insert in between would put a wrong id into the purchase's
        // movement_id.
        QSqlQuery& last = PostingSql::run(db, QStringLiteral("SELECT last_insert_rowid()"));
        const qint64 id = last.next() ? last.value(0).toLongLong() : 0;
        last.finish();
        return id;
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

// Checked first because an UPDATE for a missing supplier changes no row and raises no error, and
// the payment row would then name a payer that does not exist.
bool supplierExists(const QSqlDatabase& db, qint64 id) {
    return PostingSql::firstRow(db, QStringLiteral("SELECT id FROM supplier WHERE id = ?"), {id}).has_value();
}

// The purchase itself: entry, lines, money and its link, inside the caller's unit.
qint64 writePurchase(const QSqlDatabase& db, const AssetPurchase& p) {
    const QString number = LocalJournalEntryHelper::_generateEntryNumber();
    // An asset bought for 5000 gives a debit of 5000 on the asset account and a credit of 5000 on
    // the payment account. Only the first line carries the cost centre, and purchaseInForce relies
    // on that when it falls back to the entry's lines.
    const LocalJournalEntryHelper::Lines lines = {
        PostingSql::line(p.assetAccountId, p.amount, 0, p.costCenterId, QStringLiteral("تكلفة اقتناء: ") + p.assetName, 1),
        PostingSql::line(p.paymentAccountId, 0, p.amount, std::nullopt, QStringLiteral("دفع ثمن: ") + p.assetName, 2)};
    double debit = 0;
    double credit = 0;
    sumLines(lines, debit, credit);
    // Tested before this entry is written; the throw leaves through the unit without reaching its
    // commit.
    if (const auto refused = LocalAssetJournalHelper::_guardBalance(number + QStringLiteral(" / ") + p.assetName, debit,
                                                                     credit, QStringLiteral("createPurchaseEntry")))
        throw PostingError(*refused);
    const qint64 entryId = LocalJournalEntryHelper::_writeJournalEntry(
        db,
        assetEntryHeader(number, p.entryDate,
                         QStringLiteral("شراء أصل ثابت: ") + p.assetName + QStringLiteral(" (") + p.assetNumber +
                             QStringLiteral(")"),
                         QStringLiteral("asset_purchase"), p.assetId, p.userId),
        lines);
    LocalAssetJournalHelper::_point("purchase_entry");

    // "none" stays when the method comes without an id, the id is not a number, or the payer's row
    // is missing. The entry and the payment row are still written then, and a later reversal
    // matches no payer kind and moves no money.
    QString payerKind = QStringLiteral("none");
    QVariant payerId;
    QVariant movementId;
    const QString description = QStringLiteral("شراء أصل ثابت: ") + p.assetName;
    if (p.paymentMethod == QLatin1String("cash") && !p.treasuryId.isEmpty()) {
        if (const auto m = assetCashMove(db, CashKind::Treasury, p.treasuryId, QStringLiteral("out"), p.amount,
                                         QStringLiteral("asset_purchase"), p.assetId, description)) {
            payerKind = QStringLiteral("treasury");
            // Cannot be empty here: assetCashMove returns a movement id only after it has parsed
            // this same text.
            payerId = *assetIdOf(p.treasuryId);
            movementId = *m;
        }
    } else if (p.paymentMethod == QLatin1String("bank") && !p.bankId.isEmpty()) {
        if (const auto m = assetCashMove(db, CashKind::Bank, p.bankId, QStringLiteral("out"), p.amount,
                                         QStringLiteral("asset_purchase"), p.assetId, description)) {
            payerKind = QStringLiteral("bank");
            payerId = *assetIdOf(p.bankId);
            movementId = *m;
        }
    } else if (p.paymentMethod == QLatin1String("credit")) {
        // Buying on credit moves no cash, so movementId stays null and the debt grows instead: a
        // supplier owed 200 is owed 700 after a purchase of 500. COALESCE counts a null balance as
        // 0, since NULL plus a number is NULL in SQL.
        const auto supplier = assetIdOf(p.supplierId);
        if (supplier && supplierExists(db, *supplier)) {
            PostingSql::run(db, QStringLiteral("UPDATE supplier SET balance = COALESCE(balance, 0) + ? WHERE id = ?"),
                            {p.amount, *supplier})
                .finish();
            payerKind = QStringLiteral("supplier");
            payerId = *supplier;
        }
    }
    LocalAssetJournalHelper::_point("purchase_money");
    // Written last because it needs both the entry id and the movement id. It is keyed by the
    // entry and not by the asset, so each purchase of an asset that was corrected keeps its own
    // payer and amount.
    PostingSql::run(db,
                    QStringLiteral("INSERT INTO %1 (journal_entry_id, asset_id, payment_method, payer_kind, payer_id, "
                                   "movement_id, amount, cost_center_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(paymentsTable()),
                    {entryId, p.assetId, p.paymentMethod, payerKind, payerId, movementId, p.amount,
                     PostingSql::idValue(p.costCenterId)})
        .finish();
    LocalAssetJournalHelper::_point("purchase_link");
    return entryId;
}

// A reversing entry is stored under "reversal", so this search does not pick it up. If several
// purchases are unreversed, the one with the highest id is taken.
std::optional<QVariantMap> purchaseEntryInForce(const QSqlDatabase& db, qint64 assetId) {
    return PostingSql::firstRow(db,
                                QStringLiteral("SELECT id, total_debit FROM journal_entries WHERE reference_type = "
                                               "'asset_purchase' AND reference_id = ? AND is_reversed = 0 "
                                               "ORDER BY id DESC LIMIT 1"),
                                {assetId});
}

// The reversal inside the caller's unit; none when nothing is in force.
std::optional<qint64> writeReversal(const QSqlDatabase& db, qint64 assetId, const QString& label, const QString& userId) {
    // Must be looked up before anything is written; writeCorrection also uses the empty result to
    // learn that there was no purchase to replace.
    const auto reversed = purchaseEntryInForce(db, assetId);
    if (!reversed) {
        qDebug().noquote() << QStringLiteral("ℹ️ لا يوجد قيد شراء لعكسه للأصل ") + QString::number(assetId);
        return std::nullopt;
    }
    const qint64 reversedId = reversed->value(QStringLiteral("id")).toLongLong();
    LocalJournalEntryHelper::Lines lines;
    {
        // The select returns debit in column 1 and credit in column 2, and the loop reads them
        // crosswise: a line with debit 5000 and credit 0 becomes debit 0 and credit 5000. The two
        // sides swap totals, so an entry that balanced still balances.
        QSqlQuery& q = PostingSql::run(db,
                                       QStringLiteral("SELECT account_id, debit, credit, description FROM "
                                                      "journal_entry_lines WHERE journal_entry_id = ? ORDER BY id"),
                                       {reversedId});
        int n = 0;
        while (q.next()) {
            QVariantMap l;
            l.insert(QStringLiteral("account_id"), q.value(0));
            l.insert(QStringLiteral("debit"), JsonRead::safeDouble(q.value(2)));
            l.insert(QStringLiteral("credit"), JsonRead::safeDouble(q.value(1)));
            l.insert(QStringLiteral("description"), q.value(3));
            l.insert(QStringLiteral("line_number"), ++n);
            l.insert(QStringLiteral("cost_center_id"), QVariant());
            lines.append(l);
        }
        // The rows have been copied into lines by now, so the query is closed before the next
        // statements write to the same tables.
        q.finish();
    }
    // Dated today, not on the purchase date, so the reversal falls in the current period and the
    // purchase's own day keeps its figures.
    QVariantMap header = assetEntryHeader(LocalJournalEntryHelper::_generateEntryNumber(), PostingSql::today(),
                                          QStringLiteral("عكس قيد شراء أصل محذوف: ") + label,
                                          QStringLiteral("reversal"), assetId, userId);
    header.insert(QStringLiteral("is_reversing_entry"), 1);
    const qint64 reversalId = LocalJournalEntryHelper::_writeJournalEntry(db, header, lines);
    LocalAssetJournalHelper::_point("reversal_entry");

    // The payment of exactly that purchase, given back once.
    const auto link = PostingSql::firstRow(
        db,
        QStringLiteral("SELECT payer_kind, payer_id, amount FROM %1 WHERE journal_entry_id = ? AND refunded_by IS NULL")
            .arg(paymentsTable()),
        {reversedId});
    // A payment already stamped with refunded_by is filtered out by the query, so no money moves a
    // second time for it.
    if (link) {
        const QString kind = link->value(QStringLiteral("payer_kind")).toString();
        const QString payer = link->value(QStringLiteral("payer_id")).toString();
        // The amount comes from the payment row, so the refund equals what was paid for this
        // purchase even when the asset's cost has been changed since.
        const double amount = JsonRead::safeDouble(link->value(QStringLiteral("amount")));
        const QString description = QStringLiteral("إعادة مبلغ حذف أصل: ") + label;
        // Each branch undoes its counterpart in writePurchase: money that went "out" comes back
        // "in", and a supplier balance raised from 200 to 700 drops to 200 again.
        if (kind == QLatin1String("treasury"))
            assetCashMove(db, CashKind::Treasury, payer, QStringLiteral("in"), amount, QStringLiteral("reversal"),
                          assetId, description);
        else if (kind == QLatin1String("bank"))
            assetCashMove(db, CashKind::Bank, payer, QStringLiteral("in"), amount, QStringLiteral("reversal"), assetId,
                          description);
        else if (kind == QLatin1String("supplier"))
            PostingSql::run(db, QStringLiteral("UPDATE supplier SET balance = COALESCE(balance, 0) - ? WHERE id = ?"),
                            {amount, payer})
                .finish();
        // Stamped for a payer kind of "none" as well, so the row is closed together with its
        // purchase whether or not money moved.
        PostingSql::run(db, QStringLiteral("UPDATE %1 SET refunded_by = ? WHERE journal_entry_id = ?").arg(paymentsTable()),
                        {reversalId, reversedId})
            .finish();
    } else {
        qDebug().noquote() << QStringLiteral("⚠️ لا يوجد دفع مسجل لقيد الشراء ") + QString::number(reversedId);
    }
    LocalAssetJournalHelper::_point("reversal_money");
    // Takes the purchase out of purchaseEntryInForce: a second reversal finds nothing to do, and
    // after a correction the new purchase is the one in force.
    PostingSql::run(db, QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ? WHERE id = ?"),
                    {reversalId, reversedId})
        .finish();
    return reversalId;
}

// Runs work in one unit and commits only when it returns; an exception skips the commit. A
// PostingError thrown by work passes through unchanged, and only SqlRunner::Error is converted.
template <class Work>
auto inAssetUnit(Work work) {
    const QSqlDatabase db = PostingSql::db();
    UnitOfWork unit(db);
    if (!unit.isOpen()) throw PostingError(unit.lastError());
    try {
        // Kept until the commit has succeeded, so a caller never receives the id of an entry that
        // was not stored. This is also why work must return a value.
        auto result = work(db);
        if (!unit.commit()) throw PostingError(unit.lastError());
        return result;
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

}  // namespace

// Called after each stage of writes, so the names follow the order entry, money, link; a new stage
// needs its own call at its end.
void LocalAssetJournalHelper::_point(const char* name) {
    KillPoints::pass(KillPoints::Store::FixedAssets, name);
}

// Returns the refusal text and leaves the throwing to the caller. The difference has four decimals
// because two can hide it: 100 against 99.986 prints 100.00 and 99.99, with a difference of
// 0.0140.
std::optional<QString> LocalAssetJournalHelper::_guardBalance(const QString& label, double debit, double credit,
                                                              const QString& site) {
    if (LedgerRules::balances(debit, credit)) return std::nullopt;
    return QStringLiteral("قيد غير متوازن (") + label + QStringLiteral("): مدين=") + QString::number(debit, 'f', 2) +
           QStringLiteral(" دائن=") + QString::number(credit, 'f', 2) + QStringLiteral(" فرق=") +
           QString::number(debit - credit, 'f', 4) + QStringLiteral(" | local_asset_journal_helper.") + site;
}

std::optional<qint64> LocalAssetJournalHelper::writePurchaseEntry(const QSqlDatabase& db, const AssetPurchase& p) {
    // Written as a negated test so that NaN is refused too; a plain "amount <= 0" would let it
    // through.
    if (!(p.amount > 0)) return std::nullopt;
    try {
        return writePurchase(db, p);
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

std::optional<qint64> LocalAssetJournalHelper::createPurchaseEntry(const AssetPurchase& p) {
    // Tested before the unit is opened, so a refused amount does not touch the database.
    if (!(p.amount > 0)) return std::nullopt;
    return inAssetUnit([&](const QSqlDatabase& db) { return std::optional<qint64>(writePurchase(db, p)); });
}

void LocalAssetJournalHelper::writeCorrection(const QSqlDatabase& db, const AssetPurchase& p, double oldCost,
                                              bool postWhenNoneInForce) {
    // An exact comparison: the smallest change of cost leads to a reversal and a new entry.
    if (p.amount == oldCost) return;
    const QString label = p.assetName + QStringLiteral(" (") + translateDatabase("تعديل", "Edit") + QStringLiteral(")");
    try {
        // The reversal must come first, because the search takes the highest entry id and would
        // otherwise reverse the new purchase. A cost going from 5000 to 6000 returns 5000 to the
        // old payer and takes 6000 from the new one, which may be a different cash box or bank.
        const bool hadPurchase = writeReversal(db, p.assetId, label, p.userId).has_value();
        // A new cost of 0 leaves only the reversal, so the asset ends with no purchase in force.
        if ((hadPurchase || postWhenNoneInForce) && p.amount > 0) writePurchase(db, p);
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

void LocalAssetJournalHelper::updateOnEdit(const AssetPurchase& p, double oldCost, bool postWhenNoneInForce) {
    // writeCorrection makes the same test; here it spares opening a unit that would have nothing
    // to write.
    if (p.amount == oldCost) return;
    inAssetUnit([&](const QSqlDatabase& db) {
        writeCorrection(db, p, oldCost, postWhenNoneInForce);
        // The value means nothing; inAssetUnit needs one to hold across its commit.
        return 0;
    });
}

std::optional<qint64> LocalAssetJournalHelper::reverseOnDelete(qint64 assetId, const QString& label,
                                                               const QString& userId) {
    return inAssetUnit([&](const QSqlDatabase& db) { return writeReversal(db, assetId, label, userId); });
}

qint64 LocalAssetJournalHelper::writeDisposalEntry(const QSqlDatabase& db, const AssetDisposal& d) {
    std::optional<qint64> gainLoss = d.gainLossAccountId;
    // Can still end as none when neither account is found. The gain or loss line is then left out,
    // and the balance check below refuses the entry unless the result is about 0.
    if (!gainLoss) gainLoss = PostingSql::accountIdOr(SeedCode::gainOnAssetSale(), SeedCode::lossOnAssetSale());
    // Proceeds less book value, positive for a gain. With cost 10000, accumulated 7000 and
    // proceeds 4000 the book value is 3000 and the gain 1000: debits 7000 + 4000 and credits 10000
    // + 1000, both 11000. With proceeds of 2000 the loss of 1000 is a debit, and both sides are
    // 10000.
    const double result = d.proceeds - (d.cost - d.accumulated);
    LocalJournalEntryHelper::Lines lines;
    // Numbers each line from the current count, so lines skipped below leave no gap in the
    // numbering.
    const auto add = [&](qint64 account, double debit, double credit, const QString& text) {
        lines.append(PostingSql::line(account, debit, credit, std::nullopt, text + d.assetName, int(lines.size()) + 1));
    };
    if (d.accumulated > 0) add(d.accumulatedAccountId, d.accumulated, 0, QStringLiteral("إزالة مجمع الإهلاك: "));
    // Proceeds without an account add no line; the result still counts them, so the sums differ by
    // that amount and the check below refuses the entry.
    if (d.proceeds > 0 && d.proceedsAccountId) add(*d.proceedsAccountId, d.proceeds, 0, QStringLiteral("متحصلات بيع: "));
    // The sign is turned so that the debit is positive. A result of exactly 0 adds neither a loss
    // nor a gain line.
    if (result < 0 && gainLoss) add(*gainLoss, -result, 0, QStringLiteral("خسارة بيع أصل: "));
    add(d.assetAccountId, 0, d.cost, QStringLiteral("إزالة تكلفة الأصل: "));
    if (result > 0 && gainLoss) add(*gainLoss, 0, result, QStringLiteral("ربح بيع أصل: "));
    double debit = 0;
    double credit = 0;
    sumLines(lines, debit, credit);
    // Catches a missing account from the conditional lines above, and does so before the first
    // write.
    if (!LedgerRules::balances(debit, credit))
        throw PostingError(QStringLiteral("قيد استبعاد أصل غير متوازن (") + d.assetName + QStringLiteral(" / ") +
                           d.assetNumber + QStringLiteral("): مدين=") + QString::number(debit, 'f', 2) +
                           QStringLiteral(" دائن=") + QString::number(credit, 'f', 2) + QStringLiteral(" فرق=") +
                           QString::number(debit - credit, 'f', 4) +
                           QStringLiteral(" | local_asset_journal_helper.createDisposalEntry"));
    try {
        const qint64 entryId = LocalJournalEntryHelper::_writeJournalEntry(
            db,
            assetEntryHeader(LocalJournalEntryHelper::_generateEntryNumber(), d.entryDate,
                             QStringLiteral("استبعاد أصل ثابت: ") + d.assetName + QStringLiteral(" (") + d.assetNumber +
                                 QStringLiteral(")"),
                             QStringLiteral("asset_disposal"), d.assetId, d.userId),
            lines);
        _point("disposal_entry");
        // Only a sale with proceeds moves cash; other disposal types post the entry alone. An
        // empty or unknown receiving method also leaves the balances as they are.
        if (d.disposalType == QLatin1String("sold") && d.proceeds > 0) {
            const QString text = QStringLiteral("بيع أصل ثابت: ") + d.assetName;
            if (d.receivingMethod == QLatin1String("cash") && !d.treasuryId.isEmpty())
                assetCashMove(db, CashKind::Treasury, d.treasuryId, QStringLiteral("in"), d.proceeds,
                              QStringLiteral("asset_disposal"), d.assetId, text);
            else if (d.receivingMethod == QLatin1String("bank") && !d.bankId.isEmpty())
                assetCashMove(db, CashKind::Bank, d.bankId, QStringLiteral("in"), d.proceeds,
                              QStringLiteral("asset_disposal"), d.assetId, text);
        }
        _point("disposal_money");
        return entryId;
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

qint64 LocalAssetJournalHelper::createDisposalEntry(const AssetDisposal& d) {
    return inAssetUnit([&](const QSqlDatabase& db) { return writeDisposalEntry(db, d); });
}

std::optional<qint64> LocalAssetJournalHelper::getDefaultPaymentAccount(const QSqlDatabase& db) {
    const auto row = PostingSql::firstRow(db, QStringLiteral("SELECT id FROM accounts WHERE code = ? LIMIT 1"),
                                          {ShopCashAccounts::chartCode(CashKind::Treasury)});
    if (!row) return std::nullopt;
    return row->value(QStringLiteral("id")).toLongLong();
}

// Only reads, so it opens no unit of work.
std::optional<AssetPurchaseInForce> LocalAssetJournalHelper::purchaseInForce(qint64 assetId) {
    const QSqlDatabase db = PostingSql::db();
    const auto entry = purchaseEntryInForce(db, assetId);
    if (!entry) return std::nullopt;
    AssetPurchaseInForce out;
    out.entryId = entry->value(QStringLiteral("id")).toLongLong();
    out.total = JsonRead::safeDouble(entry->value(QStringLiteral("total_debit")));
    // No refunded_by filter is needed: a reversal stamps the payment and marks the entry reversed
    // in the same unit, so an entry still in force has a payment not yet refunded.
    const auto link = PostingSql::firstRow(
        db, QStringLiteral("SELECT payment_method, payer_kind, payer_id, cost_center_id FROM %1 WHERE journal_entry_id = ?")
                .arg(paymentsTable()),
        {out.entryId});
    if (link) {
        out.paymentMethod = link->value(QStringLiteral("payment_method")).toString();
        const QString kind = link->value(QStringLiteral("payer_kind")).toString();
        const QString payer = link->value(QStringLiteral("payer_id")).toString();
        // At most one of the three ids is filled; for a payer kind of "none" all stay empty
        // although paymentMethod is known.
        if (kind == QLatin1String("treasury")) out.treasuryId = payer;
        if (kind == QLatin1String("bank")) out.bankId = payer;
        if (kind == QLatin1String("supplier")) out.supplierId = payer;
        const QVariant center = link->value(QStringLiteral("cost_center_id"));
        // Null is tested first because toLongLong would turn it into 0, which would read as a real
        // cost centre id.
        if (!JsonRead::isNull(center)) out.costCenterId = center.toLongLong();
    } else {
        // An entry without a payment row can still give its cost centre, taken from its first
        // line, where writePurchase puts it; the payment method and payer stay empty.
        const auto first = PostingSql::firstRow(
            db, QStringLiteral("SELECT cost_center_id FROM journal_entry_lines WHERE journal_entry_id = ? ORDER BY id LIMIT 1"),
            {out.entryId});
        if (first && !JsonRead::isNull(first->value(QStringLiteral("cost_center_id"))))
            out.costCenterId = first->value(QStringLiteral("cost_center_id")).toLongLong();
    }
    return out;
}
