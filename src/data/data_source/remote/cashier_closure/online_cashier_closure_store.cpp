/*
 * Turns closure requests into form posts and their replies into StoreAnswers. A closing takes the
 * longest path: close() sends it through its SentOnceKind, and the outcome goes straight to
 * closed(), or first through readFound() when the closing proved to be saved earlier. Both ways
 * end in closed(), which builds the report's arguments. The history is read apart from that,
 * through m_history, and gives a server's refusal as unreachable with the status read from the
 * reply. Branch, user and journal settings are not kept in the store but read afresh from
 * BranchManager and the preferences.
 */
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"

#include "core/functions/app_clock.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/services/branch_manager.h"

#include <QJsonArray>
#include <QJsonObject>

// Only an absent selection becomes "1"; a selected id is passed on as it is.
QString OnlineCashierClosureStore::getCurrentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

QString OnlineCashierClosureStore::getCurrentBranchName() {
    return BranchManager::getSelectedBranchName().value_or(txt("1354"));
}

std::optional<qint64> OnlineCashierClosureStore::_getDefaultSalesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_sales_cost_center")).trimmed().toLongLong(&ok);
    // Empty or non-numeric text leaves ok false, and close() then sends an empty
    // sales_cost_center_id. A stored " 12 " is trimmed and gives 12.
    if (!ok) return std::nullopt;
    return id;
}

void OnlineCashierClosureStore::summary(const QString& userId, StoreReply<QVariantMap> reply) {
    const QVariantMap fields{{QStringLiteral("user_id"), userId}, {QStringLiteral("branch_id"), getCurrentBranchId()}};
    m_data.getCashierSummaryByUser(fields, reply.receiver(), [reply](const CrudResult& r) {
        // The transport is judged before the body, because a failed request has no server verdict
        // to read. Once the request succeeded, a body that is not a success is a refusal in the
        // server's own words, with txt("625") standing in when it sent none.
        if (!r.isSuccess()) {
            reply(StoreAnswer<QVariantMap>::unreachable(r.status, txt("626")));
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            reply(StoreAnswer<QVariantMap>::refused(message.isEmpty() ? txt("625") : message));
            return;
        }
        // A reply without a "data" object still counts as done and gives an empty map.
        reply(StoreAnswer<QVariantMap>::done(r.data.value(QStringLiteral("data")).toObject().toVariantMap()));
    });
}

void OnlineCashierClosureStore::close(const ClosingRequest& request, StoreReply<ClosingDone> reply) {
    // A preference that was never set means immediate; only a stored false sends "deferred".
    const bool immediate = !prefs().contains(QStringLiteral("journal_on_invoice")) ||
                           prefs().getBool(QStringLiteral("journal_on_invoice"), true);
    const std::optional<qint64> center = _getDefaultSalesCostCenter();
    const QVariantMap fields{
        {QStringLiteral("cashier_name"), request.cashierName},
        {QStringLiteral("user_id"), request.userId},
        {QStringLiteral("branch_id"), getCurrentBranchId()},
        // The figures the screen's expected cash and difference are made of.
        {QStringLiteral("opening_balance"), Money::typed(request.openingBalance)},
        {QStringLiteral("actual_cash"), Money::typed(request.actualCash)},
        {QStringLiteral("notes"), request.notes},
        {QStringLiteral("journal_mode"), immediate ? QStringLiteral("immediate") : QStringLiteral("deferred")},
        {QStringLiteral("sales_cost_center_id"), center ? QString::number(*center) : QStringLiteral("")},
    };
    // Sent once: a closing whose reply was lost is looked for on the
    // closings' history before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::cashierClosure();
    kind.send(Crud::fieldsOf(fields), reply.receiver(), [this, &kind, reply](const OnlineSaleGuard::Outcome& o) {
        // With the receiver gone there is nobody to answer, so the history is not asked either.
        if (!reply.receiver()) return;
        const CrudResult r = SentOnceKinds::asReply(kind, o);
        // Only a closing matched to an earlier save lacks a reply of its own and needs the
        // history. A fresh save, a refusal, a failure and a question let go all carry what
        // closed() needs.
        if (o.kind == OnlineSaleGuard::Outcome::Kind::Saved && o.matchedEarlier) readFound(r, reply);
        else closed(r, reply);
    });
}

