#include "controller/journal/journal_register_controller.h"

#include "controller/journal/journal_register_look.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"

#include <QPointer>

void JournalRegisterController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

void JournalRegisterController::applyFilters(const Filters& f) {
    if (f.newStartDate) m_startDate = f.newStartDate;
    if (f.newEndDate) m_endDate = f.newEndDate;
    if (f.newReferenceType) m_referenceType = *f.newReferenceType;
    if (f.newIsPosted) m_isPosted = f.newIsPosted;
    reloadEntries();
}

void JournalRegisterController::showAllStates() {
    m_isPosted.reset();
    reloadEntries();
}

void JournalRegisterController::clearFilters() {
    m_startDate.reset();
    m_endDate.reset();
    m_referenceType.clear();
    m_isPosted.reset();
    reloadEntries();
}

void JournalRegisterController::askThenRun(bool reverse, qint64 entryId, const QString& title, const QString& question,
                                           const QString& yes) {
    QPointer<JournalRegisterController> guard(this);
    DialogPresenter::confirmMoney(
        title, question, yes, translateDatabase("إلغاء", "Cancel"),
        [guard, reverse, entryId](bool accepted) {
            if (accepted && guard) guard->runAction(reverse, entryId);
        },
        reverse ? QStringLiteral("reverseEntry") : QStringLiteral("postEntry"));
}

void JournalRegisterController::postEntry(qint64 entryId) {
    askThenRun(false, entryId, translateDatabase("تأكيد الترحيل", m_english.postTitle),
               translateDatabase("هل تريد ترحيل هذا القيد؟\n\nبعد الترحيل:\n• سيتم تحديث أرصدة الحسابات\n• لن تتمكن من تعديل القيد",
                                 m_english.postQuestion),
               translateDatabase("ترحيل", "Post"));
}

void JournalRegisterController::reverseEntry(qint64 entryId) {
    askThenRun(true, entryId, translateDatabase("تأكيد العكس", m_english.reverseTitle),
               translateDatabase("هل تريد عكس هذا القيد؟\n\nسيتم:\n• إنشاء قيد عكسي جديد\n• إلغاء تأثير القيد الأصلي",
                                 m_english.reverseQuestion),
               translateDatabase("عكس", "Reverse"));
}

void JournalRegisterController::showActionDone(bool reverse) {
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  reverse ? translateDatabase("تم عكس القيد بنجاح", "Entry reversed successfully")
                                          : translateDatabase("تم ترحيل القيد بنجاح", "Entry posted successfully"));
    setStatus(StatusRequest::success);
}

bool JournalRegisterController::shownTotals(double* debit, double* credit) const {
    return JournalRegisterLook::totalsBalance(m_shown, debit, credit);
}

std::optional<JournalEntryModel> JournalRegisterController::shownEntry(qint64 entryId) const {
    for (const JournalEntryModel& e : m_shown)
        if (e.id == entryId) return e;
    return std::nullopt;
}
