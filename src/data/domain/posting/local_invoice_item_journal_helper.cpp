/*
 * Turns the change in an invoice's stored total, tax, discount and final amount into one journal
 * entry of differences. readAmounts takes the figures before the line changes; _post reads the
 * same columns again afterwards, subtracts, and builds lines whose amounts are debits when
 * positive and credits when negative. Sales and purchases share the arithmetic and differ in
 * accounts, wording and sign. The entry and its cash or bank movement sit under one savepoint, so
 * a PostingError from either drops both and comes back as a warning.
 */
#include "data/domain/posting/local_invoice_item_journal_helper.h"

#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"

#include <cmath>

namespace {

using Side = LocalInvoiceItemJournalHelper::Side;
using Change = LocalInvoiceItemJournalHelper::Change;

// Rounds to two decimals, halves away from zero, so that binary residue does not reach the
// comparisons: 0.3 - 0.1 is held as 0.19999999999999998 and becomes 0.2.
double differenceCents(double v) { return std::round(v * 100.0) / 100.0; }

// The words of one kind of change: header, line texts, movement, failure.
struct DifferenceTexts {
    // Filled by position in differenceTexts, so a field added or moved here has to move in its
    // brace lists too; all are QString, and a swap would still compile.
    QString header;
    QString liquidLine;
    QString mainLine;  // revenue (sales) or cost (purchases)
    QString taxLine;
    QString movement;
    QString imbalanceStart;
    QString imbalanceEnd;
    QString console;
};

// Only an update's wording depends on increase; adding and deleting read the same whichever way
// the amounts went.
DifferenceTexts differenceTexts(Side side, Change change, bool increase) {
    const bool sales = side == Side::Sales;
    const QString grow = increase ? QStringLiteral("زيادة") : QStringLiteral("تخفيض");
    if (sales) {
        switch (change) {
        case Change::Add:
            return {QStringLiteral("إضافة صنف لفاتورة مبيعات رقم: "), QStringLiteral("إضافة صنف"),
                    QStringLiteral("إيرادات مبيعات"), QStringLiteral("ضريبة مبيعات"),
                    QStringLiteral("إضافة صنف فاتورة مبيعات: "), QStringLiteral("قيد إضافة صنف مبيعات غير متوازن (فاتورة: "),
                    QStringLiteral(" | createSalesAddItemEntry"), QStringLiteral("⚠️ فشل قيد إضافة صنف مبيعات: ")};
        case Change::Update:
            return {grow + QStringLiteral(" صنف في فاتورة مبيعات: "),
                    increase ? QStringLiteral("زيادة صنف") : QStringLiteral("استرداد جزئي"),
                    increase ? QStringLiteral("إيرادات إضافية") : QStringLiteral("تخفيض إيرادات"),
                    increase ? QStringLiteral("ضريبة إضافية") : QStringLiteral("تخفيض ضريبة"),
                    increase ? QStringLiteral("زيادة صنف فاتورة: ") : QStringLiteral("تخفيض صنف فاتورة: "),
                    QStringLiteral("قيد ") + grow + QStringLiteral(" صنف مبيعات غير متوازن (فاتورة: "),
                    QStringLiteral(" | createSalesUpdateItemEntry"), QStringLiteral("⚠️ فشل قيد تعديل صنف مبيعات: ")};
        case Change::Delete:
            return {QStringLiteral("حذف صنف من فاتورة مبيعات رقم: "), QStringLiteral("استرداد"),
                    QStringLiteral("عكس إيرادات"), QStringLiteral("عكس ضريبة"),
                    QStringLiteral("حذف صنف فاتورة مبيعات: "), QStringLiteral("قيد حذف صنف مبيعات غير متوازن (فاتورة: "),
                    QStringLiteral(" | createSalesDeleteItemEntry"), QStringLiteral("⚠️ فشل قيد حذف صنف مبيعات: ")};
        }
    }
    switch (change) {
    case Change::Add:
        return {QStringLiteral("إضافة صنف لفاتورة مشتريات رقم: "), QStringLiteral("دفع مشتريات"),
                QStringLiteral("تكلفة مشتريات"), QStringLiteral("ضريبة مشتريات"),
                QStringLiteral("إضافة صنف فاتورة مشتريات: "), QStringLiteral("قيد إضافة صنف مشتريات غير متوازن (فاتورة: "),
                QStringLiteral(" | createPurchaseAddItemEntry"), QStringLiteral("⚠️ فشل قيد إضافة صنف مشتريات: ")};
    case Change::Update:
        return {grow + QStringLiteral(" صنف في فاتورة مشتريات: "),
                increase ? QStringLiteral("دفع إضافي") : QStringLiteral("استرداد جزئي"),
                increase ? QStringLiteral("تكلفة إضافية") : QStringLiteral("عكس تكلفة"),
                increase ? QStringLiteral("ضريبة إضافية") : QStringLiteral("عكس ضريبة"),
                increase ? QStringLiteral("زيادة صنف مشتريات: ") : QStringLiteral("تخفيض صنف مشتريات: "),
                QStringLiteral("قيد ") + grow + QStringLiteral(" صنف مشتريات غير متوازن (فاتورة: "),
                QStringLiteral(" | createPurchaseUpdateItemEntry"), QStringLiteral("⚠️ فشل قيد تعديل صنف مشتريات: ")};
    case Change::Delete:
        break;
    }
    return {QStringLiteral("حذف صنف من فاتورة مشتريات رقم: "), QStringLiteral("استرداد مشتريات"),
            QStringLiteral("عكس تكلفة"), QStringLiteral("عكس ضريبة"), QStringLiteral("حذف صنف فاتورة مشتريات: "),
            QStringLiteral("قيد حذف صنف مشتريات غير متوازن (فاتورة: "), QStringLiteral(" | createPurchaseDeleteItemEntry"),
            QStringLiteral("⚠️ فشل قيد حذف صنف مشتريات: ")};
}

// One line of the difference, its amount signed debit-positive.
struct SignedLine {
    // Empty when the account was not found; _post then leaves the line out of both the balance and
    // the entry.
    std::optional<qint64> account;
    double amount;
    std::optional<qint64> costCenter;
    QString description;
};

}  // namespace

