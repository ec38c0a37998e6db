/*
 * Builds the form an invoice register sends for its list and turns the reply into a store answer.
 * The reply passes four checks in order: transport status, readable bytes, the envelope's status,
 * then unreadable records. Rows are handed on only when it gets through them all.
 */
#include "data/data_source/remote/sales_invoice_data/register_list_answer.h"

#include "core/services/my_services.h"

#include <QDebug>

namespace RegisterListAnswer {

Crud::FormFields requestFields(const std::optional<QString>& branch) {
    const QString userType = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
    // No branch and an empty branch are treated alike: neither sends "branch_id".
    if (branch && !branch->isEmpty()) fields.append({QStringLiteral("branch_id"), *branch});
    return fields;
}

StoreAnswer<QList<OnlineInvoiceRow>> read(const CrudResult& r, const ReadRows& readRows, CrudOutcome::ListReading reading) {
    using Answer = StoreAnswer<QList<OnlineInvoiceRow>>;
    if (!r.isSuccess()) return Answer::unreachable(r.status);
    CrudListReader::Outcome outcome;
    qsizetype unreadable = 0;
    QList<OnlineInvoiceRow> rows = readRows(r.body, &outcome, &unreadable);
    if (!outcome.ok) {
        qWarning().noquote() << QStringLiteral("❌ Unreadable invoice list: ") + outcome.error;
        return Answer::unreachable(StatusRequest::serverException);
    }
    const StatusRequest said = CrudOutcome::ofListReply(outcome.envelope, reading);
    if (said != StatusRequest::success) return Answer::unreachable(said);
    // One refused record drops the whole list: 200 records with 1 unreadable come back as empty,
    // not as 199 rows.
    if (unreadable > 0) {
        qWarning().noquote() << QStringLiteral("❌ %1 unreadable invoices in the list").arg(unreadable);
        return Answer::empty();
    }
    return Answer::done(std::move(rows));
}

}  // namespace RegisterListAnswer
