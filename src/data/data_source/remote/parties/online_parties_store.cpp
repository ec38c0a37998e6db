/*
 * Sends the list, add and edit requests of one kind of party and turns each raw reply into a
 * StoreAnswer. The kind is fixed at construction and decides both the endpoints used and the
 * fields an edit carries. List and company requests are tied to m_life, the store's own object,
 * while adds, edits and the logo are tied to the receiver of the caller's reply. loadCompany fills
 * m_companyInfo and paperCompany reads it, so a page asked for before that answer has come carries
 * no company record.
 */
#include "data/data_source/remote/parties/online_parties_store.h"

#include "core/class/crud_outcome.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/crud_access.h"
#include "data/services/branch_manager.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// Makes a blank amount an explicit zero: "  " gives "0" and " 12.5 " gives "12.5". The text is not
// checked to be a number.
QString amountField(const QString& typed) {
    const QString t = typed.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// A save's answer: what the server did not take keeps its state (a
// refusal, the network, the server's failure).
StoreAnswer<> saveAnswer(const CrudResult& r) {
    if (CrudOutcome::accepted(r)) return StoreAnswer<>::done();
    // Only the status failure counts as the server's refusal, passed on without a text. Other
    // statuses go out as unreachable with the status kept, so the caller can tell them apart.
    const StatusRequest s = CrudOutcome::ofSave(r);
    return s == StatusRequest::failure ? StoreAnswer<>::refused(QString()) : StoreAnswer<>::unreachable(s);
}

}  // namespace

// m_life is declared before m_data, so it is already constructed when its address is handed over
// here. Keep that order in the class.
OnlinePartiesStoreBase::OnlinePartiesStoreBase(PartyKind kind)
    : m_kind(kind),
      m_data(kind == PartyKind::Customer ? OnlinePartyData::Kind::Customers : OnlinePartyData::Kind::Suppliers,
             sharedCrudOr(&m_life)) {}

void OnlinePartiesStoreBase::load(const QString& branchId,
                                  std::function<void(const StoreAnswer<>& outcome, const QJsonArray& rows)> done) {
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                             {QStringLiteral("branch_id"), branchId}};
    // The ticket is taken before the request goes out. If loads 1 and 2 overlap, the answer to 1
    // fails the isNewest test even when it arrives last, and cannot overwrite the rows of 2.
    const quint64 load = m_loads.start();
    m_data.getData(fields, &m_life, [this, load, done](const CrudResult& r) {
        if (!m_loads.isNewest(load)) return;  // a newer load is on its way
        // The rows are left empty here and on a refusal. reload replaces its rows only on done or
        // empty, so after a failed load the earlier rows stay in place.
        if (!r.isSuccess()) return done(StoreAnswer<>::unreachable(r.status), {});
        const StatusRequest status = CrudOutcome::ofListReply(r.data);
        if (status == StatusRequest::success) return done(StoreAnswer<>::done(), r.data.value(QStringLiteral("data")).toArray());
        if (status == StatusRequest::empty) return done(StoreAnswer<>::empty(), {});
        done(StoreAnswer<>::refused(QString()), {});
    });
}

void OnlinePartiesStoreBase::loadCompany() {
    CompanyInfoRemote::viewCompanyInfo(&m_life, [this](const std::optional<CompanyInfoModel>& info, const QString& error) {
        // A failed look is only logged: a company record kept from an earlier call stays as it is.
        if (info)
            m_companyInfo = info;
        else
            qDebug().noquote() << QStringLiteral("company information: ") + error;
    });
}

void OnlinePartiesStoreBase::paperCompany(StoreReply<PartyPaperCompany> reply) {
    // Without a company record, or with one that has no logo, an empty name is passed on and the
    // reply still comes through the same callback.
    const QString logoName = m_companyInfo ? m_companyInfo->logo.value_or(QString()) : QString();
    CompanyInfoRemote::loadLogo(logoName, reply.receiver(), [this, reply](const QByteArray& bytes, const QString& error) {
        if (!error.isEmpty()) qDebug().noquote() << QStringLiteral("Error loading logo: ") + error;
        // A missing logo does not fail the page: no bytes give a null QImage, and so do bytes Qt
        // cannot decode. m_companyInfo is read now, when the logo has arrived, not when it was
        // asked for.
        reply(StoreAnswer<PartyPaperCompany>::done({m_companyInfo, bytes.isEmpty() ? QImage() : QImage::fromData(bytes)}));
    });
}

