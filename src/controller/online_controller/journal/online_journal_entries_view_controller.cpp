/*
 * Loads the journal register from the server and runs the posting and reversing of its entries.
 * Opening, a branch change, the add form's reload and a successful action all end in getData(),
 * which sends the current filters and sets the status from the reply. Loads may overlap, so each
 * takes a serial and only the newest one may change the list. Callbacks passed to getData() run
 * for superseded loads too.
 */
#include "controller/online_controller/journal/online_journal_entries_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include <QJsonArray>

#include <exception>
#include <utility>

void OnlineJournalEntriesViewControllerImp::onInit() {
    m_branches.ensureBranchesInitialized([this] {
        getData([this] {
            // The member is emptied before the callback runs, so the callback runs once and may
            // itself ask for another reload.
            if (m_pendingReload) std::exchange(m_pendingReload, {})();
        });
    });
}

// While the branches are loading no request is sent: the callback is kept for the first load that
// onInit() starts. There is one slot, so a second call in that time replaces the first callback.
void OnlineJournalEntriesViewControllerImp::reload(std::function<void()> done) {
    if (m_branches.isBranchesLoaded()) {
        getData(std::move(done));
        return;
    }
    m_pendingReload = std::move(done);
}

// Unset filters go out as empty strings and are not left out. The posted state has three values:
// "1" for posted, "0" for unposted and empty for both.
QVariantMap OnlineJournalEntriesViewControllerImp::listFields() const {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())},
            {QStringLiteral("start_date"), m_startDate.value_or(QString())},
            {QStringLiteral("end_date"), m_endDate.value_or(QString())},
            {QStringLiteral("reference_type"), m_referenceType},
            {QStringLiteral("is_posted"),
             m_isPosted ? (*m_isPosted ? QStringLiteral("1") : QStringLiteral("0")) : QString()}};
}

void OnlineJournalEntriesViewControllerImp::getData(std::function<void()> done) {
    // Emptied before the request, so rows of the old filters are not shown while the new ones
    // load.
    m_entries.clear();
    m_shown.clear();
    setStatus(StatusRequest::loading);
    // If load 1 is still running when a branch change starts load 2, the reply to load 1 no longer
    // touches the list or the status, even if it comes last.
    const quint64 serial = m_loads.start();
    OnlineAccountsData().getJournalEntries(listFields(), this, [this, serial, done](const CrudResult& r) {
        // The last load to start decides what is shown.
        if (m_loads.isNewest(serial)) {
            if (!r.isSuccess()) {
                setStatus(r.status);
            } else if (CrudOutcome::ofList(r, kReplyReading) != StatusRequest::success) {
                setStatus(CrudOutcome::ofList(r, kReplyReading));
            } else {
                try {
                    QList<JournalEntryModel> loaded;
                    for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                        loaded.append(JournalEntryModel::fromJson(v.toObject().toVariantMap()));
                    // Reached only when every entry could be read. The shown list starts again as
                    // the full list.
                    m_entries = loaded;
                    m_shown = m_entries;
                    setStatus(m_entries.isEmpty() ? StatusRequest::empty : StatusRequest::success);
                } catch (const std::exception& e) {
                    // An entry the model cannot read fails the load, as locally.
                    Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
                    m_entries.clear();
                    setStatus(StatusRequest::failure);
                }
            }
        }
        // Outside the newest-load test on purpose: a caller waiting for its dialog must be told
        // even when a later load took over.
        if (done) done();
    });
}

void OnlineJournalEntriesViewControllerImp::filterByBranch(const QString& branchId) {
    // The choice must be stored before getData(), because listFields() reads the branch from
    // there.
    m_branches.onBranchChanged(branchId);
    getData();
}

void OnlineJournalEntriesViewControllerImp::goToAddEntry() {
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/onlineJournalEntriesAdd"));
}

// The status stays at loading until the reply, so each path of finishAction() has to set another
// one or start a load. Only a reversal sends a user id, with "1" when none is stored.
void OnlineJournalEntriesViewControllerImp::runAction(bool reverse, qint64 entryId) {
    setStatus(StatusRequest::loading);
    auto done = [this, reverse](const CrudResult& r) { finishAction(reverse, r); };
    if (reverse) {
        const QString userId = prefs().getString(QStringLiteral("id"));
        OnlineAccountsData().reverseJournalEntry(entryId, userId.isEmpty() ? QStringLiteral("1") : userId, this, done);
    } else {
        OnlineAccountsData().postJournalEntry(entryId, this, done);
    }
}

void OnlineJournalEntriesViewControllerImp::finishAction(bool reverse, const CrudResult& r) {
    const QString error = translateDatabase("خطأ", "Error");
    if (!r.isSuccess()) {
        setStatus(StatusRequest::failure);
        const QString fallback = reverse ? reverseFailedText() : postFailedText();
        CustomDefaultDialogs::error(error, r.error.isEmpty() ? fallback : r.error);
        return;
    }
    if (!CrudOutcome::succeeded(r.data)) {
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(error,
                                    !message.isEmpty() ? message : (reverse ? reverseFailedText() : postFailedText()));
        // runAction() did not clear the rows, so after a refusal the list already loaded can
        // simply be shown again.
        setStatus(StatusRequest::success);
        return;
    }
    // The server made the change, so the list is fetched again, and the confirmation waits until
    // that load has ended.
    getData([this, reverse] { showActionDone(reverse); });
}

QString OnlineJournalEntriesViewControllerImp::postFailedText() {
    return translateDatabase("فشل ترحيل القيد", "Failed to post entry");
}

QString OnlineJournalEntriesViewControllerImp::reverseFailedText() {
    return translateDatabase("فشل عكس القيد", "Failed to reverse entry");
}

std::optional<QString> OnlineJournalEntriesViewControllerImp::printBranchName() const {
    const std::optional<QString>& selected = m_branches.selectedBranchId();
    if (!selected) return std::nullopt;
    // A branch without an id matches no choice. A name missing in one language is passed on as an
    // empty string.
    for (const BranchesModel& b : m_branches.branches())
        if (b.id == *selected) return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    return QString();
}

void OnlineJournalEntriesViewControllerImp::printReport() {
    // The register's page hands these arguments to the report printer, which
    // reports its own failures.
    m_printing = true;
    Q_EMIT changed();
    // Passes the shown entries, not all the loaded ones, so the print matches the screen. Slots
    // connected directly run before this returns, while the printing flag is still set.
    Q_EMIT printRequested(printBranchName(), m_endDate, m_shown, m_startDate);
    m_printing = false;
    Q_EMIT changed();
}
