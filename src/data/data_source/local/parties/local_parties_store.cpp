/*
 * Saves customers and suppliers through one path, with m_kind choosing the table, the account and
 * the sign of a balance filter. A draft becomes a column map, which the table's class writes; an
 * exception from that write is logged and answered as a refusal. Once an added row has its id, the
 * add goes on to the opening balance's journal entry, and a failure there becomes a warning on a
 * successful answer.
 */
#include "data/data_source/local/parties/local_parties_store.h"

#include "core/services/features_helper.h"
#include "core/services/sqlite/seed_code.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QDebug>

// A customer who owes 50 has a balance of 50 and a supplier who owes 50 has -50, so "negative"
// gives AboveZero for the first and BelowZero for the second. An empty or unknown filter leaves
// every party in.
LocalPartyRows::BalanceSide LocalPartiesStoreBase::sideOf(const QString& filter) const {
    const bool customer = m_kind == PartyKind::Customer;
    using Side = LocalPartyRows::BalanceSide;
    if (filter == QLatin1String("negative")) return customer ? Side::AboveZero : Side::BelowZero;
    if (filter == QLatin1String("positive")) return customer ? Side::BelowZero : Side::AboveZero;
    if (filter == QLatin1String("zero")) return Side::Zero;
    return Side::Any;
}

void LocalPartiesStoreBase::paperCompany(StoreReply<PartyPaperCompany> reply) {
    PartyPaperCompany paper;
    paper.company = LocalCompanyInfoData::readableCompanyRecord();
    // No company record and a record without a logo both come down to an empty text here, and the
    // reply is still a success.
    paper.logo = LocalCompanyInfoData::logoOf(paper.company ? paper.company->logo.value_or(QString()) : QString());
    reply(StoreAnswer<PartyPaperCompany>::done(std::move(paper)));
}

QVariantMap LocalPartiesStoreBase::editValues(const PartyDraft& d) const {
    QVariantMap v{{QStringLiteral("name"), d.name},
                  {QStringLiteral("address"), d.address},
                  {QStringLiteral("phone"), d.phone},
                  // Stored as checked: the rule reads the number without its blanks.
                  {QStringLiteral("tax_number"), d.taxNumber},
                  {QStringLiteral("email"), d.email}};
    for (const auto& [column, text] : d.nationalAddress) v.insert(column, text);
    // Three cases: no credit limit in the draft leaves the column out, so an edit keeps the stored
    // one; a blank text such as two spaces writes 0; other text writes the number held in
    // creditLimitValue.
    if (d.creditLimit)
        v.insert(QStringLiteral("credit_limit"), d.creditLimit->trimmed().isEmpty() ? QVariant(0) : QVariant(d.creditLimitValue));
    if (d.id.isValid()) v.insert(QStringLiteral("id"), d.id);
    return v;
}

QVariantMap LocalPartiesStoreBase::addValues(const PartyDraft& d) const {
    QVariantMap v = editValues(d);
    // A new row gets its id from the insert, so one present in the draft must not be written.
    v.remove(QStringLiteral("id"));
    v.insert(QStringLiteral("opening_balance"), d.openingBalance.trimmed().isEmpty() ? QVariant(0) : QVariant(d.openingBalanceValue));
    return v;
}

void LocalPartiesStoreBase::add(const PartyDraft& draft, StoreReply<PartySaved> reply) {
    const QVariantMap values = addValues(draft);
    qint64 id = 0;
    try {
        id = m_kind == PartyKind::Customer ? LocalCustomersData().addData(values) : LocalSupplierData().addData(values);
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("LocalPartyForm.add"), QString::fromUtf8(e.what()));
        id = 0;
    }
    if (id < 1) return reply(StoreAnswer<PartySaved>::refused(QString()));
    PartySaved saved;
    const double opening = JsonRead::safeDouble(values.value(QStringLiteral("opening_balance")));
    // A zero or negative opening balance posts nothing. The entry refers to the party by its id,
    // so it can only follow the insert.
    if (opening > 0 && FeaturesHelper::journalAutoOpeningBalance()) saved.warning = postOpeningEntry(draft, id, opening);
    saved.party = values;
    // The id is handed back as text: 12 becomes "12".
    saved.party.insert(QStringLiteral("id"), QString::number(id));
    reply(StoreAnswer<PartySaved>::done(std::move(saved)));
}

std::optional<QString> LocalPartiesStoreBase::postOpeningEntry(const PartyDraft& draft, qint64 id, double amount) const {
    const bool customer = m_kind == PartyKind::Customer;
    try {
        LocalJournalEntryHelper::createOpeningBalanceEntryIfAbsent(
            QStringLiteral("رصيد افتتاحي: ") + draft.name, customer ? SeedCode::receivables() : SeedCode::payables(),
            customer, id, customer ? QStringLiteral("opening_balance_customer") : QStringLiteral("opening_balance_supplier"),
            amount);
    } catch (const std::exception& e) {
        // The party stays saved; the user learns that its opening entry is missing.
        const QString lead = customer ? QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للعميل: ")
                                      : QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للمورد: ");
        const QString why = lead + QString::fromUtf8(e.what());
        qWarning().noquote() << why;
        ErrorLogService::logError(QStringLiteral("LocalPartyForm.openingEntry"), why);
        return why;
    }
    return std::nullopt;
}

void LocalPartiesStoreBase::edit(const PartyDraft& draft, StoreReply<> reply) {
    int count = 0;
    try {
        count = m_kind == PartyKind::Customer ? LocalCustomersData().editData(editValues(draft))
                                              : LocalSupplierData().editData(editValues(draft));
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("LocalPartyForm.edit"), QString::fromUtf8(e.what()));
        count = 0;
    }
    // A caught error and an id that matches no row both arrive here as 0 and are refused without a
    // reason text.
    reply(count < 1 ? StoreAnswer<>::refused(QString()) : StoreAnswer<>::done());
}
