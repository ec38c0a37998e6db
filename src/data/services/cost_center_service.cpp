/*
 * Loads the active cost centers, from the local database or the server, and lays them out as an
 * indented list. Both sources can be wrapped as a Loader, so a caller can take either one and
 * receive the centers through done. Read failures end in an empty list, which a caller cannot tell
 * from having no centers. buildFlatList works on such a list in memory and needs parents and
 * children in the same one.
 */
#include "core/class/crud_outcome.h"
#include "data/services/cost_center_service.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include "core/class/crud.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>

#include <functional>

QList<CostCenterModel> CostCenterService::getLocalActiveCostCenters() {
    QList<CostCenterModel> out;
    try {
        QSqlQuery q = SqlRunner::forwardQuery(
            SqliteService::db(), QStringLiteral("SELECT * FROM cost_centers WHERE is_active = ? ORDER BY code ASC"), {1});
        for (const QVariantMap& row : SqlRunner::rows(q)) out.append(CostCenterModel::fromJson(row));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("Error loading cost centers: ") + QString::fromUtf8(e.what()));
        // Drops the centers read before the failure, so the list is complete or empty.
        return {};
    }
    return out;
}

void CostCenterService::getOnlineActiveCostCenters(const QString& endpoint, const std::optional<QString>& branchId,
                                                   QObject* receiver, Done done) {
    const QString userType = prefs().contains(QStringLiteral("userType"))
                                 ? prefs().getString(QStringLiteral("userType"))
                                 : QStringLiteral("user");
    // An absent branch is sent as empty text, so the field is present in every request.
    const QVariantMap fields{{QStringLiteral("branch_id"), branchId.value_or(QString())},
                             {QStringLiteral("user_type"), userType},
                             {QStringLiteral("is_active"), QStringLiteral("1")}};
    const QUrl url(endpoint);
    if (!url.isValid() || url.host().isEmpty()) {
        Console::print(QStringLiteral("Error loading online cost centers: not a server address"));
        if (done) done({});
        return;
    }
    Crud::sendForm(url, fields, kOnlineTimeoutMs, receiver, [done](QNetworkReply* reply, bool timedOut) {
        QList<CostCenterModel> out;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A timeout or another status gives an empty list without a console line.
        if (!timedOut && status == 200) {
            try {
                const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
                const QJsonObject o = doc.object();
                const QJsonValue data = o.value(QStringLiteral("data"));
                // Text that does not parse yields an empty object, so data is no array and the
                // list stays empty.
                if (CrudOutcome::succeeded(o) && data.isArray()) {
                    for (const QJsonValue& v : data.toArray()) {
                        if (!v.isObject()) throw JsonRead::RecordReadError(QStringLiteral("a center is not an object"));
                        out.append(CostCenterModel::fromJson(v.toObject().toVariantMap()));
                    }
                }
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("Error loading online cost centers: ") + QString::fromUtf8(e.what()));
                out.clear();
            }
        }
        if (done) done(out);
    });
}

// Lists each center directly before its children, depth first, siblings in their incoming order.
// With 2 under 1, 3 under 2, and 4 a root, the depths are 1:0, 2:1, 3:2, 4:0. Centers are reached
// only from a root, so one whose parent is not in the list does not appear.
QList<FlatCostCenter> CostCenterService::buildFlatList(const QList<CostCenterModel>& centers) {
    QList<FlatCostCenter> out;
    // A guard against a cycle in server data: a center is listed once.
    QSet<qint64> placed;
    // Held in a std::function because the lambda has to call itself by name.
    std::function<void(const CostCenterModel&, int)> add = [&](const CostCenterModel& c, int depth) {
        if (c.id) {
            if (placed.contains(*c.id)) return;
            placed.insert(*c.id);
        }
        out.append({c, depth});
        // A center without an id is listed, but no child can refer to it.
        if (!c.id) return;
        for (const CostCenterModel& child : centers)
            if (child.parent_id && *child.parent_id == *c.id) add(child, depth + 1);
    };
    for (const CostCenterModel& c : centers)
        if (!c.parent_id) add(c, 0);
    return out;
}

CostCenterService::Loader CostCenterService::localLoader() {
    // Ignores the receiver and calls done before returning, unlike an online request that is sent.
    return [](QObject*, Done done) {
        if (done) done(getLocalActiveCostCenters());
    };
}

CostCenterService::Loader CostCenterService::onlineLoader(const QString& endpoint,
                                                          const std::optional<QString>& branchId) {
    // Captures copies, since the loader may run after the arguments are gone.
    return [endpoint, branchId](QObject* receiver, Done done) {
        getOnlineActiveCostCenters(endpoint, branchId, receiver, std::move(done));
    };
}
