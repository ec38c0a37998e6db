/*
 * Runs the statement of one customer or supplier against the company server: reading it, linking
 * payments to invoices, writing off bad debt and gathering the data for its printout. The two list
 * requests remember the ids the server offered and linkPayment looks its ids up there, so both
 * lists must be fetched before a link. A change the server accepts is followed by a fresh load
 * before the caller hears true. Replies can outlive the screen, so they check a QPointer before
 * they touch it.
 */
#include "controller/online_controller/online_statement_controller/online_statement_view_controller.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/constant/app_link.h"
#include "core/functions/json_read.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>

namespace {

QString onlineIdText(const QVariant& v) {
    // A double goes through qint64, so 57.0 becomes "57", the form linkPayment compares with. Any
    // other value is taken as its trimmed text.
    if (v.typeId() == QMetaType::Double) return QString::number(qint64(JsonRead::safeDouble(v)));
    return v.toString().trimmed();
}

}  // namespace

OnlineStatementViewControllerImp::OnlineStatementViewControllerImp(QObject* parent)
    : StatementViewController(parent), m_data(sharedCrudOr(this)) {}

QString OnlineStatementViewControllerImp::amountText(double v) {
    // The shortest form drops a closing ".0": 150 gives "150" and gets it back below, while 12.5
    // stays as it is. Exponent text such as "1e+20" is left alone, because "1e+20.0" would not be
    // a number.
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

void OnlineStatementViewControllerImp::getData() { load({}); }

void OnlineStatementViewControllerImp::load(std::function<void()> done) {
    setStatus(StatusRequest::loading);
    Preferences& p = prefs();
    const QString branch = p.getString(QStringLiteral("branch_id"));
    QString user = p.getString(QStringLiteral("id"));
    // With nobody signed in the request names user "0" instead of leaving the id empty.
    if (user.isEmpty()) user = QStringLiteral("0");
    const QString id = QString::number(m_entityId);
    const QString from = m_from.value_or(QString(QLatin1String("")));
    const QString to = m_to.value_or(QString(QLatin1String("")));
    QPointer<OnlineStatementViewControllerImp> self(this);
    auto reply = [self, done](const CrudResult& r) {
        if (!self) return;
        const QJsonValue data = r.data.value(QStringLiteral("data"));
        // Data that is present but not an object, such as a list, counts as a failure even in an
        // accepted reply. Missing or null data passes and loads an empty map.
        if (!CrudOutcome::accepted(r) ||
            (!data.isUndefined() && !data.isNull() && !data.isObject())) {
            self->setStatus(StatusRequest::failure);
        } else {
            self->setLoaded(data.toObject().toVariantMap());
        }
        // Called after a failure too, without saying which it was: the screen's status tells that.
        if (done) done();
    };
    if (isCustomer())
        m_data.getCustomerStatement(branch, id, from, to, user, this, reply);
    else
        m_data.getSupplierStatement(branch, id, from, to, user, this, reply);
}

void OnlineStatementViewControllerImp::listRequest(bool invoices, ListDone done) {
    QPointer<OnlineStatementViewControllerImp> self(this);
    auto reply = [self, invoices, done](const CrudResult& r) {
        QVariantList rows;
        // A refused or malformed reply leaves rows empty, so done gets an empty list and no error.
        // Entries that are not objects are skipped.
        if (CrudOutcome::accepted(r) &&
            r.data.value(QStringLiteral("data")).isArray()) {
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                if (v.isObject()) rows.append(v.toObject().toVariantMap());
        }
        if (self) {
            // The set is replaced, not added to. Ids from an earlier reply stop counting, and a
            // failed request empties the set, so no link can be made from it until a later one
            // succeeds.
            QSet<QString>& offered = invoices ? self->m_offeredInvoices : self->m_offeredPayments;
            offered.clear();
            for (const QVariant& row : rows) offered.insert(onlineIdText(row.toMap().value(QStringLiteral("id"))));
        }
        // Outside the check of self: the caller gets its rows even when the controller is gone.
        if (done) done(rows);
    };
    if (invoices)
        m_data.getUnpaidInvoices(QString::number(m_entityId), _typeStr(), this, reply);
    else
        m_data.getUnlinkedPayments(QString::number(m_entityId), _typeStr(), this, reply);
}

void OnlineStatementViewControllerImp::getUnpaidInvoices(ListDone done) { listRequest(true, std::move(done)); }
void OnlineStatementViewControllerImp::getUnlinkedPayments(ListDone done) { listRequest(false, std::move(done)); }

void OnlineStatementViewControllerImp::linkPayment(qint64 paymentId, qint64 invoiceId, BoolDone done) {
    if (!mayManageParties()) {
        if (done) done(false);
        return;
    }
    // Only a pair the server offered for this party: an id typed or kept from
    // another party's dialog is never sent.
    if (!m_offeredInvoices.contains(QString::number(invoiceId)) || !m_offeredPayments.contains(QString::number(paymentId))) {
        if (done) done(false);
        return;
    }
    // The data source takes the invoice first, the reverse of this method's own parameters. Both
    // are plain text here, so a swap would compile unnoticed.
    m_data.linkPayment(QString::number(invoiceId), QString::number(paymentId), _typeStr(), this,
                       reloadWhenDone(std::move(done)));
}

void OnlineStatementViewControllerImp::writeOffBadDebt(const std::optional<QString>& reason, double amount, BoolDone done) {
    // Only a customer's debt can be written off; for a supplier, or a user who may not manage
    // parties, the answer is false and nothing is sent.
    if (!isCustomer() || !mayManageParties()) {
        if (done) done(false);
        return;
    }
    Crud::FormFields fields{{QStringLiteral("customer_id"), QString::number(m_entityId)},
                            {QStringLiteral("amount"), amountText(amount)},
                            {QStringLiteral("journal_auto"), FeaturesHelper::journalAutoBadDebt() ? QStringLiteral("1") : QStringLiteral("0")}};
    // A reason of nothing but spaces counts as none, and the field is then left out altogether.
    const QString why = reason.value_or(QString()).trimmed();
    if (!why.isEmpty()) fields.append({QStringLiteral("reason"), why});
    // Sent once: a write-off whose reply was lost is asked about before it is
    // sent again.
    const SentOnceKind& kind = SentOnceKinds::customerWriteOff();
    // kind is captured by reference, so the object customerWriteOff returns must live until the
    // answer comes. Without an answer the user is told first; then the outcome takes the same path
    // as any other reply.
    kind.send(fields, this, [then = reloadWhenDone(std::move(done)), &kind](const OnlineSaleGuard::Outcome& o) {
        if (o.kind == OnlineSaleGuard::Outcome::Kind::NoAnswer)
            CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), kind.unreadText(o));
        then(SentOnceKinds::asReply(kind, o));
    });
}

