// Opening balances, bad debts and salaries.
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/localization/my_translation.h"

#include "core/services/sqlite/unit_of_work.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"

namespace {
const QString kOthersLogSource = QStringLiteral("LocalJournalEntryHelper");
}  // namespace

// Writes two lines that mirror each other: the target takes the amount on the side debitSide
// names, the capital account on the other. An amount of 500 with debitSide true gives target 500
// debit and capital 500 credit; false swaps them.
void LocalJournalEntryHelper::createOpeningBalanceEntry(const QString& description, const QString& accountCode,
                                                        bool debitSide, qint64 referenceId, double amount,
                                                        const OpeningBalanceOptions& options) {
    PostingSql::logged(kOthersLogSource, options.referenceType, QString::number(referenceId), [&] {
        const QSqlDatabase db = PostingSql::db();
        UnitOfWork work(db);
        if (!work.isOpen()) throw PostingError(work.lastError());
        // An account id in the options wins, and the code is then not looked up. Both accounts are
        // settled before any write, so a missing one leaves the journal untouched.
        const auto target = options.accountId ? options.accountId : PostingSql::accountIdByCode(accountCode);
        if (!target) throw PostingError(translateDatabase(QStringLiteral("لا يوجد حساب مستهدف للقيد الافتتاحي"), QStringLiteral("There is no account to take the opening entry")));
        // The lookup takes its code from SeedCode while the message spells it out, so change the
        // two together; the same holds for the lookups below.
        const auto capital = PostingSql::accountIdByCode(SeedCode::capital());
        if (!capital) throw PostingError(translateDatabase(QStringLiteral("حساب رأس المال/الأرباح المبقاة (3100) غير موجود"), QStringLiteral("The capital or retained earnings account (3100) does not exist")));
        const QString number = _generateEntryNumber();
        const Lines lines{
            PostingSql::line(*target, debitSide ? amount : 0, debitSide ? 0 : amount, std::nullopt, description, 1),
            PostingSql::line(*capital, debitSide ? 0 : amount, debitSide ? amount : 0, std::nullopt,
                             QStringLiteral("مقابل ") + description, 2)};
        // The unit is already open here, hence _writeJournalEntry and not _addJournalEntry. It
        // replaces the entry's totals by the sums of the lines.
        _writeJournalEntry(db, PostingSql::header(number, description, options.referenceType, referenceId, amount,
                                            PostingSql::creatorValue(QString())),
                         lines);
        if (!work.commit()) throw PostingError(work.lastError());
    });
}

void LocalJournalEntryHelper::createOpeningBalanceEntryIfAbsent(const QString& description, const QString& accountCode,
                                                                bool debitSide, qint64 referenceId,
                                                                const QString& referenceType, double amount) {
    // Written as a negated test so that NaN is turned away along with 0 and negative amounts.
    if (!(amount > 0)) return;
    const QSqlDatabase db = PostingSql::db();
    // The look and the write share one unit, so two saves of the same record
    // cannot both find the entry missing.
    UnitOfWork work(db);
    if (!work.isOpen()) throw PostingError(work.lastError());
    const auto existing = PostingSql::firstRow(
        db, QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = ? AND reference_id = ? LIMIT 1"),
        {referenceType, referenceId});
    // Leaving without commit loses nothing, as only a read has happened. The entry found stays as
    // it is, even when its amount differs from the one passed now.
    if (existing) return;
    // This call opens its own unit inside the one held here, so its commit is not final until the
    // outer commit below succeeds.
    createOpeningBalanceEntry(description, accountCode, debitSide, referenceId, amount,
                              OpeningBalanceOptions{.accountId = std::nullopt, .referenceType = referenceType});
    if (!work.commit()) throw PostingError(work.lastError());
}

