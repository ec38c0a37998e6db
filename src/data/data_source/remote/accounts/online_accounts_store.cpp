/*
 * Carries the loads and saves of the chart of accounts to the server and turns the replies into
 * store answers. Both loads post through getData and build their models in recordsOf; chart tells
 * unreachable, empty and refused apart through chartOf, while candidates knows only records or a
 * refusal. The writes get an Outcome already read by OnlineAccountsData, and answerOf passes it
 * on.
 */
#include "data/data_source/remote/accounts/online_accounts_store.h"

#include "core/class/crud_outcome.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include <QDebug>
#include <QJsonArray>

#include <exception>

namespace {

using Chart = StoreAnswer<QList<AccountModel>>;

// The records of an answer's "data"; refused (with a note) when one cannot be read.
Chart recordsOf(const CrudResult& r, const char* what) {
    // The list is handed on only when the loop has finished. If the fourth of ten records throws,
    // the three already read are dropped with it, so a partial chart is not shown as a whole one.
    QList<AccountModel> accounts;
    try {
        const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
        accounts.reserve(data.size());
        for (const QJsonValue& v : data) accounts.append(AccountModel::fromJson(v.toObject().toVariantMap()));
    } catch (const std::exception& e) {
        qWarning().noquote() << what << QString::fromUtf8(e.what());
        return Chart::refused(QString());
    }
    return Chart::done(std::move(accounts));
}

// Shared by the three writes. The returned callback keeps its own copy of the reply, since the
// write has returned by the time a later answer comes; a refusal carries the outcome's message.
OnlineAccountsData::OutcomeCallback answerOf(StoreReply<> reply) {
    return [reply](const OnlineAccountsData::Outcome& outcome) {
        reply(outcome.ok ? StoreAnswer<>::done() : StoreAnswer<>::refused(outcome.message));
    };
}

}  // namespace

Chart OnlineAccountsStore::chartOf(const CrudResult& r) {
    // Settled before the body is looked at, so the answer keeps the transport's own status instead
    // of becoming a plain refusal.
    if (!r.isSuccess()) return Chart::unreachable(r.status);
    switch (CrudOutcome::ofListReply(r.data)) {
        case StatusRequest::success: return recordsOf(r, "accounts tree: unreadable reply:");
        case StatusRequest::empty: return Chart::empty();
        default: return Chart::refused(QString());
    }
}

void OnlineAccountsStore::chart(StoreReply<QList<AccountModel>> reply) {
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))}};
    OnlineAccountsData().getData(fields, reply.receiver(), [reply](const CrudResult& r) { reply(chartOf(r)); });
}

void OnlineAccountsStore::candidates(StoreReply<QList<AccountModel>> reply) {
    const QVariantMap fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("admin"))}};
    OnlineAccountsData().getData(fields, reply.receiver(), [reply](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            // An accepted answer without accounts is given as done with an empty list; this path
            // has no empty outcome.
            reply(recordsOf(r, "account form: unreadable chart:"));
            return;
        }
        // Only a transport failure is logged; a refusal by the server reaches the caller without a
        // note.
        if (!r.isSuccess()) qWarning().noquote() << "account form: chart not loaded:" << r.error;
        reply(Chart::refused(QString()));
    });
}

void OnlineAccountsStore::add(const AccountDraft& account, StoreReply<> reply) {
    // Without a stored id the field goes as "1", so it is not sent empty.
    const QString userId = prefs().getString(QStringLiteral("id"));
    OnlineAccountsData().addAccount(account, account.openingBalance, account.branchId,
                                    userId.isEmpty() ? QStringLiteral("1") : userId,
                                    FeaturesHelper::journalAutoOpeningBalance(), reply.receiver(), answerOf(reply));
}

void OnlineAccountsStore::update(qint64 id, const AccountDraft& account, StoreReply<> reply) {
    OnlineAccountsData().updateAccount(id, account, reply.receiver(), answerOf(reply));
}

void OnlineAccountsStore::remove(const QString& id, StoreReply<> reply) {
    OnlineAccountsData().deleteAccount(id, reply.receiver(), answerOf(reply));
}