// Has to run before the invoice's amounts are recomputed, as _post compares against this copy;
// taken afterwards, the differences would be zero and nothing would be posted.
std::optional<InvoiceAmounts> LocalInvoiceItemJournalHelper::readAmounts(const QSqlDatabase& db, Side side,
                                                                         qint64 invoiceId) {
    const QString table = side == Side::Sales ? QStringLiteral("sales_invoices") : QStringLiteral("purchases_invoices");
    const auto row = PostingSql::firstRow(
        db, QStringLiteral("SELECT total_amount, tax_amount, discount_amount, final_amount FROM %1 WHERE id = ?").arg(table),
        {invoiceId});
    if (!row) return std::nullopt;
    // A column without a number counts as 0, the same as in _post, so tax going from null to 15
    // gives a difference of 15.
    const auto amount = [&](const char* key) {
        return JsonRead::realOrNull(*row, QString::fromLatin1(key)).value_or(0.0);
    };
    return InvoiceAmounts{amount("total_amount"), amount("tax_amount"), amount("discount_amount"),
                          amount("final_amount")};
}

// Read from the preferences on each call, so a changed default applies from the next entry. A
// missing service and a negative number also mean no cost center.
std::optional<qint64> LocalInvoiceItemJournalHelper::_costCenter(Side side) {
    MyServices* s = Services::find<MyServices>();
    if (!s) return std::nullopt;
    const int id = s->sharedPreferences().getInt(
        side == Side::Sales ? QStringLiteral("default_sales_cost_center") : QStringLiteral("default_purchases_cost_center"), 0);
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// Returns an empty outcome, neither posted nor warned, when there is nothing to post or no account
// to post to; a filled warning means that posting was tried and failed.
InvoiceDifferenceOutcome LocalInvoiceItemJournalHelper::_post(const QSqlDatabase& db, Side side, Change change,
                                                              qint64 invoiceId, const QString& userId,
                                                              const InvoiceAmounts& before) {
    const bool sales = side == Side::Sales;
    const QString table = sales ? QStringLiteral("sales_invoices") : QStringLiteral("purchases_invoices");
    const auto invoice = PostingSql::firstRow(
        db,
        QStringLiteral("SELECT journal_posted, selected_payment_method, total_amount, tax_amount, discount_amount, "
                       "final_amount FROM %1 WHERE id = ?")
            .arg(table),
        {invoiceId});
    if (!invoice) return {};
    // A missing flag counts as 0 and skips the sale: with no entry of its own yet, there is
    // nothing for a difference to correct. Purchases have no such test.
    if (sales && JsonRead::parsedIntegerOr(*invoice, QStringLiteral("journal_posted"), 0) != 1) return {};

    const auto stored = [&](const char* key) {
        return JsonRead::realOrNull(*invoice, QString::fromLatin1(key)).value_or(0.0);
    };
    // With 100, 15, 0 and 115 before and 120, 18, 0 and 138 now, the differences are 20, 3, 0 and
    // 23. A reduced line gives negative ones.
    const double dNet = differenceCents(stored("total_amount") - before.total);
    const double dTax = differenceCents(stored("tax_amount") - before.tax);
    const double dDiscount = differenceCents(stored("discount_amount") - before.discount);
    const double dFinal = differenceCents(stored("final_amount") - before.finalAmount);
    // The figures are whole cents by now, so below 0.005 means no change. Each one is tested
    // because a discount may cancel a new line and leave the final amount where it was.
    if (std::fabs(dNet) < 0.005 && std::fabs(dTax) < 0.005 && std::fabs(dDiscount) < 0.005 &&
        std::fabs(dFinal) < 0.005)
        return {};

    // When the final amount stands still the net decides: a line of 20 with 20 more discount and
    // no tax counts as an increase. The result picks the wording and the line order, never the
    // signs.
    const bool increase = dFinal > 0 || (std::fabs(dFinal) < 0.005 && dNet > 0);
    const DifferenceTexts texts = differenceTexts(side, change, increase);
    const QString invoiceText = QString::number(invoiceId);
    // An invoice without a payment method is treated as cash. A text other than cash or bank means
    // credit, and the liquid line below then goes to receivables or payables and changes a debt,
    // not money.
    const QString paymentMethod = invoice->value(QStringLiteral("selected_payment_method")).toString().isEmpty()
                                      ? QStringLiteral("cash")
                                      : invoice->value(QStringLiteral("selected_payment_method")).toString();

    InvoiceDifferenceOutcome outcome;
    // Opened on the caller's connection, so that a rollback here takes away only the entry and the
    // movement.
    UnitOfWork savepoint(db);
    try {
        if (!savepoint.isOpen()) throw PostingError(savepoint.lastError());
        const auto main = PostingSql::accountIdByCode(sales ? SeedCode::salesRevenue() : SeedCode::costOfGoods());
        const auto liquid = (paymentMethod == QLatin1String("cash") || paymentMethod == QLatin1String("bank"))
                                ? LocalJournalEntryHelper::_getDefaultLiquidAccountId(paymentMethod)
                                : PostingSql::accountIdByCode(sales ? SeedCode::receivables() : SeedCode::payables());
        // Without the main or the liquid account there is nothing to post to.
        if (!main || !liquid) return {};
        // A missing VAT or discount account does not end the posting here, but the line left out
        // for it can still fail the balance check further down.
        const auto vat = PostingSql::accountIdByCode(SeedCode::vat());
        const auto discountAccount = sales ? PostingSql::accountIdOr(SeedCode::salesDiscounts(), SeedCode::otherRevenue())
                                           : PostingSql::accountIdOr(SeedCode::purchaseDiscounts(), SeedCode::otherRevenue());

        // Debit-positive amounts: a sale's difference moves money in against
        // revenue and tax (discount allowed the other way); a purchase's the
        // mirror image.
        const double sign = sales ? 1.0 : -1.0;
        // The sale above gives liquid +23, revenue -20 and tax -3, which sum to 0. The same
        // figures on a purchase give -23, +20 and +3.
        const SignedLine liquidLine{liquid, sign * dFinal, std::nullopt, texts.liquidLine};
        const SignedLine mainLine{main, -sign * dNet, _costCenter(side), texts.mainLine};
        const SignedLine taxLine{vat, -sign * dTax, std::nullopt, texts.taxLine};
        QList<SignedLine> ordered;
        // Puts the debit side first in the usual case: a grown sale or a reduced purchase debits
        // the liquid account, the other two credit it.
        const bool liquidFirst = sales == increase;
        if (liquidFirst) ordered.append(liquidLine);
        ordered.append(mainLine);
        if (vat) ordered.append(taxLine);
        if (!liquidFirst) ordered.append(liquidLine);
        ordered.append({discountAccount, sign * dDiscount, std::nullopt,
                        (sales ? QStringLiteral("خصم مبيعات مسموح به - فاتورة ") : QStringLiteral("خصم مشتريات مكتسب - فاتورة ")) +
                            invoiceText});
        // Sums only lines that have an account, as only those can be written. A sale with final
        // 11.50, net 10.01 and tax 1.50 leaves -0.01, and the rounding line takes +0.01; two cents
        // or more get no such line and meet the balance check.
        double balance = 0;
        for (const SignedLine& l : ordered)
            if (l.account) balance += l.amount;
        // Amounts stored to the cent may leave a cent over; it goes where the
        // invoice posting puts its rounding.
        if (std::fabs(balance) >= 0.005 && std::fabs(balance) < 0.015)
            ordered.append({PostingSql::accountIdOr(SeedCode::rounding(), SeedCode::otherRevenue()), -balance,
                            std::nullopt, QStringLiteral("فروق تقريب - فاتورة ") + invoiceText});

        LocalJournalEntryHelper::Lines lines;
        double debit = 0;
        double credit = 0;
        for (const SignedLine& l : ordered) {
            // Amounts that did not change make no line, and since numbers come from lines.size()
            // the skipped ones leave no gaps.
            if (!l.account || std::fabs(l.amount) < 0.005) continue;
            const double d = l.amount > 0 ? differenceCents(l.amount) : 0;
            const double c = l.amount < 0 ? differenceCents(-l.amount) : 0;
            debit += d;
            credit += c;
            lines.append(PostingSql::line(*l.account, d, c, l.costCenter, l.description, int(lines.size()) + 1));
        }
        if (!LedgerRules::balances(debit, credit))
            throw PostingError(texts.imbalanceStart + invoiceText + QStringLiteral("): مدين=") +
                               QString::number(debit, 'f', 2) + QStringLiteral(" دائن=") +
                               QString::number(credit, 'f', 2) + QStringLiteral(" فرق=") +
                               QString::number(debit - credit, 'f', 4) + texts.imbalanceEnd);

        QVariantMap header = PostingSql::header(QString(), texts.header + invoiceText,
                                                sales ? QStringLiteral("sales_invoice") : QStringLiteral("purchase_invoice"),
                                                invoiceId, debit, PostingSql::creatorValue(userId));
        header.remove(QStringLiteral("entry_number"));  // numbered inside the unit of work
        header.insert(QStringLiteral("created_at"), PostingSql::nowText());
        LocalJournalEntryHelper::_writeJournalEntry(db, header, lines);

        // Changes of net, tax and discount that cancel out leave the final amount alone and move
        // no money. A credit invoice takes neither branch below.
        if (std::fabs(dFinal) >= 0.005) {
            // The direction carries the sign and the amount is passed positive: a sale cut by 23
            // goes out as 23. The reference type follows the side, not the direction.
            const bool moneyIn = sales ? dFinal > 0 : dFinal < 0;
            const QString direction = moneyIn ? QStringLiteral("in") : QStringLiteral("out");
            const QString referenceType = sales ? QStringLiteral("receipt_voucher") : QStringLiteral("payment_voucher");
            if (paymentMethod == QLatin1String("cash"))
                LocalJournalEntryHelper::_updateDefaultTreasury(db, direction, invoiceId, referenceType,
                                                                texts.movement + invoiceText, std::fabs(dFinal));
            else if (paymentMethod == QLatin1String("bank"))
                LocalJournalEntryHelper::_updateDefaultBank(db, direction, invoiceId, referenceType,
                                                            texts.movement + invoiceText, std::fabs(dFinal));
        }
        if (!savepoint.commit()) throw PostingError(savepoint.lastError());
        outcome.posted = true;
    } catch (const PostingError& e) {
        // The caller's warning carries the wording of the operation, the error log the table and
        // invoice id. An exception that is not a PostingError is not caught here and reaches the
        // caller.
        savepoint.rollback();
        outcome.warning = texts.console + e.message();
        JsonRead::console(outcome.warning);
        ErrorLogService::logError(QStringLiteral("LocalInvoiceItemJournalHelper"),
                                  QStringLiteral("%1 #%2: %3").arg(table, invoiceText, e.message()));
    }
    return outcome;
}