std::optional<qint64> LocalJournalEntryHelper::createBadDebtEntry(qint64 customerId, const QString& reason,
                                                                  double amount) {
    // Lives outside the lambda, which fills it by reference. It is set before the commit, but a
    // failed commit throws, so the caller gets no id for an entry that was not kept.
    std::optional<qint64> entryId;
    PostingSql::logged(kOthersLogSource, QStringLiteral("bad_debt"), QString::number(customerId), [&] {
        const QSqlDatabase db = PostingSql::db();
        UnitOfWork work(db);
        if (!work.isOpen()) throw PostingError(work.lastError());
        const auto badDebts = PostingSql::accountIdByCode(SeedCode::badDebts());
        if (!badDebts) throw PostingError(translateDatabase(QStringLiteral("حساب الديون المعدومة (5900) غير موجود"), QStringLiteral("The bad debts account (5900) does not exist")));
        const auto customers = PostingSql::accountIdByCode(SeedCode::receivables());
        if (!customers) throw PostingError(translateDatabase(QStringLiteral("حساب العملاء (1120) غير موجود"), QStringLiteral("The customers account (1120) does not exist")));
        const QString number = _generateEntryNumber();
        // A reason of blanks only counts as none and gives the plain text without a colon.
        const QString why = reason.trimmed();
        const QString description =
            why.isEmpty() ? QStringLiteral("ديون معدومة") : QStringLiteral("ديون معدومة: ") + why;
        // The same amount stands on both sides: 250 written off is 250 debit on bad debts and 250
        // credit on receivables. The customer's id goes only into the entry's reference.
        const Lines lines{PostingSql::line(*badDebts, amount, 0, std::nullopt, description, 1),
                          PostingSql::line(*customers, 0, amount, std::nullopt, description, 2)};
        entryId = _writeJournalEntry(db, PostingSql::header(number, description, QStringLiteral("bad_debt"), customerId,
                                                      amount, PostingSql::creatorValue(QString())),
                                   lines);
        if (!work.commit()) throw PostingError(work.lastError());
    });
    return entryId;
}

void LocalJournalEntryHelper::createSalaryEntry(std::optional<qint64> costCenterId, qint64 employeeId,
                                                std::optional<qint64> payingAccountId, qint64 salaryId,
                                                const QString& userId, double grossAmount, double netAmount) {
    PostingSql::logged(kOthersLogSource, QStringLiteral("salary"), QString::number(salaryId), [&] {
        const QVariant creator = PostingSql::creatorValue(userId);
        const QSqlDatabase db = PostingSql::db();
        UnitOfWork work(db);
        if (!work.isOpen()) throw PostingError(work.lastError());

        const auto salaries = PostingSql::accountIdByCode(SeedCode::salaries());
        if (!salaries) throw PostingError(translateDatabase(QStringLiteral("حساب مصروف الرواتب (5200) غير موجود"), QStringLiteral("The salaries expense account (5200) does not exist")));
        // The fallback can still find the chart account when no cash box is active, so the failure
        // below means that neither gave an account.
        const auto paying = payingAccountId ? payingAccountId : _getDefaultLiquidAccountId(QStringLiteral("cash"));
        if (!paying) throw PostingError(translateDatabase(QStringLiteral("لا توجد خزينة نشطة"), QStringLiteral("There is no active cash box")));
        const QString number = _generateEntryNumber();
        const QString employee = QString::number(employeeId);
        // Gross goes on the debit and net on the credit, and _writeJournalEntry throws unless they
        // balance. Only the expense line carries the cost centre.
        const Lines lines{
            PostingSql::line(*salaries, grossAmount, 0, costCenterId,
                             QStringLiteral("راتب أساسي ") + JsonRead::realText(grossAmount) +
                                 QStringLiteral(" + بدلات ") + JsonRead::realText(0.0),
                             1),
            PostingSql::line(*paying, 0, netAmount, std::nullopt, QStringLiteral("صافي الراتب المدفوع"), 2)};
        _writeJournalEntry(db, PostingSql::header(number,
                                            QStringLiteral("راتب موظف رقم: ") + employee + QStringLiteral(" - ") +
                                                PostingSql::today(),
                                            QStringLiteral("salary"), salaryId, grossAmount, creator),
                         lines);
        // Tests the argument, not paying, which is set by now in both cases. The box moves by the
        // net, the same amount credited to the account. The movement carries the type
        // payment_voucher with the salary's id, while the entry is filed under salary, so look for
        // each by its own type. A throw here drops the entry too, since the commit comes after.
        if (!payingAccountId)
            _updateDefaultTreasury(db, QStringLiteral("out"), salaryId, QStringLiteral("payment_voucher"),
                                   QStringLiteral("راتب موظف: ") + employee, netAmount);
        if (!work.commit()) throw PostingError(work.lastError());
    });
}
