/*
 * Builds and writes the journal entry of a stored return. The accounts are resolved first, then
 * the two sides are compared, and only then are the lines handed to the shared writer, so a
 * refusal by these checks comes before the entry is written. The counter account decides the last
 * step as well: when it is the default cash box's own account, the box is moved by the same final
 * amount. Sales and purchases use the same figures with debit and credit swapped.
 */
#include "data/data_source/local/returns/return_journal_posting.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/return_settlement.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <cmath>
#include <optional>

namespace {

// The account that takes the refunded amount, and whether the cash box must move with it. An
// absent account with an empty missing text means that a lookup by code found nothing; write()
// then uses its general message.
struct ReturnCounter {
    std::optional<qint64> account{};
    bool movesBox = false;
    // Why there is no counter account, in the interface language.
    QString missing{};
};

// The default cash box's account, else the chart's cash account when there is no active box (no
// box moves then). A default box without an account has no counter account.
ReturnCounter cashCounter() {
    const std::optional<QVariantMap> box = LocalJournalEntryHelper::_getDefaultTreasury();
    // With no box there is no balance to move, so only the ledger account is used and movesBox
    // stays false.
    if (!box) return {PostingSql::accountIdByCode(ShopCashAccounts::chartCode(CashKind::Treasury)), false};
    const QVariant account = box->value(QStringLiteral("account_id"));
    bool ok = false;
    const qint64 id = account.toLongLong(&ok);
    if (account.isNull() || !ok || id <= 0)
        return {std::nullopt, false,
                translateDatabase(QStringLiteral("الخزنة الافتراضية \"%1\" ليس لها حساب محاسبي؛ اختر حسابها من شاشة الخزائن"),
                                  QStringLiteral("The default cash box \"%1\" has no account; choose its account on the "
                                                 "cash boxes screen"))
                    .arg(translateName(*box))};
    return {id, true, QString()};
}

// The party's account when the return settles against it, else the cash box.
ReturnCounter counterOf(ReturnSide side, const QString& refundMethod, const QString& paymentMethod) {
    // On account, the party's ledger account takes the amount and movesBox is false, so no cash
    // movement is written for money that did not change hands.
    if (!ReturnSettlement::onAccount(side, refundMethod, paymentMethod)) return cashCounter();
    return {side == ReturnSide::Sales ? PostingSql::accountIdByCode(SeedCode::receivables())
                                      : PostingSql::accountIdOr(SeedCode::payables(), SeedCode::currentLiabilities()),
            false};
}

}  // namespace

QString ReturnJournalPosting::refusedText(const QString& why) {
    return translateDatabase(QStringLiteral("لم يُحفظ المرتجع لأن قيده المحاسبي تعذّر: "),
                             QStringLiteral("The return was not saved because its journal entry could not be made: ")) +
           why;
}

// The sums are shown to two decimals and the gap to four, so a small gap stays readable: 100
// against 99.5 reads 100.00, 99.50 and 0.5000.
QString ReturnJournalPosting::unbalancedText(ReturnSide side, const QString& invoiceNumber, double debit,
                                             double credit) {
    const bool sales = side == ReturnSide::Sales;
    return (sales ? QStringLiteral("قيد مرتجع مبيعات غير متوازن (فاتورة: ")
                  : QStringLiteral("قيد مرتجع مشتريات غير متوازن (فاتورة: ")) +
           invoiceNumber + QStringLiteral("): مدين=") + QString::number(debit, 'f', 2) + QStringLiteral(" دائن=") +
           QString::number(credit, 'f', 2) + QStringLiteral(" فرق=") +
           QString::number(std::fabs(debit - credit), 'f', 4) +
           (sales ? QStringLiteral(" | _submitReturn مبيعات") : QStringLiteral(" | _submitReturn مشتريات"));
}

