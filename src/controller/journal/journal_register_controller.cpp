/*
 * Turns the filters into a store query, keeps the rows of the newest load, and posts or reverses
 * single entries after a question. Filter changes end in getData(), which drops the old rows, sets
 * loading and lets the reply settle the status. An action passes through askThenRun(), runAction()
 * and finishAction(), and a successful one reloads the list before its success dialog. The page
 * reads m_rows and m_status, and setStatus() announces both, so rows must be in place before the
 * status is set.
 */
#include "controller/journal/journal_register_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "data/domain/posting/ledger_rules.h"

#include <QPointer>

#include <utility>

JournalRegisterController::JournalRegisterController(std::unique_ptr<JournalStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

void JournalRegisterController::onInit() {
    // A store without branches loads at once; otherwise the load waits for the branch list,
    // because query() reads the selected branch from it.
    if (!m_store->branches()) return getData();
    m_branches.ensureBranchesInitialized([this] {
        getData([this] {
            // std::exchange empties the member before the callback runs, so a reload() made from
            // inside the callback can store a new one without it being wiped. It runs only after
            // the load has ended.
            if (m_pendingReload) std::exchange(m_pendingReload, {})();
        });
    });
}

void JournalRegisterController::reload(std::function<void()> done) {
    if (!m_store->branches() || m_branches.isBranchesLoaded()) {
        getData(std::move(done));
        return;
    }
    // Nothing is loaded here: the callback is parked until the load that onInit() starts after the
    // branches has finished.
    m_pendingReload = std::move(done);
}

JournalRegisterQuery JournalRegisterController::query() const {
    // An unset optional and an empty reference type are passed on as they are, which is their
    // state after clearFilters(). The branch is left unset for a store without branches, whatever
    // the mixin holds.
    return {.startDate = m_startDate,
            .endDate = m_endDate,
            .referenceType = m_referenceType,
            .isPosted = m_isPosted,
            .branchId = m_store->branches() ? m_branches.selectedBranchId() : std::nullopt};
}

void JournalRegisterController::getData(std::function<void()> done) {
    // The old rows go first, so while loading shownCount() is 0 and shownEntry() finds nothing.
    m_rows.reset();
    setStatus(StatusRequest::loading);
    // Each load takes its own serial. If load 1 answers after load 2 has started, isNewest(1) is
    // false and its rows and status are ignored.
    const quint64 serial = m_loads.start();
    m_store->entries(query(), StoreReply<std::shared_ptr<JournalRegisterRows>>(
                                  this, [this, serial, done](const StoreAnswer<std::shared_ptr<JournalRegisterRows>>& a) {
                                      // The last load to start decides what is shown.
                                      if (m_loads.isNewest(serial)) {
                                          // An answer that is ok but has no rows object or a count
                                          // of 0 becomes empty; a failed answer passes on its own
                                          // status. In both cases m_rows stays null.
                                          if (a.ok() && a.value && a.value->count() > 0) {
                                              m_rows = a.value;
                                              setStatus(StatusRequest::success);
                                          } else {
                                              setStatus(a.ok() ? StatusRequest::empty : a.status());
                                          }
                                      }
                                      // Runs for an overtaken load too, outside the serial check,
                                      // so a caller waiting on this load is still told that it
                                      // ended.
                                      if (done) done();
                                  }));
}

void JournalRegisterController::filterByBranch(const QString& branchId) {
    m_branches.onBranchChanged(branchId);
    getData();
}

void JournalRegisterController::goToAddEntry() {
    if (Navigator* nav = Navigator::get())
        nav->to(m_store->online() ? QStringLiteral("/onlineJournalEntriesAdd") : QStringLiteral("/localJournalEntriesAdd"));
}

void JournalRegisterController::setStatus(StatusRequest s) {
    m_status = s;
    // Emitted even when the status is unchanged, because the rows or filters behind it may have
    // changed.
    Q_EMIT changed();
}

void JournalRegisterController::applyFilters(const Filters& f) {
    if (f.newStartDate) m_startDate = f.newStartDate;
    if (f.newEndDate) m_endDate = f.newEndDate;
    // Unset means keep, while a given empty string removes the type filter. The dates and the
    // posted state have no such empty value here, so they are unset through clearFilters() or
    // showAllStates().
    if (f.newReferenceType) m_referenceType = *f.newReferenceType;
    if (f.newIsPosted) m_isPosted = f.newIsPosted;
    getData();
}

void JournalRegisterController::showAllStates() {
    m_isPosted.reset();
    getData();
}

// Resets the period, type and posted state together and loads once; the selected branch is kept.
void JournalRegisterController::clearFilters() {
    m_startDate.reset();
    m_endDate.reset();
    m_referenceType.clear();
    m_isPosted.reset();
    getData();
}

void JournalRegisterController::askThenRun(bool reverse, qint64 entryId, const QString& title, const QString& question,
                                           const QString& yes) {
    // The answer may come after this controller is gone. The QPointer then reads null and the
    // accepted action is not started.
    QPointer<JournalRegisterController> guard(this);
    DialogPresenter::confirmMoney(
        title, question, yes, translateDatabase("إلغاء", "Cancel"),
        [guard, reverse, entryId](bool accepted) {
            if (accepted && guard) guard->runAction(reverse, entryId);
        },
        reverse ? QStringLiteral("reverseEntry") : QStringLiteral("postEntry"));
}

// The English wording of the two confirmations differs by system (the
// Arabic is the same).
void JournalRegisterController::postEntry(qint64 entryId) {
    const bool online = m_store->online();
    askThenRun(false, entryId, translateDatabase("تأكيد الترحيل", online ? "Confirm Posting" : "Confirm Post"),
               translateDatabase("هل تريد ترحيل هذا القيد؟\n\nبعد الترحيل:\n• سيتم تحديث أرصدة الحسابات\n• لن تتمكن من تعديل القيد",
                                 online ? "Do you want to post this entry?\n\nAfter posting:\n• Account balances will be "
                                          "updated\n• You will not be able to edit the entry"
                                        : "Post this journal entry?\n\nAfter posting:\n• Account balances will be "
                                          "updated\n• The entry cannot be edited"),
               translateDatabase("ترحيل", "Post"));
}

void JournalRegisterController::reverseEntry(qint64 entryId) {
    const bool online = m_store->online();
    askThenRun(true, entryId, translateDatabase("تأكيد العكس", online ? "Confirm Reversal" : "Confirm Reverse"),
               translateDatabase("هل تريد عكس هذا القيد؟\n\nسيتم:\n• إنشاء قيد عكسي جديد\n• إلغاء تأثير القيد الأصلي",
                                 online ? "Do you want to reverse this entry?\n\nThis will:\n• Create a new reverse "
                                          "entry\n• Cancel the effect of the original entry"
                                        : "Reverse this entry?\n\nThis will:\n• Create a new reverse entry\n• Cancel "
                                          "the effect of the original entry"),
               translateDatabase("عكس", "Reverse"));
}

void JournalRegisterController::runAction(bool reverse, qint64 entryId) {
    // Only the status changes, m_rows is untouched, so finishAction() can bring the same list back
    // after a refusal without reading again.
    setStatus(StatusRequest::loading);
    StoreReply<> reply(this, [this, reverse](const StoreAnswer<>& a) { finishAction(reverse, a); });
    if (reverse)
        m_store->reverse(entryId, std::move(reply));
    else
        m_store->post(entryId, std::move(reply));
}

void JournalRegisterController::finishAction(bool reverse, const StoreAnswer<>& a) {
    if (a.ok()) {
        // The success message waits for the reload, so the user sees it over the updated list.
        getData([this, reverse] { showActionDone(reverse); });
        return;
    }
    // A refusal may leave the list usable if the store says so: the error is shown and the status
    // returns to success over the old rows. Any other failure sets the failure status before the
    // dialog.
    const bool keepList = a.outcome == StoreOutcome::refused && m_store->refusalKeepsList();
    if (!keepList) setStatus(StatusRequest::failure);
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
    if (keepList) setStatus(StatusRequest::success);
}

void JournalRegisterController::showActionDone(bool reverse) {
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  reverse ? translateDatabase("تم عكس القيد بنجاح", "Entry reversed successfully")
                                          : translateDatabase("تم ترحيل القيد بنجاح", "Entry posted successfully"));
    setStatus(StatusRequest::success);
}

