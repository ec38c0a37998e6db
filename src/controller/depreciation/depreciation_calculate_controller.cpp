/*
 * Runs depreciation for one month in two steps: a calculation fills entries and their total, and
 * posting sends those held entries to the store after a confirmation. Both steps share m_running,
 * so neither starts while the other waits for its answer. Each answer clears that flag before
 * anything else can act on it, then sets the entries, total and status and signals the page. A
 * posting that fails replaces the entries with those the answer returns, so posting again sends
 * just these.
 */
#include "controller/depreciation/depreciation_calculate_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QDate>
#include <QPointer>

// m_store must be non-null and initialized before m_branches, whose creation depends on the
// store's answer. Without branches m_branches stays null, which the other methods test.
DepreciationCalculateControllerImp::DepreciationCalculateControllerImp(std::unique_ptr<DepreciationStore> store, QObject* parent)
    : Controller(parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

// An empty string stands for both a store without branches and no selected branch; calculate and
// post receive the same form.
QString DepreciationCalculateControllerImp::branchId() const {
    return m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString();
}

void DepreciationCalculateControllerImp::onInit() {
    // The month is filled in first, so the period field is usable while branches and assets are
    // still loading.
    periodDate.setText(currentMonth());
    if (m_branches) m_branches->ensureBranchesInitialized();
    if (m_store->listsAssets()) loadActiveAssets();
}

// Only the status of the answer is used here; the page learns from it whether the load succeeded,
// was empty or failed.
void DepreciationCalculateControllerImp::loadActiveAssets() {
    statusRequest = StatusRequest::loading;
    emit changed();
    m_store->assets({this, [this](const StoreAnswer<>& a) {
                         statusRequest = a.status();
                         emit changed();
                     }});
}

void DepreciationCalculateControllerImp::calculateDepreciation() {
    if (refuseWhileRunning()) return;
    // Set before the store is called, so a second press is turned away even if the answer takes
    // long.
    m_running = true;
    statusRequest = StatusRequest::loading;
    // The previous result is dropped at once: figures of an earlier month must not remain beside
    // the new period, nor be available for posting.
    entries.clear();
    totalDepreciation = 0;
    emit changed();
    m_store->calculate(periodDate.text(), branchId(), {this, [this](StoreAnswer<DepreciationRun> a) {
                           m_running = false;
                           // A refusal is handled first because it shows the store's message in an
                           // error dialog; the other failures show through the status alone. All
                           // the paths meet at the one changed signal at the end.
                           if (a.outcome == StoreOutcome::refused) {
                               calculationFailed(a.message);
                           } else if (a.ok()) {
                               entries = std::move(a.value.entries);
                               totalDepreciation = a.value.total;
                               if (!entries.isEmpty()) {
                                   statusRequest = StatusRequest::success;
                                   CustomDefaultDialogs::success(
                                       translateDatabase("نجاح", "Success"),
                                       translateDatabase("تم حساب الإهلاك لـ ", "Depreciation calculated for ") +
                                           QString::number(entries.size()) +
                                           (isOnline() ? translateDatabase(" أصل", " assets") : translateDatabase(" أصل", " asset(s)")));
                               } else {
                                   // A successful answer may still hold no entries. The page then
                                   // shows the empty state without a success dialog that would
                                   // announce zero assets.
                                   statusRequest = StatusRequest::empty;
                               }
                           } else {
                               // Nothing to depreciate says so; no answer shows how it failed.
                               statusRequest = a.status();
                               if (a.outcome == StoreOutcome::empty)
                                   CustomDefaultDialogs::warning(
                                       isOnline() ? translateDatabase("تنبيه", "Warning") : translateDatabase("تنبيه", "Notice"), a.message);
                           }
                           emit changed();
                       }});
}

// The checks run before the question, so the user is not asked to confirm something that cannot be
// posted.
void DepreciationCalculateControllerImp::postDepreciationEntries() {
    if (!readyToPost()) return;
    QPointer<DepreciationCalculateControllerImp> guard(this);
    askToPost([guard] {
        // The running flag is tested again because time passes while the dialog is open: a
        // calculation or another confirmed posting may have started since readyToPost.
        if (guard && !guard->m_running) guard->startPosting();
    });
}

// Expects readyToPost and the confirmation to have passed; it checks neither itself. The entries
// stay listed while the store works, since a copy is sent.
void DepreciationCalculateControllerImp::startPosting() {
    m_running = true;
    const bool counts = m_store->countsPosting();
    // Progress is set up only for a store that reports it: 12 entries start as 0 of 12. For other
    // stores the total keeps its value of 0 from the last reset.
    if (counts) {
        postingDone = 0;
        postingTotal = int(entries.size());
    }
    statusRequest = StatusRequest::loading;
    emit changed();
    if (counts) emit progressChanged();
    QPointer<DepreciationCalculateControllerImp> guard(this);
    m_store->post({entries, totalDepreciation, {}}, periodDate.text(), branchId(),
                  [guard](int done) {
                      if (!guard) return;
                      guard->postingDone = done;
                      emit guard->progressChanged();
                  },
                  {this, [this](const StoreAnswer<DepreciationRun>& a) { finishPosting(a); }});
}

void DepreciationCalculateControllerImp::finishPosting(const StoreAnswer<DepreciationRun>& a) {
    // Counters and flag are reset for success and failure alike; a flag left set would block every
    // later calculation and posting.
    postingDone = 0;
    postingTotal = 0;
    m_running = false;
    if (a.ok()) {
        // Cleared so that the same entries cannot be posted a second time from this screen:
        // readyToPost now asks for a new calculation.
        entries.clear();
        totalDepreciation = 0;
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                      translateDatabase("تم ترحيل قيود الإهلاك بنجاح", "Depreciation entries posted successfully"));
        // The posting itself succeeded, yet some journal entries did not go out. Their assets are
        // named in a second dialog, and the status remains success.
        if (!a.value.unsent.isEmpty())
            CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                          translateDatabase("لم يُرسل القيد المحاسبي لهذه الأصول: ",
                                                            "The journal entry was not sent for these assets: ") +
                                              a.value.unsent.join(translateDatabase("، ", ", ")));
        statusRequest = StatusRequest::success;
        emit changed();
        return;
    }
    // What is left to post stays listed; a refusal says why.
    entries = a.value.entries;
    totalDepreciation = a.value.total;
    if (a.outcome == StoreOutcome::refused) {
        statusRequest = StatusRequest::failure;
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
    } else {
        statusRequest = a.status();
    }
    emit changed();
}

