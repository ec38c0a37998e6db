#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/treasury/cash_kind.h"
#include "data/data_source/local/treasury/cash_movement_rows.h"
#include "data/model/cash_movement_statistics.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <optional>

// The movements of one load with their totals.
struct CashMovementLoad {
    QString status;  // "success", "empty" or "error"
    QString message;  // the error's text
    CashMovementRows rows;
    CashMovementStatistics statistics;
};

// What the two twins' data sources share: list, add, edit and delete the
// rows of treasuries or banks, and read one row's movements with totals.
// Results are maps with "status" ("success" or "failure") and "message".
class LocalCashData {
public:
    explicit LocalCashData(CashKind kind) : m_kind(kind) {}
    CashKind kind() const { return m_kind; }

    // Every row, newest first. Throws SqlRunner::Error.
    QVariantList getData() const;
    // The active rows, id ascending (the transfer screen's lists). Throws.
    QVariantList activeRows() const;
    // The account the row with the id posts to; nothing when no row has the
    // id or it names none. Throws SqlRunner::Error.
    std::optional<qint64> linkedAccount(const QString& id) const;
    // In one unit of work: the row (flagged default when it is the first),
    // what its linked account already holds as an "adjustment" movement when
    // no other cash box or bank is linked to that account, and its opening
    // balance as an "initial" movement; then, with the
    // opening-balance journal switch on, the opening entry. A refused entry
    // refuses the whole (failure with its reason, nothing written).
    QVariantMap addData(QVariantMap values) const;
    // Writes only the form's columns (never a balance); clearing the other
    // rows' default flag and the update share one unit of work.
    QVariantMap editData(const QVariantMap& values) const;
    // Refused while the row has a movement.
    QVariantMap deleteData(const QString& id) const;

    // The row's movements newest first, with totals; dates "yyyy-MM-dd", empty: open.
    CashMovementLoad loadMovements(const QString& id, const QString& fromDate = {}, const QString& toDate = {}) const;
    // The same as maps: {"status", "data", "statistics"} or {"status": "error", "message"}.
    QVariantMap transactionsWithDetails(const QString& id, const QString& fromDate = {},
                                        const QString& toDate = {}) const;

    // Active asset accounts, code in text order (the linked-account selector). Throws.
    QVariantList assetAccounts() const;

    // The movement screen's rows as paged queries (SqlPagedRows): the same
    // movements in the same order as loadMovements (newest first, within a
    // time the highest id first), read a page at a time; the count and the
    // totals come from the movements' kept tally, filtered as the rows are.
    SqlRowsQuery movementRows(const QString& id, const QString& fromDate = {}, const QString& toDate = {}) const;
    static CashMovementRow movementRow(const QSqlQuery& q);
    // Throws SqlRunner::Error.
    CashMovementStatistics movementStatistics(const QString& id, const QString& fromDate = {},
                                              const QString& toDate = {}) const;

    // The statement behind loadMovements (for the benchmark's comparison).
    static QString movementSql(CashKind kind, bool from, bool to);

private:
    QString addedMessage() const;
    QString editedMessage() const;
    CashKind m_kind;
};
