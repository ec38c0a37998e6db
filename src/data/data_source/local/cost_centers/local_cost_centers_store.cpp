/*
 * Serves the cost-center screens from the local database. Lists and writes go through a
 * short-lived LocalCostCentersData and call the reply before the method returns. The two reports
 * instead hand their query to ReportRead::run and reply from its second callback. Exceptions from
 * the reads and writes are caught here and become refused or unreachable answers, so a caller
 * looks at the answer and needs no catch of its own. The unnamed branch arguments play no part in
 * any result.
 */
#include "data/data_source/local/cost_centers/local_cost_centers_store.h"

#include "core/functions/app_clock.h"
#include "core/functions/json_read.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/cost_centers/cost_center_refusal.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"
#include "data/services/cost_center_report_service.h"

#include <QDateTime>
#include <QDebug>
#include <QSet>

#include <exception>

namespace {

// A field left empty is a null text, which would bind as NULL.
QString fieldText(const QString& t) { return t.isEmpty() ? QStringLiteral("") : t; }
// Missing and empty text both become an invalid QVariant, which Qt binds as NULL. edit uses this
// for manager and description while add uses fieldText, so a blank field may be stored as '' or as
// NULL and readers have to expect both.
QVariant textOrNull(const std::optional<QString>& t) {
    return t && !t->isEmpty() ? QVariant(*t) : QVariant();
}

// Runs a write; its refusal, database error or failure answered with its words.
template <class Write>
void answerWrite(const StoreReply<>& reply, Write write) {
    // The two specific types are caught ahead of std::exception so that each answers with its own
    // text even if it derives from it. Every handler returns, which keeps the reply to one call.
    try {
        write();
    } catch (const CostCenterRefusal& refusal) {
        reply(StoreAnswer<>::refused(refusal.displayText()));
        return;
    } catch (const SqlRunner::Error& e) {
        reply(StoreAnswer<>::refused(e.message()));
        return;
    } catch (const std::exception& e) {
        reply(StoreAnswer<>::refused(QString::fromUtf8(e.what())));
        return;
    }
    // Outside the try block on purpose of order: an exception thrown by the reply itself is not
    // caught above and answered a second time as a refusal.
    reply(StoreAnswer<>::done());
}

// The columns that add and edit write alike; each of them then inserts its own. Code and names are
// never NULL, a center without a parent gets a NULL parent_id, and a missing level is written as
// 0.
QVariantMap centerRow(const CostCenterModel& c) {
    return {
        {QStringLiteral("code"), fieldText(c.code)},
        {QStringLiteral("name_ar"), fieldText(c.name_ar)},
        {QStringLiteral("name_en"), fieldText(c.name_en.value_or(QString()))},
        {QStringLiteral("parent_id"), c.parent_id ? QVariant(*c.parent_id) : QVariant()},
        {QStringLiteral("level"), c.level.value_or(0)},
    };
}

}  // namespace

void LocalCostCentersStore::centers(const std::optional<QString>&, StoreReply<QList<CostCenterModel>> reply) {
    QList<CostCenterModel> centers;
    try {
        centers = LocalCostCentersData().getRecords();
    } catch (const std::exception& e) {
        qWarning().noquote() << "cost centers load failed:" << QString::fromUtf8(e.what());
        reply(StoreAnswer<QList<CostCenterModel>>::refused(QString::fromUtf8(e.what())));
        return;
    }
    // An empty table has its own answer, so the screen can tell "no centers" from a list. The list
    // is moved only in the branch that sends it.
    reply(centers.isEmpty() ? StoreAnswer<QList<CostCenterModel>>::empty()
                            : StoreAnswer<QList<CostCenterModel>>::done(std::move(centers)));
}