QString DepreciationCalculateControllerImp::currentMonth() {
    // An ISO date has the form yyyy-MM-dd, so its first seven characters are the month: 2024-03-15
    // gives 2024-03.
    return AppClock::today().toString(Qt::ISODate).left(7);
}

// Builds the text from its arguments alone. For 3 entries the local English text reads "Post
// depreciation entries?", then "Entries: 3", then "Total Amount: " with the amount as Money::text
// writes it.
QString DepreciationCalculateControllerImp::confirmationText(qsizetype count, double total, bool online) {
    const QString amount = Money::text(total);
    if (online)
        return translateDatabase("هل تريد ترحيل قيود الإهلاك؟\n\nعدد القيود: ", "Do you want to post depreciation entries?\n\nEntries count: ") +
               QString::number(count) + translateDatabase("\nالمبلغ الإجمالي: ", "\nTotal amount: ") + amount + QStringLiteral(" ");
    return translateDatabase("هل تريد ترحيل قيود الإهلاك؟\n\nعدد القيود: ", "Post depreciation entries?\n\nEntries: ") +
           QString::number(count) + translateDatabase("\nالمبلغ الإجمالي: ", "\nTotal Amount: ") + amount +
           translateDatabase(" ", "");
}

void DepreciationCalculateControllerImp::printReport() {
    if (entries.isEmpty()) {
        CustomDefaultDialogs::warning(isOnline() ? translateDatabase("تنبيه", "Warning") : translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("لا توجد بيانات للطباعة", "No data to print"));
        return;
    }
    if (isPrinting) return;
    // Set before the helper is called, so a second print request is ignored until done runs. An
    // early return added after this point would have to clear the flag too.
    isPrinting = true;
    emit printingChanged();
    QPointer<DepreciationCalculateControllerImp> guard(this);
    const auto done = [guard] {
        if (!guard) return;
        guard->isPrinting = false;
        emit guard->printingChanged();
    };
    if (isOnline())
        OnlineAdvancedPrintHelper::printDepreciation(entries, periodDate.text(), totalDepreciation, done);
    else
        LocalAdvancedPrintHelper::printDepreciation(entries, periodDate.text(), totalDepreciation, done);
}

// True means the caller must stop. It is silent, unlike the other checks in readyToPost, which
// explain themselves in a dialog.
bool DepreciationCalculateControllerImp::refuseWhileRunning() {
    return m_running;
}

// The order decides which reason the user sees: a running job gives none, missing entries come
// next, and the journal setting is named only when there is something to post.
bool DepreciationCalculateControllerImp::readyToPost() {
    if (refuseWhileRunning()) return false;
    if (entries.isEmpty()) {
        CustomDefaultDialogs::warning(isOnline() ? translateDatabase("تنبيه", "Warning") : translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("يرجى حساب الإهلاك أولاً", "Please calculate depreciation first"));
        return false;
    }
    if (!FeaturesHelper::journalAutoDepreciation()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("إنشاء القيد المحاسبي التلقائي معطّل من الإعدادات",
                                                        "Automatic journal entries are disabled in settings"));
        return false;
    }
    return true;
}

// Sets the state and shows the message but does not signal changed; the calling callback does that
// once at its end.
void DepreciationCalculateControllerImp::calculationFailed(const QString& message) {
    entries.clear();
    totalDepreciation = 0;
    statusRequest = StatusRequest::failure;
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), message);
}

void DepreciationCalculateControllerImp::askToPost(std::function<void()> confirmed) {
    const QString title = isOnline() ? translateDatabase("تأكيد الترحيل", "Confirm Posting")
                                     : translateDatabase("تأكيد الترحيل", "Confirm Post");
    // The answer arrives after this method has returned, so the action is moved into the callback.
    // Cancelling runs nothing and leaves the entries ready to be posted later.
    QPointer<DepreciationCalculateControllerImp> guard(this);
    DialogPresenter::confirmMoney(title, confirmationText(entries.size(), totalDepreciation, isOnline()),
                                  translateDatabase("ترحيل", "Post"), translateDatabase("إلغاء", "Cancel"),
                                  [guard, confirmed = std::move(confirmed)](bool accepted) {
                                      if (guard && accepted) confirmed();
                                  },
                                  QStringLiteral("depreciation_post"));
}
