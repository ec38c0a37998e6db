#pragma once

#include "data/domain/statement/entity_type.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

// The statement of one customer or supplier from the local tables: opening
// balance, credit invoices, payments, write-offs (customers) and returns
// against credit invoices, each with a running balance, over an optional
// range of days; and the payment rows behind linking a payment made on
// account to an unpaid credit invoice. A customer's balance is debit minus
// credit, a supplier's credit minus debit. A database error throws
// SqlRunner::Error.
class StatementHelper {
public:
    // The statement map: the party ("customer" or "supplier"), "opening_balance",
    // "carried_balance", "movements" (newest first), "totals" and "final_balance".
    static QVariantMap getStatement(const std::optional<QDate>& from, qint64 entityId, const std::optional<QDate>& to,
                                    EntityType type);
    // Credit invoices with more than 0.001 left after payments, write-offs and
    // returns: "id", "final_amount", "paid", "remaining", "created_at".
    static QVariantList getUnpaidInvoices(qint64 entityId, EntityType type);
    // Payments on account not linked yet: "id", "paid_amount", "payment_date", "notes".
    static QVariantList getUnlinkedPayments(qint64 entityId, EntityType type);
    // Links the party's payment to the party's own credit invoice; false (nothing
    // changed) when the payment is not the party's or the invoice is not one of
    // the party's credit invoices.
    static bool linkPaymentToInvoice(qint64 entityId, qint64 invoiceId, qint64 paymentId, EntityType type);
    // A customer's bad-debt write-off against the account, dated today: the
    // entry (when postEntry) and the row in one transaction, so a failure of
    // either leaves neither. The row's id; throws PostingError or SqlRunner::Error.
    static qint64 writeOffBadDebt(qint64 customerId, const std::optional<QString>& reason, double amount,
                                  bool postEntry);

    // A number from any stored value: the value's text as a decimal number, 0 otherwise.
    static double _d(const QVariant& v);

    // One movement of the statement, before assembly. The date is local wall
    // time in milliseconds from 1970-01-01 00:00 (see _parseDate).
    struct _Mvt {
        qint64 date = 0;
        qint64 sortRank = 0;  // 0 opening, 1 invoice, 2 payment, 3 write-off, 4 return
        QString type;
        QString reference;
        std::optional<QString> invoiceId;
        double debit = 0;
        double credit = 0;
        bool isOpening = false;
    };
    // Stored text to local wall time; the epoch (taken in local time) when
    // missing or unreadable.
    static qint64 _parseDate(const QVariant& stored);
    // "yyyy-MM-dd HH:mm" of a wall time.
    static QString _fmt(qint64 wallMs);
    static qint64 _day(qint64 wallMs);
    static qint64 _dayOf(const QDate& d);
    // Sorts the movements and walks them into the statement map.
    static QVariantMap _assemble(const std::vector<_Mvt>& movements, const std::optional<QDate>& from,
                                 const std::optional<QDate>& to, EntityType type, const QVariantMap& party,
                                 double openingBalance);

private:
    static QVariantMap _entityInfo(const QSqlDatabase& db, qint64 id, EntityType type, double* opening);
    static void _buildCustomerStatement(const QSqlDatabase& db, qint64 id, std::vector<_Mvt>& out);
    static void _buildSupplierStatement(const QSqlDatabase& db, qint64 id, std::vector<_Mvt>& out);
};
