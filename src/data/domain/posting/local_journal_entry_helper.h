#pragma once

#include "data/data_source/local/treasury/cash_kind.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <optional>

// Named arguments of createPaymentVoucherEntry.
struct LocalPaymentVoucherExtras {
    std::optional<double> netAmount{};  // charged to the expense account when it differs from the amount
    QString payeeId{};                  // supplier's or employee's id, shown in the line text
    double taxAmount = 0;               // input VAT contained in the amount
    QDate day{};                        // the voucher's date, which the entry takes; invalid: today
};

// Named arguments of createOpeningBalanceEntry.
struct LocalOpeningBalanceOptions {
    std::optional<qint64> accountId{};  // the target account; else the account of the given code
    QString referenceType = QStringLiteral("opening_balance");
};

// The local system's automatic journal. Every public operation builds the
// lines of one entry and writes them through _addJournalEntry; the entry, its
// lines, the accounts' balances and (for sales, purchases and salaries paid
// from the cash box) the cash box's or bank's balance with its movement row go
// into the database in ONE unit of work, numbered inside it. Opened inside a
// caller's transaction that unit is a savepoint of it.
//
// Operations test no automatic-journal switch: their callers do.
// Failures throw PostingError with the message the rules give, after nothing
// was written; each failure of a create* operation is also written to the
// error log with the entry's kind and reference.
class LocalJournalEntryHelper {
public:
    using Line = QVariantMap;  // account_id, debit, credit, cost_center_id, description, line_number
    using Lines = QList<QVariantMap>;

    using PaymentVoucherExtras = LocalPaymentVoucherExtras;
    using OpeningBalanceOptions = LocalOpeningBalanceOptions;

    // Sales: method "cash" (default cash box), "bank" (default bank), anything
    // else on credit. Money of a cash or bank sale (T - exchangeAmount) goes
    // "in" to the default cash box or bank in the same unit of work.
    // A null userId means the signed-in user.
    static void createSalesInvoiceEntry(std::optional<qint64> costCenterId, std::optional<qint64> customerId,
                                        const QString& invoiceNumber, const QString& paymentMethod,
                                        const QString& userId, double discount, double netSales, double tax,
                                        double finalTotal, double exchangeAmount = 0);

    // Vouchers: the voucher's own save already moved the money, so these
    // write only the entry. Ids of cash box and bank are texts (empty = none).
    static void createPaymentVoucherEntry(const QString& bankId, std::optional<qint64> costCenterId,
                                          std::optional<qint64> expenseAccountId, const QString& description,
                                          const QString& paymentMethod, const QString& paymentTarget,
                                          double amount, const QString& treasuryId, const QString& userId,
                                          const QString& voucherId, const PaymentVoucherExtras& extras = {});
    static void createReceiptVoucherEntry(const QString& bankId, std::optional<qint64> costCenterId,
                                          std::optional<qint64> otherRevenueAccountId, const QString& payerId,
                                          const QString& source, const QString& paymentMethod, double amount,
                                          const QString& treasuryId, const QString& userId,
                                          const QString& voucherId, const QDate& day = {});

    // Purchases: a cash or bank purchase pays the final amount "out" of the
    // default cash box or bank in the same unit of work.
    static void createPurchaseInvoiceEntry(std::optional<qint64> costCenterId, qint64 invoiceId,
                                           const QString& paymentMethod, std::optional<qint64> supplierId,
                                           const QString& userId, double discount, double total, double tax,
                                           double finalAmount);

    static void createOpeningBalanceEntry(const QString& description, const QString& accountCode, bool debitSide,
                                          qint64 referenceId, double amount,
                                          const OpeningBalanceOptions& options = {});
    // Posts only an amount above 0, and only when no entry of that reference
    // type and id exists yet (the check and the write share one unit of work).
    static void createOpeningBalanceEntryIfAbsent(const QString& description, const QString& accountCode,
                                                  bool debitSide, qint64 referenceId,
                                                  const QString& referenceType, double amount);
    // The new entry's id.
    static std::optional<qint64> createBadDebtEntry(qint64 customerId, const QString& reason, double amount);
    // Without a paying account the net goes "out" of the default cash box in
    // the same unit of work; with one no cash box or bank moves.
    static void createSalaryEntry(std::optional<qint64> costCenterId, qint64 employeeId,
                                  std::optional<qint64> payingAccountId, qint64 salaryId, const QString& userId,
                                  double grossAmount, double netAmount);

    // --- the core every posting shares -------------------------------------
    // True when the lines' debits and credits balance (LedgerRules::balances).
    static bool validateEntry(const Lines& lines);
    // The unbalanced-entry text for these sums ("قيد غير متوازن (JE-…): مدين=… دائن=… فرق=…").
    static QString unbalancedMessage(const QString& entryNumber, double debit, double credit);
    // Writes the entry (totals replaced by the lines' sums) and its lines and
    // moves the accounts' balances by their nature, all or nothing. Numbers
    // the entry inside the unit of work when the map has no entry_number.
    // Gives the new entry's id.
    static qint64 _addJournalEntry(QVariantMap entry, const Lines& lines);
    // The same writes inside a unit of work the caller holds open on db.
    static qint64 _writeJournalEntry(const QSqlDatabase& db, QVariantMap entry, const Lines& lines);
    // Throws PostingError naming the first deactivated account among
    // accountIds: a posted entry moves only active accounts, and money moved
    // without an entry (its switch off) moves only what an entry could.
    static void refuseDeactivated(const QSqlDatabase& db, const QList<qint64>& accountIds);
    // The one writer of the journal's rows: the entry's row and each line's
    // (its journal_entry_id added) as the maps give them, keys checked against
    // the tables' columns; no check and no balance moved, so a draft is stored
    // as typed. Gives the entry's id.
    static qint64 _insertEntryRows(const QSqlDatabase& db, const QVariantMap& entry, const Lines& lines);
    // The next automatic number: the highest "JE-" number + 1, 6 digits at least.
    static QString _generateEntryNumber();
    static std::optional<QVariantMap> _getAccountByCode(const QString& code);
    static std::optional<qint64> _getDefaultLiquidAccountId(const QString& paymentMethod);
    static std::optional<QVariantMap> _getDefaultTreasury();
    static std::optional<QVariantMap> _getDefaultBank();
    // Moves the default cash box / bank and writes its movement row; nothing
    // when there is none. Throws PostingError when the database refuses.
    static void _updateDefaultTreasury(const QSqlDatabase& db, const QString& direction, qint64 referenceId,
                                       const QString& referenceType, const QString& description, double amount);
    static void _updateDefaultBank(const QSqlDatabase& db, const QString& direction, qint64 referenceId,
                                   const QString& referenceType, const QString& description, double amount);
    // The signed-in user's id (preference "id"); null when unknown.
    static QString _getUserId();

    // Liquid account of a voucher: the cash box's or bank's linked account,
    // else 1111 / 1112.
    static std::optional<qint64> _getLiquidAccountId(const QString& bankId, const QString& paymentMethod,
                                                     const QString& treasuryId);
    // The account whose money this cash box or bank holds, as its voucher
    // would post it (the same fallbacks).
    static std::optional<qint64> liquidAccountOf(CashKind kind, qint64 ownerId);
    static std::optional<qint64> _getTreasuryAccountId(const QString& treasuryId);
    static std::optional<qint64> _getBankAccountId(const QString& bankId);
};
