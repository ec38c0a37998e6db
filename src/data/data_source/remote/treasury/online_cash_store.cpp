#include "data/data_source/remote/treasury/online_cash_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_id_text.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QSet>

namespace {

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// What the selector may offer: active accounts without children, the first
// of each id, in the server's order.
QVariantList eligibleAccounts(const QJsonArray& rows) {
    QVariantList out;
    QSet<QString> seen;
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("is_active")).toVariant().toInt() != 1) continue;
        if (o.value(QStringLiteral("is_parent")).toVariant().toInt() != 0) continue;
        const QString id = JsonRead::idText(o.value(QStringLiteral("id")));
        if (seen.contains(id)) continue;
        seen.insert(id);
        QVariantMap m = o.toVariantMap();
        m.insert(QStringLiteral("id"), id);
        out.append(m);
    }
    return out;
}

// The row as the forms and screens take it: a cash box's or a bank's record.
QVariantMap recordJson(CashKind kind, const QVariantMap& row) {
    return kind == CashKind::Treasury ? TreasuryModel::fromJson(row).toJson() : BankModel::fromJson(row).toJson();
}

// A field as the row keeps it: numbers as numbers, text as text, null as none.
QVariant movementValue(const CrudListReader::Row& row, QLatin1StringView key, int* hint) {
    const CrudListReader::Row::Field* f = row.find(key, hint);
    if (!f || f->kind == 'z') return {};
    if (f->kind == 'n') return row.value(key);
    return row.textOrNull(key, nullptr, false).value_or(QString());
}

bool isNumber(const QVariant& v) {
    if (v.isNull()) return true;  // an absent amount prints as 0
    return JsonRead::safeDoubleOrNull(v).has_value();
}

// "yyyy-MM-dd HH:mm:ss", the ISO form, or a bare day.
bool isDateTime(const QString& t) {
    if (QDateTime::fromString(t, Qt::ISODateWithMs).isValid()) return true;
    if (QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid()) return true;
    return QDate::fromString(t, Qt::ISODate).isValid();
}

// A save's reply: no reply at all, a refusal with its words (else the
// form's own), or done.
StoreAnswer<> saveAnswer(const CrudResult& r, const char* fallback) {
    if (!r.isSuccess()) return StoreAnswer<>::unreachable(r.status);
    if (CrudOutcome::succeeded(r.data)) return StoreAnswer<>::done();
    const QString message = r.data.value(QStringLiteral("message")).toString();
    return StoreAnswer<>::refused(message.isEmpty() ? txt(fallback) : message);
}

}  // namespace

OnlineCashStore::OnlineCashStore() : m_treasuryData(Crud::get()), m_bankData(Crud::get()) {}

const OnlineCashRequests& OnlineCashStore::requests(CashKind kind) const {
    if (kind == CashKind::Treasury) return m_treasuryData;
    return m_bankData;
}

void OnlineCashStore::list(CashKind kind, const std::optional<QString>& branch, StoreReply<QList<QVariantMap>> reply) {
    const quint64 load = m_lists.start();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branch.value_or(QString())}};
    requests(kind).getData(fields, reply.receiver(), [this, load, kind, reply](const CrudResult& r) {
        if (!m_lists.isNewest(load)) return;
        using A = StoreAnswer<QList<QVariantMap>>;
        if (!r.isSuccess()) return reply(A::unreachable(r.status));
        const StatusRequest status = CrudOutcome::ofListReply(r.data);
        if (status == StatusRequest::empty) return reply(A::empty());
        if (status != StatusRequest::success) return reply(A::refused(r.data.value(QStringLiteral("message")).toString()));
        QList<QVariantMap> rows;
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
            rows.append(recordJson(kind, v.toObject().toVariantMap()));
        reply(A::done(std::move(rows)));
    });
}

void OnlineCashStore::remove(CashKind kind, const QString& id, StoreReply<> reply) {
    requests(kind).deleteData({{QStringLiteral("id"), id}}, reply.receiver(),
                              [reply](const CrudResult& r) { reply(saveAnswer(r, "716")); });
}

