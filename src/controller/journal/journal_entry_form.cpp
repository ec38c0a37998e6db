/*
 * Holds a manual journal entry while it is typed, checks it and hands it to the store. Edits to
 * amounts go into the lines, then calculateTotals refreshes the sums and the balance flag that
 * checkBeforeSave and balanceText rely on. Saving runs the checks, sends a draft built from the
 * current fields and ends in finishSave, which reports an error or moves to the register. A store
 * may answer during the call or later, and m_asking tells finishSave which it was, as the form may
 * be destroyed by the navigation.
 */
#include "controller/journal/journal_entry_form.h"
#include "core/functions/latin_digits.h"

#include "core/functions/app_clock.h"

#include "controller/journal/journal_register_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"

#include <QDate>
#include <QPointer>
#include <QTimer>

#include <cmath>

// Starts with two lines, the fewest that checkBeforeSave accepts and removeLine leaves.
JournalEntryForm::JournalEntryForm(std::unique_ptr<JournalStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    entryDate.setText(AppClock::today().toString(Qt::ISODate));
    addLine();
    addLine();
}

void JournalEntryForm::onInit() {
    // Without branches there is nothing to wait for, so the three loads start at once.
    if (!m_store->branches()) {
        generateEntryNumber();
        loadFinalAccounts();
        loadCostCenters();
        return;
    }
    const QString branch = prefs().getString(QStringLiteral("branch_id"));
    // The saved branch is set before the branches are initialised, and the loads wait for the
    // callback because they read the selected branch at the moment they are called.
    if (!branch.isEmpty()) m_branches.setSelectedBranchId(branch);
    m_branches.ensureBranchesInitialized([this] {
        generateEntryNumber();
        loadFinalAccounts();
        loadCostCenters();
    });
}

void JournalEntryForm::generateEntryNumber() {
    m_store->entryNumber(branchId(), StoreReply<QString>(this, [this](const StoreAnswer<QString>& a) {
                             // A failed answer leaves the earlier number in place; if there was
                             // none, draft sends an empty string.
                             if (a.ok()) entryNumber = a.value;
                             Q_EMIT changed();
                         }));
}

void JournalEntryForm::loadFinalAccounts() {
    Q_EMIT changed();
    m_store->finalAccounts(branchId(), StoreReply<QList<AccountModel>>(this, [this](const StoreAnswer<QList<AccountModel>>& a) {
                               // On failure the accounts already loaded are kept, so the lines can
                               // still be matched against them.
                               if (a.ok()) accounts = a.value;
                               Q_EMIT changed();
                           }));
}

void JournalEntryForm::loadCostCenters() {
    // Passes the optional itself, unlike the other two loads, so "no branch selected" reaches the
    // store as no value and not as an empty string.
    m_store->costCenters(m_branches.selectedBranchId(),
                         StoreReply<QList<CostCenterModel>>(this, [this](const StoreAnswer<QList<CostCenterModel>>& a) {
                             // The list is replaced whatever the outcome, with the value the
                             // answer carries.
                             costCenters = a.value;
                             Q_EMIT changed();
                         }));
}

void JournalEntryForm::onBranchChanged(const std::optional<QString>& branchId) { m_branches.onBranchChanged(branchId); }

// A snapshot by value: edits made while the save is running do not alter what was handed to the
// store.
JournalEntryDraft JournalEntryForm::draft() const {
    return {.branchId = branchId(),
            .entryNumber = entryNumber.value_or(QString()),
            .entryDate = entryDate.text(),
            .description = description.text(),
            .totalDebit = totalDebit,
            .totalCredit = totalCredit,
            .lines = lines};
}

void JournalEntryForm::addEntry() {
    // The saving test comes first, so a second press during a save does not even run the checks or
    // show their dialogs.
    if (isSaving() || !checkBeforeSave()) return;
    setSaving(true);
    // A local save leaves for the register before the store returns, and
    // the register's route takes this form with it.
    QPointer<JournalEntryForm> self(this);
    // Set just around the call: an answer that arrives inside it finds the flag true, a later one
    // finds it false.
    m_asking = true;
    m_store->addEntry(draft(), StoreReply<>(this, [this](const StoreAnswer<>& a) { finishSave(a); }));
    // The form may already have been deleted inside addEntry, so the member is written only if the
    // guard still holds.
    if (self) m_asking = false;
}

