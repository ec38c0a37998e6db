/*
 * Builds cost center figures from posted journal lines, or asks the server for them. A single
 * center's local report collects center ids, turns them into one WHERE text with its bound values,
 * and runs three statements on that same pair. The comparison of centers reads one row per center
 * and ends in rolledUpCc, which the online comparison also uses once its rows are normalised.
 * Online requests share postForDataCc, which passes the reply's data through a read function and
 * gives the result to done. Wherever ids and dates are bound together, the ids come first, then
 * the start and end date.
 */
#include "data/services/cost_center_report_service.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/services/cost_center_report/cost_center_roll_up.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>

namespace {

// SQLite takes at most 32,766 bound values in a statement; a tree larger
// than that goes in as one JSON array (which the planner cannot match to the
// index as well as a list of values).
constexpr qsizetype kMaxBoundIdsCc = 30000;

// "?, ?, ?" for the ids, or the JSON array's one value.
QString idsFilterCc(const QList<qint64>& ids, QVariantList& values) {
    // The limit stays below SQLite's own maximum because the caller binds two dates after the ids.
    // Ids 4 and 9 give "?, ?" with the values 4 and 9; a list over the limit gives one placeholder
    // whose value is the text "[4,9,...]".
    if (ids.size() > kMaxBoundIdsCc) {
        QString s = QStringLiteral("[");
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (i) s += QLatin1Char(',');
            s += QString::number(ids.at(i));
        }
        values.append(s + QLatin1Char(']'));
        return QStringLiteral("SELECT value FROM json_each(?)");
    }
    QString marks;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
        values.append(ids.at(i));
    }
    return marks;
}

// The lines are found through their center: without statistics the planner
// would rather walk every posted entry of the file and its lines.
const QString kLinesOfCentersCc = QStringLiteral(
    " FROM journal_entry_lines jel INDEXED BY ext_idx_journal_entry_lines_cost_center"
    " JOIN journal_entries je ON je.id = jel.journal_entry_id"
    " JOIN accounts a ON a.id = jel.account_id");
// The placeholders stand in the order ids, start date, end date, and the value list must follow
// it. BETWEEN takes in both end dates, and entries that are not posted are left out. The aliases
// jel and je come from kLinesOfCentersCc, so this text only fits behind that FROM clause.
QString filterCc(const QString& ids) {
    return QStringLiteral(" WHERE jel.cost_center_id IN (") + ids +
           QStringLiteral(") AND je.is_posted = 1 AND je.entry_date BETWEEN ? AND ?");
}

// Type and measure become part of the SQL text, so they must be literals from this code; ids and
// dates are bound. The measure decides the sign of total, and HAVING then drops accounts whose net
// over the period is zero or negative, which keeps them out of the sums made from these rows as
// well. The forced index in kLinesOfCentersCc must exist, or SQLite refuses the statement.
QList<QVariantMap> accountRowsCc(const QSqlDatabase& db, const QString& type, const QString& measure,
                                 const QString& filter, const QVariantList& values) {
    const QString sql = QStringLiteral("SELECT a.code, a.name_ar, a.name_en, a.account_type, ") + measure +
                        QStringLiteral(" AS total, SUM(jel.debit) AS total_debit, SUM(jel.credit) AS total_credit") +
                        kLinesOfCentersCc + filter +
                        QStringLiteral(" AND a.account_type = '") + type +
                        QStringLiteral("' GROUP BY a.id, a.code, a.name_ar, a.name_en, a.account_type"
                                       " HAVING total > 0 ORDER BY a.code");
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    return SqlRunner::rows(q);
}

// Adds up the rows already read instead of asking the database again, so a report's total always
// agrees with the accounts it lists.
double sumOfTotalsCc(const QList<QVariantMap>& rows) {
    double sum = 0.0;
    for (const QVariantMap& r : rows) sum += JsonRead::safeDouble(r.value(QStringLiteral("total")));
    return sum;
}

