/*
 * Deletes a voucher by undoing its effects with counter-steps: the party's balance, a cash
 * movement in the opposite direction and a reversing journal entry, then the row itself.
 * deletePayment and deleteReceipt check the user's role first and pass their steps to voucherUnit,
 * which runs them in one unit of work. A step refuses by throwing, so a refusal late in the
 * sequence also undoes the writes before it. The voucher row is read at the start, because the
 * later steps take their amount, number and ids from it.
 */
#include "data/data_source/local/vouchers/voucher_delete.h"

#include "core/functions/money.h"

#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/vouchers/voucher_entry_reversal.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/functions/json_read.h"

#include <QLocale>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// A refusal raised inside the unit of work: its text goes to the user as is.
class VoucherDeleteRefusal : public std::runtime_error {
public:
    // The text is stored as UTF-8 and read back as UTF-8 in message(), so Arabic text survives the
    // trip through std::runtime_error.
    explicit VoucherDeleteRefusal(const QString& m) : std::runtime_error(m.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

std::optional<QVariantMap> voucherRow(const QSqlDatabase& db, const QString& table, const QString& id) {
    // A table name cannot be bound as a parameter, so it is put into the text; callers must pass
    // fixed names, never input. The id is bound.
    return PostingSql::firstRow(db, QStringLiteral("SELECT * FROM %1 WHERE id = ? LIMIT 1").arg(table), {id});
}

// The voucher's cash box or bank, when it names one that exists.
std::optional<std::pair<CashKind, qint64>> voucherCashSide(const QVariantMap& row) {
    // An empty payment method counts as cash: with treasury_id 3 it gives cash box 3. A "bank"
    // voucher with a null bank_id gives no side, and the delete then moves no money.
    const QString method = row.value(QStringLiteral("payment_method")).toString().isEmpty()
                               ? QStringLiteral("cash")
                               : row.value(QStringLiteral("payment_method")).toString();
    if (method == QLatin1String("cash") && !row.value(QStringLiteral("treasury_id")).isNull())
        return std::make_pair(CashKind::Treasury, row.value(QStringLiteral("treasury_id")).toLongLong());
    if (method == QLatin1String("bank") && !row.value(QStringLiteral("bank_id")).isNull())
        return std::make_pair(CashKind::Bank, row.value(QStringLiteral("bank_id")).toLongLong());
    return std::nullopt;
}

QVariantMap voucherAnswer(const QString& status, const QString& message) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
}

// Runs work in one unit of work; any failure undoes it and becomes the answer.
QVariantMap voucherUnit(const QString& failStatus, const QString& success, const std::function<void(const QSqlDatabase&)>& work) {
    // work must use the connection it is given, since the unit of work is opened on that one.
    const QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return voucherAnswer(failStatus, SqliteService::lastError());
    UnitOfWork unit(db);
    if (!unit.isOpen()) return voucherAnswer(failStatus, unit.lastError());
    // Each catch returns before the commit, which is what leaves the work undone. Steps must
    // therefore report trouble by throwing; a plain return from work would be committed.
    try {
        work(db);
    } catch (const VoucherDeleteRefusal& e) {
        return voucherAnswer(failStatus, e.message());
    } catch (const PostingError& e) {
        return voucherAnswer(failStatus, e.message());
    } catch (const SqlRunner::Error& e) {
        return voucherAnswer(failStatus, e.message());
    }
    // The commit can fail too, so success is answered only after it.
    if (!unit.commit()) return voucherAnswer(failStatus, unit.lastError());
    return voucherAnswer(QStringLiteral("success"), success);
}

}  // namespace

// The match is exact, and other user types, an empty one included, are turned away.
bool VoucherDelete::mayDelete(const QString& userType) {
    return userType == QLatin1String("admin") || userType == QLatin1String("accountant");
}

