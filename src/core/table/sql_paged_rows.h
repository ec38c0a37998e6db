#pragma once

#include "core/table/position_iterator.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <optional>

class QSqlQuery;

// Where a register's paged rows are read (SqlPagedRows): statement pieces
// written by a data source, never taken from input; values are bound.
struct SqlRowsQuery {
    // The columns read for a row, the key first ("si.id, c.name, ...").
    QString columns{};
    // "FROM ..." with its joins.
    QString from{};
    // The FROM the count reads when the joins only add columns to a row
    // (a LEFT JOIN on a unique key that the filter does not name): counting
    // a decade's rows does not look each one's party up. Empty: from.
    QString countFrom{};
    // A unique, indexed integer column ("si.id"): pages follow it.
    QString key{};
    // The filters as SQL with `?` placeholders (empty: every row) and their values in order.
    QString where{};
    QVariantList values{};
    // Highest key first.
    bool newestFirst = true;
    // Sorted before the key when the list's order is not the key's (an
    // indexed expression, "COALESCE(e.expense_date, '')"); the key then
    // only breaks ties. A jump finds its page by position; walking on from
    // the kept page up the order seeks beyond its end's order value and
    // key, so a deep page costs what the first does (down the order, where
    // missing values lie beyond, by position).
    QString order{};
    // A statement giving the same count from a tally kept beside the rows
    // (one number, its values bound in order); empty: COUNT(*) of the rows.
    QString countSql{};
    QVariantList countValues{};
    // Whether the filters have indexes of their own: a filtered list of few
    // rows is then read through them and sorted. Without (a filter on a
    // function of a column), the order's index is walked until the page is full.
    bool filtersIndexed = true;
};

// A filter's "the column's text is exactly this" as SQL, appended to a
// query's conditions: a missing text (NULL) counts as empty, as a row read
// into a record does. A text that is not empty is compared as it stands, so
// an index on the column still serves it. `column` is fixed in the code.
void appendTextEquals(QStringList& where, QVariantList& values, const QString& column, const QString& text);

// A search's "one of the columns' texts holds this, letter case aside" as
// SQL, appended to a query's conditions: each text is lower-cased as
// QString::toLower does (SQLite's own lower() knows only ASCII), so the
// search in SQL keeps exactly the rows a search of the loaded texts kept. A
// missing text (NULL) counts as empty. An empty text adds nothing.
// `columns` are fixed in the code.
void appendTextContains(const QSqlDatabase& db, QStringList& where, QVariantList& values, const QStringList& columns,
                        const QString& text);

// The untyped half of SqlPagedRows: the count and the SQL of each page.
class SqlRowPages {
public:
    static constexpr int kPageSize = 200;
    // A filtered list of at most this many rows is read through the filter's
    // indexes and sorted, not along the key.
    static constexpr qsizetype kSortedAtMost = 20000;
    using Take = std::function<void(const QSqlQuery&)>;

    void setQuery(QSqlDatabase db, SqlRowsQuery query);
    const SqlRowsQuery& query() const { return m_q; }
    // COUNT(*) of the rows, read once per query; 0 after a failure.
    qsizetype count() const;
    bool countKnown() const { return m_count >= 0; }
    // The count found otherwise (a first page shorter than a page).
    void setCount(qsizetype count);
    // The order's values (SqlRowsQuery::order) of the first and the last row
    // a read took, in the order read; none without an order.
    struct Ends {
        QVariant first;
        QVariant last;
    };
    // Reads up to `limit` rows in the query's order (or against it), after
    // position `offset` from that end, or beyond `afterKey` when it is valid
    // (with an order, beyond the row of `afterKey` and the order's value
    // `afterOrder`; none: by position).
    Ends read(bool reversed, qsizetype offset, const QVariant& afterKey, int limit, const Take& take,
              const QVariant& afterOrder = {}) const;
    // Reads the row of this key when the filters keep it.
    void readKey(const QVariant& key, const Take& take) const;
    const QString& lastError() const { return m_error; }

private:
    QSqlDatabase m_db;
    SqlRowsQuery m_q;
    mutable qsizetype m_count = -1;
    mutable QString m_error;
};

