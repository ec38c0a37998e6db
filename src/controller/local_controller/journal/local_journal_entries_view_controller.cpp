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

void LocalJournalEntriesViewControllerImp::postEntry(qint64 entryId) {
    askThenRun(false, entryId,
               translateDatabase("تأكيد الترحيل", "Confirm Post"),
               translateDatabase("هل تريد ترحيل هذا القيد؟\n\nبعد الترحيل:\n• سيتم تحديث أرصدة الحسابات\n• لن تتمكن من تعديل القيد",
                                 "Post this journal entry?\n\nAfter posting:\n• Account balances will be updated\n• The "
                                 "entry cannot be edited"),
               translateDatabase("ترحيل", "Post"));
}

void LocalJournalEntriesViewControllerImp::reverseEntry(qint64 entryId) {
    askThenRun(true, entryId, translateDatabase("تأكيد العكس", "Confirm Reverse"),
               translateDatabase("هل تريد عكس هذا القيد؟\n\nسيتم:\n• إنشاء قيد عكسي جديد\n• إلغاء تأثير القيد الأصلي",
                                 "Reverse this entry?\n\nThis will:\n• Create a new reverse entry\n• Cancel the effect "
                                 "of the original entry"),
               translateDatabase("عكس", "Reverse"));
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
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  reverse ? translateDatabase("تم عكس القيد بنجاح", "Entry reversed successfully")
                                          : translateDatabase("تم ترحيل القيد بنجاح", "Entry posted successfully"));
    setStatus(StatusRequest::success);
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
