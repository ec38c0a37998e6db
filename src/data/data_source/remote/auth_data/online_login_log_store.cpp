/*
 * Reads the company server's login log into models. A page takes two requests, the rows and the
 * counts, whose results gather in a shared Load until both are in; pageOf then makes one answer of
 * them. The branch list and the pruning take one request each. Records that cannot be read throw,
 * and the catch blocks turn that into a refused answer.
 */
#include "data/data_source/remote/auth_data/online_login_log_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/auth_data/online_login_log_data.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonArray>

#include <exception>
#include <memory>

namespace {

using Answer = StoreAnswer<LoginLogPage>;

// Both answers of one load: the page and the counts.
struct Load {
    // Failed results count too; the page is built when this reaches 2.
    int answers = 0;
    CrudResult list;
    CrudResult stats;
};

// The list decides the outcome and the counts ride along: an unreachable or refused list still
// carries the counts when those were accepted.
Answer pageOf(const Load& load) {
    // Stays unset when the counts were not accepted, which keeps a failed request apart from
    // counts of 0.
    std::optional<QMap<QString, int>> stats;
    if (CrudOutcome::accepted(load.stats))
        stats = OnlineLoginLogStore::statsOf(load.stats.data.value(QStringLiteral("data")).toObject());
    const CrudResult& list = load.list;
    Answer a;
    if (!list.isSuccess()) {
        a = Answer::unreachable(list.status);
    } else if (CrudOutcome::saidEmpty(list.data)) {
        // The server's way of saying that nothing matches.
        a = Answer::done();
    } else if (!CrudOutcome::succeeded(list.data)) {
        a = Answer::refused({});
    } else {
        try {
            const QVariantMap reply = list.data.toVariantMap();
            const std::optional<QList<QVariantMap>> rows = JsonRead::listOf<QVariantMap>(
                reply, QStringLiteral("data"), [](const QVariantMap& m) { return m; }, QList<QVariantMap>{});
            LoginLogPage page;
            page.logs = LoginLogModel::readAll(*rows);
            // The server's figure for the whole query, not the number of rows in this page, for
            // which the request sets a limit of 30.
            page.total = int(JsonRead::parsedIntegerOr(reply, QStringLiteral("total_count"), 0));
            a = Answer::done(std::move(page));
        } catch (const std::exception&) {
            a = Answer::refused({});
        }
    }
    // Set last, because each branch above replaces the whole answer.
    a.value.stats = std::move(stats);
    return a;
}

}  // namespace

// The result holds these four keys whatever else the data carries, with 0 as the fallback, so a
// reader need not test for a key.
QMap<QString, int> OnlineLoginLogStore::statsOf(const QJsonObject& data) {
    const QVariantMap m = data.toVariantMap();
    QMap<QString, int> out;
    for (const char* key : {"total_success", "total_failed", "total_locked", "today"}) {
        const QString k = QString::fromLatin1(key);
        out.insert(k, int(JsonRead::parsedIntegerOr(m, k, 0)));
    }
    return out;
}

void OnlineLoginLogStore::page(const LoginLogQuery& query, StoreReply<LoginLogPage> reply) {
    OnlineLoginLogData::Query q;
    q.branchId = query.branchId;
    q.dateFrom = query.dateFrom;
    q.dateTo = query.dateTo;
    q.offset = query.offset;
    q.status = query.status;
    q.search = query.search.trimmed();
    const OnlineLoginLogData data(sharedCrudOr(reply.receiver()));
    // Held by both callbacks, so it outlives this method and goes away with the last of them.
    auto load = std::make_shared<Load>();
    // Either request may finish first: the first result is stored and raises the count to 1, the
    // second raises it to 2 and sends the reply. The plain counter relies on both callbacks
    // running on one thread.
    const auto answer = [load, reply](bool isList, const CrudResult& r) {
        (isList ? load->list : load->stats) = r;
        if (++load->answers == 2) reply(pageOf(*load));
    };
    data.getLogs(q, reply.receiver(), [answer](const CrudResult& r) { answer(true, r); });
    data.getStats(query.branchId, reply.receiver(), [answer](const CrudResult& r) { answer(false, r); });
}

void OnlineLoginLogStore::branchList(StoreReply<QList<BranchesModel>> reply) {
    using Branches = StoreAnswer<QList<BranchesModel>>;
    OnlineLoginLogData(sharedCrudOr(reply.receiver())).getBranches(reply.receiver(), [reply](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) return reply(Branches::refused({}));
        try {
            QList<BranchesModel> loaded;
            const QJsonValue data = r.data.value(QStringLiteral("data"));
            // A null or missing "data" passes as a list without branches; an object or a text
            // there is an error.
            if (!data.isNull() && !data.isUndefined() && !data.isArray())
                throw JsonRead::RecordReadError(QStringLiteral("\"data\" is not a list"));
            for (const QJsonValue& v : data.toArray()) {
                // One bad entry discards the whole list rather than leaving a branch out
                // unnoticed.
                if (!v.isObject()) throw JsonRead::RecordReadError(QStringLiteral("a branch is not an object"));
                loaded.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
            }
            reply(Branches::done(std::move(loaded)));
        } catch (const std::exception&) {
            // No branch filter then: every request covers all branches.
            reply(Branches::refused({}));
        }
    });
}

// A request that failed and one the server turned down look alike to the caller: both are refused
// without a text.
void OnlineLoginLogStore::prune(int days, StoreReply<> reply) {
    OnlineLoginLogData(sharedCrudOr(reply.receiver())).deleteOldLogs(days, reply.receiver(), [reply](const CrudResult& r) {
        reply(CrudOutcome::accepted(r) ? StoreAnswer<>::done() : StoreAnswer<>::refused({}));
    });
}