void JournalEntryForm::finishSave(const StoreAnswer<>& a) {
    // Released before the outcome is looked at, so Save is usable again after an error or an
    // unsure answer too.
    setSaving(false);
    // The user let the question about an earlier attempt go: nothing was sent.
    if (a.outcome == StoreOutcome::unsure) return;
    if (!a.ok()) {
        // The form stays as it was.
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
        return;
    }
    const bool online = m_store->online();
    const QString done = online ? translateDatabase("تم إضافة القيد بنجاح", "Journal entry added successfully")
                                : translateDatabase("تم إضافة القيد بنجاح", "Entry added successfully");
    const QString registerRoute =
        online ? QStringLiteral("/onlineJournalEntriesView") : QStringLiteral("/localJournalEntriesView");
    // Captures only the text, not the form, so it can still run once the form is gone. The same
    // holds for toRegister below.
    auto showDone = [done] { CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), done); };
    // The register becomes the only screen and this controller goes with the
    // form's route, so nothing of it is touched after the navigation.
    auto toRegister = [registerRoute, showDone](Navigator* nav) {
        // Navigation comes before the lookup, so the controller found is the one registered after
        // the route change. It shows the message when its reload calls back; with no register the
        // message is shown directly.
        nav->offAllNamed(registerRoute);
        if (auto* view = Services::find<JournalRegisterController>())
            view->reload(showDone);
        else
            showDone();
    };
    Navigator* nav = Navigator::get();
    // Answered within the store call: the route changes at once, and addEntry notices through its
    // guard if this form went with it.
    if (m_asking) {
        if (nav) return toRegister(nav);
        if (auto* view = Services::find<JournalRegisterController>()) return view->reload(showDone);
        return showDone();
    }
    if (!nav) return showDone();
    // A server's reply: the route changes once this reply has been handed
    // over, as the request's client belongs to this controller's store.
    QPointer<Navigator> guard(nav);
    // The navigator is the timer's context, not this form, so the form's destruction does not
    // cancel the move to the register.
    QTimer::singleShot(0, nav, [guard, toRegister] {
        if (guard) toRegister(guard);
    });
}

void JournalEntryForm::addLine() {
    lines.append(JournalEntryLineModel::blank(lines.size() + 1));
    Q_EMIT changed();
}

void JournalEntryForm::resetLineNumbers() {
    for (int i = 0; i < lines.size(); ++i) lines[i].lineNumber = i + 1;
}

void JournalEntryForm::removeLine(int index) {
    // The minimum is tested before the index, so with two lines left even an invalid index brings
    // up the warning.
    if (lines.size() <= 2) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", m_store->online() ? "Warning" : "Notice"),
                                      translateDatabase("يجب أن يحتوي القيد على طرفين على الأقل",
                                                        "Entry must have at least two lines"));
        return;
    }
    if (index < 0 || index >= lines.size()) return;
    lines.removeAt(index);
    resetLineNumbers();
    // The removed line's amounts must leave the totals, or the balance flag would describe lines
    // that no longer exist. This also signals the change.
    calculateTotals();
}

void JournalEntryForm::onAccountChanged(int index, std::optional<qint64> accountId) {
    // Clearing the choice is ignored: the line keeps the account it had.
    if (!accountId || index < 0 || index >= lines.size()) return;
    JournalEntryLineModel& line = lines[index];
    line.accountId = accountId;
    // The id is kept even when it is not among the loaded accounts; the account details then stay
    // empty and do not show the previous choice.
    line.account.reset();
    for (const AccountModel& a : accounts)
        if (a.id == accountId) line.account = a;
    Q_EMIT changed();
    // Must stay last: it may append to lines, which can move the list's storage and leave the
    // reference line dangling.
    _maybeAddAutoLine(index);
}

void JournalEntryForm::onDebitChanged(int index, const QString& text) {
    if (index < 0 || index >= lines.size()) return;
    const double value = amountOf(text);
    lines[index].debit = value;
    // A line carries one side only. Typing a debit of 50 on a line with a credit of 30 clears the
    // credit, while an emptied debit field counts 0 and leaves the credit alone.
    if (value > 0) lines[index].credit = 0;
    // Totals are brought up to date before a line may be added, so the balance already reflects
    // the new amount.
    calculateTotals();
    _maybeAddAutoLine(index);
}

