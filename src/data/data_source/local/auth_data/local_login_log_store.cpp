/*
 * Answers the login log screen straight from the local table: a page carries its rows, outcome
 * tallies and total together, and a failure in one of the three refuses the whole page.
 */
#include "data/data_source/local/auth_data/local_login_log_store.h"

#include <exception>

void LocalLoginLogStore::page(const LoginLogQuery& q, StoreReply<LoginLogPage> reply) {
    using Answer = StoreAnswer<LoginLogPage>;
    const LocalLoginLogData::Filters f{q.search, q.status, q.dateFrom, q.dateTo};
    const auto rows = m_data.getLogs(f, q.offset);
    const auto stats = m_data.getStats();
    const auto count = m_data.getTotalCount(f);
    if (!rows || !stats || !count) return reply(Answer::refused({}));
    LoginLogPage out;
    try {
        // A row the model cannot read throws here; the page is then refused, not shown short.
        out.logs = LoginLogModel::readAll(*rows);
    } catch (const std::exception&) {
        return reply(Answer::refused({}));
    }
    QMap<QString, int> s;
    for (auto it = stats->cbegin(); it != stats->cend(); ++it) s.insert(it.key(), it.value().toInt());
    out.stats = std::move(s);
    out.total = *count;
    reply(Answer::done(std::move(out)));
}

void LocalLoginLogStore::branchList(StoreReply<QList<BranchesModel>> reply) {
    reply(StoreAnswer<QList<BranchesModel>>::refused({}));
}

void LocalLoginLogStore::prune(int days, StoreReply<> reply) {
    // Tests for an answer, not a count: a prune that deletes 0 rows is still done.
    reply(m_data.deleteOldLogs(days) ? StoreAnswer<>::done() : StoreAnswer<>::refused({}));
}