void OnlineCashierClosureStore::readFound(const CrudResult& found, const StoreReply<ClosingDone>& reply) {
    // Found on the history: no reply of the close request to read its figures
    // from. The history's row of that closing holds them.
    const QString id = JsonRead::textOf(found.data.value(QStringLiteral("closure_id")).toVariant());
    const QString userType = prefs().getString(QStringLiteral("userType"));
    const QVariantMap fields{{QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
                             {QStringLiteral("user_type"), userType},
                             {QStringLiteral("branch_id"), getCurrentBranchId()},
                             {QStringLiteral("id"), id}};
    // found and id are captured by value, since the references passed to readFound() may be gone
    // when the history answers.
    m_data.getClosuresHistory(fields, reply.receiver(), [found, id, reply](const CrudResult& r) {
        if (!reply.receiver()) return;
        // Works on a copy of the found reply, so its closure_id and success mark stay as closed()
        // expects them and only "data" is replaced by the row. If the request fails or no row
        // matches, the copy goes on unchanged.
        CrudResult withRow = found;
        if (r.isSuccess() && CrudOutcome::succeeded(r.data))
            for (const QJsonValue& row : r.data.value(QStringLiteral("data")).toArray())
                if (JsonRead::textOf(row.toObject().value(QStringLiteral("id")).toVariant()) == id) {
                    // The request already filters by id, yet the row is taken only when its own id
                    // matches as text, so another closing's figures cannot end up in this report.
                    withRow.data.insert(QStringLiteral("data"), row.toObject());
                    break;
                }
        // Unread, the closing is still saved: its report opens with what is known.
        closed(withRow, reply);
    });
}

// Last step of both closing paths. The order of the tests matters: a question let go must end as
// empty before the failure test could turn it into an error, and the body is judged only after the
// request itself succeeded.
void OnlineCashierClosureStore::closed(const CrudResult& r, const StoreReply<ClosingDone>& reply) {
    if (r.status == StatusRequest::none) {
        // A question let go: nothing was sent.
        reply(StoreAnswer<ClosingDone>::empty());
        return;
    }
    if (!r.isSuccess()) {
        // A lost reply says the closing may already be saved.
        reply(StoreAnswer<ClosingDone>::unreachable(r.status, r.error.isEmpty() ? txt("626") : r.error));
        return;
    }
    if (!CrudOutcome::succeeded(r.data)) {
        const QString message = r.data.value(QStringLiteral("message")).toString();
        reply(StoreAnswer<ClosingDone>::refused(message.isEmpty() ? txt("629") : message));
        return;
    }
    // A missing "data" object gives an empty map, not a failure. Both time fields are then empty
    // too, so the map gets created_at and the report still has a time to show. A row holding just
    // shift_end_date is left as it came.
    QVariantMap closure = r.data.value(QStringLiteral("data")).toObject().toVariantMap();
    // The report shows when the closure was made, not when it is drawn:
    // a reply without its time keeps the moment it came back.
    if (closure.value(QStringLiteral("created_at")).toString().isEmpty() &&
        closure.value(QStringLiteral("shift_end_date")).toString().isEmpty())
        closure.insert(QStringLiteral("created_at"), AppClock::now().toString(Qt::ISODateWithMs));
    ClosingDone done;
    // closure_id is taken from the top level of the reply, beside "data" and not from inside it,
    // so it is there even when the closing's row could not be read.
    done.reportArgs = {{QStringLiteral("closure_id"), r.data.value(QStringLiteral("closure_id")).toVariant()},
                       {QStringLiteral("closure_data"), closure},
                       {QStringLiteral("branch_name"), getCurrentBranchName()}};
    reply(StoreAnswer<ClosingDone>::done(done));
}

void OnlineCashierClosureStore::company(StoreReply<CompanyInfoModel> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [reply](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (info) reply(StoreAnswer<CompanyInfoModel>::done(*info));
    });
}

// An admin's branch comes from the filter, where "all" is sent as an empty branch_id; anybody
// else's comes from ownBranch and the filter is ignored. With filter "3" and own branch "2", an
// admin asks for 3 and a cashier for 2. Dates not set are sent as empty text.
QVariantMap OnlineCashierClosureStore::requestFields(const ClosuresHistoryQuery& query) {
    const bool admin = prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
    QString branch;
    if (admin) branch = query.branchFilter == QLatin1String("all") ? QString() : query.branchFilter;
    else branch = query.ownBranch.value_or(QString());
    const auto date = [](const std::optional<QDate>& d) {
        return d ? d->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    return {{QStringLiteral("branch_id"), branch},
            {QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
            {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("cashier_name"), query.cashier},
            {QStringLiteral("id"), query.closureId},
            {QStringLiteral("from_date"), date(query.fromDate)},
            {QStringLiteral("to_date"), date(query.toDate)}};
}

void OnlineCashierClosureStore::history(const ClosuresHistoryQuery& query, StoreReply<ClosuresRead> reply) {
    m_history.getClosuresHistory(requestFields(query), reply.receiver(), [reply](const CrudResult& r) {
        const QString title = translateDatabase("خطأ", "Error");
        const QString loadError = translateDatabase("خطأ في تحميل البيانات", "Error loading data");
        // Puts the dialog's title on a failed answer; both failure paths go through it, so neither
        // reaches the screen without one.
        const auto failed = [&title](StoreAnswer<ClosuresRead> a) {
            a.value.errorTitle = title;
            return a;
        };
        if (!r.isSuccess()) {
            reply(failed(StoreAnswer<ClosuresRead>::unreachable(r.status, loadError)));
            return;
        }
        // A second judgement, of the body this time: the request may have succeeded while the
        // reply reports "empty" or a failure. The status read here is passed on with the server's
        // message, or with the general load error if it sent none.
        const StatusRequest read = CrudOutcome::ofList(r, kReplyReading);
        if (read != StatusRequest::success) {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            StoreAnswer<ClosuresRead> a = StoreAnswer<ClosuresRead>::unreachable(read, message.isEmpty() ? loadError : message);
            reply(failed(std::move(a)));
            return;
        }
        const QVariantMap data = r.data.toVariantMap();
        QList<QVariantMap> rows;
        const QVariantList list = data.value(QStringLiteral("data")).toList();
        rows.reserve(list.size());
        for (const QVariant& v : list) rows.append(v.toMap());
        ClosuresRead done;
        // The rows are moved in together with closureKeyOf, which gives each row its key, so the
        // local list must not be used after this call.
        done.rows.setRows(std::move(rows), &closureKeyOf);
        done.totals = data.value(QStringLiteral("totals")).toMap();
        reply(StoreAnswer<ClosuresRead>::done(std::move(done)));
    });
}
