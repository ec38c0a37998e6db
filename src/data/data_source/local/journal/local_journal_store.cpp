/*
 * Serves the manual journal and its register from the SQLite file, answering each request through
 * the reply it is given. Most methods call LocalAccountsData directly and turn an exception into a
 * refused answer. A register request instead hands back a LocalJournalRows object, which keeps the
 * filter and goes on reading rows, opened entries and the printout after the reply. Posting and
 * reversing share one helper that turns the outcome into an answer.
 */
#include "data/data_source/local/journal/local_journal_store.h"

#include "core/functions/console_print.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/services/cost_center_service.h"

#include <exception>

namespace {

// One load of the register: its rows paged from the query, its sums read
// beside its count, an opened entry and the printout read when asked.
class LocalJournalRows : public JournalRegisterRows {
public:
    // Throws when the register cannot be read, so an object that exists has passed its first
    // count. entries() catches this and refuses the request.
    explicit LocalJournalRows(LocalAccountsData::JournalRegisterFilter filter) : m_filter(std::move(filter)) {
        m_rows.setQuery(SqliteService::db(), m_data.journalRegisterRows(m_filter), &LocalAccountsData::journalRegisterRow,
                        [](const JournalEntryModel& e) { return e.id.value_or(0); });
        // The size is asked for before the error is checked, so that a failure while counting is
        // seen here and not taken for an empty register.
        const qsizetype n = m_rows.size();
        if (!m_rows.lastError().isEmpty()) throw SqlRunner::Error(m_rows.lastError());
        // An empty register needs no sums, so the second query is skipped and m_totals keeps its
        // initial state.
        if (n) m_totals = m_data.journalRegisterTotals(m_filter);
    }

    qsizetype count() const override { return m_rows.size(); }
    JournalEntryModel at(qsizetype row) const override { return m_rows.at(row); }
    // Either pointer may be null when the caller wants only the verdict; the return value says
    // whether the two sums balance by LedgerRules. The sums are those read at construction, not
    // recomputed.
    bool totals(double* debit, double* credit) const override {
        if (debit) *debit = m_totals.debit;
        if (credit) *credit = m_totals.credit;
        return LedgerRules::balances(m_totals.debit, m_totals.credit);
    }
    // A failed read is printed and returned as nullopt, so the caller cannot tell it from an
    // absent value; the exception does not leave this method.
    std::optional<JournalEntryModel> entry(qint64 entryId) const override {
        try {
            return m_data.getJournalRegisterEntry(entryId);
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ خطأ في جلب القيد: ") + QString::fromUtf8(e.what()));
            return std::nullopt;
        }
    }
    // Runs a separate read with the same four filter values instead of walking the paged rows. A
    // failure gives an empty list, and only the console tells it from a register without entries.
    QList<JournalEntryModel> all() const override {
        if (m_rows.isEmpty()) return {};
        try {
            return m_data.getJournalRegister(m_filter.startDate, m_filter.endDate, m_filter.referenceType,
                                             m_filter.isPosted);
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
            return {};
        }
    }

private:
    LocalAccountsData m_data;
    LocalAccountsData::JournalRegisterFilter m_filter;
    // Mutable because the const methods above work through it, and at() may have to read a page.
    mutable SqlPagedRows<JournalEntryModel> m_rows;
    LocalAccountsData::JournalRegisterTotals m_totals;
};

// A post or reversal: done, or refused with the journal's words.
template <class F>
StoreAnswer<> actionAnswer(F&& act) {
    // Handlers are tried in order, so a refusal of the journal is answered with its displayText()
    // before the general handler could use what(). The done answer is reached only when act()
    // returned without throwing.
    try {
        act();
    } catch (const AccountRefusal& refusal) {
        return StoreAnswer<>::refused(refusal.displayText());
    } catch (const std::exception& e) {
        return StoreAnswer<>::refused(QString::fromUtf8(e.what()));
    }
    return StoreAnswer<>::done();
}

}  // namespace

// The branch argument is ignored, as this store has no branches.
void LocalJournalStore::entryNumber(const QString&, StoreReply<QString> reply) {
    try {
        return reply(StoreAnswer<QString>::done(LocalAccountsData().generateEntryNumber()));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في توليد رقم القيد: ") + QString::fromUtf8(e.what()));
        reply(StoreAnswer<QString>::refused(QString::fromUtf8(e.what())));
    }
}

