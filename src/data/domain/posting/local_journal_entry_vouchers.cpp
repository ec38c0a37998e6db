// Receipt and payment vouchers: the voucher's own save moved the money, so
// only the entry is written here.
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/localization/my_translation.h"

#include "core/services/sqlite/unit_of_work.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"

#include <functional>

namespace {
// Both voucher methods log under the class's name, so their failures stand under one source in the
// error log.
const QString kVouchersLogSource = QStringLiteral("LocalJournalEntryHelper");

using Lines = LocalJournalEntryHelper::Lines;

// A voucher's entry in one unit: the cash box's or bank's account (refused
// when missing) is handed to linesFor, which gives every line; the entry
// takes the next number, "<title><voucher id>", the voucher's creator and
// the voucher's own day (a voucher dated back is booked in its own period,
// whose guard refuses it once that period is closed).
void writeVoucherEntry(const QString& type, const QString& title, const QString& voucherId, double amount,
                       const QString& userId, const QString& bankId, const QString& paymentMethod,
                       const QString& treasuryId, const QDate& day,
                       const std::function<Lines(qint64 liquid)>& linesFor) {
    const QSqlDatabase db = PostingSql::db();
    // Opened before the account is looked up and the number is drawn, and committed after the
    // lines are written, so the number and the entry that takes it belong to one unit. A throw on
    // the way, from linesFor too, skips the commit.
    UnitOfWork work(db);
    if (!work.isOpen()) throw PostingError(work.lastError());
    const QVariant creator = PostingSql::creatorValue(userId);
    const auto liquid = LocalJournalEntryHelper::_getLiquidAccountId(bankId, paymentMethod, treasuryId);
    // Refused before a number is drawn and before linesFor runs, so linesFor can take the account
    // as given.
    if (!liquid) throw PostingError(translateDatabase(QStringLiteral("حساب الخزينة/البنك غير موجود"), QStringLiteral("The cash box or bank account does not exist")));
    const QString number = LocalJournalEntryHelper::_generateEntryNumber();
    const Lines lines = linesFor(*liquid);
    // The voucher id goes in twice: as text at the end of the description and as a number in the
    // reference. "15" gives reference 15, while an id that is not a whole number, such as "V-15",
    // gives reference 0. The amount becomes both header totals, so the lines must add up to it on
    // each side. An invalid day is passed as empty text, which header() turns into today's date.
    LocalJournalEntryHelper::_writeJournalEntry(
        db, PostingSql::header(number, title + voucherId, type, PostingSql::wholeOr0(voucherId), amount, creator,
                               day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : QString()),
        lines);
    // A failed commit throws like any other failure, so the caller does not take the entry as
    // written.
    if (!work.commit()) throw PostingError(work.lastError());
}

}  // namespace

