/*
 * Fills the online journal entry form from the server and sends the finished entry. Opening
 * settles the branch first, then starts three independent requests for the entry number, the
 * accounts and the cost centers, and each one emits changed() when its answer is in. A save goes
 * from addEntry() through the checks and entryFields() to the sent-once sender, whose outcome
 * comes back to finishSave(). The saving flag locks the form for that whole round trip. A
 * successful save ends by leaving the form for the register.
 */
#include "controller/online_controller/journal/online_journal_entries_add_controller.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include "controller/online_controller/journal/online_journal_entries_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/services/cost_center_service.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

#include <exception>

// The three loads wait inside the callback because each reads the selected branch when it builds
// its request. Started earlier, they could ask for no branch at all.
void OnlineJournalEntriesAddControllerImp::onInit() {
    const QString branch = prefs().getString(QStringLiteral("branch_id"));
    if (!branch.isEmpty()) m_branches.setSelectedBranchId(branch);
    m_userId = prefs().getString(QStringLiteral("id"));
    m_branches.ensureBranchesInitialized([this] {
        generateEntryNumber();
        loadFinalAccounts();
        loadCostCenters();
    });
}

// Until the answer arrives there may be no number, and entryFields() then sends an empty string in
// its place. The answer overwrites whatever number the form holds.
void OnlineJournalEntriesAddControllerImp::generateEntryNumber() {
    OnlineAccountsData().generateEntryNumber(branchId(), this, [this](const QString& number) {
        entryNumber = number;
        Q_EMIT changed();
    });
}

void OnlineJournalEntriesAddControllerImp::loadFinalAccounts() {
    QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("admin"))}};
    // Without a selected branch the field is left out of the request, not sent empty.
    if (!branchId().isEmpty()) fields.insert(QStringLiteral("branch_id"), branchId());
    Q_EMIT changed();
    OnlineAccountsData().getFinalAccounts(fields, this, [this](const CrudResult& r) {
        // A reply that arrived but was not accepted matches neither branch here: the accounts stay
        // as they were and nothing is logged.
        if (CrudOutcome::accepted(r)) {
            try {
                QList<AccountModel> loaded;
                for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                    loaded.append(AccountModel::fromJson(v.toObject().toVariantMap()));
                // Assigned only after every row has been read, so a row that throws leaves the
                // previous accounts in place, not half a new list.
                accounts = loaded;
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what()));
            }
        } else if (!r.isSuccess()) {
            Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + r.error);
        }
        Q_EMIT changed();
    });
}

void OnlineJournalEntriesAddControllerImp::loadCostCenters() {
    // Passed on as an optional, so "no branch chosen" stays distinct from an empty id.
    const std::optional<QString> branch = m_branches.selectedBranchId();
    CostCenterService::getOnlineActiveCostCenters(AppLink::costCentersView(), branch, this,
                                                  [this](const QList<CostCenterModel>& centers) {
                                                      costCenters = centers;
                                                      Q_EMIT changed();
                                                  });
}

void OnlineJournalEntriesAddControllerImp::removeLine(int index) {
    // With three lines a removal goes through and leaves two; with two it is refused and the
    // shared removal is not reached.
    if (lines.size() <= 2) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يجب أن يحتوي القيد على طرفين على الأقل",
                                                        "Entry must have at least two lines"));
        return;
    }
    JournalEntryForm::removeLine(index);
}

void OnlineJournalEntriesAddControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    m_branches.onBranchChanged(branchId);
}

// Stops at the first failed check, so the user sees one dialog per attempt. The order is the
// number of lines, the balance, then each line in turn.
bool OnlineJournalEntriesAddControllerImp::checkBeforeOnlineSave() {
    const QString warning = translateDatabase("تنبيه", "Warning");
    if (lines.size() < 2) {
        CustomDefaultDialogs::error(warning, translateDatabase("يجب أن يحتوي القيد على طرفين على الأقل",
                                                               "Entry must have at least two lines"));
        return false;
    }
    // The unbalanced refusal is the shared one, word for word; the line
    // checks below come after it, as there.
    if (!isBalanced) return checkBeforeSave();
    for (const JournalEntryLineModel& l : lines) {
        if (!l.accountId) {
            CustomDefaultDialogs::error(warning, translateDatabase("يرجى اختيار حساب لجميع الأطراف",
                                                                   "Please select an account for all lines"));
            return false;
        }
        // One side is enough: debit 50 with credit 0 passes, 0 with 0 is refused.
        if (l.debit == 0 && l.credit == 0) {
            CustomDefaultDialogs::error(warning, translateDatabase("يرجى إدخال قيمة لجميع الأطراف",
                                                                   "Please enter a value for all lines"));
            return false;
        }
    }
    return true;
}

