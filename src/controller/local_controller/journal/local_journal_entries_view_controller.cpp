#include "controller/local_controller/journal/local_journal_entries_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/accounts/account_refusal.h"


#include <exception>

void LocalJournalEntriesViewControllerImp::getData() {
    m_entries.clear();
    m_shown.clear();
    setStatus(StatusRequest::loading);
    try {
        m_entries = m_data.getJournalRegister(m_startDate, m_endDate,
                                              m_referenceType.isEmpty() ? std::nullopt
                                                                        : std::optional<QString>(m_referenceType),
                                              m_isPosted);
        m_shown = m_entries;
        setStatus(m_entries.isEmpty() ? StatusRequest::empty : StatusRequest::success);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
        setStatus(StatusRequest::failure);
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
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), refusal.displayText());
        return;
    } catch (const std::exception& e) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), QString::fromUtf8(e.what()));
        return;
    }
    getData();
    showActionDone(reverse);
}

void LocalJournalEntriesViewControllerImp::printReport() {
    // The register's page hands these arguments to the report printer, which
    // reports its own failures.
    m_printing = true;
    Q_EMIT changed();
    Q_EMIT printRequested(m_startDate, m_endDate, m_shown);
    m_printing = false;
    Q_EMIT changed();
}