// Debits what the money was paid for and credits the cash box or bank. An expense of 115 with net
// 100 and tax 15 gives three lines: expense debit 100, tax debit 15, cash credit 115. A supplier
// or employee payment of 115 gives two lines of 115. The cost center goes on the expense, supplier
// or employee line, never on the tax or cash line.
void LocalJournalEntryHelper::createPaymentVoucherEntry(const QString& bankId, std::optional<qint64> costCenterId,
                                                        std::optional<qint64> expenseAccountId,
                                                        const QString& description, const QString& paymentMethod,
                                                        const QString& paymentTarget, double amount,
                                                        const QString& treasuryId, const QString& userId,
                                                        const QString& voucherId, const PaymentVoucherExtras& extras) {
    const QString type = QStringLiteral("payment_voucher");
    // The lambdas here capture by reference, which holds because logged() and writeVoucherEntry()
    // run them before returning.
    PostingSql::logged(kVouchersLogSource, type, voucherId, [&] {
        writeVoucherEntry(type, QStringLiteral("سند صرف رقم: "), voucherId, amount, userId, bankId, paymentMethod,
                          treasuryId, extras.day, [&](qint64 liquid) {
            Lines lines;
            if (paymentTarget == QLatin1String("expense") || paymentTarget == QLatin1String("other")) {
                // The account chosen on the voucher wins; the general expenses account is looked
                // up just when none was chosen.
                const auto expense = expenseAccountId ? expenseAccountId : PostingSql::accountIdByCode(SeedCode::generalExpenses());
                if (!expense) throw PostingError(translateDatabase(QStringLiteral("حساب المصروف غير موجود"), QStringLiteral("The expense account does not exist")));
                // Without a separate net amount the whole payment is booked as the expense.
                lines.append(PostingSql::line(*expense, extras.netAmount.value_or(amount), 0, costCenterId,
                                              description.isEmpty() ? QStringLiteral("مصروف") : description, 1));
                if (extras.taxAmount > 0) {
                    if (const auto vat = PostingSql::accountIdByCode(SeedCode::vat()))
                        lines.append(PostingSql::line(*vat, extras.taxAmount, 0, std::nullopt,
                                                      QStringLiteral("ضريبة القيمة المضافة - مدخلات"), 2));
                }
            } else if (paymentTarget == QLatin1String("supplier")) {
                // Paying a supplier settles a debt, so the whole amount is debited to payables and
                // the net and tax in extras are not read.
                const auto suppliers = PostingSql::accountIdByCode(SeedCode::payables());
                if (!suppliers) throw PostingError(translateDatabase(QStringLiteral("حساب الموردين (2110) غير موجود"), QStringLiteral("The suppliers account (2110) does not exist")));
                lines.append(PostingSql::line(*suppliers, amount, 0, costCenterId,
                                              QStringLiteral("سداد لمورد - ") + extras.payeeId, 1));
            } else if (paymentTarget == QLatin1String("employee")) {
                const auto salaries = PostingSql::accountIdByCode(SeedCode::salaries());
                if (!salaries) throw PostingError(translateDatabase(QStringLiteral("حساب الرواتب (5200) غير موجود"), QStringLiteral("The salaries account (5200) does not exist")));
                lines.append(PostingSql::line(*salaries, amount, 0, costCenterId,
                                              QStringLiteral("صرف لموظف - ") + extras.payeeId, 1));
            }
            // Added last, since its number follows the lines before it: 3 after an expense with a
            // tax line, 2 after a single debit. It credits the full amount paid, tax included. Any
            // payment method other than "bank" is described as cash.
            lines.append(PostingSql::line(liquid, 0, amount, std::nullopt,
                                          paymentMethod == QLatin1String("bank") ? QStringLiteral("صرف بنكي")
                                                                                 : QStringLiteral("صرف نقدي"),
                                          int(lines.size()) + 1));
            return lines;
        });
    });
}

void LocalJournalEntryHelper::createReceiptVoucherEntry(const QString& bankId, std::optional<qint64> costCenterId,
                                                        std::optional<qint64> otherRevenueAccountId,
                                                        const QString& payerId, const QString& source,
                                                        const QString& paymentMethod, double amount,
                                                        const QString& treasuryId, const QString& userId,
                                                        const QString& voucherId, const QDate& day) {
    const QString type = QStringLiteral("receipt_voucher");
    PostingSql::logged(kVouchersLogSource, type, voucherId, [&] {
        writeVoucherEntry(type, QStringLiteral("سند قبض رقم: "), voucherId, amount, userId, bankId, paymentMethod,
                          treasuryId, day, [&](qint64 liquid) {
            Lines lines;
            lines.append(PostingSql::line(liquid, amount, 0, std::nullopt,
                                          paymentMethod == QLatin1String("bank") ? QStringLiteral("قبض بنكي")
                                                                                 : QStringLiteral("قبض نقدي"),
                                          1));
            if (source == QLatin1String("customer")) {
                const auto customers = PostingSql::accountIdByCode(SeedCode::receivables());
                if (!customers) throw PostingError(translateDatabase(QStringLiteral("حساب العملاء (1120) غير موجود"), QStringLiteral("The customers account (1120) does not exist")));
                lines.append(PostingSql::line(*customers, 0, amount, costCenterId,
                                              QStringLiteral("تحصيل من عميل - ") + payerId, 2));
            } else if (source == QLatin1String("employee")) {
                // Money from an employee is credited to salaries payable, not to the salaries
                // expense account that a payment to an employee debits.
                const auto payable = PostingSql::accountIdByCode(SeedCode::salariesPayable());
                if (!payable) throw PostingError(translateDatabase(QStringLiteral("حساب الرواتب المستحقة (2130) غير موجود"), QStringLiteral("The salaries payable account (2130) does not exist")));
                lines.append(PostingSql::line(*payable, 0, amount, costCenterId,
                                              QStringLiteral("قبض من موظف - ") + payerId, 2));
            } else {
                // Any source other than "customer" or "employee", an empty one included, is booked
                // as other revenue; an account given by the caller wins over the seeded one.
                const auto revenue =
                    otherRevenueAccountId ? otherRevenueAccountId : PostingSql::accountIdByCode(SeedCode::otherRevenue());
                if (!revenue) throw PostingError(translateDatabase(QStringLiteral("حساب الإيرادات الأخرى (4200) غير موجود"), QStringLiteral("The other revenue account (4200) does not exist")));
                lines.append(PostingSql::line(*revenue, 0, amount, costCenterId, QStringLiteral("قبض - أخرى"), 2));
            }
            return lines;
        });
    });
}
