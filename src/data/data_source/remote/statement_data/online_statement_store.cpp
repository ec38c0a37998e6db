#include "data/data_source/remote/statement_data/online_statement_store.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/json_read.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/data_source/remote/statement_data/online_statement_data.h"
#include "data/model/company_info_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

QString onlineIdText(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return QString::number(qint64(JsonRead::safeDouble(v)));
    return v.toString().trimmed();
}

StoreAnswer<> changeAnswer(const CrudResult& r) {
    return CrudOutcome::accepted(r) ? StoreAnswer<>::done() : StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString());
}

}  // namespace

QString OnlineStatementStore::amountText(double v) {
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

void OnlineStatementStore::statement(const StatementAsked& a, StoreReply<QVariantMap> reply) {
    Preferences& p = prefs();
    const QString branch = p.getString(QStringLiteral("branch_id"));
    QString user = p.getString(QStringLiteral("id"));
    if (user.isEmpty()) user = QStringLiteral("0");
    const QString id = QString::number(a.id);
    const QString from = a.from.value_or(QString(QLatin1String("")));
    const QString to = a.to.value_or(QString(QLatin1String("")));
    auto done = [reply](const CrudResult& r) {
        const QJsonValue data = r.data.value(QStringLiteral("data"));
        if (!CrudOutcome::accepted(r) || (!data.isUndefined() && !data.isNull() && !data.isObject()))
            return reply(StoreAnswer<QVariantMap>::refused(r.data.value(QStringLiteral("message")).toString()));
        reply(StoreAnswer<QVariantMap>::done(data.toObject().toVariantMap()));
    };
    const OnlineStatementData data(sharedCrudOr(reply.receiver()));
    if (a.type == EntityType::customer)
        data.getCustomerStatement(branch, id, from, to, user, reply.receiver(), done);
    else
        data.getSupplierStatement(branch, id, from, to, user, reply.receiver(), done);
}

void OnlineStatementStore::list(const StatementAsked& a, bool invoices, StoreReply<QVariantList> reply) {
    auto done = [this, invoices, reply](const CrudResult& r) {
        QVariantList rows;
        if (CrudOutcome::accepted(r) && r.data.value(QStringLiteral("data")).isArray()) {
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                if (v.isObject()) rows.append(v.toObject().toVariantMap());
        }
        QSet<QString>& offered = invoices ? m_offeredInvoices : m_offeredPayments;
        offered.clear();
        for (const QVariant& row : rows) offered.insert(onlineIdText(row.toMap().value(QStringLiteral("id"))));
        reply(StoreAnswer<QVariantList>::done(std::move(rows)));
    };
    const OnlineStatementData data(sharedCrudOr(reply.receiver()));
    if (invoices)
        data.getUnpaidInvoices(QString::number(a.id), EntityTypes::name(a.type), reply.receiver(), done);
    else
        data.getUnlinkedPayments(QString::number(a.id), EntityTypes::name(a.type), reply.receiver(), done);
}

void OnlineStatementStore::unpaidInvoices(const StatementAsked& a, StoreReply<QVariantList> reply) { list(a, true, std::move(reply)); }
void OnlineStatementStore::unlinkedPayments(const StatementAsked& a, StoreReply<QVariantList> reply) { list(a, false, std::move(reply)); }

void OnlineStatementStore::link(const StatementAsked& a, qint64 paymentId, qint64 invoiceId, StoreReply<> reply) {
    // Only a pair the server offered for this party: an id typed or kept from
    // another party's dialog is never sent.
    if (!m_offeredInvoices.contains(QString::number(invoiceId)) || !m_offeredPayments.contains(QString::number(paymentId)))
        return reply(StoreAnswer<>::refused({}));
    OnlineStatementData(sharedCrudOr(reply.receiver()))
        .linkPayment(QString::number(invoiceId), QString::number(paymentId), EntityTypes::name(a.type), reply.receiver(),
                     [reply](const CrudResult& r) { reply(changeAnswer(r)); });
}

void OnlineStatementStore::writeOff(const StatementAsked& a, const std::optional<QString>& reason, double amount,
                                    StoreReply<> reply) {
    Crud::FormFields fields{{QStringLiteral("customer_id"), QString::number(a.id)},
                            {QStringLiteral("amount"), amountText(amount)},
                            {QStringLiteral("journal_auto"), FeaturesHelper::journalAutoBadDebt() ? QStringLiteral("1") : QStringLiteral("0")}};
    const QString why = reason.value_or(QString()).trimmed();
    if (!why.isEmpty()) fields.append({QStringLiteral("reason"), why});
    const SentOnceKind& kind = SentOnceKinds::customerWriteOff();
    kind.send(fields, reply.receiver(), [reply, &kind](const OnlineSaleGuard::Outcome& o) {
        if (o.kind == OnlineSaleGuard::Outcome::Kind::NoAnswer)
            return reply(StoreAnswer<>::unreachable(StatusRequest::offlineFailure, kind.unreadText(o)));
        reply(changeAnswer(SentOnceKinds::asReply(kind, o)));
    });
}

void OnlineStatementStore::company(StoreReply<StatementCompany> reply) {
    CompanyInfoRemote::get(AppLink::companyInfoView(), reply.receiver(), [reply](const CompanyGetResult& r) {
        using A = StoreAnswer<StatementCompany>;
        if (!r.error.isEmpty()) return reply(A::refused(r.error));
        const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(QString::fromUtf8(r.body)).toUtf8());
        if (!doc.isObject()) return reply(A::refused({}));
        const QJsonObject obj = doc.object();
        const QJsonValue data = obj.value(QStringLiteral("data"));
        if (!data.isUndefined() && !data.isNull() && !data.isArray()) return reply(A::refused({}));
        StatementCompany c;
        QString logo;
        if (CrudOutcome::succeeded(obj) && !data.toArray().isEmpty()) {
            const QVariantMap company = data.toArray().first().toObject().toVariantMap();
            c.name = CompanyInfoModel::paperNameOf(company);
            c.phone = company.value(QStringLiteral("phone")).toString();
            c.address = company.value(QStringLiteral("address")).toString();
            c.taxNumber = company.value(QStringLiteral("tax_number")).toString();
            logo = company.value(QStringLiteral("logo")).toString();
        }
        if (logo.isEmpty()) return reply(A::done(std::move(c)));
        CompanyInfoRemote::loadLogo(logo, reply.receiver(), [reply, c](const QByteArray& bytes, const QString&) mutable {
            if (!bytes.isEmpty()) c.logoBytes = bytes;
            reply(A::done(std::move(c)));
        });
    });
}