QVariantMap VoucherDelete::deletePayment(const QString& voucherId) {
    // Asked before the database is touched; the answer has its own status and no text.
    if (!mayDelete(PermissionService::userType())) return voucherAnswer(QStringLiteral("denied"), QString());
    return voucherUnit(QStringLiteral("failure"), QStringLiteral("تم حذف سند الصرف وعكس القيد"), [&](const QSqlDatabase& db) {
        const auto row = voucherRow(db, QStringLiteral("payment_vouchers"), voucherId);
        if (!row) throw VoucherDeleteRefusal(QStringLiteral("السند غير موجود"));
        // Its reversal is dated today: a closed period of today's would be named instead of the voucher's.
        ClosedPeriodGuard::refuseClosedDay(db, row->value(QStringLiteral("voucher_date")).toString());
        // Stands before the first write. The expense owns this voucher, so removing it from here
        // would leave the expense without its payment.
        if (row->value(QStringLiteral("source")).toString() == QLatin1String("expense"))
            throw VoucherDeleteRefusal(translateDatabase(QStringLiteral("هذا السند تابع لمصروف، يُحذف مع المصروف نفسه"),
                                                         QStringLiteral("This voucher belongs to an expense; delete the expense instead")));
        const double amount = JsonRead::safeDouble(row->value(QStringLiteral("amount")));
        const QString number = row->value(QStringLiteral("voucher_number")).toString();
        if (row->value(QStringLiteral("payment_to")).toString() == QLatin1String("supplier") &&
            !row->value(QStringLiteral("payee_id")).isNull()) {
            // Gives back what the payment took off: a supplier balance of 200 and a voucher of 300
            // make 500.
            PostingSql::run(db, QStringLiteral("UPDATE supplier SET balance = balance + ? WHERE id = ?"),
                            {amount, row->value(QStringLiteral("payee_id"))})
                .finish();
            // The type is part of the condition because reference_id holds just a number, which a
            // payment row from another kind of document may share.
            PostingSql::run(db,
                            QStringLiteral("DELETE FROM supplier_payments WHERE reference_id = ? "
                                           "AND payment_type IN ('payment_voucher', 'voucher')"),
                            {voucherId})
                .finish();
        }
        // Money paid out comes back as a new "in" movement; the movement written at saving is not
        // deleted here, so the history shows both.
        if (const auto side = voucherCashSide(*row))
            CashMovementWriter::move(db, side->first, side->second,
                                     {QStringLiteral("in"), amount, QStringLiteral("payment_voucher"), voucherId,
                                      QStringLiteral("إلغاء سند صرف رقم ") + number});
        // The entry is countered by a reversal, found through the same "payment_voucher" name and
        // id the voucher was saved under.
        VoucherEntryReversal::write(db, QStringLiteral("payment_voucher"), voucherId,
                                    QStringLiteral("عكس قيد سند صرف رقم ") + number + QStringLiteral(" — حذف السند"), {});
        PostingSql::run(db, QStringLiteral("DELETE FROM payment_vouchers WHERE id = ?"), {voucherId}).finish();
    });
}

QVariantMap VoucherDelete::deleteReceipt(const QString& voucherId) {
    if (!mayDelete(PermissionService::userType())) return voucherAnswer(QStringLiteral("denied"), QString());
    // Same frame as deletePayment, but a failure carries the status "error", so callers should not
    // compare with "failure" alone.
    return voucherUnit(QStringLiteral("error"), QStringLiteral("تم حذف سند القبض وعكس القيد"), [&](const QSqlDatabase& db) {
        const auto row = voucherRow(db, QStringLiteral("receipt_vouchers"), voucherId);
        if (!row) throw VoucherDeleteRefusal(QStringLiteral("السند غير موجود"));
        // Its reversal is dated today: a closed period of today's would be named instead of the voucher's.
        ClosedPeriodGuard::refuseClosedDay(db, row->value(QStringLiteral("voucher_date")).toString());
        const double amount = JsonRead::safeDouble(row->value(QStringLiteral("amount")));
        const QString number = row->value(QStringLiteral("voucher_number")).toString();
        if (const auto side = voucherCashSide(*row)) {
            // Undoing a receipt takes money out again: the same balance rule
            // as paying it out.
            const bool bank = side->first == CashKind::Bank;
            // Read inside the unit of work and before the movement below, which changes this
            // balance.
            const auto cash = PostingSql::firstRow(
                db, QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(bank ? QStringLiteral("banks") : QStringLiteral("treasuries")),
                {side->second});
            // The check is skipped when the setting allows negative balances or the box or bank
            // has no row; an unset preference counts as not allowed.
            if (cash && !prefs().getBool(SettingsKeys::allowNegativeBalance, false)) {
                const double balance = JsonRead::safeDouble(cash->value(QStringLiteral("current_balance")));
                // The small margin absorbs rounding of doubles: 0.1 + 0.2 is slightly above 0.3,
                // yet it may still leave a balance of 0.3. An amount of 100 against 99.99 is
                // refused.
                if (amount > balance + 1e-9)
                    throw VoucherDeleteRefusal(
                        Money::shortBalanceText(bank ? Money::Source::Bank : Money::Source::CashBox, balance, amount));
            }
            CashMovementWriter::move(db, side->first, side->second,
                                     {QStringLiteral("out"), amount, QStringLiteral("receipt_voucher"), voucherId,
                                      QStringLiteral("إلغاء سند قبض رقم ") + number});
        }
        // The receipt had lowered the customer's balance, so the amount is added again: 60 and a
        // receipt of 40 make 100. Other payers have no stored balance to restore.
        if (row->value(QStringLiteral("payment_from")).toString() == QLatin1String("customer") &&
            !row->value(QStringLiteral("payer_id")).isNull())
            PostingSql::run(db, QStringLiteral("UPDATE customers SET balance = balance + ? WHERE id = ?"),
                            {amount, row->value(QStringLiteral("payer_id"))})
                .finish();
        // Runs for every kind of payer, unlike the supplier side; without matching rows it deletes
        // nothing.
        PostingSql::run(db,
                        QStringLiteral("DELETE FROM customers_payments WHERE reference_id = ? "
                                       "AND payment_type IN ('receipt_voucher', 'voucher')"),
                        {voucherId})
            .finish();
        VoucherEntryReversal::write(db, QStringLiteral("receipt_voucher"), voucherId,
                                    QStringLiteral("عكس قيد سند قبض رقم ") + number + QStringLiteral(" — حذف السند"), {});
        // Last, after the steps that refer to this voucher by its id; if it fails, the balances,
        // the movement and the reversal are undone with it.
        PostingSql::run(db, QStringLiteral("DELETE FROM receipt_vouchers WHERE id = ?"), {voucherId}).finish();
    });
}