void OnlineCashStore::assetAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) {
    OnlineAccountsData accounts(Crud::get());
    accounts.getData({{QStringLiteral("branch_id"), branch.value_or(QString())},
                      {QStringLiteral("account_type"), QStringLiteral("asset")}},
                     reply.receiver(), [reply](const CrudResult& r) {
                         if (!CrudOutcome::accepted(r)) return reply(StoreAnswer<QVariantList>::refused({}));
                         reply(StoreAnswer<QVariantList>::done(eligibleAccounts(r.data.value(QStringLiteral("data")).toArray())));
                     });
}

Crud::FormFields OnlineCashStore::addFields(CashKind kind, const CashDraft& d) {
    const QString account = d.accountId.value_or(QString());
    const QString journal = flag(FeaturesHelper::journalAutoOpeningBalance());
    const QString branch = d.branch.value_or(QString());
    if (kind == CashKind::Treasury)
        return {{QStringLiteral("branch_id"), branch},
                {QStringLiteral("name_ar"), d.nameAr},
                {QStringLiteral("name_en"), d.nameEn},
                {QStringLiteral("initial_balance"), Money::typed(d.openingBalance)},
                {QStringLiteral("description"), d.description},
                {QStringLiteral("is_default"), flag(d.isDefault)},
                {QStringLiteral("account_id"), account},
                {QStringLiteral("journal_auto"), journal}};
    return {{QStringLiteral("branch_id"), branch},
            {QStringLiteral("bank_name_ar"), d.nameAr},
            {QStringLiteral("bank_name_en"), d.nameEn},
            {QStringLiteral("account_number"), d.accountNumber},
            {QStringLiteral("iban"), d.iban},
            {QStringLiteral("swift_code"), d.swiftCode},
            {QStringLiteral("initial_balance"), Money::typed(d.openingBalance)},
            {QStringLiteral("branch_name"), d.branchName},
            {QStringLiteral("account_type"), d.accountType},
            {QStringLiteral("is_default"), flag(d.isDefault)},
            {QStringLiteral("description"), d.description},
            {QStringLiteral("account_id"), account},
            {QStringLiteral("journal_auto"), journal}};
}

Crud::FormFields OnlineCashStore::editFields(CashKind kind, const CashDraft& d) {
    const QString account = d.accountId.value_or(QString());
    if (kind == CashKind::Treasury)
        return {{QStringLiteral("id"), d.id.toString()},
                {QStringLiteral("name_ar"), d.nameAr},
                {QStringLiteral("name_en"), d.nameEn},
                {QStringLiteral("description"), d.description},
                {QStringLiteral("is_active"), flag(d.active)},
                {QStringLiteral("is_default"), flag(d.isDefault)},
                {QStringLiteral("account_id"), account}};
    return {{QStringLiteral("id"), d.id.toString()},
            {QStringLiteral("bank_name_ar"), d.nameAr},
            {QStringLiteral("bank_name_en"), d.nameEn},
            {QStringLiteral("account_number"), d.accountNumber},
            {QStringLiteral("iban"), d.iban},
            {QStringLiteral("swift_code"), d.swiftCode},
            {QStringLiteral("branch_name"), d.branchName},
            {QStringLiteral("account_type"), d.accountType},
            {QStringLiteral("description"), d.description},
            {QStringLiteral("is_active"), flag(d.active)},
            {QStringLiteral("is_default"), flag(d.isDefault)},
            {QStringLiteral("account_id"), account}};
}

void OnlineCashStore::add(CashKind kind, const CashDraft& draft, StoreReply<> reply) {
    const char* fallback = kind == CashKind::Treasury ? "2053" : "1981";
    requests(kind).addData(addFields(kind, draft), reply.receiver(),
                           [reply, fallback](const CrudResult& r) { reply(saveAnswer(r, fallback)); });
}

void OnlineCashStore::edit(CashKind kind, const CashDraft& draft, StoreReply<> reply) {
    const char* fallback = kind == CashKind::Treasury ? "2058" : "1983";
    requests(kind).editData(editFields(kind, draft), reply.receiver(),
                            [reply, fallback](const CrudResult& r) { reply(saveAnswer(r, fallback)); });
}