// Copies the form's present values, so later edits do not reach a request already built. Unset
// optionals are flattened: account 12 becomes "12", while no account or cost center becomes an
// empty string and no line number becomes 0. During a save checkBeforeOnlineSave() has already
// made sure that each line has an account.
OnlineAccountsData::JournalEntryFields OnlineJournalEntriesAddControllerImp::entryFields() const {
    OnlineAccountsData::JournalEntryFields e;
    e.branchId = branchId();
    e.entryNumber = entryNumber.value_or(QString());
    e.entryDate = entryDate.text();
    e.description = description.text();
    e.totalDebit = totalDebit;
    e.totalCredit = totalCredit;
    e.createdBy = userId();
    for (const JournalEntryLineModel& l : lines)
        e.lines.append({l.accountId ? QString::number(*l.accountId) : QString(), l.debit, l.credit,
                        l.description.value_or(QString()), l.lineNumber.value_or(0),
                        l.costCenterId ? QString::number(*l.costCenterId) : QString()});
    return e;
}

QString OnlineJournalEntriesAddControllerImp::addFailedText() {
    return translateDatabase("فشل إضافة القيد", "Failed to add journal entry");
}

void OnlineJournalEntriesAddControllerImp::addEntry() {
    // The saving test comes first, so a second press during a running save does nothing and shows
    // no dialog.
    if (isSaving() || !checkBeforeOnlineSave()) return;
    // Set only after the checks have passed, since a refused form must stay unlocked. finishSave()
    // is what releases it.
    setSaving(true);
    // Sent once: an entry whose reply was lost is looked for on the server's
    // list of entries before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::manualJournalEntry();
    // The callback holds kind by reference, so manualJournalEntry() must return an object that
    // outlives the request. asReply() turns the outcome into an ordinary reply, which leaves
    // finishSave() one shape to handle.
    kind.send(OnlineAccountsData::journalEntryFields(entryFields()), this,
              [this, &kind](const OnlineSaleGuard::Outcome& o) { finishSave(SentOnceKinds::asReply(kind, o)); });
}

void OnlineJournalEntriesAddControllerImp::finishSave(const CrudResult& r) {
    // Released before any of the exits below, so each of them leaves a form that can be saved
    // again.
    setSaving(false);
    // The user let the question about an earlier attempt go: nothing was sent.
    if (r.status == StatusRequest::none) return;
    const QString error = translateDatabase("خطأ", "Error");
    if (!r.isSuccess()) {
        // No usable answer: say what the transport knows, the form stays.
        CustomDefaultDialogs::error(error, r.error.isEmpty() ? addFailedText() : addFailedText() + QStringLiteral(": ") + r.error);
        return;
    }
    // The server answered but did not store the entry. Its own message is shown when it gave one,
    // and the form keeps its contents for another try.
    if (!CrudOutcome::succeeded(r.data)) {
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(error, message.isEmpty() ? addFailedText() : message);
        return;
    }
    // The register becomes the only screen and this controller goes with the
    // form's route. The route changes once this reply has been handed over:
    // the request's client belongs to this controller.
    const QString done = translateDatabase("تم إضافة القيد بنجاح", "Journal entry added successfully");
    // Captures the finished text by value and not this, because it may run after this controller
    // is gone.
    auto showDone = [done] { CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), done); };
    Navigator* nav = Navigator::get();
    if (!nav) {
        showDone();
        return;
    }
    QPointer<Navigator> guard(nav);
    // The timer's context is the navigator, not this controller, so the call still happens if the
    // form is destroyed first. For the same reason the lambda uses no member.
    QTimer::singleShot(0, nav, [guard, showDone] {
        if (!guard) return;
        guard->offAllNamed(QStringLiteral("/onlineJournalEntriesView"));
        // With a register controller at hand, the success dialog waits until the list has been
        // reloaded; otherwise it appears at once.
        if (auto* view = Services::find<OnlineJournalEntriesViewControllerImp>())
            view->reload(showDone);
        else
            showDone();
    });
}