QVariantList variantRowsCc(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

// Rows keyed by id through the figures roll-up, each given net_income, sorted by it.
QList<QVariantMap> rolledUpCc(QList<QVariantMap> rows) {
    QList<CostCenterFigures> figures;
    figures.reserve(rows.size());
    for (const QVariantMap& r : rows)
        figures.append({r.value(QStringLiteral("id")).toLongLong(), CostCenterReportService::_toId(r.value(QStringLiteral("parent_id"))),
                        JsonRead::safeDouble(r.value(QStringLiteral("total_revenue"))),
                        JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")))});
    CostCenterRollUp::apply(figures);
    QList<std::pair<double, qsizetype>> order;
    order.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Figures are matched to rows by position, not by id, so the roll-up has to leave the list
        // in the order and length it was given.
        const CostCenterFigures& f = figures.at(i);
        QVariantMap& r = rows[i];
        r.insert(QStringLiteral("total_revenue"), f.revenue);
        r.insert(QStringLiteral("total_expenses"), f.expenses);
        // Taken after the roll-up, so the net income covers the descendants' figures too, and any
        // net_income a row came with is overwritten.
        r.insert(QStringLiteral("net_income"), f.revenue - f.expenses);
        order.append({f.revenue - f.expenses, i});
    }
    // Positions are sorted rather than the maps themselves, and the sort is stable so that equal
    // net incomes keep their incoming order. Nets of 50, 80 and 50 give the positions 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<QVariantMap> out;
    out.reserve(rows.size());
    // Each position occurs once in order, so no row is read again after it has been moved out.
    for (const auto& o : order) out.append(std::move(rows[o.second]));
    return out;
}

// One plain form post; done gets the reply's "data" object when the answer
// was 200 with "status" "success", else an empty map after the console line.
void postForDataCc(const QString& endpoint, const Crud::FormFields& fields, QObject* receiver, const QString& errorLine,
                   std::function<QVariantMap(const QJsonObject& data)> read, CostCenterReportService::Done done) {
    const QUrl url(endpoint);
    // On this path done runs before the function returns, whereas after a sent request it runs
    // from the reply handler. Callers must be ready for both.
    if (!url.isValid() || url.host().isEmpty()) {
        Console::print(errorLine + QStringLiteral("not a server address"));
        if (done) done({});
        return;
    }
    Crud::sendFormInOrder(url, fields, CostCenterReportService::kOnlineTimeoutMs, receiver,
                          [errorLine, read = std::move(read), done](QNetworkReply* reply, bool timedOut) {
                              QVariantMap out;
                              const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                              // Tested first so that a timeout is logged as one, whatever error or
                              // status the reply also carries. The next branch takes failures that
                              // brought no HTTP status at all. Any other status than 200 falls
                              // through all branches and gives an empty map without a console
                              // line.
                              if (timedOut) {
                                  Console::print(errorLine + Crud::timeLimitText(reply));
                              } else if (reply->error() != QNetworkReply::NoError && status == 0) {
                                  Console::print(errorLine + reply->errorString());
                              } else if (status == 200) {
                                  try {
                                      const QString text = Crud::decodeReplyText(
                                          reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
                                      QJsonParseError err{};
                                      const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(text).toUtf8(), &err);
                                      if (!doc.isObject()) throw JsonRead::RecordReadError(err.errorString());
                                      const QJsonObject o = doc.object();
                                      // A well-formed reply that does not report success is no
                                      // exception: out stays empty and nothing is printed.
                                      if (CrudOutcome::succeeded(o)) {
                                          const QJsonValue data = o.value(QStringLiteral("data"));
                                          // A missing "data" lands here as well, since an
                                          // undefined value is not an object. Success without data
                                          // is thus logged as an error instead of passing for an
                                          // empty report.
                                          if (!data.isObject()) throw JsonRead::RecordReadError(QStringLiteral("\"data\" is not an object"));
                                          out = read(data.toObject());
                                      }
                                  } catch (const std::exception& e) {
                                      Console::print(errorLine + QString::fromUtf8(e.what()));
                                      out.clear();
                                  }
                              }
                              // Stands outside the try block, so an exception thrown by done
                              // itself is not mistaken for an unreadable reply. Every branch above
                              // reaches this line, with out empty unless read returned something.
                              if (done) done(out);
                          });
}

}  // namespace

std::optional<qint64> CostCenterReportService::_toId(const QVariant& value) {
    if (JsonRead::isNull(value)) return std::nullopt;
    if (JsonRead::isNumber(value)) {
        const double d = JsonRead::safeDouble(value);
        // The round trip through qint64 lets whole values pass only: 7.0 gives 7, while 7.5 comes
        // back as 7, differs and gives none.
        if (d == double(qint64(d))) return qint64(d);
        return std::nullopt;
    }
    bool ok = false;
    // Text is stricter than a number: " 12 " gives 12 after trimming, but "12.0" and the empty
    // text give none, because toLongLong accepts no decimals.
    const qint64 id = value.toString().trimmed().toLongLong(&ok);
    if (ok) return id;
    return std::nullopt;
}

// Reads all parent links in one statement and walks them in memory, instead of one query for each
// level. There is no filter on is_active, so inactive centers are found and passed through too.
// With 2 and 3 under 1, and 4 under 2, a walk from 1 gives 2, 3, 4.
QList<qint64> CostCenterReportService::_getAllDescendantIds(const QSqlDatabase& db, qint64 centerId) {
    QSqlQuery q = SqlRunner::forwardQuery(db, QStringLiteral("SELECT id, parent_id FROM cost_centers"), {});
    QHash<qint64, QList<qint64>> children;
    while (q.next()) {
        const std::optional<qint64> parent = _toId(q.value(1));
        // A center without a readable parent is nobody's child, so it can only be the starting
        // point of a walk.
        if (!parent) continue;
        children[*parent].append(q.value(0).toLongLong());
    }
    QList<qint64> out;
    // The start counts as seen from the outset, so a link that loops back to it does not queue it
    // again.
    QSet<qint64> seen{centerId};
    QList<qint64> queue{centerId};
    // The queue grows while it is walked, so its size is read anew on each pass. The id is copied
    // out because an append may move the list's storage and leave a reference dangling.
    for (qsizetype head = 0; head < queue.size(); ++head) {
        const qint64 id = queue.at(head);
        if (id != centerId) out.append(id);
        for (qint64 child : children.value(id)) {
            // A looping parent link would walk for ever: each center once.
            if (seen.contains(child)) continue;
            seen.insert(child);
            queue.append(child);
        }
    }
    return out;
}

QVariantMap CostCenterReportService::getLocalReport(const QSqlDatabase& db, qint64 centerId, const QString& startDate,
                                                    const QString& endDate) {
    QList<qint64> included = _getAllDescendantIds(db, centerId);
    // The walk never returns the center itself. A center with descendants is therefore reported by
    // their lines alone, and one without any by its own: center 1 with children 2 and 3 gives
    // included_ids 2 and 3, while center 3 gives just 3.
    if (included.isEmpty()) included = {centerId};
    QVariantList values;
    // idsFilterCc appends the ids to values as it builds the text, so the dates may only be added
    // after this call. The finished pair then serves all three statements below unchanged.
    const QString filter = filterCc(idsFilterCc(included, values));
    values << startDate << endDate;

    // Revenue grows on the credit side and expenses on the debit side, hence the mirrored
    // measures. A revenue account with 500 credited and 20 debited totals 480; an expense account
    // with the same lines would total -480 and be dropped.
    const QList<QVariantMap> revenues =
        accountRowsCc(db, QStringLiteral("revenue"), QStringLiteral("SUM(jel.credit - jel.debit)"), filter, values);
    const QList<QVariantMap> expenses =
        accountRowsCc(db, QStringLiteral("expense"), QStringLiteral("SUM(jel.debit - jel.credit)"), filter, values);

    // No account type is asked for here, so lines on other kinds of account are listed too, and
    // the listed debits and credits need not add up to the totals. The extra JOIN has to come
    // before the filter, which opens the WHERE clause. The sort by date, entry and line number
    // keeps an entry's lines together.
    const QString txSql = QStringLiteral(
                              "SELECT je.entry_number, je.entry_date, je.description, je.reference_type,"
                              " jel.debit, jel.credit, jel.description AS line_description,"
                              " a.code AS account_code, a.name_ar AS account_name_ar, a.name_en AS account_name_en,"
                              " a.account_type, cc.name_ar AS cost_center_name") +
                          kLinesOfCentersCc + QStringLiteral(" JOIN cost_centers cc ON cc.id = jel.cost_center_id") +
                          filter + QStringLiteral(" ORDER BY je.entry_date ASC, je.id ASC, jel.line_number ASC");
    QSqlQuery tx = SqlRunner::forwardQuery(db, txSql, values);
    const QVariantList transactions = SqlRunner::rowList(tx);

    QSqlQuery own = SqlRunner::forwardQuery(db, QStringLiteral("SELECT * FROM cost_centers WHERE id = ? LIMIT 1"), {centerId});
    // An id with no row gives an empty cost_center map; the rest of the report is still returned.
    const QVariantMap center = own.next() ? SqlRunner::row(own) : QVariantMap();

    const double totalRevenue = sumOfTotalsCc(revenues);
    const double totalExpenses = sumOfTotalsCc(expenses);
    QVariantList ids;
    for (qint64 id : included) ids.append(id);
    return {{QStringLiteral("cost_center"), center},
            {QStringLiteral("included_ids"), ids},
            {QStringLiteral("period"), QVariantMap{{QStringLiteral("start"), startDate}, {QStringLiteral("end"), endDate}}},
            {QStringLiteral("revenues"), variantRowsCc(revenues)},
            {QStringLiteral("expenses"), variantRowsCc(expenses)},
            {QStringLiteral("transactions"), transactions},
            {QStringLiteral("total_revenue"), totalRevenue},
            {QStringLiteral("total_expenses"), totalExpenses},
            {QStringLiteral("net_income"), totalRevenue - totalExpenses}};
}

// Uses the program's connection. Qt allows a connection only on the thread that created it, so a
// worker has to call the overload that takes a handle.
QVariantMap CostCenterReportService::getLocalReport(qint64 centerId, const QString& startDate, const QString& endDate) {
    return getLocalReport(SqliteService::db(), centerId, startDate, endDate);
}

QList<QVariantMap> CostCenterReportService::getAllCentersPerformanceLocal(const QSqlDatabase& db, const QString& startDate,
                                                                          const QString& endDate) {
    // One pass over the lines that carry a center, both sums at once.
    const QString sql = QStringLiteral(
        "SELECT cc.id, cc.code, cc.name_ar, cc.name_en, cc.level, cc.parent_id,"
        " COALESCE(d.direct_revenue, 0) AS direct_revenue, COALESCE(d.direct_expenses, 0) AS direct_expenses"
        " FROM cost_centers cc LEFT JOIN ("
        "  SELECT jel.cost_center_id AS center_id,"
        "   SUM(CASE WHEN a.account_type = 'revenue' THEN jel.credit - jel.debit ELSE 0 END) AS direct_revenue,"
        "   SUM(CASE WHEN a.account_type = 'expense' THEN jel.debit - jel.credit ELSE 0 END) AS direct_expenses"
        "  FROM journal_entry_lines jel"
        "  JOIN journal_entries je ON je.id = jel.journal_entry_id"
        "  JOIN accounts a ON a.id = jel.account_id"
        "  WHERE jel.cost_center_id IS NOT NULL AND je.is_posted = 1 AND je.entry_date BETWEEN ? AND ?"
        "   AND a.account_type IN ('revenue', 'expense')"
        "  GROUP BY jel.cost_center_id) d ON d.center_id = cc.id"
        " WHERE cc.is_active = 1");
    // The LEFT JOIN with COALESCE keeps active centers that have no lines in the period, with
    // zeros. The two dates fill the placeholders inside the subquery, start first.
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {startDate, endDate});
    QList<QVariantMap> rows;
    while (q.next()) {
        // Columns are read by position, so the indexes must follow the SELECT list. The direct
        // sums are stored under the total_ names because rolledUpCc reads its input there and
        // overwrites it with the rolled-up figures.
        rows.append({{QStringLiteral("id"), q.value(0).toLongLong()},
                     {QStringLiteral("code"), q.value(1)},
                     {QStringLiteral("name_ar"), q.value(2)},
                     {QStringLiteral("name_en"), q.value(3)},
                     {QStringLiteral("level"), q.value(4)},
                     {QStringLiteral("parent_id"), q.value(5)},
                     {QStringLiteral("total_revenue"), JsonRead::safeDouble(q.value(6))},
                     {QStringLiteral("total_expenses"), JsonRead::safeDouble(q.value(7))}});
    }
    return rolledUpCc(std::move(rows));
}

