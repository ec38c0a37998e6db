#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"

#include <memory>

bool LocalCashierClosureStore::postsJournalAtClosing() {
    return FeaturesHelper::journalAutoSales() && prefs().contains(QStringLiteral("journal_on_invoice")) &&
           !prefs().getBool(QStringLiteral("journal_on_invoice"), true);
}

void LocalCashierClosureStore::summary(const QString& userId, StoreReply<QVariantMap> reply) {
    QVariantMap read;
    try {
        read = m_data.getCashierSummaryByUser(userId);
    } catch (const ClosureError& e) {
        // The data source's text already starts with "693".
        reply(StoreAnswer<QVariantMap>::refused(e.message()));
        return;
    }
    reply(StoreAnswer<QVariantMap>::done(std::move(read)));
}

void LocalCashierClosureStore::close(const ClosingRequest& r, StoreReply<ClosingDone> reply) {
    const QVariantMap request{{QStringLiteral("cashier_name"), r.cashierName},
                              {QStringLiteral("user_id"), r.userId},
                              {QStringLiteral("opening_balance"), r.openingBalance},
                              {QStringLiteral("actual_cash"), r.actualCash},
                              {QStringLiteral("notes"), r.notes}};
    const bool journal = postsJournalAtClosing();
    if (m_immediate) {
        finishClose(closeOn(m_data, request, journal), reply);
        return;
    }
    // A long shift (thousands of documents) closes on a worker with a write
    // connection of its own, so the window keeps painting the progress
    // indicator and answering meanwhile; the outcome comes back here.
    auto result = std::make_shared<CloseResult>();
    const LocalCashierClosureData data = m_data;
    WorkerThreads::start(
        [data, request, journal, result] {
            SqliteService::WorkerWrites writes;
            if (!writes.isOpen()) {
                result->error = txt("694") + u' ' + writes.error();
                return;
            }
            *result = closeOn(data, request, journal);
        },
        reply.receiver(), [this, result, reply] {
            if (reply.receiver()) finishClose(*result, reply);
        });
}

LocalCashierClosureStore::CloseResult LocalCashierClosureStore::closeOn(const LocalCashierClosureData& data,
                                                                      const QVariantMap& request, bool journal) {
    CloseResult r;
    try {
        r.outcome = data.closeShift(request, journal);
    } catch (const ClosureError& e) {
        r.error = e.message();
    }
    return r;
}

void LocalCashierClosureStore::finishClose(const CloseResult& result, const StoreReply<ClosingDone>& reply) const {
    if (!result.error.isEmpty()) {
        reply(StoreAnswer<ClosingDone>::refused(result.error));
        return;
    }
    const ClosingOutcome& outcome = result.outcome;
    if (outcome.closureId < 1) {
        reply(StoreAnswer<ClosingDone>::refused(txt("629")));
        return;
    }
    const QVariantMap record =
        m_data.getClosureDetails(outcome.closureId).value(QStringLiteral("closure_info")).toMap();
    ClosingDone done;
    done.reportArgs = {{QStringLiteral("closure_id"), outcome.closureId}, {QStringLiteral("closure_data"), record}};
    done.journalError = outcome.journalError;
    done.journalNotes = outcome.journalNotes;
    reply(StoreAnswer<ClosingDone>::done(done));
}

bool LocalCashierClosureStore::showsSearchFields() const {
    return prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

void LocalCashierClosureStore::history(const ClosuresHistoryQuery& query, StoreReply<ClosuresRead> reply) {
    const quint64 load = m_loads.start();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        m_pending = false;
        reply(StoreAnswer<ClosuresRead>::refused(txt("1489")));
        return;
    }
    const auto optional = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
    const auto date = [](const std::optional<QDate>& d) {
        return d ? std::optional<QString>(d->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
    };
    // Administrators see every user's closures; others their own.
    const ClosuresHistoryFilter filter{.cashierName = optional(query.cashier),
                                       .closureId = optional(query.closureId),
                                       .fromDate = date(query.fromDate),
                                       .toDate = date(query.toDate),
                                       .userId = showsSearchFields() ? QString() : userId};
    if (m_readHere) {
        finishLoad(m_history.getClosuresHistory(filter), filter, reply);
        return;
    }
    // The figures are read on a worker; only the newest load's answer is
    // shown. The page stays as it is meanwhile: a read takes a moment, and
    // the rows then change.
    auto figures = std::make_shared<QVariantMap>();
    const LocalClosuresHistoryData data = m_history;
    m_pending = true;
    WorkerThreads::start([data, filter, figures] { *figures = data.getClosuresHistory(filter); }, reply.receiver(),
                         [this, load, figures, filter, reply] {
                             if (reply.receiver() && m_loads.isNewest(load)) finishLoad(*figures, filter, reply);
                         });
}

void LocalCashierClosureStore::finishLoad(const QVariantMap& reply, const ClosuresHistoryFilter& filter,
                                          const StoreReply<ClosuresRead>& done) {
    m_pending = false;
    if (!CrudOutcome::succeeded(reply)) {
        const QString message = reply.value(QStringLiteral("message")).toString();
        done(StoreAnswer<ClosuresRead>::refused(message.isEmpty() ? txt("1490") : message));
        return;
    }
    // The rows are read as the page shows them, the first screen now: a
    // list that does not read keeps the rows shown before and says why.
    ClosuresRead read;
    read.totals = reply.value(QStringLiteral("totals")).toMap();
    read.rows.setQuery(SqliteService::db(), LocalClosuresHistoryData::historyRows(filter),
                       LocalClosuresHistoryData::recordReader(), &closureKeyOf);
    read.rows.setKnownCount(read.totals.value(QStringLiteral("count")).toLongLong());
    if (!read.rows.isEmpty()) read.rows.at(0);
    if (!read.rows.lastError().isEmpty()) {
        done(StoreAnswer<ClosuresRead>::refused(txt("1490") + QStringLiteral(" : ") + read.rows.lastError()));
        return;
    }
    done(StoreAnswer<ClosuresRead>::done(std::move(read)));
}

void LocalCashierClosureStore::details(qint64 closureId, StoreReply<QVariantMap> reply) {
    const QVariantMap read = m_history.getClosureDetails(closureId);
    if (CrudOutcome::succeeded(read)) {
        reply(StoreAnswer<QVariantMap>::done(read.value(QStringLiteral("closure_info")).toMap()));
        return;
    }
    const QString message = read.value(QStringLiteral("message")).toString();
    reply(StoreAnswer<QVariantMap>::refused(message.isEmpty() ? txt("1491") : message));
}