// The rows of a register that grows with a shop's history, read as they are
// asked for: a count, and the page around the position asked for (200 rows
// kept), so a screen of a million invoices reads what it shows. Positions
// run in the query's order (newest first by default). Walking on from the
// kept page continues from its last key (keyset; with an order, its last
// order value and key), a jump reads from the nearer end. A failed read
// leaves an empty row and says why in lastError().
//
//   SqlPagedRows<SalesRegisterRow> rows;
//   rows.setQuery(db, SalesRegisterRows::filtered(f), &SalesRegisterRows::read);
//   rows.size(); rows.at(i);
template <class Row>
class SqlPagedRows {
public:
    using Read = std::function<Row(const QSqlQuery&)>;
    using KeyOf = std::function<qint64(const Row&)>;

    void setQuery(QSqlDatabase db, SqlRowsQuery query, Read read, KeyOf keyOf) {
        m_pages.setQuery(std::move(db), std::move(query));
        m_read = std::move(read);
        m_keyOf = std::move(keyOf);
        m_kept.clear();
        m_start = 0;
        m_held = false;
        m_ends = {};
    }
    // Rows already in hand (a company server's answer), held as they are:
    // a register shared by both systems keeps one kind of list. `keyOf`,
    // when given, is what find() compares.
    void setRows(QList<Row> rows, KeyOf keyOf = {}) {
        m_pages.setQuery({}, {});
        if (keyOf) m_keyOf = std::move(keyOf);
        m_kept = std::move(rows);
        m_start = 0;
        m_held = true;
        m_ends = {};
    }
    // No rows, no query.
    void clear() { setQuery({}, {}, m_read, m_keyOf); }
    // The count of the query's rows when it was found with other figures
    // (a list's count beside its totals): no second count is read.
    void setKnownCount(qsizetype count) { m_pages.setCount(count); }
    // The count and the first page of a query, read over one connection (a
    // worker's) and handed to the list that reads the rest over another.
    struct FirstPage {
        QList<Row> rows;
        qsizetype count = 0;
    };
    FirstPage readFirstPage() const {
        const qsizetype n = size();
        return {m_start == 0 ? m_kept : QList<Row>{}, n};
    }
    // Takes what readFirstPage() found for this list's query: neither the
    // count nor the first page is read again.
    void takeFirstPage(FirstPage page) {
        m_pages.setCount(page.count);
        m_kept = std::move(page.rows);
        m_start = 0;
        m_ends = {};
    }

    // Whether row i is in hand: at(i) reads nothing.
    bool holds(qsizetype i) const { return i >= m_start && i < m_start + m_kept.size(); }
    // The page in hand and its first position, read over one connection (a
    // worker's, at() there) and taken by the list that shows it.
    struct Page {
        qsizetype start = 0;
        QList<Row> rows;
    };
    Page keptPage() const { return {m_start, m_kept}; }
    void takePage(Page page) {
        m_kept = std::move(page.rows);
        m_start = page.start;
        m_ends = {};
    }