QList<QVariantMap> CostCenterReportService::getAllCentersPerformanceLocal(const QString& startDate, const QString& endDate) {
    return getAllCentersPerformanceLocal(SqliteService::db(), startDate, endDate);
}

void CostCenterReportService::_aggregateParents(QHash<qint64, QVariantMap>& rows) {
    QList<qint64> keys = rows.keys();
    // A QHash lists its keys in no fixed order. Sorting them hands the figures to the roll-up in
    // the same order every time.
    std::sort(keys.begin(), keys.end());
    QList<CostCenterFigures> figures;
    figures.reserve(keys.size());
    for (qint64 id : keys) {
        const QVariantMap& r = rows[id];
        figures.append({id, _toId(r.value(QStringLiteral("parent_id"))), JsonRead::safeDouble(r.value(QStringLiteral("total_revenue"))),
                        JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")))});
    }
    CostCenterRollUp::apply(figures);
    for (const CostCenterFigures& f : figures) {
        // Written back by id, so the order of figures does not matter here. Unlike rolledUpCc,
        // this sets no net_income.
        QVariantMap& r = rows[f.id];
        r.insert(QStringLiteral("total_revenue"), f.revenue);
        r.insert(QStringLiteral("total_expenses"), f.expenses);
    }
}

QList<QVariantMap> CostCenterReportService::_aggregateOnlineParents(const QVariantList& rows) {
    QHash<qint64, qsizetype> at;
    QList<QVariantMap> kept;
    for (const QVariant& v : rows) {
        // An entry that is not a map turns into an empty one, has no id and is skipped below.
        QVariantMap r = v.toMap();
        const std::optional<qint64> id = _toId(r.value(QStringLiteral("id")));
        if (!id) continue;
        // Stored back as a number because rolledUpCc reads the id with a plain toLongLong and no
        // check. The parent becomes a number or null for the same clean reading through _toId.
        r.insert(QStringLiteral("id"), *id);
        const std::optional<qint64> parent = _toId(r.value(QStringLiteral("parent_id")));
        r.insert(QStringLiteral("parent_id"), parent ? QVariant(*parent) : QVariant());
        r.insert(QStringLiteral("level"), _toId(r.value(QStringLiteral("level"))).value_or(0));
        r.insert(QStringLiteral("total_revenue"), JsonRead::safeDouble(r.value(QStringLiteral("total_revenue"))));
        r.insert(QStringLiteral("total_expenses"), JsonRead::safeDouble(r.value(QStringLiteral("total_expenses"))));
        // A later row with the same id replaces the earlier one.
        const auto it = at.constFind(*id);
        // The replacement takes over the earlier row's place, so each id occurs once in the
        // roll-up. Ids 5, 8, 5 leave two rows: the last 5 at position 0 and 8 at position 1.
        if (it != at.constEnd()) {
            kept[it.value()] = std::move(r);
        } else {
            at.insert(*id, kept.size());
            kept.append(std::move(r));
        }
    }
    return rolledUpCc(std::move(kept));
}

void CostCenterReportService::getOnlineReport(const QString& endpoint, qint64 centerId, const QString& startDate,
                                              const QString& endDate, QObject* receiver, Done done) {
    const Crud::FormFields fields{{QStringLiteral("cost_center_id"), QString::number(centerId)},
                                  {QStringLiteral("start_date"), startDate},
                                  {QStringLiteral("end_date"), endDate}};
    // The data goes to done as the server sent it; no figures are recomputed for a single center.
    postForDataCc(endpoint, fields, receiver, QStringLiteral("❌ خطأ في جلب تقرير مركز التكلفة: "),
                  [](const QJsonObject& data) { return data.toVariantMap(); }, std::move(done));
}

void CostCenterReportService::getAllCentersPerformanceOnline(const QString& endpoint,
                                                             const std::optional<QString>& branchId,
                                                             const QString& startDate, const QString& endDate,
                                                             QObject* receiver, Done done) {
    Crud::FormFields fields{{QStringLiteral("start_date"), startDate}, {QStringLiteral("end_date"), endDate}};
    // Both an absent and an empty branch leave the field out altogether, so the server never sees
    // a blank branch_id.
    if (branchId && !branchId->isEmpty()) fields.append({QStringLiteral("branch_id"), *branchId});
    postForDataCc(endpoint, fields, receiver, QStringLiteral("❌ خطأ في جلب مقارنة أداء المراكز: "),
                  [](const QJsonObject& data) {
                      const QJsonValue centers = data.value(QStringLiteral("centers"));
                      QVariantMap out = data.toVariantMap();
                      // Without a "centers" key the data passes through untouched. A key that is
                      // present but holds null or anything else than an array throws, and the
                      // caller gets an empty map.
                      if (centers.isUndefined()) return out;
                      if (!centers.isArray()) throw JsonRead::RecordReadError(QStringLiteral("\"centers\" is not a list"));
                      QVariantList list;
                      for (const QJsonValue& c : centers.toArray()) {
                          // One entry that is no object rejects the whole reply, whereas an object
                          // without a readable id is merely dropped by _aggregateOnlineParents.
                          if (!c.isObject()) throw JsonRead::RecordReadError(QStringLiteral("a center is not an object"));
                          list.append(c.toObject().toVariantMap());
                      }
                      QVariantList rolled;
                      for (QVariantMap& r : _aggregateOnlineParents(list)) rolled.append(std::move(r));
                      out.insert(QStringLiteral("centers"), rolled);
                      return out;
                  },
                  std::move(done));
}