QString OnlinePartiesStoreBase::currentBranchId() { return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1")); }

OnlinePartyData::Fields OnlinePartiesStoreBase::addFields(const PartyDraft& d) const {
    OnlinePartyData::Fields f{{QStringLiteral("name"), d.name},           {QStringLiteral("address"), d.address},
                              {QStringLiteral("phone"), d.phone},         {QStringLiteral("taxnumber"), d.taxNumber},
                              {QStringLiteral("email"), d.email},         {QStringLiteral("branch_id"), currentBranchId()}};
    f += d.nationalAddress;
    // No credit limit leaves the field out, whereas a limit that is present but blank is sent as
    // "0".
    if (d.creditLimit) f.append({QStringLiteral("credit_limit"), amountField(*d.creditLimit)});
    f.append({QStringLiteral("opening_balance"), amountField(d.openingBalance)});
    f.append({QStringLiteral("journal_auto"), FeaturesHelper::journalAutoOpeningBalance() ? QStringLiteral("1") : QStringLiteral("0")});
    return f;
}

// The two kinds differ in more than order. A customer's edit always carries credit_limit, "0" when
// the draft has none, and a supplier's never does. The opening balance is sent only by addFields.
OnlinePartyData::Fields OnlinePartiesStoreBase::editFields(const PartyDraft& d) const {
    const QString id = d.id.toString();
    OnlinePartyData::Fields f;
    if (m_kind == PartyKind::Customer) {
        f = {{QStringLiteral("name"), d.name},   {QStringLiteral("branch_id"), d.branchId}, {QStringLiteral("address"), d.address},
             {QStringLiteral("phone"), d.phone}, {QStringLiteral("taxnumber"), d.taxNumber}, {QStringLiteral("email"), d.email}};
        f += d.nationalAddress;
        f.append({QStringLiteral("credit_limit"), amountField(d.creditLimit.value_or(QString()))});
        f.append({QStringLiteral("id"), id});
    } else {
        f = {{QStringLiteral("name"), d.name},           {QStringLiteral("address"), d.address},
             {QStringLiteral("phone"), d.phone},         {QStringLiteral("taxnumber"), d.taxNumber},
             {QStringLiteral("email"), d.email},         {QStringLiteral("id"), id},
             {QStringLiteral("branch_id"), d.branchId}};
        f += d.nationalAddress;
    }
    return f;
}

void OnlinePartiesStoreBase::add(const PartyDraft& draft, StoreReply<PartySaved> reply) {
    const OnlinePartyData::Fields fields = addFields(draft);
    // The callback keeps its own copy of the sent fields, because the party may have to be rebuilt
    // from them.
    m_data.addData(fields, reply.receiver(), [reply, fields](const CrudResult& r) {
        const StoreAnswer<> saved = saveAnswer(r);
        if (!saved.ok()) return reply(saved.as(PartySaved{}));
        // The new party as the server stored it, or as sent when the answer holds no record.
        QVariantMap party = r.data.value(QStringLiteral("data")).toObject().toVariantMap();
        // The request spells the key taxnumber but the record is handed on with tax_number, so the
        // value is moved: take removes the old key and returns its text for the new one. A party
        // rebuilt this way has no id from the server, as addFields sends none.
        if (party.isEmpty()) {
            party = OnlinePartyData::toMap(fields);
            party.insert(QStringLiteral("tax_number"), party.take(QStringLiteral("taxnumber")));
        }
        reply(StoreAnswer<PartySaved>::done({party, std::nullopt}));
    });
}

void OnlinePartiesStoreBase::edit(const PartyDraft& draft, StoreReply<> reply) {
    m_data.editData(editFields(draft), reply.receiver(), [reply](const CrudResult& r) { reply(saveAnswer(r)); });
}