// Without rows both sums are written as 0 and the balance rule is asked about 0 against 0. Either
// pointer may be null in that case.
bool JournalRegisterController::shownTotals(double* debit, double* credit) const {
    if (m_rows) return m_rows->totals(debit, credit);
    if (debit) *debit = 0;
    if (credit) *credit = 0;
    return LedgerRules::balances(0, 0);
}

std::optional<JournalEntryModel> JournalRegisterController::shownEntry(qint64 entryId) const {
    return m_rows ? m_rows->entry(entryId) : std::nullopt;
}

std::optional<QString> JournalRegisterController::printBranchName() const {
    const std::optional<QString>& selected = m_branches.selectedBranchId();
    // Unset and empty differ: no branches or no choice gives nullopt, while a chosen id missing
    // from the list falls through to an empty string.
    if (!m_store->branches() || !selected) return std::nullopt;
    for (const BranchesModel& b : m_branches.branches())
        if (b.id == *selected) return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    return QString();
}

void JournalRegisterController::printReport() {
    // The register's page hands these arguments to the report printer, which
    // reports its own failures.
    m_printing = true;
    Q_EMIT changed();
    // Slots connected directly run inside this emit, so isPrinting() is true for them and falls
    // back once they return. The changed() on each side lets the page follow the flag.
    Q_EMIT printRequested(printBranchName(), m_endDate, shownEntries(), m_startDate);
    m_printing = false;
    Q_EMIT changed();
}
