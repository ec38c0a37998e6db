#pragma once

#include "core/table/sql_paged_rows.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QSqlQuery;

// The customers' summary of an aging, a row a party as the summary list
// gives it ("id", "customer_name", "invoice_count", ... and the fields the
// summary's steps add): the parties whose open invoices leave a balance, by
// that balance, read a page at a time from the kept parties' tally, each
// with the steps' moves replayed on it as it is read; then the rows the
// steps alone add (parties with no open invoice), held. Or a list held
// whole (the exact read's, a company server's answer).
class AgingSummaryRows {
public:
    // One step's move of a party's row: its field by fieldBy, its balance by
    // balanceBy, in the order the steps made them.
    struct Move {
        const char* field;
        double fieldBy;
        double balanceBy;
    };
    using Moves = QHash<QString, QList<Move>>;  // by the party's id as text

    // What the figures' read found for a paged summary, on one connection,
    // for the list that reads the rest on another.
    struct Found {
        bool paged = false;
        QString asOf;
        SqlPagedRows<QVariantMap>::FirstPage parties;  // paged: the first page and the count
        std::shared_ptr<const Moves> moves;
        QVariantList rows;  // paged: the rows the steps added; else the whole list
    };

    // A row of the summary's statements (id, name, invoice_count,
    // total_invoiced, total_paid, balance, average and largest age, in that
    // order) as the summary lists it.
    static QVariantMap readRow(const QSqlQuery& q);
    // The row's field moved by `by` (a field it lacks counts as 0).
    static void move(QVariantMap& row, const char* field, double by);

    // The kept parties' rows as of asOf ("yyyy-MM-dd") with `moves`, read over db.
    void setQuery(QSqlDatabase db, const QString& asOf, std::shared_ptr<const Moves> moves, QVariantList added);
    // Takes what the figures' read found: the parties' first page is not read again.
    void take(QSqlDatabase db, Found found);
    void setRows(QVariantList rows);
    // Reads the count and the parties' first page over db (the worker's).
    void readFirstInto(Found& found) const;

    qsizetype size() const { return m_parties.size() + m_rows.size(); }
    bool isEmpty() const { return size() == 0; }
    QVariantMap at(qsizetype i) const;
    QVariantList first(qsizetype most) const;
    QVariantList all() const { return first(size()); }
    const QString& lastError() const { return m_parties.lastError(); }
    // The parties' rows in hand (a page around the last asked for).
    qsizetype keptCount() const { return m_parties.keptCount(); }

private:
    SqlPagedRows<QVariantMap> m_parties;
    QVariantList m_rows;
};