// The caller must hold the unit of work open on db and must already have stored the return,
// because returnId is written into the entry and into the box movement. A PostingError leaves
// through here to the caller.
void ReturnJournalPosting::write(const QSqlDatabase& db, ReturnSide side, qint64 returnId, const Invoice& invoice,
                                 const QString& refundMethod, const ReturnEntryInput& in) {
    const bool sales = side == ReturnSide::Sales;
    // Each side has a fallback: sales revenue when there is no sales returns account, cost of
    // goods when there is no purchase returns account. The error comes only when both are absent.
    const auto returnsAccount = sales ? PostingSql::accountIdOr(SeedCode::salesReturns(), SeedCode::salesRevenue())
                                      : PostingSql::accountIdOr(SeedCode::purchaseReturns(), SeedCode::costOfGoods());
    if (!returnsAccount)
        throw PostingError(sales ? QStringLiteral("حساب مردودات المبيعات (4110) غير موجود")
                                 : QStringLiteral("حساب مردودات المشتريات (5110) غير موجود"));
    const ReturnCounter counter = counterOf(side, refundMethod, invoice.paymentMethod);
    if (!counter.account)
        throw PostingError(counter.missing.isEmpty()
                               ? translateDatabase(QStringLiteral("لا يوجد حساب مقابل لمبلغ المرتجع"),
                                                   QStringLiteral("There is no account to take the returned amount"))
                               : counter.missing);
    const auto vat = PostingSql::accountIdByCode(SeedCode::vat());
    // Without a VAT account the tax gets no line, and the balance check below then refuses the
    // entry. With net 100, tax 15, final 115 and no discount, the net side is 100 against 115.
    const bool taxLine = in.tax > 0 && vat;

    // The returned lines' share of the invoice's discount goes back to the
    // discount account the invoice took it into.
    const double discount = in.discount >= 0.005 ? in.discount : 0;
    // A discount whose account is not found stays out of both the check and the lines, so the
    // entry passes only if net and tax already equal the final amount. A share under 0.005 counts
    // as none.
    std::optional<qint64> discountAccount;
    if (discount > 0)
        discountAccount = PostingSql::accountIdOr(sales ? SeedCode::salesDiscounts() : SeedCode::purchaseDiscounts(),
                                                  SeedCode::otherRevenue());
    // These two sums mirror the lines appended below, so a line added there must be counted here
    // too. Example: net 100 and tax 13.5 give 113.5; final 103.5 and discount 10 give 113.5 as
    // well.
    const double sideOfNet = in.net + (taxLine ? in.tax : 0);
    const double sideOfFinal = in.finalAmount + (discountAccount ? discount : 0);
    // A gap under 0.01 is accepted as rounding. The message takes the debit sum first: that is the
    // net side for sales and the final side for purchases, hence the swapped arguments.
    if (std::fabs(sideOfNet - sideOfFinal) >= 0.01)
        throw PostingError(sales ? unbalancedText(side, invoice.number, sideOfNet, sideOfFinal)
                                 : unbalancedText(side, invoice.number, sideOfFinal, sideOfNet));

    LocalJournalEntryHelper::Lines lines;
    if (sales) {
        lines.append(PostingSql::line(*returnsAccount, in.net, 0, in.costCenterId, QStringLiteral("مردودات مبيعات"), 1));
        if (taxLine)
            lines.append(PostingSql::line(*vat, in.tax, 0, std::nullopt, QStringLiteral("ضريبة مرتجع مبيعات"), 2));
        if (discountAccount)
            lines.append(PostingSql::line(*discountAccount, 0, discount, std::nullopt,
                                          QStringLiteral("خصم مبيعات على المرتجع"), int(lines.size()) + 1));
        lines.append(PostingSql::line(*counter.account, 0, in.finalAmount, std::nullopt,
                                      QStringLiteral("استرداد مبلغ المرتجع"), int(lines.size()) + 1));
    } else {
        // The mirror of the sales entry: the counter account and the discount are debited, the
        // returns account and the tax credited.
        lines.append(PostingSql::line(*counter.account, in.finalAmount, 0, std::nullopt,
                                      QStringLiteral("استرداد مبلغ مرتجع المشتريات"), 1));
        if (discountAccount)
            lines.append(PostingSql::line(*discountAccount, discount, 0, std::nullopt,
                                          QStringLiteral("خصم مشتريات على المرتجع"), int(lines.size()) + 1));
        lines.append(PostingSql::line(*returnsAccount, 0, in.net, in.costCenterId, QStringLiteral("مردودات مشتريات"),
                                      int(lines.size()) + 1));
        if (taxLine)
            lines.append(PostingSql::line(*vat, 0, in.tax, std::nullopt, QStringLiteral("ضريبة مرتجع مشتريات"),
                                          int(lines.size()) + 1));
    }
    const QString description =
        (sales ? QStringLiteral("مرتجع مبيعات - فاتورة: ") : QStringLiteral("مرتجع مشتريات - فاتورة: ")) +
        invoice.number;
    const QString kind = QString::fromLatin1(ReturnSideNames::of(side).entryKind);
    // No number given: the writer numbers the entry inside this unit of work.
    LocalJournalEntryHelper::_writeJournalEntry(
        db, PostingSql::header(QString(), description, kind, returnId, in.finalAmount, PostingSql::creatorValue(in.userId)),
        lines);
    // The box moves by the amount of the counter line, which keeps its balance in step with its
    // account: out when a customer is refunded, in when a supplier pays back. Doing this for a
    // party account would move cash that the entry does not show.
    if (counter.movesBox)
        LocalJournalEntryHelper::_updateDefaultTreasury(
            db, sales ? QStringLiteral("out") : QStringLiteral("in"), returnId,
            sales ? QStringLiteral("receipt_voucher") : QStringLiteral("payment_voucher"), description, in.finalAmount);
}