// The shared ending of linkPayment and writeOffBadDebt. If the controller is gone when the reply
// comes, done is not called at all.
Crud::Callback OnlineStatementViewControllerImp::reloadWhenDone(BoolDone done) {
    QPointer<OnlineStatementViewControllerImp> self(this);
    return [self, done = std::move(done)](const CrudResult& r) {
        if (!self) return;
        if (CrudOutcome::accepted(r)) {
            // true means that the server accepted the change, not that the statement was read
            // again: load calls back after a failed read as well.
            self->load([done] {
                if (done) done(true);
            });
            return;
        }
        if (done) done(false);
    };
}

void OnlineStatementViewControllerImp::buildStatementPrintData(PrintDataDone done) {
    // Taken before the requests, so the paper shows the statement as it stood when the print was
    // asked for.
    const StatementPrintData base = printDataFromStatement();
    QPointer<OnlineStatementViewControllerImp> self(this);
    CompanyInfoRemote::get(AppLink::companyInfoView(), this, [self, base, done](const CompanyGetResult& r) {
        if (!self) return;
        if (!r.error.isEmpty()) {
            if (done) done(std::nullopt);
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(QString::fromUtf8(r.body)).toUtf8());
        if (!doc.isObject()) {
            if (done) done(std::nullopt);
            return;
        }
        const QJsonObject obj = doc.object();
        const QJsonValue data = obj.value(QStringLiteral("data"));
        // Data of a wrong type gives no print data, like a fetch error or a body that is no JSON
        // object. Missing, null or empty data passes, and the statement is then prepared without
        // company details.
        if (!data.isUndefined() && !data.isNull() && !data.isArray()) {
            if (done) done(std::nullopt);
            return;
        }
        StatementPrintData d = base;
        QString logo;
        if (CrudOutcome::succeeded(obj) && !data.toArray().isEmpty()) {
            const QVariantMap company = data.toArray().first().toObject().toVariantMap();
            d.companyName = CompanyInfoModel::paperNameOf(company);
            d.companyPhone = company.value(QStringLiteral("phone")).toString();
            d.companyAddress = company.value(QStringLiteral("address")).toString();
            d.companyTaxNumber = company.value(QStringLiteral("tax_number")).toString();
            logo = company.value(QStringLiteral("logo")).toString();
        }
        if (logo.isEmpty()) {
            if (done) done(d);
            return;
        }
        // A logo that fails to load is not an error: its bytes stay unset and the print data is
        // delivered. The lambda is mutable because it fills its own copy of d.
        CompanyInfoRemote::loadLogo(logo, self, [d, done](const QByteArray& bytes, const QString&) mutable {
            if (!bytes.isEmpty()) d.logoBytes = bytes;
            if (done) done(d);
        });
    });
}