void LocalJournalStore::finalAccounts(const QString&, StoreReply<QList<AccountModel>> reply) {
    try {
        QList<AccountModel> loaded;
        // Each row arrives as a variant map and goes through AccountModel::fromJson; if one
        // throws, the whole list is refused and no partial list is sent.
        for (const QVariant& row : LocalAccountsData().getFinalAccounts()) loaded.append(AccountModel::fromJson(row.toMap()));
        return reply(StoreAnswer<QList<AccountModel>>::done(std::move(loaded)));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what()));
        reply(StoreAnswer<QList<AccountModel>>::refused(QString::fromUtf8(e.what())));
    }
}

void LocalJournalStore::costCenters(const std::optional<QString>&, StoreReply<QList<CostCenterModel>> reply) {
    reply(StoreAnswer<QList<CostCenterModel>>::done(CostCenterService::getLocalActiveCostCenters()));
}

// Each line must already have its accountId, which is read without a test. A missing description
// or cost center is passed as a null variant, and a missing line number as 0.
void LocalJournalStore::addEntry(const JournalEntryDraft& entry, StoreReply<> reply) {
    QVariantList rows;
    for (const JournalEntryLineModel& l : entry.lines)
        rows.append(QVariantMap{{QStringLiteral("account_id"), *l.accountId},
                                {QStringLiteral("debit"), l.debit},
                                {QStringLiteral("credit"), l.credit},
                                {QStringLiteral("description"), l.description ? QVariant(*l.description) : QVariant()},
                                {QStringLiteral("line_number"), l.lineNumber.value_or(0)},
                                {QStringLiteral("cost_center_id"),
                                 l.costCenterId ? QVariant(*l.costCenterId) : QVariant()}});
    try {
        // Marked manual and not posted, so the entry is stored as a draft. The totals are taken
        // from the draft as given and are not summed from the lines here.
        LocalAccountsData().addJournalEntry({{QStringLiteral("entry_number"), entry.entryNumber},
                                             {QStringLiteral("entry_date"), entry.entryDate},
                                             {QStringLiteral("description"), entry.description},
                                             {QStringLiteral("reference_type"), QStringLiteral("manual")},
                                             {QStringLiteral("total_debit"), entry.totalDebit},
                                             {QStringLiteral("total_credit"), entry.totalCredit},
                                             {QStringLiteral("is_posted"), 0}},
                                            rows);
    } catch (const std::exception& e) {
        return reply(StoreAnswer<>::refused(QString::fromUtf8(e.what())));
    }
    // Outside the try block, so an exception thrown by the reply itself is not reported as a
    // failed save.
    reply(StoreAnswer<>::done());
}

void LocalJournalStore::entries(const JournalRegisterQuery& q, StoreReply<std::shared_ptr<JournalRegisterRows>> reply) {
    using Answer = StoreAnswer<std::shared_ptr<JournalRegisterRows>>;
    try {
        // The filter reads a missing reference type as no restriction, so an empty text has to
        // become nullopt instead of being compared as a value. Construction already counts the
        // rows, which is why a bad query is refused here and not later on screen.
        return reply(Answer::done(std::make_shared<LocalJournalRows>(LocalAccountsData::JournalRegisterFilter{
            .startDate = q.startDate,
            .endDate = q.endDate,
            .referenceType = q.referenceType.isEmpty() ? std::nullopt : std::optional<QString>(q.referenceType),
            .isPosted = q.isPosted})));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
        reply(Answer::refused(QString::fromUtf8(e.what())));
    }
}

// The lambda runs at once inside actionAnswer(), before reply is called, so the caller hears of
// the post only after it succeeded or failed.
void LocalJournalStore::post(qint64 entryId, StoreReply<> reply) {
    reply(actionAnswer([entryId] { LocalAccountsData().postJournalEntry(entryId); }));
}

void LocalJournalStore::reverse(qint64 entryId, StoreReply<> reply) {
    reply(actionAnswer([entryId] { LocalAccountsData().reverseJournalEntry(entryId); }));
}
