/*
 * Shows the local journal register and posts or reverses its entries. getData() turns the current
 * filters into a paged query, its count and its sums; the page then takes rows from m_rows as it
 * draws them. An action writes to the database and calls getData() again instead of patching the
 * rows in place. Opening one entry and printing read their data separately.
 */
#include "controller/local_controller/journal/local_journal_entries_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/domain/posting/ledger_rules.h"

#include <cmath>


#include <exception>

// The rows, the sums and the printout all take their filter from here, so they cover the same
// entries. An empty reference type becomes nullopt, meaning no restriction, instead of a search
// for an empty text.
LocalAccountsData::JournalRegisterFilter LocalJournalEntriesViewControllerImp::filter() const {
    return {.startDate = m_startDate,
            .endDate = m_endDate,
            .referenceType = m_referenceType.isEmpty() ? std::nullopt : std::optional<QString>(m_referenceType),
            .isPosted = m_isPosted};
}

void LocalJournalEntriesViewControllerImp::getData() {
    // Old rows and sums go before the status changes, so they are not shown under the loading
    // state or beside new filters.
    m_rows.clear();
    m_totals = {};
    setStatus(StatusRequest::loading);
    try {
        const LocalAccountsData::JournalRegisterFilter f = filter();
        m_rows.setQuery(SqliteService::db(), m_data.journalRegisterRows(f), &LocalAccountsData::journalRegisterRow,
                        [](const JournalEntryModel& e) { return e.id.value_or(0); });
        // Asking for the size runs the count, and a failure of it shows only in lastError();
        // without the check below, a failed count could pass for an empty register.
        const qsizetype count = m_rows.size();
        if (!m_rows.lastError().isEmpty()) throw SqlRunner::Error(m_rows.lastError());
        // No sums are queried for an empty register. If this query throws, the rows are cleared as
        // well, so entries never stand without their totals.
        m_totals = count ? m_data.journalRegisterTotals(f) : LocalAccountsData::JournalRegisterTotals{};
        setStatus(count == 0 ? StatusRequest::empty : StatusRequest::success);
    } catch (const std::exception& e) {
        m_rows.clear();
        Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
        setStatus(StatusRequest::failure);
    }
}

bool LocalJournalEntriesViewControllerImp::shownTotals(double* debit, double* credit) const {
    // Either pointer may be null when the caller wants only the other sum or the balance.
    if (debit) *debit = m_totals.debit;
    if (credit) *credit = m_totals.credit;
    return LedgerRules::balances(m_totals.debit, m_totals.credit);
}

std::optional<JournalEntryModel> LocalJournalEntriesViewControllerImp::shownEntry(qint64 entryId) const {
    try {
        return m_data.getJournalRegisterEntry(entryId);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب القيد: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

QList<JournalEntryModel> LocalJournalEntriesViewControllerImp::shownEntries() const {
    // Nothing shown means nothing to print, so the query is spared. Otherwise all matching entries
    // are loaded at once, unlike the paged table, and the cost grows with the filter's width.
    if (m_rows.isEmpty()) return {};
    const LocalAccountsData::JournalRegisterFilter f = filter();
    try {
        return m_data.getJournalRegister(f.startDate, f.endDate, f.referenceType, f.isPosted);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

void LocalJournalEntriesViewControllerImp::goToAddEntry() {
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/localJournalEntriesAdd"));
}

void LocalJournalEntriesViewControllerImp::runAction(bool reverse, qint64 entryId) {
    setStatus(StatusRequest::loading);
    try {
        if (reverse)
            m_data.reverseJournalEntry(entryId);
        else
            m_data.postJournalEntry(entryId);
    } catch (const AccountRefusal& refusal) {
        // A refusal brings its own text for the user, so it is handled ahead of the general case,
        // which shows what(). Neither reloads the register.
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), refusal.displayText());
        return;
    } catch (const std::exception& e) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), QString::fromUtf8(e.what()));
        return;
    }
    // This also replaces the loading status set above; the message comes after it, over the
    // refreshed entries.
    getData();
    showActionDone(reverse);
}

void LocalJournalEntriesViewControllerImp::printReport() {
    // The register's page hands these arguments to the report printer, which
    // reports its own failures.
    m_printing = true;
    Q_EMIT changed();
    // The entries are read while m_printing is set. With a direct connection the emit returns when
    // the slot does, so the flag covers the slot's work too.
    Q_EMIT printRequested(m_startDate, m_endDate, shownEntries());
    m_printing = false;
    Q_EMIT changed();
}