OnlineCashStore::Reply OnlineCashStore::readReply(QByteArrayView body) {
    Reply out;
    int hints[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    const auto text = [](const CrudListReader::Row& row, QLatin1StringView key, int* hint) {
        return row.textOrNull(key, hint).value_or(QString());
    };
    const CrudListReader::Outcome o = CrudListReader::read(body, [&](const CrudListReader::Row& row) {
        out.rows.append(movementValue(row, QLatin1StringView("id"), &hints[0]),
                        text(row, QLatin1StringView("transaction_type"), &hints[1]),
                        movementValue(row, QLatin1StringView("amount"), &hints[2]),
                        text(row, QLatin1StringView("reference_type"), &hints[3]),
                        movementValue(row, QLatin1StringView("reference_number"), &hints[4]),
                        movementValue(row, QLatin1StringView("balance_before"), &hints[5]),
                        movementValue(row, QLatin1StringView("balance_after"), &hints[6]),
                        row.textOrNull(QLatin1StringView("description"), &hints[7], false).value_or(QString()),
                        row.textOrNull(QLatin1StringView("created_at"), &hints[8], false).value_or(QString()));
    });
    out.ok = o.ok;
    out.error = o.error;
    out.status = CrudOutcome::word(o.envelope);
    if (o.envelope.contains(QStringLiteral("statistics")))
        out.statistics = CashMovementStatistics::fromJson(o.envelope.value(QStringLiteral("statistics")).toObject().toVariantMap());
    return out;
}

Crud::FormFields OnlineCashStore::movementFields(CashKind kind, const CashMovementsAsked& asked) {
    Crud::FormFields f{{kind == CashKind::Treasury ? QStringLiteral("treasury_id") : QStringLiteral("bank_id"), asked.id}};
    if (asked.from) f.append({QStringLiteral("start_date"), asked.from->toString(QStringLiteral("yyyy-MM-dd"))});
    if (asked.to) f.append({QStringLiteral("end_date"), asked.to->toString(QStringLiteral("yyyy-MM-dd"))});
    return f;
}

void OnlineCashStore::movements(CashKind kind, const CashMovementsAsked& asked, StoreReply<CashMovementsRead> reply) {
    const quint64 load = m_movements.start();
    auto done = [this, load, reply](const CrudResult& r) {
        if (!m_movements.isNewest(load)) return;  // a newer load has started
        using A = StoreAnswer<CashMovementsRead>;
        if (!r.isSuccess()) return reply(A::unreachable(r.status));
        Reply read = readReply(r.body);
        if (!read.ok) return reply(A::unreachable(StatusRequest::serverException, read.error));
        const StatusRequest status = CrudOutcome::ofListWord(read.status);
        if (status == StatusRequest::empty) return reply(A::empty());
        if (status != StatusRequest::success) return reply(A::refused(read.status));
        reply(A::done({std::make_shared<const CashMovementRows>(std::move(read.rows)), read.statistics}));
    };
    if (kind == CashKind::Treasury)
        m_treasuryData.getTreasuryTransactions(movementFields(kind, asked), reply.receiver(), done);
    else
        m_bankData.getBankTransactions(movementFields(kind, asked), reply.receiver(), done);
}

void OnlineCashStore::company(StoreReply<std::optional<CompanyInfoModel>> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [reply](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!info) qDebug().noquote() << QStringLiteral("company info: ") + error;
        reply(StoreAnswer<std::optional<CompanyInfoModel>>::done(info));
    });
}

void OnlineCashStore::logo(const QString& name, StoreReply<QByteArray> reply) {
    if (name.isEmpty()) return reply(StoreAnswer<QByteArray>::done());
    // A logo that cannot be fetched leaves the statement without one.
    CompanyInfoRemote::loadLogo(name, reply.receiver(), [reply](const QByteArray& bytes, const QString& error) {
        if (bytes.isEmpty()) qDebug().noquote() << QStringLiteral("logo: ") + error;
        reply(StoreAnswer<QByteArray>::done(bytes));
    });
}

QString OnlineCashStore::unprintable(const QVector<CashMovementRow>& rows, bool thermal) const {
    for (const CashMovementRow& m : rows) {
        if (!isNumber(m.amount)) return CashMovementRow::text(m.amount);
        if (thermal) continue;
        if (!isNumber(m.balanceBefore) || !isNumber(m.balanceAfter))
            return CashMovementRow::text(isNumber(m.balanceBefore) ? m.balanceAfter : m.balanceBefore);
        if (!m.createdAt.isEmpty() && !isDateTime(m.createdAt)) return m.createdAt;
    }
    return {};
}