void JournalEntryForm::onCreditChanged(int index, const QString& text) {
    if (index < 0 || index >= lines.size()) return;
    const double value = amountOf(text);
    lines[index].credit = value;
    if (value > 0) lines[index].debit = 0;
    calculateTotals();
    _maybeAddAutoLine(index);
}

void JournalEntryForm::onDescriptionChanged(int index, const QString& text) {
    if (index >= 0 && index < lines.size()) lines[index].description = text;
}

void JournalEntryForm::onCostCenterChanged(int index, const CostCenterModel& center) {
    if (index < 0 || index >= lines.size()) return;
    lines[index].costCenterId = center.id;
    Q_EMIT changed();
}

void JournalEntryForm::calculateTotals() {
    // Summed afresh from the lines each time, so repeated edits do not build up rounding drift.
    // Code that changes an amount must call this, as isBalanced is set nowhere else.
    totalDebit = 0;
    totalCredit = 0;
    for (const JournalEntryLineModel& l : lines) {
        totalDebit += l.debit;
        totalCredit += l.credit;
    }
    isBalanced = LedgerRules::balances(totalDebit, totalCredit);
    Q_EMIT changed();
}

void JournalEntryForm::_maybeAddAutoLine(int index) {
    // Only an edit of the last line can add one, so filling in earlier lines does not lengthen the
    // entry. A last line with no account and no positive amount adds nothing.
    if (index != lines.size() - 1) return;
    const JournalEntryLineModel& last = lines.constLast();
    if (last.accountId || last.debit > 0 || last.credit > 0) addLine();
}

double JournalEntryForm::amountOf(const QString& text) { return typedNumberOr0(text); }

QString JournalEntryForm::balanceText() const {
    if (isBalanced) return translateDatabase("متوازن — الفرق 0.00", "Balanced — Difference 0.00");
    // The difference is shown without a sign: debit 100 with credit 80 and debit 80 with credit
    // 100 both give 20.
    return translateDatabase("غير متوازن — الفرق ", "Not balanced — Difference ") +
           Money::text(std::fabs(totalDebit - totalCredit));
}

void JournalEntryForm::refuseLine(const QString& ar, const QString& en) {
    if (m_store->online())
        CustomDefaultDialogs::error(translateDatabase("تنبيه", "Warning"), translateDatabase(ar, en));
    else
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"), translateDatabase(ar, en));
}

bool JournalEntryForm::checkBeforeSave() {
    if (lines.size() < 2) {
        refuseLine(QStringLiteral("يجب أن يحتوي القيد على طرفين على الأقل"), QStringLiteral("Entry must have at least two lines"));
        return false;
    }
    // Balance is tested before the individual lines, so an entry of 100 against 80 with a missing
    // account reports the imbalance first.
    if (!isBalanced) {
        const QString debit = JsonRead::realText(totalDebit);
        const QString credit = JsonRead::realText(totalCredit);
        CustomDefaultDialogs::error(
            translateDatabase("خطأ", "Error"),
            translateDatabase(QStringLiteral("القيد غير متوازن. المدين: ") + debit + QStringLiteral("، الدائن: ") + credit,
                              QStringLiteral("Entry is unbalanced. Debit: ") + debit + QStringLiteral(", Credit: ") +
                                  credit));
        return false;
    }
    for (const JournalEntryLineModel& l : lines) {
        if (!l.accountId) {
            refuseLine(QStringLiteral("يرجى اختيار حساب لجميع الأطراف"), QStringLiteral("Please select an account for all lines"));
            return false;
        }
        // A line is refused only when both sides are zero, so an entry of all zeros gets no
        // further than its first line.
        if (l.debit == 0 && l.credit == 0) {
            refuseLine(QStringLiteral("يرجى إدخال قيمة لجميع الأطراف"),
                       m_store->online() ? QStringLiteral("Please enter a value for all lines")
                                         : QStringLiteral("Please enter an amount for all lines"));
            return false;
        }
    }
    return true;
}

void JournalEntryForm::setSaving(bool on) {
    m_saving = on;
    Q_EMIT changed();
}
