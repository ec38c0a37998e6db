#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/journal_entry_model.h"
#include "data/store/journal_store.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The journal register of either system over its store: the filters
// (period, reference type, posted state and, where the store has branches,
// the branch), the rows of the last load read as they are shown, the
// screen's status and the print flag; posts manual drafts and reverses
// posted manual entries, each after a question.
class JournalRegisterController : public Controller {
    Q_OBJECT
public:
    struct Filters {
        std::optional<QString> newStartDate{};
        std::optional<QString> newEndDate{};
        std::optional<QString> newReferenceType{};
        std::optional<bool> newIsPosted{};
    };

    explicit JournalRegisterController(std::unique_ptr<JournalStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }

    void onInit() override;
    // done runs once this load has ended, whatever it came to.
    void getData(std::function<void()> done = {});
    // A reload asked from outside (the form after its save): waits for the
    // branches when they are still loading.
    void reload(std::function<void()> done);
    void filterByBranch(const QString& branchId);
    void goToAddEntry();
    void printReport();

    // Asks, then posts / asks, then reverses; reloads after either.
    void postEntry(qint64 entryId);
    void reverseEntry(qint64 entryId);

    // Only the filters given change; the others are kept.
    void applyFilters(const Filters& filters);
    // The "All" chip: every posted state again, the other filters kept.
    void showAllStates();
    void clearFilters();

    StatusRequest statusRequest() const { return m_status; }
    // What the register page reads: how many entries pass the filters, the
    // one at a row, the sums of their totals (true when they balance) and an
    // entry opened by its id.
    qsizetype shownCount() const { return m_rows ? m_rows->count() : 0; }
    JournalEntryModel shownAt(qsizetype row) const { return m_rows ? m_rows->at(row) : JournalEntryModel{}; }
    bool shownTotals(double* debit, double* credit) const;
    std::optional<JournalEntryModel> shownEntry(qint64 entryId) const;
    // Every shown entry with its lines, in the register's order: the printout.
    QList<JournalEntryModel> shownEntries() const { return m_rows ? m_rows->all() : QList<JournalEntryModel>{}; }
    const std::optional<QString>& startDate() const { return m_startDate; }
    const std::optional<QString>& endDate() const { return m_endDate; }
    const QString& referenceType() const { return m_referenceType; }
    const std::optional<bool>& isPosted() const { return m_isPosted; }
    bool isPrinting() const { return m_printing; }

    // The printed header's branch: none without a choice (or branches), else
    // its name ("" for "all" or an unknown id).
    std::optional<QString> printBranchName() const;

    BranchesMixin& branches() { return m_branches; }

Q_SIGNALS:
    // The print step's arguments, in the order the printed list takes them.
    void printRequested(const std::optional<QString>& branchName, const std::optional<QString>& endDate,
                        const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate);

private:
    void runAction(bool reverse, qint64 entryId);
    void finishAction(bool reverse, const StoreAnswer<>& answer);
    void showActionDone(bool reverse);
    void setStatus(StatusRequest s);
    // The confirmation before runAction, under the action's own dialog tag.
    void askThenRun(bool reverse, qint64 entryId, const QString& title, const QString& question, const QString& yes);
    JournalRegisterQuery query() const;

    std::unique_ptr<JournalStore> m_store;
    StatusRequest m_status = StatusRequest::none;
    std::shared_ptr<JournalRegisterRows> m_rows;
    std::optional<QString> m_startDate;
    std::optional<QString> m_endDate;
    QString m_referenceType;
    std::optional<bool> m_isPosted;
    bool m_printing = false;
    BranchesMixin m_branches{this};
    NewestLoad m_loads;
    std::function<void()> m_pendingReload;
};