// Offers the centers that may become a parent: active, outside the edited center's subtree, and
// each id once. With the chain 1, 2, 3 (each below the one before), editing 2 leaves only 1.
void LocalCostCentersStore::parents(const std::optional<QString>&, std::optional<qint64> editedId,
                                    StoreReply<QList<CostCenterModel>> reply) {
    QList<CostCenterModel> parents;
    try {
        const QVariantList rows = LocalCostCentersData().getData();
        QList<CostCenterModel> all;
        all.reserve(rows.size());
        for (const QVariant& r : rows) all.append(CostCenterModel::fromJson(r.toMap()));
        // The edited center and everything below it would close a loop.
        QSet<qint64> excluded;
        // Worked out over all rows, inactive ones included, so a sub-center that hangs below an
        // inactive center is still found and excluded.
        if (editedId) excluded = CostCenterModel::subtreeOf(all, *editedId);
        QSet<qint64> kept;
        for (const CostCenterModel& c : all) {
            // A center with no is_active value counts as inactive.
            if (c.is_active.value_or(0) != 1) continue;
            // Of several rows with one id the first is kept. A center without an id cannot be
            // compared and passes this test.
            if (c.id && (excluded.contains(*c.id) || kept.contains(*c.id))) continue;
            if (c.id) kept.insert(*c.id);
            parents.append(c);
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "cost center parents load failed:" << QString::fromUtf8(e.what());
        // A failure here is answered as unreachable, where centers answers refused.
        reply(StoreAnswer<QList<CostCenterModel>>::unreachable(StatusRequest::failure, QString::fromUtf8(e.what())));
        return;
    }
    // No possible parent is still a done answer with an empty list, not the empty answer that
    // centers gives.
    reply(StoreAnswer<QList<CostCenterModel>>::done(std::move(parents)));
}

void LocalCostCentersStore::add(const CostCenterModel& center, const QString&, StoreReply<> reply) {
    QVariantMap row = centerRow(center);
    row.insert(QStringLiteral("manager_name"), fieldText(center.manager_name.value_or(QString())));
    // A new center starts active whatever the record's own is_active says.
    row.insert(QStringLiteral("is_active"), 1);
    row.insert(QStringLiteral("description"), fieldText(center.description.value_or(QString())));
    // The clock gives milliseconds; the added zeros make six fraction digits, as in
    // 2024-05-01T09:30:15.123000.
    row.insert(QStringLiteral("created_at"),
               AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000"));
    // Capturing row by reference is enough because answerWrite runs the lambda before it returns.
    // The new row's id is not passed on.
    answerWrite(reply, [&row] { LocalCostCentersData().addData(row); });
}

void LocalCostCentersStore::edit(const CostCenterModel& center, StoreReply<> reply) {
    QVariantMap row = centerRow(center);
    // An emptied manager or description is stored as NULL.
    row.insert(QStringLiteral("manager_name"), textOrNull(center.manager_name));
    // Anything but 1, a missing value included, is written as 0, so the caller must fill is_active
    // to keep a center active.
    row.insert(QStringLiteral("is_active"), center.is_active.value_or(0) == 1 ? 1 : 0);
    row.insert(QStringLiteral("description"), textOrNull(center.description));
    if (center.id) row.insert(QStringLiteral("id"), *center.id);
    answerWrite(reply, [&row] { LocalCostCentersData().editData(row); });
}

void LocalCostCentersStore::remove(const QString& id, StoreReply<> reply) {
    answerWrite(reply, [&id] { LocalCostCentersData().deleteData(id); });
}

void LocalCostCentersStore::report(qint64 centerId, const QString& start, const QString& end,
                                   StoreReply<CostCenterReport> reply) {
    const QString failed = QStringLiteral("❌ خطأ في تقرير المركز المحلي: ");
    ReportRead::run(
        reply.receiver(),
        [centerId, start, end](QSqlDatabase& db) {
            // The values are captured by copy since this may run after report has returned. The
            // query uses the connection it is handed: a Qt database connection belongs to the
            // thread that opened it.
            return QVariant(CostCenterReportService::getLocalReport(db, centerId, start, end));
        },
        [reply, failed](const ReportRead::Result& r) {
            if (!r.ok()) {
                reply(StoreAnswer<CostCenterReport>::refused(failed + r.error));
                return;
            }
            CostCenterReport report;
            // Reading the map can throw too; caught here, it still ends in a reply with the same
            // prefix as a failed query.
            try {
                report = CostCenterReport::read(r.value.toMap());
            } catch (const std::exception& e) {
                reply(StoreAnswer<CostCenterReport>::refused(failed + QString::fromUtf8(e.what())));
                return;
            }
            reply(StoreAnswer<CostCenterReport>::done(std::move(report)));
        });
}

std::pair<double, double> LocalCostCentersStore::topLevelTotals(const QList<QVariantMap>& rows) {
    QSet<qint64> listed;
    // All ids are gathered before any sum, so a sub-center listed ahead of its parent is still
    // recognised.
    for (const QVariantMap& r : rows)
        if (const auto id = CostCenterReportService::_toId(r.value(QStringLiteral("id")))) listed.insert(*id);
    double revenue = 0;
    double expenses = 0;
    for (const QVariantMap& r : rows) {
        const auto parent = CostCenterReportService::_toId(r.value(QStringLiteral("parent_id")));
        // A parent that is not among the rows does not hide its child. With revenues 300 for
        // center 1, 100 for center 2 under 1, and 50 for center 3 under an unlisted 9, the total
        // is 350.
        if (parent && listed.contains(*parent)) continue;
        revenue += JsonRead::safeDouble(r.value(QStringLiteral("total_revenue")));
        expenses += JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")));
    }
    return {revenue, expenses};
}

void LocalCostCentersStore::performance(const std::optional<QString>&, const QString& start, const QString& end,
                                        StoreReply<CostCentersPerformance> reply) {
    ReportRead::run(
        reply.receiver(),
        [start, end](QSqlDatabase& db) {
            QVariantList rows;
            // The rows are packed as a list of maps because the result travels back inside one
            // QVariant; the second callback unpacks them.
            for (QVariantMap& r : CostCenterReportService::getAllCentersPerformanceLocal(db, start, end)) rows.append(std::move(r));
            return QVariant(rows);
        },
        [reply](const ReportRead::Result& r) {
            if (!r.ok()) {
                reply(StoreAnswer<CostCentersPerformance>::refused(QStringLiteral("❌ خطأ في مقارنة المراكز المحلية: ") +
                                                                    r.error));
                return;
            }
            CostCentersPerformance p;
            for (const QVariant& v : r.value.toList()) p.rows.append(v.toMap());
            if (p.rows.isEmpty()) {
                reply(StoreAnswer<CostCentersPerformance>::empty());
                return;
            }
            // Only the totals skip nested centers; p.rows keeps every row for display.
            std::tie(p.totalRevenue, p.totalExpenses) = topLevelTotals(p.rows);
            p.netIncome = p.totalRevenue - p.totalExpenses;
            reply(StoreAnswer<CostCentersPerformance>::done(std::move(p)));
        });
}