    qsizetype size() const {
        if (m_held) return m_kept.size();
        if (!m_read) return 0;
        if (!m_pages.countKnown()) readFirst();
        return m_pages.count();
    }
    bool isEmpty() const { return size() == 0; }
    // Whether the rows were handed over (setRows) rather than read.
    bool isHeld() const { return m_held; }
    // How many rows are in hand: a page around the last asked for, or the held list.
    qsizetype keptCount() const { return m_kept.size(); }
    const Row& at(qsizetype i) const {
        if (i < m_start || i >= m_start + m_kept.size()) readAround(i);
        if (i < m_start || i >= m_start + m_kept.size()) return m_none;
        return m_kept.at(i - m_start);
    }
    const Row& first() const { return at(0); }
    // Every row in order: the working list's printout.
    QList<Row> all() const {
        if (m_held) return m_kept;
        QList<Row> out;
        if (!m_read) return out;
        out.reserve(size());
        m_pages.read(false, 0, {}, -1, [&](const QSqlQuery& q) { out.append(m_read(q)); });
        return out;
    }
    operator QList<Row>() const { return all(); }
    // The row of this key among the rows (one picked on screen, read again:
    // it may have left the kept page), or none.
    std::optional<Row> find(qint64 key) const {
        if (m_held) {
            for (const Row& r : m_kept)
                if (m_keyOf && m_keyOf(r) == key) return r;
            return std::nullopt;
        }
        std::optional<Row> out;
        if (m_read) m_pages.readKey(key, [&](const QSqlQuery& q) { out = m_read(q); });
        return out;
    }
    // In order, a page at a time.
    using const_iterator = PositionIterator<SqlPagedRows, Row>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // A row read again (its stored totals) in place of the kept one.
    void replaceKept(const Row& row) {
        for (Row& r : m_kept)
            if (m_keyOf(r) == m_keyOf(row)) r = row;
    }
    // The kept row at position i (one just read through at()) in its place.
    void replaceAt(qsizetype i, Row row) {
        if (i >= m_start && i < m_start + m_kept.size()) m_kept[i - m_start] = std::move(row);
    }
    const SqlRowsQuery& query() const { return m_pages.query(); }
    const QString& lastError() const { return m_pages.lastError(); }

private:
    // The first page, one row more: a list that ends within it needs no count.
    void readFirst() const {
        constexpr int page = SqlRowPages::kPageSize;
        QList<Row> got;
        // With one row more than the page, the last row read is not the page's end.
        m_ends = m_pages.read(false, 0, {}, page + 1, [&](const QSqlQuery& q) { got.append(m_read(q)); });
        if (got.size() <= page && m_pages.lastError().isEmpty()) {
            m_pages.setCount(got.size());
        } else if (got.size() > page) {
            got.removeLast();
            m_ends = {};
        }
        m_kept = std::move(got);
        m_start = 0;
    }
    void readAround(qsizetype i) const {
        const qsizetype n = size();
        if (i < 0 || i >= n) return;
        constexpr int page = SqlRowPages::kPageSize;
        QList<Row> got;
        const auto take = [&](const QSqlQuery& q) { got.append(m_read(q)); };
        const bool keyset = m_pages.query().order.isEmpty();
        // Walking on from the kept page seeks beyond its end: its key, and
        // with an order that end's order value (known once a read gave it),
        // where the walk runs up the order: missing values (NULL) sort
        // first, so none lies beyond a value that is there.
        const bool newestFirst = m_pages.query().newestFirst;
        const auto walks = [keyset](const QVariant& order, bool up) {
            return keyset || (up && order.isValid() && !order.isNull());
        };
        SqlRowPages::Ends ends;
        bool against = false;  // read against the order: the ends come reversed
        if (!m_kept.isEmpty() && i == m_start + m_kept.size() && walks(m_ends.last, !newestFirst)) {
            ends = m_pages.read(false, 0, m_keyOf(m_kept.last()), page, take, m_ends.last);
            m_start += m_kept.size();
        } else if (!m_kept.isEmpty() && i == m_start - 1 && walks(m_ends.first, newestFirst)) {
            ends = m_pages.read(true, 0, m_keyOf(m_kept.first()), page, take, m_ends.first);
            against = true;
            std::reverse(got.begin(), got.end());
            m_start -= got.size();
        } else if (!keyset) {
            // No key to walk on from the kept page: the page centred on i,
            // so the rows either side of it are at hand, read from the nearer end.
            const qsizetype start = std::max<qsizetype>(0, std::min<qsizetype>(i - page / 2, n - page));
            const qsizetype end = std::min<qsizetype>(n, start + page);
            if (start <= n - end) {
                ends = m_pages.read(false, start, {}, int(end - start), take);
                m_start = start;
            } else {
                ends = m_pages.read(true, n - end, {}, int(end - start), take);
                against = true;
                std::reverse(got.begin(), got.end());
                m_start = end - got.size();
            }
        } else if (i < n / 2) {
            m_start = i - i % page;
            m_pages.read(false, m_start, {}, page, take);
        } else {
            // From the far end: the rows i, i - 1, ... read against the order.
            m_pages.read(true, n - 1 - i, {}, page, take);
            std::reverse(got.begin(), got.end());
            m_start = i - got.size() + 1;
        }
        if (against) std::swap(ends.first, ends.last);
        m_kept = std::move(got);
        m_ends = m_kept.isEmpty() ? SqlRowPages::Ends{} : ends;
    }

    mutable SqlRowPages m_pages;
    Read m_read;
    KeyOf m_keyOf;
    mutable QList<Row> m_kept;
    mutable qsizetype m_start = 0;
    // The kept page's order values at its first and last row.
    mutable SqlRowPages::Ends m_ends;
    bool m_held = false;
    Row m_none{};
};
